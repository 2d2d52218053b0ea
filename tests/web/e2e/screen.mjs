// What the screen shows of the main dialog's canvas, as the web tests read
// it: screenshots (the canvas's own pixels may live off the page, where a
// script cannot read them back), decoded here.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { run } from './browser_session.mjs';

export const SURFACE = '#tarvelo-w1 .tarvelo-surface';
const WAIT_MS = 30000;

// An 8-bit RGB or RGBA PNG, not interlaced (what Chromium's screenshots
// are), as { width, height, rgb } with 3 bytes a pixel.
export function decodePng(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error('unexpected PNG format');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[row + x - channels] : 0;
      const b = y > 0 ? pixels[row - stride + x] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const c = x >= channels && y > 0 ? pixels[row - stride + x - channels] : 0;
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[row + x] = (line[x] + predicted) & 0xFF;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) pixels.copy(rgb, i * 3, i * channels, i * channels + 3);
  return { width, height, rgb };
}

// The canvas as the screen shows it, in device pixels, with the rest of the
// CSS pixels around it (`shot`), and `box`, where in the shot the canvas's
// box says it lies. Within the viewport as it is: a shot beyond it would
// resize the viewport, and the page would fit itself to that.
async function shoot(page) {
  const box = await page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.x, y: r.y, right: r.right, bottom: r.bottom, ratio: window.devicePixelRatio };
  }, SURFACE);
  const clip = { x: Math.floor(box.x), y: Math.floor(box.y) };
  clip.width = Math.ceil(box.right) - clip.x;
  clip.height = Math.ceil(box.bottom) - clip.y;
  const png = Buffer.from(await page.screenshot({ clip, captureBeyondViewport: false }));
  const device = (v) => Math.round(v * box.ratio);
  return {
    shot: decodePng(png),
    box: { left: device(box.x) - clip.x * box.ratio, top: device(box.y) - clip.y * box.ratio,
           width: device(box.right) - device(box.x), height: device(box.bottom) - device(box.y) },
  };
}

// The canvas as the screen shows it, cut out by its box. A zoomed page puts
// the canvas at fractions of a CSS pixel, which the browser snaps to device
// pixels in its own way: the cut may be a device pixel off.
export async function canvasImage(page) {
  const { shot, box } = await shoot(page);
  const rgb = Buffer.alloc(box.width * box.height * 3);
  for (let y = 0; y < box.height; ++y) {
    const from = ((box.top + y) * shot.width + box.left) * 3;
    shot.rgb.copy(rgb, y * box.width * 3, from, from + box.width * 3);
  }
  return { width: box.width, height: box.height, rgb };
}

// The same as a binary PPM, as check_strips reads it.
export function toPpm(image) {
  return Buffer.concat([Buffer.from(`P6\n${image.width} ${image.height}\n255\n`), image.rgb]);
}

// Waits until what the canvas shows has changed `times` times.
export async function waitForCanvasChange(page, times) {
  const until = Date.now() + WAIT_MS;
  let before = (await canvasImage(page)).rgb;
  for (let changes = 0; changes < times;) {
    if (Date.now() > until) throw new Error(`failed: the canvas changed ${changes} of ${times} times`);
    const now = (await canvasImage(page)).rgb;
    if (!now.equals(before)) ++changes;
    before = now;
  }
}

const STRIP_TOPS = [49, 174, 299];

// Pixels of the strips' inside that are neither white nor black: what the
// traces cover, in client pixels (a shot at `scale` screen pixels a client
// pixel is read at each square's top left).
export function tracePixels(image, scale = 1) {
  let count = 0;
  for (const top of STRIP_TOPS) {
    for (let y = top + 1; y < top + 101; ++y) {
      for (let x = 25; x < 425; ++x) {
        const at = (y * scale * image.width + x * scale) * 3;
        const [r, g, b] = image.rgb.subarray(at, at + 3);
        const white = r === 255 && g === 255 && b === 255;
        const black = r === 0 && g === 0 && b === 0;
        if (!white && !black) ++count;
      }
    }
  }
  return count;
}

// The pixels of the strips (their borders, axes and traces) that are not
// white in `full`, the canvas at one screen pixel a client pixel, and whose
// place in `small`, the same picture scaled down, shows nothing but white
// within a pixel around it: lines or trace pixels the scaling lost. Each as
// "x,y" of `full`.
export function lostInk(full, small) {
  const sx = small.width / full.width;
  const sy = small.height / full.height;
  const white = (image, x, y) => {
    const at = (y * image.width + x) * 3;
    return image.rgb[at] >= 250 && image.rgb[at + 1] >= 250 && image.rgb[at + 2] >= 250;
  };
  const lost = [];
  for (const top of STRIP_TOPS) {
    for (let y = top; y <= top + 101; ++y) {
      for (let x = 24; x <= 425; ++x) {
        if (white(full, x, y)) continue;
        let seen = false;
        const x1 = Math.min(small.width - 1, Math.ceil((x + 1) * sx));
        const y1 = Math.min(small.height - 1, Math.ceil((y + 1) * sy));
        for (let v = Math.max(0, Math.floor(y * sy) - 1); v <= y1 && !seen; ++v) {
          for (let u = Math.max(0, Math.floor(x * sx) - 1); u <= x1 && !seen; ++u) {
            seen = !white(small, u, v);
          }
        }
        if (!seen) lost.push(`${x},${y}`);
      }
    }
  }
  return lost;
}

// Waits until `test(image)` holds for what the canvas shows.
export async function waitForCanvas(page, test, what) {
  const until = Date.now() + WAIT_MS;
  while (!test(await canvasImage(page))) {
    if (Date.now() > until) throw new Error(`failed: the canvas never showed ${what}`);
  }
}

// The canvas as the screen shows it, checked to be exactly one frame of the
// waves for `load` by check_strips, at `scale` screen pixels a client pixel.
// check_strips finds the strips itself, wherever the browser snapped them.
export async function checkCanvas(page, checkStrips, work, name, load, scale) {
  const ppm = join(work, `${name}.ppm`);
  writeFileSync(ppm, toPpm((await shoot(page)).shot));
  const args = scale === 1 ? [ppm, load] : ['--scale', String(scale), ppm, load];
  await run(checkStrips, args);
}
