// Presents a dialog's client area on its canvas from the module's RGBA copy
// of it, and the picture controls' bitmaps, at the backing scale that
// page_scaling.js chooses. The canvas's pixels live off the page's own
// rendering where the browser can (an OffscreenCanvas on the same thread): a
// put goes to the compositor without a new frame of the page, its style,
// layout, paint and commit, which was most of what a tick cost.
var TarveloCanvas = (function () {
  'use strict';

  var firstFrame = false;

  // Puts the changed rectangles of the client area from the module's RGBA
  // copy of it (pixels at mirror, width x height) on the canvas.
  function present(w, mirror, width, height, rects, count) {
    if (!firstFrame && w.shown) {
      firstFrame = true;
      performance.mark('tarvelo-first-frame');
    }
    w.mirror = mirror;
    w.mirrorWidth = width;
    w.mirrorHeight = height;
    if (w.surfaceWidth === undefined) TarveloScaling.place(w);
    if (w.backing.width !== w.surfaceWidth || w.backing.height !== w.surfaceHeight) {
      w.backing.width = w.surfaceWidth;
      w.backing.height = w.surfaceHeight;
      // What the client area leaves of the backing shows the dialog's face.
      w.context.fillStyle = getComputedStyle(w.root).backgroundColor;
      w.context.fillRect(0, 0, w.surfaceWidth, w.surfaceHeight);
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
              left, top, width, height, w.surfaceScale);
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
  function setPicture(w, index, pixels, width, height) {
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
    var k = w.layout.scale;
    canvas.width = canvas.pictureWidth * k;
    canvas.height = canvas.pictureHeight * k;
    putPixels(canvas.getContext('2d'), canvas.picture.buffer, 0, canvas.pictureWidth,
              canvas.pictureHeight, 0, 0, canvas.pictureWidth, canvas.pictureHeight, k);
  }

  // Shows a dialog again from the kept pixels at its new scale.
  function redraw(w) {
    if (w.mirror !== 0) present(w, w.mirror, w.mirrorWidth, w.mirrorHeight, 0, 0);
    for (var p of w.pictures) drawPicture(w, p);
  }

  return { present: present, setPicture: setPicture, redraw: redraw };
})();
