// What the web tests do with the page, as a student would and as a screen
// reader sees it: the program's controls by their elements, steps that wait
// for what they need to see (never for a fixed time), and what the page
// says to assistive technology.
import { axeFindings } from './accessibility.mjs';

export const START = '#tarvelo-w1c0';
export const BOX = '#tarvelo-w1c1';
export const READOUTS = { zl: '#tarvelo-w1c9', gamma: '#tarvelo-w1c10', vmin: '#tarvelo-w1c11',
                          vmax: '#tarvelo-w1c12' };
export const WAIT = { timeout: 30000 };

export function check(condition, what) {
  if (!condition) throw new Error(`failed: ${what}`);
}

// axe-core on the page as it is now: no violation, nothing left unjudged.
export async function checkAccessible(page, where) {
  const { findings, passes } = await axeFindings(page);
  check(findings.length === 0, `axe-core on ${where}:\n  ${findings.join('\n  ')}`);
  console.log(`    axe-core on ${where}: ${passes} rules passed, no violation`);
}

export async function step(name, body) {
  const started = Date.now();
  await body();
  console.log(`ok  ${name} (${Date.now() - started} ms)`);
}

export async function waitForReadouts(page, expected) {
  await page.waitForFunction((r, e) => Object.entries(r).every(
    ([k, s]) => document.querySelector(s).value === e[k]), WAIT, READOUTS, expected);
}

// What the page's live region says after a press: a screen reader speaks it.
export async function waitForAnnouncement(page, text) {
  await page.waitForFunction((t) => {
    const region = document.getElementById('tarvelo-announce');
    return region !== null && region.getAttribute('aria-live') !== null && region.textContent === t;
  }, WAIT, text);
}

// Keeps each text that the live region comes to say, from now on.
export async function listenToAnnouncements(page) {
  await page.evaluate(() => {
    const region = document.getElementById('tarvelo-announce');
    window.tarveloHeard = [];
    new MutationObserver(() => {
      if (region.textContent !== '') window.tarveloHeard.push(region.textContent);
    }).observe(region, { childList: true, characterData: true, subtree: true });
  });
}

// Replaces the text of the box `box` (a selector) by typing `text`.
export async function typeInto(page, box, text) {
  await page.click(box, { count: 3 });
  await page.evaluate((s) => document.querySelector(s).select(), box);
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

export async function typeLoad(page, text) {
  await typeInto(page, BOX, text);
}

export async function pressStartStop(page, after) {
  await page.click(START);
  await page.waitForFunction((s, t) => document.querySelector(s).textContent === t, WAIT,
                             START, after);
}

// The item `text` of the menu `menu` (the menu bar's first when none is named).
export async function openMenuItem(page, text, menu = null) {
  if (menu === null) await page.click('#tarvelo-w1 [role=menubar] [role=menuitem]');
  else await (await page.waitForSelector(`::-p-xpath(//*[@id="tarvelo-w1"]//*[@role="menubar"]//*[@role="menuitem"][normalize-space(.)="${menu}"])`)).click();
  const item = await page.waitForSelector(
    `::-p-xpath(//*[@role="menu"]//button[normalize-space(.)="${text}"])`, { visible: true });
  await item.click();
}

export async function checkNoSidewaysScroll(page) {
  const widths = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth, view: document.documentElement.clientWidth }));
  check(widths.scroll <= widths.view, `page ${widths.scroll} wide in ${widths.view}`);
}


// A page of the site at `path`, once the element `ready` is there.
export async function newPage(browser, origin, foreign, viewport, { path = '/', ready = START } = {}) {
  const page = await browser.newPage();
  page.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith(origin + '/') && !url.startsWith('data:') && !url.startsWith('blob:')) {
      foreign.push(url);
    }
  });
  page.on('pageerror', (e) => { foreign.push(`page error: ${e.message}`); });
  await page.setViewport(viewport);
  await page.goto(origin + path);
  await page.waitForSelector(ready, WAIT);
  return page;
}

// How many listeners of `type` the document has.
export async function documentListeners(page, type) {
  const session = await page.createCDPSession();
  const { result } = await session.send('Runtime.evaluate', { expression: 'document' });
  const { listeners } = await session.send('DOMDebugger.getEventListeners',
                                           { objectId: result.objectId });
  await session.detach();
  return listeners.filter((l) => l.type === type).length;
}

// The ids of the elements that are live regions: what a screen reader
// speaks of by itself when it changes.
export async function liveRegions(page) {
  return elementIds(page, (await axNodes(page)).filter((n) => n.live !== undefined && n.live !== 'off'));
}

// The ids of the elements of accessibility nodes (from axNodes).
async function elementIds(page, nodes) {
  const session = await page.createCDPSession();
  const ids = [];
  for (const n of nodes) {
    const { object } = await session.send('DOM.resolveNode', { backendNodeId: n.node });
    const { result } = await session.send('Runtime.callFunctionOn', {
      objectId: object.objectId, functionDeclaration: 'function () { return this.id; }',
      returnByValue: true });
    ids.push(result.value);
  }
  await session.detach();
  return ids;
}

// Selectors of the elements that assistive technology knows by these names
// (name -> role), found once the page shows them all.
export async function elementsNamed(page, roles) {
  const selectors = {};
  const bound = Date.now() + WAIT.timeout;
  for (;;) {
    const nodes = await axNodes(page);
    const found = Object.entries(roles).map(
      ([name, role]) => nodes.find((n) => n.name === name && n.role === role));
    if (found.every((n) => n !== undefined)) {
      const ids = await elementIds(page, found);
      Object.keys(roles).forEach((name, i) => { selectors[name] = `#${ids[i]}`; });
      return selectors;
    }
    const missing = Object.keys(roles).filter((_, i) => found[i] === undefined);
    check(Date.now() < bound, `no element named ${missing.join(', ')}`);
    await page.waitForFunction(() => true, { timeout: WAIT.timeout, polling: 'raf' });
  }
}

export async function axNodes(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const property = (n, name) => ((n.properties || []).find((p) => p.name === name) || {}).value;
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role && n.role.value, name: n.name && n.name.value,
    description: n.description && n.description.value, value: n.value && n.value.value,
    readonly: (property(n, 'readonly') || {}).value === true,
    live: (property(n, 'live') || {}).value, node: n.backendDOMNodeId,
  }));
}
