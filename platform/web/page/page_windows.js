// The program's dialogs on the page, by the number the framework gives each,
// and the names of their elements.
var TarveloWindows = (function () {
  'use strict';

  var windows = new Map();
  var shownModals = [];

  function elementId(win, index) {
    return 'tarvelo-w' + win + (index === undefined ? '' : 'c' + index);
  }

  function main() {
    for (var w of windows.values()) {
      if (w.owner === 0) return w;
    }
    return null;
  }

  // The dialog that takes input: the innermost open modal, else the main one.
  function active() {
    for (var i = shownModals.length - 1; i >= 0; --i) {
      if (windows.has(shownModals[i])) return windows.get(shownModals[i]);
    }
    return main();
  }

  function modalShown(win, shown) {
    shownModals = shownModals.filter(function (m) { return m !== win; });
    if (shown) shownModals.push(win);
  }

  return {
    add: function (w) { windows.set(w.id, w); },
    get: function (win) { return windows.get(win); },
    remove: function (win) { windows.delete(win); modalShown(win, false); },
    all: function () { return windows.values(); },
    main: main, active: active, modalShown: modalShown, elementId: elementId
  };
})();
