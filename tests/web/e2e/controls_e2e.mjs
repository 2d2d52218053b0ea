// The framework's slider, drop-down list, edit box, drawn area and client
// area's mouse in headless Chromium, on a page of the tests' own
// (tests/web/controls_page.cpp): node controls_e2e.mjs <its folder>. The
// dialog shows what it hears in its label; every step waits for that. Then
// the marks of menu items, on the menu page beside it (menus_page.cpp).
import { axeFindings } from './accessibility.mjs';
import { startBrowser, startServer } from './browser_session.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node controls_e2e.mjs <served folder of the controls page>');
  process.exit(2);
}

// The controls in template order: 1 slider, 3 list, 5 box, 6 drawn area,
// 7 the label that shows the log, 8 OK.
const SLIDER = '#tarvelo-w1c1';
const LIST = '#tarvelo-w1c3';
const BOX = '#tarvelo-w1c5';
const AREA = '#tarvelo-w1c6';
const LOG = '#tarvelo-w1c7';
const OK = '#tarvelo-w1c8';
const WAIT = { timeout: 30000 };

function check(condition, what) {
  if (!condition) throw new Error(`failed: ${what}`);
}

async function step(name, body) {
  const started = Date.now();
  await body();
  console.log(`ok  ${name} (${Date.now() - started} ms)`);
}

// Waits until what the dialog heard ends with `tail`.
async function heard(page, tail) {
  try {
    await page.waitForFunction((s, t) => document.querySelector(s).textContent.endsWith(t),
                               WAIT, LOG, tail);
  } catch (e) {
    const log = await page.$eval(LOG, (l) => l.textContent);
    throw new Error(`the dialog did not hear "${tail}"; it heard "${log}"`);
  }
}

// A point of the client area, in client pixels, on the page.
async function pagePoint(page, x, y) {
  return page.evaluate((px, py) => {
    const r = document.querySelector('#tarvelo-w1 .tarvelo-client').getBoundingClientRect();
    return { x: r.left + px + 0.5, y: r.top + py + 0.5 };
  }, x, y);
}

