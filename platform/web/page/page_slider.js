// A dialog's slider on the page: an <input type=range>. Its keys are the
// classic slider's, made by the module (Up and Page Up toward the minimum,
// as Left); a drag or a click of the pointer is the browser's, heard as the
// thumb dragged and let go; a value set otherwise (a screen reader) as a
// move that ends at once. Tick marks come from a <datalist>.
var TarveloSlider = (function () {
  'use strict';

  // What a slider event's first number says (platform/web/event_source.cpp).
  var ACTION = { KEY: 0, KEY_UP: 1, DRAG: 2, DRAG_END: 3, SET: 4 };

  function make(w, index, post, keyCode, kind) {
    var input = document.createElement('input');
    input.type = 'range';
    input.className = 'tarvelo-slider';
    input.step = '1';
    var s = input.style;
    s.position = 'absolute';
    s.boxSizing = 'border-box';
    s.margin = '0';
    var dragging = false;
    input.addEventListener('keydown', function (e) {
      var vk = keyCode(e);
      if (vk === 0) return;
      e.preventDefault();
      post(kind, w.id, index, ACTION.KEY, vk);
    });
    input.addEventListener('keyup', function (e) {
      if (keyCode(e) !== 0) post(kind, w.id, index, ACTION.KEY_UP);
    });
    input.addEventListener('pointerdown', function () { dragging = true; });
    input.addEventListener('input', function () {
      post(kind, w.id, index, dragging ? ACTION.DRAG : ACTION.SET, Number(input.value));
    });
    input.addEventListener('change', function () {
      if (!dragging) return;
      dragging = false;
      post(kind, w.id, index, ACTION.DRAG_END, Number(input.value));
    });
    return input;
  }

  // tickStep: a mark every so many positions from the minimum; 0 for none.
  function show(input, min, max, pos, tickStep) {
    input.min = String(min);
    input.max = String(max);
    input.value = String(pos);
    if (tickStep <= 0) {
      input.removeAttribute('list');
      return;
    }
    var list = document.getElementById(input.id + 'ticks');
    if (list === null) {
      list = document.createElement('datalist');
      list.id = input.id + 'ticks';
      input.after(list);
    }
    list.replaceChildren();
    for (var at = min; at <= max; at += tickStep) {
      var option = document.createElement('option');
      option.value = String(at);
      list.appendChild(option);
    }
    input.setAttribute('list', list.id);
  }

  return { make: make, show: show };
})();
