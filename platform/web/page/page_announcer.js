// Says a short text to a screen reader through the page's live region.
var TarveloAnnouncer = (function () {
  'use strict';

  function announce(text) {
    var region = document.getElementById('tarvelo-announce');
    if (!region) return;
    // The same words twice are still announced twice.
    region.textContent = '';
    setTimeout(function () { region.textContent = text; }, 50);
  }

  return { announce: announce };
})();
