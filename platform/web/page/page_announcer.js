// Says a short text to a screen reader through the page's live region. A
// later text replaces one not yet said, as the program's announcements
// promise: two quick presses are heard as the second.
var TarveloAnnouncer = (function () {
  'use strict';

  var pending = null;

  function announce(text) {
    var region = document.getElementById('tarvelo-announce');
    if (!region) return;
    if (pending !== null) clearTimeout(pending);
    // Emptied first and filled a moment later, so that the same words twice
    // are still announced twice.
    region.textContent = '';
    pending = setTimeout(function () {
      pending = null;
      region.textContent = text;
    }, 50);
  }

  return { announce: announce };
})();
