// Tarvelo's page against a floor page in the same headless Chromium: CPU of
// all the browser's processes and their wake-ups while animating and while
// stopped, memory, and the time from navigation to the first frame. Each
// figure is the median of several runs. Reports; never fails on a number.
//
//   node bench/web/measure_web.mjs <served folder> [--runs N] [--seconds S]
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startBrowser, startServer } from '../../tests/web/e2e/browser_session.mjs';

const args = process.argv.slice(2);
const site = args[0];
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const runs = option('--runs', 5);
const seconds = option('--seconds', 10);
const here = dirname(fileURLToPath(import.meta.url));

const TICK = 100; // clock ticks a second (USER_HZ)

function children() {
  const map = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!map.has(parent)) map.set(parent, []);
      map.get(parent).push(Number(entry));
    } catch { /* gone */ }
  }
  return map;
}

function tree(root) {
  const map = children();
  const all = [];
  const todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    all.push(pid);
    for (const c of map.get(pid) || []) todo.push(c);
  }
  return all;
}

// CPU ticks, context switches (wake-ups) and PSS of the browser's processes.
function sample(root) {
  let cpu = 0;
  let wakeups = 0;
  let pss = 0;
  for (const pid of tree(root)) {
    try {
      for (const task of readdirSync(`/proc/${pid}/task`)) {
        const stat = readFileSync(`/proc/${pid}/task/${task}/stat`, 'utf8');
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        cpu += Number(fields[11]) + Number(fields[12]);
        const status = readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8');
        wakeups += Number(/voluntary_ctxt_switches:\s+(\d+)/.exec(status)[1]);
      }
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      pss += Number(/Pss:\s+(\d+)/.exec(rollup)[1]);
    } catch { /* gone */ }
  }
  return { cpu, wakeups, pss };
}

async function window(root, ms) {
  const before = sample(root);
  const started = Date.now();
  await new Promise((resolve) => setTimeout(resolve, ms));
  const after = sample(root);
  const elapsed = (Date.now() - started) / 1000;
  return {
    cpu: ((after.cpu - before.cpu) / TICK / elapsed) * 100,
    wakeups: (after.wakeups - before.wakeups) / elapsed,
    memory: after.pss / 1024,
  };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// One page at a time in one browser, which has settled after its start.
async function measure(browser, server, scenario) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
    await page.goto(`${server.origin}/${scenario.path}`);
    const first = await scenario.start(page);
    // Settled: the page's start-up is not what is measured here.
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const figures = await window(browser.process().pid, seconds * 1000);
    return { ...figures, first };
  } finally {
    await page.close();
  }
}

const tarveloFirstFrame = async (page) => {
  await page.waitForSelector('#tarvelo-w1c0');
  return page.evaluate(() => performance.getEntriesByName('tarvelo-first-frame')[0].startTime);
};
const scenarios = [
  { name: 'floor page (402x352 canvas, 12 fps, whole redraw)', path: 'bench-floor.html',
    start: async (page) => {
      await page.waitForFunction(() => performance.getEntriesByName('floor-first-frame').length);
      return page.evaluate(() => performance.getEntriesByName('floor-first-frame')[0].startTime);
    } },
  { name: 'Tarvelo animating (117, Start)', path: '',
    start: async (page) => {
      const first = await tarveloFirstFrame(page);
      await page.type('#tarvelo-w1c1', '117');
      await page.click('#tarvelo-w1c0');
      return first;
    } },
  { name: 'Tarvelo stopped (after Start, Stop)', path: '',
    start: async (page) => {
      const first = await tarveloFirstFrame(page);
      await page.type('#tarvelo-w1c1', '117');
      await page.click('#tarvelo-w1c0');
      await page.click('#tarvelo-w1c0');
      return first;
    } },
  { name: 'empty page', path: 'bench-empty.html', start: async () => null },
];

const server = await startServer(site, { '/bench-floor.html': join(here, 'floor.html'),
                                         '/bench-empty.html': join(here, 'empty.html') });
const session = await startBrowser();
try {
  await new Promise((resolve) => setTimeout(resolve, 3000));
  console.log(`load average at the start: ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
  console.log(`| Page | CPU, % of one CPU | wake-ups/s | memory (PSS, MB) | navigation to first frame (ms) |`);
  console.log('|---|---|---|---|---|');
  for (const scenario of scenarios) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await measure(session.browser, server, scenario));
    const firsts = results.map((r) => r.first).filter((f) => f !== null);
    console.log(`| ${scenario.name} | ${median(results.map((r) => r.cpu)).toFixed(2)} | ` +
                `${median(results.map((r) => r.wakeups)).toFixed(0)} | ` +
                `${median(results.map((r) => r.memory)).toFixed(0)} | ` +
                `${firsts.length ? median(firsts).toFixed(0) : '-'} |`);
  }
} finally {
  await session.close();
  await server.close();
}
