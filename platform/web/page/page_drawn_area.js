// A drawn area on the page: an element over the canvas that shows nothing
// of its own, a picture for assistive technology (role img) with the name
// and description the program gives its region, a tab stop whose focus and
// keys go to the module. The program draws its own focus mark.
var TarveloDrawnArea = (function () {
  'use strict';

  function make(w, index, tabStop, post, keyCode, EVENT) {
    var area = document.createElement('div');
    area.className = 'tarvelo-drawn-area';
    area.setAttribute('role', 'img');
    var s = area.style;
    s.position = 'absolute';
    s.boxSizing = 'border-box';
    s.outline = 'none';
    if (tabStop) area.tabIndex = 0;
    var text = document.createElement('span');
    text.className = 'tarvelo-offscreen';
    area.appendChild(text);
    area.description = text;
    area.addEventListener('focus', function () { post(EVENT.FOCUS, w.id, index, 1); });
    area.addEventListener('blur', function () { post(EVENT.FOCUS, w.id, index, 0); });
    area.addEventListener('keydown', function (e) {
      var vk = keyCode(e);
      if (vk === 0) return;
      e.preventDefault();
      post(EVENT.KEY, w.id, index, vk, 1, e.repeat ? 1 : 0);
    });
    area.addEventListener('keyup', function (e) {
      var vk = keyCode(e);
      if (vk !== 0) post(EVENT.KEY, w.id, index, vk, 0, 0);
    });
    return area;
  }

  function describe(area, name, description) {
    if (!area.description.id) {
      area.description.id = area.id + 'd';
      area.setAttribute('aria-describedby', area.description.id);
    }
    area.setAttribute('aria-label', name);
    area.setAttribute('aria-description', description);
    area.description.textContent = description;
  }

  return { make: make, describe: describe };
})();
