// How big a dialog is shown. On a desktop each client pixel is a square of
// whole device pixels (the device pixel ratio rounded up, shown without
// smoothing). Where the main window is wider than the page, it shrinks as a
// whole, so that nothing scrolls sideways: to the largest whole number of
// device pixels a client pixel that fits (a phone 360 pixels wide at a ratio
// of 3 shows it at 2, sharp and even), and only where not even one fits,
// smoothly, so that a line one pixel thick is lighter but never gone.
var TarveloScaling = (function () {
  'use strict';

  // The window's border and the page's margin around it, in CSS pixels.
  var BORDER = 2;
  var MARGIN = 8;

  function wholeAtLeast(ratio) {
    return Math.max(1, Math.ceil(ratio - 1e-6));
  }

  // zoom: the main window's CSS zoom; scale: backing pixels a client pixel;
  // exact: whether a backing pixel is a device pixel; smooth: whether the
  // browser may smooth the canvases as it scales them.
  function choose(w) {
    var ratio = window.devicePixelRatio || 1;
    var available = document.documentElement.clientWidth - MARGIN;
    var width = w.width + BORDER;
    var layout = { ratio: ratio, zoom: 1, scale: wholeAtLeast(ratio), exact: false, smooth: false };
    if (w.owner === 0 && available < width) {
      var whole = Math.floor((available * ratio) / width + 1e-6);
      if (whole >= 1) {
        layout.zoom = whole / ratio;
        layout.scale = whole;
      } else {
        layout.zoom = available / width;
        layout.scale = 1;
        layout.smooth = true;
      }
    }
    layout.exact = Math.abs(layout.scale - ratio * layout.zoom) < 1e-6;
    return layout;
  }

  // Sets how `w` is shown; says whether that changed.
  function apply(w) {
    var next = choose(w);
    var now = w.layout;
    if (now && now.ratio === next.ratio && now.zoom === next.zoom && now.smooth === next.smooth) {
      return false;
    }
    w.layout = next;
    if (w.owner === 0) w.root.style.zoom = next.zoom === 1 ? '' : String(next.zoom);
    w.root.classList.toggle('tarvelo-smooth', next.smooth);
    return true;
  }

  // The fewest whole CSS pixels of the page that hold `count` pixels at
  // `perCss` pixels a CSS pixel and are themselves a whole number of them (at
  // a device pixel ratio of 2.625 and one device pixel a client pixel, every
  // eighth CSS pixel is).
  function wholeCssPixels(count, perCss) {
    var least = Math.ceil(count / perCss - 1e-6);
    for (var n = least; n < least + 64; ++n) {
      if (Math.abs(n * perCss - Math.round(n * perCss)) < 1e-6) return n;
    }
    return least;
  }

  // Where the client area's canvas goes, its backing's size and how many
  // backing pixels a client pixel has (surfaceScale). Where a client pixel
  // is a whole number of device pixels, the backing has a pixel a client
  // pixel and the browser scales it up without smoothing: squares of whole
  // device pixels, and no more pixels to put and keep than at a ratio of 1.
  // The browser draws a canvas over the whole CSS pixels of the page that
  // its box covers, stretched to them, and a zoomed window puts the box at
  // fractions of them; so that the stretch is exactly the whole number, the
  // canvas covers whole CSS pixels from a whole one (a part of a pixel down
  // and right of the client area's corner), as many as are a whole number
  // of client pixels, the part past the client area in the dialog's face.
  // Elsewhere (a desktop at a ratio of 1.5, say) the backing has the ratio
  // rounded up, scaled here, which the browser shows by a fraction.
  function placeSurface(w) {
    var layout = w.layout;
    var style = w.canvas.style;
    if (!layout.exact) {
      w.surfaceScale = layout.scale;
      w.surfaceWidth = w.width * layout.scale;
      w.surfaceHeight = w.height * layout.scale;
      style.width = w.width + 'px';
      style.height = w.height + 'px';
      style.left = style.top = '';
      return;
    }
    var perCss = layout.ratio / layout.scale;
    var across = wholeCssPixels(w.width, perCss);
    var down = wholeCssPixels(w.height, perCss);
    w.surfaceScale = 1;
    w.surfaceWidth = Math.round(across * perCss);
    w.surfaceHeight = Math.round(down * perCss);
    style.width = across / layout.zoom + 'px';
    style.height = down / layout.zoom + 'px';
    var box = w.client.getBoundingClientRect();
    style.left = (Math.ceil(box.left - 1e-3) - box.left) / layout.zoom + 'px';
    style.top = (Math.ceil(box.top - 1e-3) - box.top) / layout.zoom + 'px';
  }

  // The dialog may have moved or changed its scale: places its canvas again
  // and shows it anew if its backing changed.
  function refit(w) {
    apply(w);
    if (!w.shown) return;
    placeSurface(w);
    TarveloCanvas.redraw(w);
  }

  function refitAll() {
    for (var w of TarveloWindows.all()) refit(w);
  }

  function watchPixelRatio() {
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function once() {
      query.removeEventListener('change', once);
      refitAll();
      watchPixelRatio();
    });
  }

  window.addEventListener('resize', refitAll);
  watchPixelRatio();

  return { apply: apply, place: placeSurface, refit: refit };
})();
