// Tarvelo in headless Chromium, as a student uses it: node web_e2e.mjs
// <served folder> <check_strips> [--screenshot <png>]. Every step waits for
// what it needs to see, never for a fixed time.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startBrowser, startServer } from './browser_session.mjs';
import { checkLaterBuildIsKept } from './offline.mjs';
import {
  BOX, START, WAIT, axNodes, check, checkAccessible, checkNoSidewaysScroll, documentListeners,
  listenToAnnouncements, liveRegions, newPage, openMenuItem, pressStartStop, step, typeLoad,
  waitForAnnouncement, waitForReadouts,
} from './page_driver.mjs';
import { canvasImage, checkCanvas as checkShown, lostInk, tracePixels, waitForCanvas,
         waitForCanvasChange } from './screen.mjs';

const [site, checkStrips, ...rest] = process.argv.slice(2);
if (!site || !checkStrips) {
  console.error('usage: node web_e2e.mjs <served folder> <check_strips> [--screenshot <png>]');
  process.exit(2);
}
const screenshotFor = rest[0] === '--screenshot' ? rest[1] : null;

function checkCanvas(page, work, name, load, scale) {
  return checkShown(page, checkStrips, work, name, load, scale);
}

const work = mkdtempSync(join(tmpdir(), 'tarvelo-web-e2e-'));
const server = await startServer(site);
const session = await startBrowser();
const foreign = [];
let failed = false;
try {
  const { browser } = session;
  const page = await newPage(browser, server.origin, foreign,
                             { width: 800, height: 700, deviceScaleFactor: 1 });

  await step('the page says what it is', async () => {
    check(await page.title() === 'Tarvelo', 'the title');
    const head = await page.evaluate(() => ({
      description: document.querySelector('meta[name=description]').content,
      manifest: document.querySelector('link[rel=manifest]') !== null,
      icon: document.querySelector('link[rel=icon]') !== null,
    }));
    check(head.description.length > 0 && head.manifest && head.icon, 'description, manifest, icon');
    const first = await page.evaluate(
      () => performance.getEntriesByName('tarvelo-first-frame')[0].startTime);
    console.log(`    first frame ${first.toFixed(0)} ms after navigation`);
    check(await page.evaluate((s) => document.activeElement === document.querySelector(s), START),
          'the Start button has the focus');
    await checkAccessible(page, 'the page as it starts');
  });

  await step('type 117, Start: the readouts and the waves', async () => {
    await typeLoad(page, '117');
    await pressStartStop(page, 'Stop');
    await waitForReadouts(page, { zl: '117', gamma: '0.2188', vmin: '0.7813', vmax: '1.2188' });
    await waitForAnnouncement(page, 'Started. Reflection coefficient 0.2188, Vmin 0.7813, Vmax 1.2188.');
    // Heard once: the announcement is the page's one live region, and the
    // readouts, whose numbers it says, are none.
    const live = await liveRegions(page);
    check(live.length === 1 && live[0] === 'tarvelo-announce', `live regions: ${live.join(', ')}`);
    await waitForCanvasChange(page, 3);
    await checkAccessible(page, 'the page animating');
  });

  await step('Stop: the canvas is exactly one frame of the waves (scale 1)', async () => {
    await pressStartStop(page, 'Start');
    await waitForAnnouncement(page, 'Stopped. Reflection coefficient 0.2188, Vmin 0.7813, Vmax 1.2188.');
    // Stopped, the program sleeps until the user does something: no timer.
    await page.waitForFunction(() => TarveloPage.waitingFor() === 'input', WAIT);
    await checkCanvas(page, work, 'stopped1', '117', 1);
    if (screenshotFor) await page.screenshot({ path: screenshotFor, clip: await page.evaluate(() => {
      const r = document.querySelector('#tarvelo-w1').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }) });
  });

  await step('two quick presses are heard as the second alone', async () => {
    await listenToAnnouncements(page);
    // Start and Stop within one task of the page: the program takes both
    // before the first announcement is said.
    await page.evaluate((s) => {
      document.querySelector(s).click();
      document.querySelector(s).click();
    }, START);
    await waitForAnnouncement(page, 'Stopped. Reflection coefficient 0.2188, Vmin 0.7813, Vmax 1.2188.');
    const heard = await page.evaluate(() => window.tarveloHeard);
    check(heard.length === 1, `heard ${JSON.stringify(heard)}`);
  });

  await step('the animation keeps going behind About; Enter closes it', async () => {
    await pressStartStop(page, 'Stop');
    await openMenuItem(page, 'About');
    await page.waitForSelector('dialog[open]', WAIT);
    check(await page.evaluate(() => document.querySelector('#tarvelo-w1').inert), 'main takes no input');
    await checkAccessible(page, 'the About box');
    await waitForCanvasChange(page, 3);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog') === null, WAIT);
    check(!(await page.evaluate(() => document.querySelector('#tarvelo-w1').inert)), 'main takes input');
    await openMenuItem(page, 'About');
    await page.waitForSelector('dialog[open]', WAIT);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelector('dialog') === null, WAIT);
  });

  await step('Accumulate builds the envelope', async () => {
    await pressStartStop(page, 'Start');
    const oneFrame = tracePixels(await canvasImage(page));
    await pressStartStop(page, 'Stop');
    await openMenuItem(page, 'Accumulate');
    await waitForCanvas(page, (image) => tracePixels(image) > 3 * oneFrame,
                        `more than three times the ${oneFrame} trace pixels of one frame`);
    await openMenuItem(page, 'Accumulate');
    await pressStartStop(page, 'Start');
  });

  await step('bad text in the box: the readouts the line model gives', async () => {
    await typeLoad(page, '12abc');
    await pressStartStop(page, 'Stop');
    await waitForReadouts(page, { zl: '12abc', gamma: '-0.7241', vmin: '0.2759', vmax: '1.7241' });
    await pressStartStop(page, 'Start');
    await typeLoad(page, 'abc');
    await pressStartStop(page, 'Stop');
    await waitForReadouts(page, { zl: 'abc', gamma: '-1.0000', vmin: '0.0000', vmax: '2.0000' });
    await pressStartStop(page, 'Start');
  });

  await step('Alt with " or \\ is no menu and no error; Alt+F opens the File menu', async () => {
    const errors = foreign.length;
    await page.focus(START);
    for (const key of ['"', '\\', "'", ']']) {
      await page.keyboard.down('Alt');
      await page.keyboard.press(key);
      await page.keyboard.up('Alt');
    }
    await page.keyboard.down('Alt');
    await page.keyboard.press('f');
    await page.keyboard.up('Alt');
    await page.waitForSelector('#tarvelo-w1 [role=menu]:not([hidden])', WAIT);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#tarvelo-w1 [role=menu]:not([hidden])', { ...WAIT, hidden: true });
    check(foreign.length === errors, `the keys failed on the page: ${foreign.slice(errors).join(', ')}`);
  });

  await step('F1 opens the guide in a new tab', async () => {
    const opened = browser.waitForTarget((t) => t.url() === `${server.origin}/tarvelo.html`, WAIT);
    await page.focus(START);
    await page.keyboard.press('F1');
    const target = await opened;
    const guide = await target.page();
    await guide.waitForFunction(() => document.readyState === 'complete', WAIT);
    await checkAccessible(guide, 'the guide');
    await guide.close();
  });

  await step('F1 from a script: the guide\'s tab blocked, and "Failed to launch help."', async () => {
    // A key that no user pressed: the browser's pop-up blocker stops the tab
    // once the activation that the test's own calls give the page has run
    // out (a few seconds), and the program says so.
    const session = await page.createCDPSession();
    const { exceptionDetails } = await session.send('Runtime.evaluate', {
      userGesture: false, awaitPromise: true, expression: `(async () => {
        const bound = Date.now() + 15000;
        while (navigator.userActivation.isActive && Date.now() < bound) {
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        if (navigator.userActivation.isActive) throw new Error('the page stayed activated');
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true }));
      })()` });
    await session.detach();
    check(exceptionDetails === undefined, 'a key without a user\'s activation');
    await page.waitForSelector(
      '::-p-xpath(//dialog[@open]//label[normalize-space(.)="Failed to launch help."])', WAIT);
    await checkAccessible(page, 'the message box');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog') === null, WAIT);
  });

  await step('the accessibility tree: labelled box, button, readouts, described strips', async () => {
    const nodes = await axNodes(page);
    const has = (role, name) => nodes.some((n) => n.role === role && n.name === name);
    check(has('textbox', 'Load Impedance'), 'the box labelled Load Impedance');
    check(has('button', 'Start'), 'the Start button');
    // Since "abc" was typed last.
    const values = { Zo: '75', ZL: 'abc', 'Reflection Coefficient': '-1.0000', Vmin: '0.0000',
                     Vmax: '2.0000' };
    for (const [name, value] of Object.entries(values)) {
      check(nodes.some((n) => n.role === 'textbox' && n.name === name && n.value === value &&
                              n.readonly), `the readout ${name}, ${value}`);
    }
    for (const name of ['V+ incident wave', 'V- reflected wave', '(V+) + (V-) total']) {
      const strip = nodes.find((n) => n.role === 'image' && n.name === name);
      check(strip && strip.description && strip.description.length > 0, `the strip ${name}`);
    }
    check(has('menuitem', 'File'), 'the File menu');
  });

  await step('Quit and Escape end the program, with a way to start it again', async () => {
    check(await documentListeners(page, 'pointerdown') === 1, 'the menu bar listens to presses');
    await openMenuItem(page, 'Quit');
    await page.waitForSelector('#tarvelo-ended:not([hidden])', WAIT);
    // The menu bar went with its window, and what it listened to with it.
    check(await documentListeners(page, 'pointerdown') === 0, 'a listener outlived its window');
    await checkAccessible(page, 'the page after the program ended');
    check(await page.evaluate(() => document.activeElement.textContent) === 'Start Tarvelo again',
          'the way back has the focus');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await page.waitForSelector(START, WAIT);
    // Escape ends it as Quit does, as on the desktop.
    await page.focus(START);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#tarvelo-ended:not([hidden])', WAIT);
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await page.waitForSelector(START, WAIT);
  });

  await step('works offline once loaded', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector(START, WAIT);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector(START, WAIT);
    await page.setOfflineMode(false);
    await page.close();
  });

  await step('a new build\'s service worker keeps the files as served, not the HTTP cache\'s',
             () => checkLaterBuildIsKept(browser, site, foreign));

  await step('scale 2: each client pixel a sharp 2 x 2 square, one frame exactly', async () => {
    const sharp = await newPage(browser, server.origin, foreign,
                                { width: 800, height: 700, deviceScaleFactor: 2 });
    await typeLoad(sharp, '117');
    await pressStartStop(sharp, 'Stop');
    await waitForCanvasChange(sharp, 3);
    await pressStartStop(sharp, 'Start');
    await checkCanvas(sharp, work, 'stopped2', '117', 2);
    await sharp.close();
  });

  await step('a phone held upright, 360 pixels wide at ratio 3: a sharp 2 x 2 square a pixel', async () => {
    const phone = await newPage(browser, server.origin, foreign,
                                { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true,
                                  hasTouch: true });
    await checkNoSidewaysScroll(phone);
    await phone.tap(BOX);
    await phone.keyboard.type('117');
    await phone.tap(START);
    await waitForReadouts(phone, { zl: '117', gamma: '0.2188', vmin: '0.7813', vmax: '1.2188' });
    await waitForCanvasChange(phone, 3);
    await phone.tap(START);
    await phone.waitForFunction(() => TarveloPage.waitingFor() === 'input', WAIT);
    // Three device pixels a client pixel would not fit; two do, sharp and
    // even: squares of 2 x 2 device pixels, exactly one frame.
    await checkCanvas(phone, work, 'phone', '117', 2);
    await checkNoSidewaysScroll(phone);
    await checkAccessible(phone, 'a phone');
    await phone.close();
  });

  await step('360 pixels wide at ratio 1: smoothly smaller, no line or trace pixel lost', async () => {
    const narrow = await newPage(browser, server.origin, foreign,
                                 { width: 360, height: 700, deviceScaleFactor: 1 });
    await checkNoSidewaysScroll(narrow);
    await typeLoad(narrow, '117');
    await pressStartStop(narrow, 'Stop');
    await waitForCanvasChange(narrow, 3);
    await pressStartStop(narrow, 'Start');
    await narrow.waitForFunction(() => TarveloPage.waitingFor() === 'input', WAIT);
    const small = await canvasImage(narrow);
    check(small.width < 491 && small.width >= 340, `the canvas shown ${small.width} pixels wide`);
    await checkAccessible(narrow, 'a narrow window');
    // The same frame at full size, as the reference.
    await narrow.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
    await waitForCanvas(narrow, (image) => image.width === 491, 'the client area at full size');
    await checkCanvas(narrow, work, 'narrow', '117', 1);
    const lost = lostInk(await canvasImage(narrow), small);
    check(lost.length === 0,
          `${lost.length} pixels of ink lost, the first at ${lost.slice(0, 5).join(' ')}`);
    await narrow.close();
  });

  await step('nothing fetched from another origin', async () => {
    check(foreign.length === 0, `fetched or failed: ${foreign.join(', ')}`);
  });
} catch (e) {
  failed = true;
  console.error(e.stack || String(e));
} finally {
  await session.close();
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
