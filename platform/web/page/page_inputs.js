// The page's side of the controls beyond buttons, boxes and texts, and of
// the client area's mouse: what page_controls.js and page_dialogs.js hand
// the new kinds of control, the edit boxes and each client area to (make,
// added, dialogMade), and what the module calls to show their state. What the user does is posted as events of the kinds below
// (platform/web/page_bridge.h).
var TarveloInputs = (function () {
  'use strict';

  var EVENT = { SLIDER: 7, LIST: 8, CHANGE: 9, FOCUS: 10, KEY: 11, MOUSE: 12 };
  var KIND = { SLIDER: 6, LIST: 7, DRAWN_AREA: 8, EDIT: 2 };
  var MESSAGE = { MOVE: 0x200, DOWN: 0x201, UP: 0x202 };
  var MK = { LBUTTON: 1, SHIFT: 4, CONTROL: 8 };
  var OVER = 0x10000;  // with the MK_ flags: the mouse is over the surface
  // The keys that sliders and drawn areas take, as virtual-key codes.
  var KEYS = { ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28,
               Home: 0x24, End: 0x23, PageUp: 0x21, PageDown: 0x22 };

  function keyCode(e) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return 0;
    return KEYS[e.key] || 0;
  }

  var post = TarveloEvents.post;

  function make(w, index, kind, tabStop) {
    if (kind === KIND.SLIDER) return TarveloSlider.make(w, index, post, keyCode, EVENT.SLIDER);
    if (kind === KIND.LIST) return TarveloList.make(w, index, post, EVENT.LIST);
    return TarveloDrawnArea.make(w, index, tabStop, post, keyCode, EVENT);
  }

  function added(w, index, kind, element) {
    if (kind === KIND.EDIT) {
      element.addEventListener('input', function () { post(EVENT.CHANGE, w.id, index); });
    }
  }

  // Where a pointer event is in client pixels, whatever the page's zoom.
  function clientPoint(w, e) {
    var r = w.client.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * w.width / r.width),
            Math.floor((e.clientY - r.top) * w.height / r.height)];
  }

  // Whether the mouse is over the surface, or over what lets it through
  // (labels, readouts, pictures, drawn areas), rather than a control of its own.
  function isOverSurface(w, e) {
    var under = document.elementFromPoint(e.clientX, e.clientY);
    if (under === null || !w.client.contains(under)) return false;
    if (under.tagName === 'BUTTON' || under.tagName === 'SELECT') return false;
    return !(under.tagName === 'INPUT' && !under.readOnly);
  }

  function keysOf(e, buttons) {
    return (buttons & 1 ? MK.LBUTTON : 0) | (e.shiftKey ? MK.SHIFT : 0) |
           (e.ctrlKey ? MK.CONTROL : 0);
  }

  function watchMouse(w) {
    var client = w.client;
    function send(message, e, buttons) {
      var over = isOverSurface(w, e);
      if (!over && !w.mouseCaptured) return;
      var at = clientPoint(w, e);
      post(EVENT.MOUSE, w.id, message, at[0], at[1], keysOf(e, buttons) | (over ? OVER : 0));
    }
    client.addEventListener('pointerdown', function (e) {
      if (e.button !== 0 || !isOverSurface(w, e)) return;
      // A drawn area takes the focus before the press is heard.
      var under = document.elementFromPoint(e.clientX, e.clientY);
      if (under !== null && under.classList.contains('tarvelo-drawn-area') &&
          under.tabIndex >= 0) {
        under.focus();
      }
      client.setPointerCapture(e.pointerId);
      w.mousePressed = true;
      send(MESSAGE.DOWN, e, 1);
    });
    // A press on the surface itself leaves the focus where it is, as a click
    // on a dialog's face does, and selects nothing; the texts on it stay
    // the browser's to select.
    client.addEventListener('mousedown', function (e) {
      var under = document.elementFromPoint(e.clientX, e.clientY);
      if (e.button === 0 && under !== null && (under === client ||
          under.classList.contains('tarvelo-surface') ||
          under.classList.contains('tarvelo-drawn-area'))) {
        e.preventDefault();
      }
    });
    client.addEventListener('pointermove', function (e) {
      send(MESSAGE.MOVE, e, e.buttons);
    });
    function release(e) {
      if (!w.mousePressed || e.button !== 0) return;
      w.mousePressed = false;
      if (client.hasPointerCapture(e.pointerId)) client.releasePointerCapture(e.pointerId);
      send(MESSAGE.UP, e, 0);
    }
    client.addEventListener('pointerup', release);
    client.addEventListener('pointercancel', release);
  }

  function dialogMade(w) {
    w.mouseCaptured = false;
    w.mousePressed = false;
    watchMouse(w);
  }

  function control(win, index) {
    return TarveloWindows.get(win).controls[index];
  }

  return {
    make: make, added: added, dialogMade: dialogMade,
    showSlider: function (win, index, min, max, pos, tickStep) {
      TarveloSlider.show(control(win, index), min, max, pos, tickStep);
    },
    cutItems: function (win, index, first) {
      TarveloList.cut(control(win, index), first);
    },
    addItem: function (win, index, text) {
      TarveloList.add(control(win, index), text);
    },
    showSelection: function (win, index, selection) {
      control(win, index).selectedIndex = selection;
    },
    describeArea: function (win, index, name, description) {
      TarveloDrawnArea.describe(control(win, index), name, description);
    },
    captureMouse: function (win, capture) {
      var w = TarveloWindows.get(win);
      if (w) w.mouseCaptured = capture;
    }
  };
})();
