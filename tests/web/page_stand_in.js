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
  const events = [];
  return {
    nextEvent: () => (events.length > 0 ? events.shift() : null),
    // For the test: what the page would have queued as the user's.
    queue: (...event) => { events.push(event); },
    wait: async () => {},
    createDialog: () => {},
    destroy: () => {},
    addMenuPopup: () => {},
    addMenuItem: () => {},
    setMenuCheck: () => {},
    setMenuRadio: () => {},
    addControl: (win, index, kind, text, x, y, w, h, tabStop, visible) =>
      Object.assign(of(win, index), {enabled: true, visible, text}),
    setLabel: () => {},
    setPicture: () => {},
    setText: (win, index, text) => { of(win, index).text = text; },
    getText: (win, index) => of(win, index).text ?? '',
    select: (win, index, anchor, caret) => { of(win, index).selection = [anchor, caret]; },
    selection: (win, index) => of(win, index).selection ?? [0, 0],
    setEnabled: (win, index, enabled) => { of(win, index).enabled = enabled; },
    show: (win, index, visible) => { of(win, index).visible = visible; },
    focus: (win, index) => { TarveloPage.focused = `${win}/${index}`; },
    hasFocus: () => false,
    setAlert: () => {},
    setDrawnRegion: () => { TarveloPage.regions += 1; },
    present: () => {},
    measureText: (text) => 6 * text.length,
    openHelp: () => true,  // a tab opened
    announce: () => {},
    ended: () => {},
    // For the test: what the control was last told.
    state: (win, index) => of(win, index),
    regions: 0,
    focused: '',
  };
})();

// Stands in for page/page_inputs.js: keeps what each control was told.
globalThis.TarveloInputs = (() => {
  const of = (win, index) => TarveloPage.state(win, index);
  return {
    showSlider: (win, index, min, max, pos, tickStep) =>
      Object.assign(of(win, index), {min, max, pos, tickStep}),
    cutItems: (win, index, first) => {
      const state = of(win, index);
      state.items = (state.items ?? []).slice(0, first);
    },
    addItem: (win, index, text) => { of(win, index).items.push(text); },
    showSelection: (win, index, selection) => { of(win, index).selection = selection; },
    describeArea: (win, index, name, description) =>
      Object.assign(of(win, index), {name, description}),
    captureMouse: (win, capture) => { of(win, -1).captured = capture; },
  };
})();
