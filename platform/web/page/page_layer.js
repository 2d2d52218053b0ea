// The page side of the web backend as page_bridge.cpp calls it: one entry a
// call, by the dialog's number and a control's index (-1: the dialog
// itself). Each job has a file of its own, loaded before this one:
//   page_events.js     the queue of what the user did, and the program's wait
//   page_windows.js    the dialogs by number
//   page_dialogs.js    a dialog's elements, its keys and its drawn regions
//   page_menus.js      a dialog's menu bar
//   page_controls.js   the controls
//   page_canvas.js     presenting the client area and the pictures
//   page_scaling.js    the size the dialogs are shown at
//   page_announcer.js  what a screen reader is told
//   page_services.js   text widths, the guide, the program's end
//   page_offline.js    the service worker's registration
//   page_address.js    the page address's fragment, a program's state
var TarveloPage = (function () {
  'use strict';

  var get = TarveloWindows.get;

  return {
    wait: TarveloEvents.wait,
    waitingFor: TarveloEvents.waitingFor,
    nextEvent: TarveloEvents.next,
    createDialog: function (win, owner, caption, width, height) {
      TarveloDialogs.create(win, owner, caption, width, height);
    },
    destroy: TarveloDialogs.destroy,
    addMenuPopup: function (win, text) { TarveloMenus.addPopup(get(win), text); },
    addMenuItem: function (win, text, id, separator, checked) {
      TarveloMenus.addItem(get(win), text, id, separator, checked);
    },
    setMenuCheck: function (win, id, checked) { TarveloMenus.check(get(win), id, checked); },
    setMenuRadio: function (win, ids, checked) { TarveloMenus.checkRadio(get(win), ids, checked); },
    addControl: function (win, index, kind, text, x, y, width, height, tabStop, visible) {
      TarveloControls.add(get(win), index, kind, text, x, y, width, height, tabStop, visible);
    },
    setLabel: function (win, label, control) { TarveloControls.setLabel(get(win), label, control); },
    setText: function (win, index, text) {
      if (index < 0) TarveloDialogs.setCaption(get(win), text);
      else TarveloControls.setText(get(win), index, text);
    },
    getText: function (win, index) { return TarveloControls.text(get(win), index); },
    select: function (win, index, anchor, caret) {
      TarveloControls.select(get(win), index, anchor, caret);
    },
    selection: function (win, index) { return TarveloControls.selection(get(win), index); },
    setEnabled: function (win, index, enabled) {
      if (index < 0) get(win).root.inert = !enabled;
      else TarveloControls.setEnabled(get(win), index, enabled);
    },
    show: function (win, index, visible) {
      if (index < 0) TarveloDialogs.show(get(win), visible);
      else TarveloControls.show(get(win), index, visible);
    },
    setAlert: function (win) { TarveloDialogs.setAlert(get(win)); },
    focus: function (win, index) {
      var w = get(win);
      var element = index >= 0 ? w.controls[index] : w.root;
      if (index < 0 && !element.hasAttribute('tabindex')) element.tabIndex = -1;
      element.focus();
    },
    hasFocus: function (win, index) {
      var w = get(win);
      return document.activeElement === (index >= 0 ? w.controls[index] : w.root);
    },
    setDrawnRegion: function (win, id, left, top, right, bottom, name, description) {
      TarveloDialogs.setDrawnRegion(get(win), id, left, top, right, bottom, name, description);
    },
    present: function (win, mirror, width, height, rects, count) {
      TarveloCanvas.present(get(win), mirror, width, height, rects, count);
    },
    setPicture: function (win, index, pixels, width, height) {
      TarveloCanvas.setPicture(get(win), index, pixels, width, height);
    },
    measureText: TarveloServices.measureText,
    openHelp: TarveloServices.openHelp,
    announce: TarveloAnnouncer.announce,
    addressFragment: TarveloAddress.fragment,
    setAddressFragment: TarveloAddress.setFragment,
    ended: TarveloServices.ended
  };
})();
