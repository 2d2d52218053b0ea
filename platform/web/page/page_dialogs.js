// A dialog on the page: the main window as a section of the page, any other
// as a modal <dialog> with a caption bar; each holds its controls over a
// canvas for the client area. The program decides when a box ends: Escape,
// Enter and the close box go to it as input.
var TarveloDialogs = (function () {
  'use strict';

  var KIND = TarveloEvents.KIND;
  var post = TarveloEvents.post;

  function create(win, owner, caption, width, height) {
    var w = { id: win, owner: owner, width: width, height: height, controls: [],
              mirror: 0, mirrorWidth: 0, mirrorHeight: 0, layout: null, pictures: [] };
    var root;
    if (owner === 0) {
      root = document.createElement('section');
      root.className = 'tarvelo-window';
      (document.getElementById('tarvelo') || document.body).appendChild(root);
    } else {
      root = document.createElement('dialog');
      root.className = 'tarvelo-dialog';
      var title = document.createElement('div');
      title.className = 'tarvelo-caption';
      title.id = TarveloWindows.elementId(win) + 'title';
      var titleText = document.createElement('span');
      titleText.textContent = caption;
      title.appendChild(titleText);
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'tarvelo-close';
      close.setAttribute('aria-label', 'Close');
      close.tabIndex = -1;
      close.textContent = '\u00d7';
      close.addEventListener('click', function () { post(KIND.CLOSE, win); });
      title.appendChild(close);
      root.appendChild(title);
      root.setAttribute('aria-labelledby', title.id);
      // The program decides when the box ends: Escape goes to it as a key.
      root.addEventListener('cancel', function (e) {
        e.preventDefault();
        post(KIND.ESCAPE, win);
      });
      // The browser closes a box itself on a second Escape that it was not
      // allowed to cancel: the program hears it as Escape too, and ends it.
      root.addEventListener('close', function () {
        if (!w.closing) post(KIND.ESCAPE, win);
      });
      document.body.appendChild(root);
      w.titleText = titleText;
    }
    root.id = TarveloWindows.elementId(win);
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
    w.backing = 'transferControlToOffscreen' in canvas ? canvas.transferControlToOffscreen() : canvas;
    w.context = w.backing.getContext('2d', { alpha: false });
    w.regions = regions;
    w.regionElements = new Map();
    if (owner === 0) setCaption(w, caption);
    TarveloWindows.add(w);
    TarveloInputs.dialogMade(w);
    TarveloScaling.apply(w);
    return w;
  }

  function onKey(w, e) {
    if (e.defaultPrevented || TarveloMenus.holds(w, e.target)) return;
    // Enter and Escape while an input method composes are the input method's.
    if (e.isComposing || e.keyCode === 229) return;
    var plain = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
    if (e.key === 'Escape' && plain && w.owner === 0) {
      e.preventDefault();
      post(KIND.ESCAPE, w.id);
    } else if (e.key === 'Enter' && !e.altKey) {
      e.preventDefault();
      post(KIND.ENTER, w.id);
    } else if (e.altKey && !e.ctrlKey && !e.metaKey && TarveloMenus.openByMnemonic(w, e.key)) {
      e.preventDefault();
    }
  }

  function setCaption(w, text) {
    if (w.owner === 0) {
      document.title = text;
      w.root.setAttribute('aria-label', text);
      var heading = document.getElementById('tarvelo-title');
      if (heading) heading.textContent = text;
    } else {
      w.titleText.textContent = text;
    }
  }

  function show(w, visible) {
    w.shown = visible;
    if (w.owner === 0) {
      w.root.hidden = !visible;
    } else if (visible && !w.root.open) {
      w.root.showModal();
      TarveloWindows.modalShown(w.id, true);
    } else if (!visible && w.root.open) {
      w.closing = true;
      w.root.close();
      TarveloWindows.modalShown(w.id, false);
    }
    // Shown, it has its place on the page, which its canvas follows.
    if (visible) TarveloScaling.refit(w);
  }

  function setAlert(w) {
    w.root.setAttribute('role', 'alertdialog');
    var text = w.client.querySelector('.tarvelo-label');
    if (text) w.root.setAttribute('aria-describedby', text.id);
  }

  function destroy(win) {
    var w = TarveloWindows.get(win);
    if (!w) return;
    if (w.owner !== 0 && w.root.open) {
      w.closing = true;
      w.root.close();
    }
    TarveloMenus.remove(w);
    w.root.remove();
    TarveloWindows.remove(win);
  }

  // A drawn part of the client area, for assistive technology: an image
  // with a name and a description.
  function setDrawnRegion(w, id, left, top, right, bottom, name, description) {
    var region = w.regionElements.get(id);
    if (!region) {
      region = document.createElement('div');
      region.setAttribute('role', 'img');
      region.className = 'tarvelo-region';
      region.id = TarveloWindows.elementId(w.id) + 'r' + id;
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

  document.addEventListener('keydown', function (e) {
    // F1 is the program's help, not the browser's.
    if (e.key === 'F1') {
      e.preventDefault();
      var w = TarveloWindows.active();
      if (w && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) post(KIND.HELP, w.id);
    }
  });

  return { create: create, destroy: destroy, setCaption: setCaption, show: show,
           setAlert: setAlert, setDrawnRegion: setDrawnRegion };
})();
