// Tarvelo Lab in headless Chromium, as a student uses it: node lab_e2e.mjs
// <served folder>. Its controls are found by the names a screen reader
// hears; every step waits for what it needs to see, never for a fixed time.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startBrowser, startServer } from './browser_session.mjs';
import {
  WAIT, check, checkAccessible, checkNoSidewaysScroll, elementsNamed, newPage, openMenuItem, step,
  typeInto, waitForValues,
} from './page_driver.mjs';
import { waitForCanvasChange } from './screen.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node lab_e2e.mjs <served folder>');
  process.exit(2);
}

const READY = '#tarvelo-w1 .tarvelo-surface';
const VIEWPORT = { width: 1024, height: 768, deviceScaleFactor: 1 };

const STANDING = {
  'Load resistance, ohms': 'textbox', 'Load reactance, ohms': 'textbox',
  'Line impedance, ohms': 'textbox', 'Preset load': 'combobox', Start: 'button', Step: 'button',
  Speed: 'slider', Cursor: 'slider',
  'Reflection coefficient': 'textbox', VSWR: 'textbox', 'Return loss': 'textbox',
  Vmin: 'textbox', Vmax: 'textbox', 'First minimum from the load': 'textbox',
  'First maximum from the load': 'textbox', 'Cursor distance from the load': 'textbox',
  'Reflection coefficient at the cursor': 'textbox', 'Impedance at the cursor': 'textbox',
  'Voltage amplitude at the cursor': 'textbox',
};
const PULSES = {
  'Source voltage, volts': 'textbox', 'Source resistance, ohms': 'textbox',
  'Line impedance, ohms': 'textbox', 'Load resistance, ohms': 'textbox',
  'Pulse width, delays': 'textbox', 'Source waveform': 'combobox', Start: 'button', Step: 'button',
  Reset: 'button', Time: 'slider', 'Probe position': 'slider',
  'Source reflection coefficient': 'textbox', 'Load reflection coefficient': 'textbox',
  'First wave': 'textbox', 'Final voltage': 'textbox', 'Voltage at the probe': 'textbox',
};

async function waitForFragment(page, fragment) {
  try {
    await page.waitForFunction((f) => location.hash === f, WAIT, fragment);
  } catch (e) {
    throw new Error(`failed: the address ${fragment}, shown ${await page.evaluate(() => location.hash)}`);
  }
}

// The Lesson menu's items as radio items, the open lesson's checked.
async function waitForOpenLesson(page, lesson) {
  const items = () => Array.from(document.querySelectorAll('#tarvelo-w1 [role=menu] button'))
    .filter((b) => b.textContent === 'Standing waves' || b.textContent === 'Pulses and reflections')
    .map((b) => `${b.textContent}: ${b.getAttribute('role')} ${b.getAttribute('aria-checked')}`);
  const wanted = ['Standing waves', 'Pulses and reflections'].map(
    (name) => `${name}: menuitemradio ${name === lesson}`);
  try {
    await page.waitForFunction(`JSON.stringify((${items})()) === ${JSON.stringify(JSON.stringify(wanted))}`,
                               WAIT);
  } catch (e) {
    throw new Error(`failed: ${lesson} checked in the Lesson menu, which is ` +
                    JSON.stringify(await page.evaluate(items)));
  }
}

// A course page of the test's own that embeds the Lab at a setup.
const work = mkdtempSync(join(tmpdir(), 'tarvelo-lab-e2e-'));
const course = join(work, 'course.html');
writeFileSync(course, `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<title>A course page</title></head><body><main><h1>Pulses</h1>
<iframe src="lab.html#lesson=pulses&amp;Rg=25&amp;RL=open" title="Tarvelo Lab: pulses"
        width="1024" height="768"></iframe></main></body></html>`);
