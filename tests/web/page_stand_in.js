// Stands in for the page layer (platform/web/page/page_layer.js) when the web
// backend's peers run under Node: it keeps what each control was told, so
// that a test can read both halves.
globalThis.TarveloPage = (() => {
  const controls = new Map();  // "window/index" -> {enabled, visible, text}
  const key = (win, index) => `${win}/${index}`;
  const of = (win, index) => {
    if (!controls.has(key(win, index))) controls.set(key(win, index), {});
    return controls.get(key(win, index));
  };
  return {
    nextEvent: () => null,
    wait: async () => {},
    createDialog: () => {},
    destroy: () => {},
    addMenuPopup: () => {},
    addMenuItem: () => {},
    addControl: (win, index, kind, text, x, y, w, h, tabStop, visible) =>
      Object.assign(of(win, index), {enabled: true, visible, text}),
    setLabel: () => {},
    setPicture: () => {},
    setText: (win, index, text) => { of(win, index).text = text; },
    getText: (win, index) => of(win, index).text ?? '',
    setEnabled: (win, index, enabled) => { of(win, index).enabled = enabled; },
    show: (win, index, visible) => { of(win, index).visible = visible; },
    focus: () => {},
    hasFocus: () => false,
    setAlert: () => {},
    setDrawnRegion: () => {},
    present: () => {},
    measureText: (text) => 6 * text.length,
    openHelp: () => true,  // a tab opened
    announce: () => {},
    ended: () => {},
    // For the test: what the control was last told.
    state: (win, index) => of(win, index),
  };
})();
