// The page side of the web backend: the dialogs' elements, their canvases and
// the queue of what the user did. The program's thread is suspended while it
// waits for events (Asyncify), so nothing here calls into the module: input
// is queued, and the wait returns to let the program take it.
var TarveloPage = (function () {
  'use strict';

  // What the user did, for the event source (kinds match web_event_source.cpp).
  var EVENT = { CLICK: 1, MENU: 2, ENTER: 3, ESCAPE: 4, HELP: 5, CLOSE: 6 };
  var windows = new Map();
  var events = [];
  var wake = null;
  var waiting = '';
  var shownModals = [];
  var measureContext = null;
  var firstFrame = false;
  var FONT = '11px "Liberation Sans", Arial, Helvetica, sans-serif';

  // Three more numbers for the inputs of page_inputs.js.
  function post(kind, win, id, a, b, c) {
    events.push([kind, win, id || 0, a || 0, b || 0, c || 0]);
    if (wake !== null) {
      var resolve = wake;
      wake = null;
      resolve();
    }
  }

  // Sleeps on the browser's event loop until input comes or the timeout
  // (ms; negative: none) passes. Nothing runs meanwhile: no frame loop and
  // no interval.
  function wait(timeoutMs) {
    if (events.length > 0) {
      return Promise.resolve();
    }
    return new Promise(function (resolve) {
      var timer = null;
      waiting = timeoutMs >= 0 ? 'timer' : 'input';
      wake = function () {
        if (timer !== null) clearTimeout(timer);
        waiting = '';
        resolve();
      };
      if (timeoutMs >= 0) {
        timer = setTimeout(function () {
          wake = null;
          waiting = '';
          resolve();
        }, timeoutMs);
      }
    });
  }

  // What the program waits for: 'input' alone (nothing runs until the user
  // does something), a 'timer' as well, or '' while it runs.
  function waitingFor() {
    return waiting;
  }

  function nextEvent() {
    return events.length > 0 ? events.shift() : null;
  }

  function elementId(win, index) {
    return 'tarvelo-w' + win + (index === undefined ? '' : 'c' + index);
  }

  // The dialog that takes input: the innermost open modal, else the main one.
  function activeWindow() {
    for (var i = shownModals.length - 1; i >= 0; --i) {
      if (windows.has(shownModals[i])) return windows.get(shownModals[i]);
    }
    for (var w of windows.values()) {
      if (w.owner === 0) return w;
    }
    return null;
  }

  // Client pixels to backing pixels: at a whole-number device pixel ratio
  // each client pixel is an exact k x k square; otherwise the next whole
  // number up, shown without smoothing (image-rendering: pixelated).
  function backingScale(w) {
    var ratio = (window.devicePixelRatio || 1) * (w.zoom || 1);
    return Math.max(1, Math.ceil(ratio - 1e-6));
  }

  function createDialog(win, owner, caption, width, height) {
    var w = { id: win, owner: owner, width: width, height: height, controls: [],
              mirror: 0, mirrorWidth: 0, mirrorHeight: 0, scale: 1, zoom: 1, pictures: [] };
    var root;
    if (owner === 0) {
      root = document.createElement('section');
      root.className = 'tarvelo-window';
      root.setAttribute('aria-label', caption);
      document.title = caption;
      (document.getElementById('tarvelo') || document.body).appendChild(root);
    } else {
      root = document.createElement('dialog');
      root.className = 'tarvelo-dialog';
      var title = document.createElement('div');
      title.className = 'tarvelo-caption';
      title.id = elementId(win) + 'title';
      var titleText = document.createElement('span');
      titleText.textContent = caption;
      title.appendChild(titleText);
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'tarvelo-close';
      close.setAttribute('aria-label', 'Close');
      close.tabIndex = -1;
      close.textContent = '\u00d7';
      close.addEventListener('click', function () { post(EVENT.CLOSE, win); });
      title.appendChild(close);
      root.appendChild(title);
      root.setAttribute('aria-labelledby', title.id);
      // The program decides when the box ends: Escape goes to it as a key.
      root.addEventListener('cancel', function (e) {
        e.preventDefault();
        post(EVENT.ESCAPE, win);
      });
      // The browser closes a box itself on a second Escape that it was not
      // allowed to cancel: the program hears it as Escape too, and ends it.
      root.addEventListener('close', function () {
        if (!w.closing) post(EVENT.ESCAPE, win);
      });
      document.body.appendChild(root);
      w.titleText = titleText;
    }
    root.id = elementId(win);
    var client = document.createElement('div');
    client.className = 'tarvelo-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    var canvas = document.createElement('canvas');
    canvas.className = 'tarvelo-surface';
    canvas.setAttribute('aria-hidden', 'true');
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    client.appendChild(canvas);
    var regions = document.createElement('div');
    regions.className = 'tarvelo-regions';
    client.appendChild(regions);
    root.appendChild(client);
    root.addEventListener('keydown', function (e) { onKey(w, e); });
    w.root = root;
    w.client = client;
    w.canvas = canvas;
    w.context = canvas.getContext('2d', { alpha: false });
    w.regions = regions;
    w.regionElements = new Map();
    windows.set(win, w);
    TarveloInputs.dialogMade(w, post);
    if (owner === 0) fitToViewport();
    return w;
  }

  function onKey(w, e) {
    if (e.defaultPrevented || (w.menu && w.menu.contains(e.target))) return;
    // Enter and Escape while an input method composes are the input method's.
    if (e.isComposing || e.keyCode === 229) return;
    var plain = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
    if (e.key === 'Escape' && plain && w.owner === 0) {
      e.preventDefault();
      post(EVENT.ESCAPE, w.id);
    } else if (e.key === 'Enter' && !e.altKey) {
      e.preventDefault();
      post(EVENT.ENTER, w.id);
    } else if (e.altKey && !e.ctrlKey && !e.metaKey && w.menuBar) {
      var item = w.menuBar.querySelector('[data-mnemonic="' + e.key.toLowerCase() + '"]');
      if (item) {
        e.preventDefault();
        openMenu(w, item, true);
      }
    }
  }

  function addMenuPopup(win, text) {
    var w = windows.get(win);
    if (!w.menuBar) {
      w.menuBar = document.createElement('div');
      w.menuBar.className = 'tarvelo-menubar';
      w.menuBar.setAttribute('role', 'menubar');
      w.root.insertBefore(w.menuBar, w.client);
      w.menu = w.menuBar;
      document.addEventListener('pointerdown', function (e) {
        if (!w.menuBar.contains(e.target)) closeMenus(w, false);
      });
    }
    var holder = document.createElement('div');
    holder.className = 'tarvelo-menu-holder';
    var top = document.createElement('button');
    top.type = 'button';
    top.setAttribute('role', 'menuitem');
    top.setAttribute('aria-haspopup', 'menu');
    top.setAttribute('aria-expanded', 'false');
    setMnemonicText(top, text);
    var popup = document.createElement('div');
    popup.className = 'tarvelo-menu';
    popup.setAttribute('role', 'menu');
    popup.hidden = true;
    popup.id = elementId(win) + 'menu' + w.menuBar.children.length;
    top.setAttribute('aria-controls', popup.id);
    top.addEventListener('click', function () {
      if (popup.hidden) openMenu(w, top, false); else closeMenus(w, true);
    });
    top.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        openMenu(w, top, true);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        closeMenus(w, true);
      }
    });
    popup.addEventListener('keydown', function (e) { onMenuKey(w, top, popup, e); });
    holder.appendChild(top);
    holder.appendChild(popup);
    w.menuBar.appendChild(holder);
    top.popup = popup;
    w.menuBar.firstElementChild.firstElementChild.tabIndex = 0;
    for (var h of w.menuBar.children) if (h !== w.menuBar.firstElementChild) h.firstElementChild.tabIndex = -1;
  }

  function setMnemonicText(element, text) {
    var at = text.indexOf('&');
    if (at >= 0 && at + 1 < text.length) {
      element.appendChild(document.createTextNode(text.slice(0, at)));
      var u = document.createElement('u');
      u.textContent = text[at + 1];
      element.appendChild(u);
      element.appendChild(document.createTextNode(text.slice(at + 2)));
      element.dataset.mnemonic = text[at + 1].toLowerCase();
    } else {
      element.textContent = text;
    }
  }

  function addMenuItem(win, text, id, separator) {
    var w = windows.get(win);
    var popup = w.menuBar.lastElementChild.lastElementChild;
    var item;
    if (separator) {
      item = document.createElement('div');
      item.setAttribute('role', 'separator');
      item.className = 'tarvelo-separator';
    } else {
      item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      setMnemonicText(item, text);
      item.addEventListener('click', function () {
        closeMenus(w, true);
        post(EVENT.MENU, win, id);
      });
    }
    popup.appendChild(item);
  }

  function openMenu(w, top, focusFirst) {
    closeMenus(w, false);
    top.popup.hidden = false;
    top.setAttribute('aria-expanded', 'true');
    if (focusFirst) {
      var first = top.popup.querySelector('[role=menuitem]');
      if (first) first.focus();
    }
  }

  function closeMenus(w, refocus) {
    if (!w.menuBar) return;
    for (var holder of w.menuBar.children) {
      var top = holder.firstElementChild;
      if (!top.popup.hidden) {
        top.popup.hidden = true;
        top.setAttribute('aria-expanded', 'false');
        if (refocus) top.focus();
      }
    }
  }

  function onMenuKey(w, top, popup, e) {
    var items = Array.from(popup.querySelectorAll('[role=menuitem]'));
    var at = items.indexOf(document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      var step = e.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
    } else if (e.key === 'Escape' || e.key === 'Tab') {
      if (e.key === 'Escape') e.preventDefault();
      e.stopPropagation();
      closeMenus(w, e.key === 'Escape');
    } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
      var match = items.find(function (i) { return i.dataset.mnemonic === e.key.toLowerCase(); });
      if (match) {
        e.preventDefault();
        match.click();
      }
    }
  }

  // kind: 0 push button, 1 default push button, 2 edit box, 3 label,
  // 4 readout, 5 picture; 6 slider, 7 drop-down list, 8 drawn area
  // (page_inputs.js).
  function addControl(win, index, kind, text, x, y, width, height, tabStop, visible) {
    var w = windows.get(win);
    var element;
    if (kind >= 6) {
      element = TarveloInputs.make(w, index, kind, tabStop, post);
    } else if (kind === 0 || kind === 1) {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
      element.className = 'tarvelo-button' + (kind === 1 ? ' tarvelo-default' : '');
      element.addEventListener('click', function () { post(EVENT.CLICK, win, index); });
    } else if (kind === 2) {
      element = document.createElement('input');
      element.type = 'text';
      element.className = 'tarvelo-edit';
      element.value = text;
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
    } else if (kind === 4) {
      element = document.createElement('output');
      element.className = 'tarvelo-readout';
      element.textContent = text;
    } else if (kind === 5) {
      element = document.createElement('canvas');
      element.className = 'tarvelo-picture';
      element.setAttribute('aria-hidden', 'true');
    } else {
      element = document.createElement('label');
      element.className = 'tarvelo-label';
      element.textContent = text;
    }
    element.id = elementId(win, index);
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
    TarveloInputs.added(w, index, kind, element, post);
  }

  // A label names the control it stands by: <label for> for the box and the
  // readouts (an <output> is labelable).
  function setLabel(win, labelIndex, controlIndex) {
    var w = windows.get(win);
    var label = w.controls[labelIndex];
    var control = w.controls[controlIndex];
    if (label && control && label.tagName === 'LABEL') label.htmlFor = control.id;
  }

  function setText(win, index, text) {
    var w = windows.get(win);
    if (index < 0) {
      if (w.owner === 0) {
        document.title = text;
        w.root.setAttribute('aria-label', text);
      } else {
        w.titleText.textContent = text;
      }
      return;
    }
    var element = w.controls[index];
    if (element.tagName === 'INPUT') element.value = text;
    else element.textContent = text;
  }

  function getText(win, index) {
    var element = windows.get(win).controls[index];
    return element.tagName === 'INPUT' ? element.value : element.textContent;
  }

  function setEnabled(win, index, enabled) {
    var w = windows.get(win);
    if (index < 0) {
      w.root.inert = !enabled;
      return;
    }
    var element = w.controls[index];
    if ('disabled' in element && element.tagName !== 'OUTPUT') element.disabled = !enabled;
    else if (enabled) element.removeAttribute('aria-disabled');
    else element.setAttribute('aria-disabled', 'true');
  }

  function show(win, index, visible) {
    var w = windows.get(win);
    if (index >= 0) {
      w.controls[index].hidden = !visible;
      return;
    }
    w.shown = visible;
    if (w.owner === 0) {
      w.root.hidden = !visible;
    } else if (visible && !w.root.open) {
      w.root.showModal();
      shownModals.push(win);
    } else if (!visible && w.root.open) {
      w.closing = true;
      w.root.close();
      shownModals = shownModals.filter(function (m) { return m !== win; });
    }
  }

  function setAlert(win) {
    var w = windows.get(win);
    w.root.setAttribute('role', 'alertdialog');
    var text = w.client.querySelector('.tarvelo-label');
    if (text) w.root.setAttribute('aria-describedby', text.id);
  }

  function focus(win, index) {
    var w = windows.get(win);
    var element = index >= 0 ? w.controls[index] : w.root;
    if (index < 0 && !element.hasAttribute('tabindex')) element.tabIndex = -1;
    element.focus();
  }

  function hasFocus(win, index) {
    var w = windows.get(win);
    var element = index >= 0 ? w.controls[index] : w.root;
    return document.activeElement === element;
  }

  function destroy(win) {
    var w = windows.get(win);
    if (!w) return;
    if (w.owner !== 0 && w.root.open) {
      w.closing = true;
      w.root.close();
    }
    shownModals = shownModals.filter(function (m) { return m !== win; });
    w.root.remove();
    windows.delete(win);
  }

  // A drawn part of the client area, for assistive technology: an image
  // with a name and a description.
  function setDrawnRegion(win, id, left, top, right, bottom, name, description) {
    var w = windows.get(win);
    var region = w.regionElements.get(id);
    if (!region) {
      region = document.createElement('div');
      region.setAttribute('role', 'img');
      region.className = 'tarvelo-region';
      region.id = elementId(win) + 'r' + id;
      var text = document.createElement('span');
      text.id = region.id + 'd';
      text.className = 'tarvelo-offscreen';
      w.regions.appendChild(region);
      w.regions.appendChild(text);
      region.setAttribute('aria-describedby', text.id);
      region.description = text;
      w.regionElements.set(id, region);
    }
    region.style.left = left + 'px';
    region.style.top = top + 'px';
    region.style.width = (right - left) + 'px';
    region.style.height = (bottom - top) + 'px';
    region.setAttribute('aria-label', name);
    region.description.textContent = description;
  }

  // Puts the changed rectangles of the client area from the module's RGBA
  // copy of it (pixels at mirror, width x height) on the canvas.
  function present(win, mirror, width, height, rects, count) {
    var w = windows.get(win);
    if (!firstFrame && w.shown) {
      firstFrame = true;
      performance.mark('tarvelo-first-frame');
    }
    w.mirror = mirror;
    w.mirrorWidth = width;
    w.mirrorHeight = height;
    var k = backingScale(w);
    if (w.canvas.width !== width * k || w.canvas.height !== height * k || w.scale !== k) {
      w.scale = k;
      w.canvas.width = width * k;
      w.canvas.height = height * k;
      w.canvas.style.width = width + 'px';
      w.canvas.style.height = height + 'px';
      putRect(w, 0, 0, width, height);
      return;
    }
    // The rectangles come in rows from the top. Rows that follow each other
    // go to the canvas as one band: each put costs far more than its pixels
    // do, and a tick changes a few tens of small tiles in three bands.
    var band = null;
    for (var i = 0; i < count; ++i) {
      var r = (rects >> 2) + i * 4;
      var left = HEAP32[r], top = HEAP32[r + 1], right = HEAP32[r + 2], bottom = HEAP32[r + 3];
      if (band !== null && top <= band[3]) {
        band[0] = Math.min(band[0], left);
        band[2] = Math.max(band[2], right);
        band[3] = Math.max(band[3], bottom);
        continue;
      }
      if (band !== null) putRect(w, band[0], band[1], band[2], band[3]);
      band = [left, top, right, bottom];
    }
    if (band !== null) putRect(w, band[0], band[1], band[2], band[3]);
  }

  function putRect(w, left, top, right, bottom) {
    var width = right - left;
    var height = bottom - top;
    if (width <= 0 || height <= 0 || w.mirror === 0) return;
    putPixels(w.context, HEAPU8.buffer, w.mirror, w.mirrorWidth, w.mirrorHeight,
              left, top, width, height, w.scale);
  }

  // Copies a rectangle of an RGBA image to a canvas at k backing pixels a
  // pixel, each pixel a k x k square (scaled here, not by the browser's
  // smoothing).
  function putPixels(context, buffer, offset, imageWidth, imageHeight, left, top, width, height, k) {
    if (k === 1) {
      var whole = new ImageData(new Uint8ClampedArray(buffer, offset, imageWidth * imageHeight * 4),
                                imageWidth, imageHeight);
      context.putImageData(whole, 0, 0, left, top, width, height);
      return;
    }
    var source = new Uint32Array(buffer, offset, imageWidth * imageHeight);
    var scaled = new ImageData(width * k, height * k);
    var target = new Uint32Array(scaled.data.buffer);
    var rowLength = width * k;
    for (var y = 0; y < height; ++y) {
      var from = (top + y) * imageWidth + left;
      var rowStart = y * k * rowLength;
      for (var x = 0; x < width; ++x) {
        var pixel = source[from + x];
        var at = rowStart + x * k;
        for (var i = 0; i < k; ++i) target[at + i] = pixel;
      }
      for (var j = 1; j < k; ++j) {
        target.copyWithin(rowStart + j * rowLength, rowStart, rowStart + rowLength);
      }
    }
    context.putImageData(scaled, left * k, top * k);
  }

  // A picture control's bitmap, kept here so that it can be shown again at
  // another scale.
  function setPicture(win, index, pixels, width, height) {
    var w = windows.get(win);
    var canvas = w.controls[index];
    canvas.picture = new Uint8Array(HEAPU8.buffer, pixels, width * height * 4).slice();
    canvas.pictureWidth = width;
    canvas.pictureHeight = height;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    w.pictures.push(canvas);
    drawPicture(w, canvas);
  }

  function drawPicture(w, canvas) {
    var k = backingScale(w);
    canvas.width = canvas.pictureWidth * k;
    canvas.height = canvas.pictureHeight * k;
    putPixels(canvas.getContext('2d'), canvas.picture.buffer, 0, canvas.pictureWidth,
              canvas.pictureHeight, 0, 0, canvas.pictureWidth, canvas.pictureHeight, k);
  }

  // Shows everything again from the kept pixels when the scale changes.
  function redrawAll() {
    for (var w of windows.values()) {
      if (w.mirror !== 0) {
        w.scale = 0;
        present(w.id, w.mirror, w.mirrorWidth, w.mirrorHeight, 0, 0);
      }
      for (var p of w.pictures) drawPicture(w, p);
    }
  }

  function watchPixelRatio() {
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function once() {
      query.removeEventListener('change', once);
      redrawAll();
      watchPixelRatio();
    });
  }

  // The main window keeps its layout on a desktop and shrinks as a whole on a
  // narrow screen (a phone held upright), so that nothing scrolls sideways.
  function fitToViewport() {
    for (var w of windows.values()) {
      if (w.owner !== 0) continue;
      // The client area and the window's border, unzoomed.
      var available = document.documentElement.clientWidth - 8;
      var zoom = Math.min(1, available / (w.width + 2));
      if (Math.abs(zoom - (w.zoom || 1)) > 1e-3) {
        w.zoom = zoom;
        w.root.style.zoom = zoom < 1 ? String(zoom) : '';
        w.root.classList.toggle('tarvelo-zoomed', zoom < 1);
        redrawAll();
      }
    }
  }

  function measureText(text) {
    if (measureContext === null) {
      measureContext = document.createElement('canvas').getContext('2d');
      measureContext.font = FONT;
    }
    return Math.ceil(measureContext.measureText(text).width);
  }

  function openHelp(name) {
    window.open(new URL(name, document.baseURI).href, '_blank', 'noopener');
  }

  function announce(text) {
    var region = document.getElementById('tarvelo-announce');
    if (!region) return;
    // The same words twice are still announced twice.
    region.textContent = '';
    setTimeout(function () { region.textContent = text; }, 50);
  }

  // A page cannot close its tab: the program's end leaves a way to start it again.
  function ended() {
    var panel = document.getElementById('tarvelo-ended');
    if (!panel) return;
    panel.hidden = false;
    var again = panel.querySelector('button');
    again.addEventListener('click', function () { location.reload(); });
    again.focus();
  }

  document.addEventListener('keydown', function (e) {
    // F1 is the program's help, not the browser's.
    if (e.key === 'F1') {
      e.preventDefault();
      var w = activeWindow();
      if (w && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) post(EVENT.HELP, w.id);
    }
  });
  window.addEventListener('resize', fitToViewport);
  watchPixelRatio();
  // Offline once loaded: the page's files are kept by its service worker.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  return {
    wait: wait, waitingFor: waitingFor, nextEvent: nextEvent, createDialog: createDialog, addMenuPopup: addMenuPopup,
    addMenuItem: addMenuItem, addControl: addControl, setLabel: setLabel, setText: setText,
    getText: getText, setEnabled: setEnabled, show: show, setAlert: setAlert, focus: focus,
    hasFocus: hasFocus, destroy: destroy, setDrawnRegion: setDrawnRegion, present: present,
    setPicture: setPicture, measureText: measureText, openHelp: openHelp, announce: announce,
    ended: ended, windowOf: function (win) { return windows.get(win); }
  };
})();
