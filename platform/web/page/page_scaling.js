// How big a dialog is shown: the main window keeps its layout on a desktop
// and shrinks as a whole on a narrow screen (a phone held upright), so that
// nothing scrolls sideways; its canvases follow the device's pixels.
var TarveloScaling = (function () {
  'use strict';

  // Client pixels to backing pixels: at a whole-number device pixel ratio
  // each client pixel is an exact k x k square; otherwise the next whole
  // number up, shown without smoothing (image-rendering: pixelated).
  function backingScale(w) {
    var ratio = (window.devicePixelRatio || 1) * (w.zoom || 1);
    return Math.max(1, Math.ceil(ratio - 1e-6));
  }

  function fit() {
    var w = TarveloWindows.main();
    if (w === null) return;
    // The client area and the window's border, unzoomed.
    var available = document.documentElement.clientWidth - 8;
    var zoom = Math.min(1, available / (w.width + 2));
    if (Math.abs(zoom - (w.zoom || 1)) > 1e-3) {
      w.zoom = zoom;
      w.root.style.zoom = zoom < 1 ? String(zoom) : '';
      w.root.classList.toggle('tarvelo-zoomed', zoom < 1);
      TarveloCanvas.redrawAll();
    }
  }

  function watchPixelRatio() {
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function once() {
      query.removeEventListener('change', once);
      TarveloCanvas.redrawAll();
      watchPixelRatio();
    });
  }

  window.addEventListener('resize', fit);
  watchPixelRatio();

  return { backingScale: backingScale, fit: fit };
})();