const server = await startServer(site);
const session = await startBrowser();
const errors = [];
let failed = false;
try {
  const page = await session.browser.newPage();
  page.on('pageerror', (e) => { errors.push(e.message); });
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(server.origin + '/');
  await page.waitForSelector(SLIDER, WAIT);

  await step('keys on the slider are the classic steps', async () => {
    await page.focus(SLIDER);
    await page.keyboard.press('ArrowRight');
    await heard(page, 'hscroll 1 0 | hscroll 8 0');
    await page.keyboard.press('ArrowUp');  // toward the minimum, as Left
    await heard(page, 'hscroll 0 0 | hscroll 8 0');
    await page.keyboard.press('PageDown');
    await heard(page, 'hscroll 3 0 | hscroll 8 0');
    check(await page.$eval(SLIDER, (s) => s.value) === '15', 'the slider shows 15');
  });

  await step('a click on the slider takes the thumb there', async () => {
    const box = await (await page.$(SLIDER)).boundingBox();
    await page.mouse.click(box.x + box.width - 2, box.y + box.height / 2);
    const value = await page.$eval(SLIDER, (s) => s.value);
    await heard(page, `hscroll 5 ${value} | hscroll 4 ${value} | hscroll 8 0`);
    check(Number(value) > 15, 'the thumb went right');
  });

  await step('the keyboard chooses from the list', async () => {
    await page.focus(LIST);
    await page.keyboard.press('ArrowDown');
    await heard(page, 'selchange 1');
    check(await page.$eval(LIST, (s) => s.options[2].text) === '75 + j75 \u03A9', 'the items');
  });

  await step('typing in the box is heard', async () => {
    await page.focus(BOX);
    await page.keyboard.type('7');
    await heard(page, 'change 7');
  });

  await step('Tab reaches the drawn area, which takes the arrows', async () => {
    await page.keyboard.press('Tab');
    await heard(page, 'setfocus');
    await page.keyboard.press('ArrowLeft');
    await heard(page, 'keydown 37 x1 | keyup 37');
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    const pictures = nodes.filter((n) => !n.ignored && n.role && n.role.value === 'image' &&
                                         n.name && n.name.value === 'Waves');
    check(pictures.length === 1, 'one picture named Waves');
    check(pictures[0].description && pictures[0].description.value ===
          "The test's picture, all blue", 'its description');
    // The slider and the list are named by their labels.
    const named = (role, name) => nodes.some((n) => !n.ignored && n.role &&
                                             n.role.value === role && n.name &&
                                             n.name.value === name);
    check(named('slider', 'Speed'), 'a slider named Speed');
    check(named('combobox', 'Preset'), 'a list named Preset');
  });

  await step('a click on the canvas is the client area\'s, the focus stays', async () => {
    const at = await pagePoint(page, 295, 220);
    await page.mouse.click(at.x, at.y);
    await heard(page, 'down 1 295,220 | up 0 295,220 | capture lost');
    check(await page.$eval(AREA, (a) => document.activeElement === a), 'the area keeps the focus');
  });

  await step('a press on the drawn area takes the focus; the capture keeps the drag', async () => {
    await page.focus(OK);
    const at = await pagePoint(page, 20, 130);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await heard(page, 'move 0 20,130 | setfocus | down 1 20,130');
    const outside = await pagePoint(page, -20, 130);
    await page.mouse.move(outside.x, outside.y);
    await heard(page, 'move 1 -20,130');
    await page.mouse.up();
    await heard(page, 'up 0 -20,130 | capture lost');
  });

  await step('axe-core finds nothing to fault in the controls', async () => {
    const { findings, passes } = await axeFindings(page);
    check(findings.length === 0, findings.join('\n'));
    console.log(`    axe-core: ${passes} rules passed, no violation`);
  });

  await step('menu items carry their marks as roles and aria-checked', async () => {
    const menus = await session.browser.newPage();
    menus.on('pageerror', (e) => { errors.push(e.message); });
    await menus.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    await menus.goto(server.origin + '/menus.html');
    await menus.waitForSelector('#tarvelo-w1 [role=menubar]', WAIT);
    // Each item of the View menu: its text, role, aria-checked and the mark drawn before it.
    const viewItems = () => Array.from(
      document.querySelectorAll('#tarvelo-w1 [role=menu]')[0].querySelectorAll('button'),
      (b) => [b.textContent, b.getAttribute('role'), b.getAttribute('aria-checked'),
              getComputedStyle(b, '::before').content].join(' '));
    const expect = async (what, wanted) => {
      try {
        await menus.waitForFunction(
          `JSON.stringify((${viewItems})()) === ${JSON.stringify(JSON.stringify(wanted))}`, WAIT);
      } catch (e) {
        throw new Error(`${what}: the View menu is ${JSON.stringify(await menus.evaluate(viewItems))}`);
      }
    };
    // The template's check and OnInitDialog's bullet, before the menu first opens.
    await expect('at the start', [
      'Grid menuitemcheckbox true "✓"', 'Ruler menuitem  none',
      'Small menuitemradio false none', 'Medium menuitemradio true "•"',
      'Large menuitemradio false none']);
    await menus.click('#tarvelo-w1 [role=menubar] [role=menuitem]');
    await (await menus.waitForSelector('::-p-xpath(//*[@role="menu"]//button[normalize-space(.)="Large"])',
                                       { visible: true })).click();
    await menus.click('#tarvelo-w1 [role=menubar] [role=menuitem]');
    await (await menus.waitForSelector('::-p-xpath(//*[@role="menu"]//button[normalize-space(.)="Grid"])',
                                       { visible: true })).click();
    await expect('after Large and Grid were chosen', [
      'Grid menuitemcheckbox false none', 'Ruler menuitem  none',
      'Small menuitemradio false none', 'Medium menuitemradio false none',
      'Large menuitemradio true "•"']);
    // Open, as a screen reader meets the items: axe-core finds nothing to fault.
    await menus.click('#tarvelo-w1 [role=menubar] [role=menuitem]');
    await menus.waitForSelector('#tarvelo-w1 [role=menu]:not([hidden])', WAIT);
    const { findings } = await axeFindings(menus);
    check(findings.length === 0, findings.join('\n'));
    await menus.close();
  });

  check(errors.length === 0, `no page errors: ${errors.join('; ')}`);
} catch (e) {
  failed = true;
  console.error(e.message);
} finally {
  await session.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