const server = await startServer(site, { files: { '/course.html': course } });
const session = await startBrowser();
const foreign = [];
let failed = false;
try {
  const { browser } = session;
  let page = null;

  await step('the classic page links to the Lab, outside its dialog', async () => {
    const classic = await newPage(browser, server.origin, foreign, VIEWPORT);
    const link = await classic.waitForSelector(
      '::-p-xpath(//a[normalize-space(.)="Tarvelo Lab"])', WAIT);
    check(await link.evaluate((a) => a.closest('.tarvelo-window') === null &&
                                     a.getAttribute('href') === 'lab.html'), 'the link to lab.html');
    await Promise.all([classic.waitForNavigation(), link.click()]);
    await classic.waitForSelector(READY, WAIT);
    check(new URL(classic.url()).pathname === '/lab.html', `the link led to ${classic.url()}`);
    page = classic;
  });

  let controls = null;
  await step('the Lab page says what it is, and every control has its name', async () => {
    await page.waitForFunction(() => document.title === 'Tarvelo Lab', WAIT);
    const head = await page.evaluate(() => ({
      description: document.querySelector('meta[name=description]').content,
      manifest: document.querySelector('link[rel=manifest]') !== null,
      icon: document.querySelector('link[rel=icon]') !== null,
    }));
    check(head.description.length > 0 && head.manifest && head.icon, 'description, manifest, icon');
    controls = await elementsNamed(page, STANDING);
    check(await page.evaluate((s) => document.activeElement === document.querySelector(s),
                              controls.Start), 'Start has the focus');
    await waitForValues(page, controls, { 'Load resistance, ohms': '100', 'Load reactance, ohms': '0',
                                          'Line impedance, ohms': '75' });
    await waitForOpenLesson(page, 'Standing waves');
    await checkAccessible(page, 'the Lab as it starts');
  });

  await step('type 50 and -25: the readouts and the address follow', async () => {
    await typeInto(page, controls['Load resistance, ohms'], '50');
    await typeInto(page, controls['Load reactance, ohms'], '-25');
    await waitForValues(page, controls, {
      'Reflection coefficient': '0.2774 ∠ -123.6901°', VSWR: '1.7676', 'Return loss': '11.1394 dB',
      Vmin: '0.7226', Vmax: '1.2774', 'First minimum from the load': '0.0782 λ',
      'First maximum from the load': '0.3282 λ',
    });
    await waitForFragment(page, '#R=50&X=-25&Z0=75');
  });

  await step('Start moves the views; Pause stops them', async () => {
    await page.click(controls.Start);
    await page.waitForFunction((s) => document.querySelector(s).textContent === 'Pause', WAIT,
                               controls.Start);
    await waitForCanvasChange(page, 3);
    await checkAccessible(page, 'the Lab animating');
    await page.click(controls.Start);
    await page.waitForFunction((s) => document.querySelector(s).textContent === 'Start', WAIT,
                               controls.Start);
    await page.waitForFunction(() => TarveloPage.waitingFor() === 'input', WAIT);
  });

  await step('F1 opens the Lab\'s guide page in a new tab', async () => {
    const opened = browser.waitForTarget((t) => t.url() === `${server.origin}/tarvelo-lab.html`, WAIT);
    await page.focus(controls.Start);
    await page.keyboard.press('F1');
    const guide = await (await opened).page();
    // It goes on to the guide's chapter on the Lab.
    await guide.waitForFunction(() => location.pathname === '/tarvelo.html' &&
                                      location.hash === '#lab' && document.readyState === 'complete',
                                WAIT);
    await guide.close();
  });

  await step('the address opens a setup, and follows the inputs', async () => {
    const linked = await newPage(browser, server.origin, foreign, VIEWPORT,
                                 { path: '/lab.html#R=50&X=-25&Z0=50', ready: READY });
    const named = await elementsNamed(linked, STANDING);
    await waitForValues(linked, named, {
      'Load resistance, ohms': '50', 'Load reactance, ohms': '-25', 'Line impedance, ohms': '50',
      'Reflection coefficient': '0.2425 ∠ -75.9638°', VSWR: '1.6404',
    });
    await typeInto(linked, named['Line impedance, ohms'], '75');
    await waitForFragment(linked, '#R=50&X=-25&Z0=75');
    // A preset fills the boxes, and the address follows them too.
    await linked.select(named['Preset load'], '75 + j75 Ω');
    await waitForValues(linked, named, {
      'Load resistance, ohms': '75', 'Load reactance, ohms': '75',
      'Reflection coefficient': '0.4472 ∠ 63.4349°' });
    await waitForFragment(linked, '#R=75&X=75&Z0=75');
    // A fragment the user changes opens that setup.
    await linked.evaluate(() => { window.tarveloBefore = true; location.hash = '#R=open'; });
    await linked.waitForFunction((r) => !window.tarveloBefore && document.querySelector(r) !== null,
                                 WAIT, READY);
    const again = await elementsNamed(linked, STANDING);
    await waitForValues(linked, again, { 'Load resistance, ohms': 'open', VSWR: '∞' });
    await linked.close();
  });

  await step('a bad address is ignored, with the message line', async () => {
    const bad = await newPage(browser, server.origin, foreign, VIEWPORT,
                              { path: '/lab.html#R=abc&Q=1', ready: READY });
    const named = await elementsNamed(bad, STANDING);
    await waitForValues(bad, named, { 'Load resistance, ohms': '100', 'Line impedance, ohms': '75' });
    // The message line says so, and a screen reader hears it.
    const said = 'Ignored "R=abc" in the page address: the load resistance takes';
    await bad.waitForFunction((t) => Array.from(document.querySelectorAll('#tarvelo-w1 label'))
      .some((l) => !l.hidden && l.textContent.startsWith(t) && l.textContent.includes('"Q=1"')),
                              WAIT, said);
    await bad.waitForFunction((t) => document.getElementById('tarvelo-announce').textContent
      .startsWith(t), WAIT, said);
    // The address is the setup's again.
    await waitForFragment(bad, '#R=100&X=0&Z0=75');
    await checkAccessible(bad, 'the Lab with a bad address');
    await bad.close();
  });

  await step('lesson 2 from the menu: Step moves time; the address follows', async () => {
    await openMenuItem(page, 'Pulses and reflections', 'Lesson');
    await waitForOpenLesson(page, 'Pulses and reflections');
    const pulses = await elementsNamed(page, PULSES);
    await waitForValues(page, pulses, {
      'Source reflection coefficient': '-0.5000', 'Load reflection coefficient': '0.5000',
      'First wave': '0.7500 V', 'Final voltage': '0.9000 V',
    });
    await waitForFragment(page, '#lesson=pulses&Vg=1&Rg=25&Z0=75&RL=225&w=0.25&waveform=step');
    const readouts = await elementsNamed(page, { Time: 'textbox', 'Probe position': 'textbox' });
    await waitForValues(page, { ...pulses, ...readouts }, {
      Time: '0.0000 T', 'Probe position': '1.0000 of the line', 'Voltage at the probe': '0.0000 V' });
    // The probe at the load: the first wave and its reflection there,
    // 0.75 V x (1 + 0.5), after one delay (20 steps).
    for (let m = 1; m <= 20; ++m) {
      await page.click(pulses.Step);
      await waitForValues(page, readouts, { Time: `${(m / 20).toFixed(4)} T` });
    }
    await waitForValues(page, pulses, { 'Voltage at the probe': '1.1250 V' });
    check(await page.$eval(pulses.Time, (s) => s.value) === '20', 'the Time slider at 20');
    await checkAccessible(page, 'lesson 2');
    // And back: lesson 1 with the load typed before.
    await openMenuItem(page, 'Standing waves', 'Lesson');
    await waitForFragment(page, '#R=50&X=-25&Z0=75');
    await waitForOpenLesson(page, 'Standing waves');
    await openMenuItem(page, 'Pulses and reflections', 'Lesson');
    await waitForFragment(page, '#lesson=pulses&Vg=1&Rg=25&Z0=75&RL=225&w=0.25&waveform=step');
    // Its first box comes with its text selected: a key typed replaces it.
    await page.keyboard.type('2');
    await waitForFragment(page, '#lesson=pulses&Vg=2&Rg=25&Z0=75&RL=225&w=0.25&waveform=step');
  });

  await step('lesson 2 from the address', async () => {
    const linked = await newPage(browser, server.origin, foreign, VIEWPORT,
                                 { path: '/lab.html#lesson=pulses&Rg=25&RL=open', ready: READY });
    const named = await elementsNamed(linked, PULSES);
    await waitForValues(linked, named, {
      'Source resistance, ohms': '25', 'Load resistance, ohms': 'open',
      'Load reflection coefficient': '1.0000', 'Final voltage': '1.0000 V',
    });
    await waitForOpenLesson(linked, 'Pulses and reflections');
    await linked.close();
  });

  await step('an embedded frame opens its setup', async () => {
    const embedding = await newPage(browser, server.origin, foreign, VIEWPORT,
                                    { path: '/course.html', ready: 'iframe' });
    const frame = await (await embedding.$('iframe')).contentFrame();
    await frame.waitForFunction(
      () => location.hash === '#lesson=pulses&Vg=1&Rg=25&Z0=75&RL=open&w=0.25&waveform=step', WAIT);
    await frame.waitForFunction(() => Array.from(document.querySelectorAll('input'))
      .some((i) => !i.hidden && i.value === 'open'), WAIT);
    await embedding.close();
  });

  await step('a phone held upright: the Lab smaller, nothing sideways, accessible', async () => {
    const phone = await newPage(browser, server.origin, foreign,
                                { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true,
                                  hasTouch: true }, { path: '/lab.html', ready: READY });
    await elementsNamed(phone, STANDING);
    await checkNoSidewaysScroll(phone);
    await checkAccessible(phone, 'the Lab on a phone');
    await phone.close();
  });

  await step('works offline once loaded', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      return Promise.all(['./lab.html', './tarvelo-lab.js', './tarvelo-lab.wasm']
        .map(async (f) => (await cache.match(f)) !== undefined));
    });
    check(kept.every(Boolean), 'the service worker keeps the Lab\'s files');
    await page.setOfflineMode(true);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector(READY, WAIT);
    await page.goto(`${server.origin}/lab.html#R=25`);
    await page.waitForSelector(READY, WAIT);
    await waitForValues(page, await elementsNamed(page, STANDING), { 'Load resistance, ohms': '25' });
    await page.setOfflineMode(false);
    await page.close();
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
