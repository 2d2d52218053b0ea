// A dialog's controls as the page's own elements, placed where the dialog's
// layout puts them: buttons, the edit box, labels, readouts and pictures.
var TarveloControls = (function () {
  'use strict';

  // kind: 0 push button, 1 default push button, 2 edit box, 3 label,
  // 4 readout, 5 picture; 6 slider, 7 drop-down list, 8 drawn area
  // (page_inputs.js).
  function add(w, index, kind, text, x, y, width, height, tabStop, visible) {
    var element;
    if (kind >= 6) {
      element = TarveloInputs.make(w, index, kind, tabStop);
    } else if (kind === 0 || kind === 1) {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
      element.className = 'tarvelo-button' + (kind === 1 ? ' tarvelo-default' : '');
      element.addEventListener('click', function () {
        TarveloEvents.post(TarveloEvents.KIND.CLICK, w.id, index);
      });
    } else if (kind === 2) {
      element = document.createElement('input');
      element.type = 'text';
      element.className = 'tarvelo-edit';
      element.value = text;
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
    } else if (kind === 4) {
      // A read-only field, read out with its label when a screen reader
      // comes to it. Not an <output>: that is a live region of its own, and
      // every press would be heard twice, from it and from the announcement.
      element = document.createElement('input');
      element.type = 'text';
      element.readOnly = true;
      element.className = 'tarvelo-readout';
      element.value = text;
      element.tabIndex = -1;
      // Like the dialog's static text it stands for, it takes no focus.
      element.addEventListener('mousedown', function (e) { e.preventDefault(); });
    } else if (kind === 5) {
      element = document.createElement('canvas');
      element.className = 'tarvelo-picture';
      element.setAttribute('aria-hidden', 'true');
    } else {
      element = document.createElement('label');
      element.className = 'tarvelo-label';
      element.textContent = text;
    }
    element.id = TarveloWindows.elementId(w.id, index);
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    if (kind !== 5) {
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    }
    if (!tabStop && (kind === 0 || kind === 1 || kind === 2)) element.tabIndex = -1;
    element.hidden = !visible;
    w.client.appendChild(element);
    w.controls[index] = element;
    TarveloInputs.added(w, index, kind, element);
  }

  // A label names the control it stands by: <label for> for the box and the
  // readouts.
  function setLabel(w, labelIndex, controlIndex) {
    var label = w.controls[labelIndex];
    var control = w.controls[controlIndex];
    if (label && control && label.tagName === 'LABEL') label.htmlFor = control.id;
  }

  function setText(w, index, text) {
    var element = w.controls[index];
    if (element.tagName === 'INPUT') element.value = text;
    else element.textContent = text;
  }

  function text(w, index) {
    var element = w.controls[index];
    return element.tagName === 'INPUT' ? element.value : element.textContent;
  }

  // An edit box's selection in UTF-16 units, as the <input> counts them: the
  // caret at `caret`, the anchor at the other end.
  function select(w, index, anchor, caret) {
    var element = w.controls[index];
    element.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret),
                              caret < anchor ? 'backward' : 'forward');
  }

  function selection(w, index) {
    var element = w.controls[index];
    var start = element.selectionStart || 0;
    var end = element.selectionEnd || 0;
    return element.selectionDirection === 'backward' ? [end, start] : [start, end];
  }

  function setEnabled(w, index, enabled) {
    var element = w.controls[index];
    if ('disabled' in element && !element.readOnly) element.disabled = !enabled;
    else if (enabled) element.removeAttribute('aria-disabled');
    else element.setAttribute('aria-disabled', 'true');
  }

  function show(w, index, visible) {
    w.controls[index].hidden = !visible;
  }

  return { add: add, setLabel: setLabel, setText: setText, text: text, select: select,
           selection: selection, setEnabled: setEnabled, show: show };
})();
