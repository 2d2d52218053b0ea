// Tarvelo's page against a floor page in the same headless Chromium: the
// CPU while animating and while stopped, the wake-ups, each page's own memory
// and the time from navigation to the first frame. The pages take turns
// within each run (the machine may be shared, and its load changes), and
// each figure is the median of the runs, with their range and the load
// average while they ran. Reports; never fails on a number.
//
//   node bench/web/measure_web.mjs <served folder> [--runs N] [--seconds S]
//                                  [--only <name>,...] [--label <text>]
//                                  [--viewport <width>x<height>@<ratio>]
//                                  [--site <name>=<served folder>]...
//                                  [--page <name>=<html file>]...
//
// --site adds Tarvelo's page from another build under <name>, measured in
// the same turns (e.g. the build before a change beside the one after);
// --page adds a page of its own that draws by itself, as the floor page
// does (e.g. a variant of the floor). --only keeps the pages whose names
// start with one of those given (floor, animating, stopped, empty, or a
// --page's name).
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startBrowser, startServer } from '../../tests/web/e2e/browser_session.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
};
const site = args[0];
const runs = Number(option('--runs', 5));
const seconds = Number(option('--seconds', 10));
const only = option('--only', null);
const label = option('--label', '');
const [width, height, ratio] = option('--viewport', '800x700@1').split(/[x@]/).map(Number);
const viewport = { width, height, deviceScaleFactor: ratio };
const here = dirname(fileURLToPath(import.meta.url));
const named = (flag) => {
  const all = {};
  for (let at = args.indexOf(flag); at >= 0; at = args.indexOf(flag, at + 1)) {
    const [name, value] = args[at + 1].split('=');
    all[name] = value;
  }
  return all;
};
const sites = { '': site, ...named('--site') };
const pages = named('--page');

function commandLine(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8');
  } catch {
    return '';
  }
}

function processes() {
  return readdirSync('/proc').filter((e) => /^\d+$/.test(e)).map(Number);
}

function tree(root) {
  const parents = new Map();
  for (const pid of processes()) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      parents.set(pid, Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const all = new Set([root]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents) {
      if (!all.has(pid) && all.has(parent)) {
        all.add(pid);
        grown = true;
      }
    }
  }
  return [...all];
}

// The renderers that show pages, not the browser's own WebUI.
function pageRenderers(root) {
  return tree(root).filter((pid) => {
    const line = commandLine(pid);
    return line.includes('--type=renderer') && !line.includes('--top-chrome-webui');
  });
}

// Nanoseconds on a CPU (the scheduler's clock) and wake-ups (voluntary
// switches) of every thread of `pids`.
function cpu(pids) {
  let ns = 0;
  let wakeups = 0;
  for (const pid of pids) {
    try {
      for (const task of readdirSync(`/proc/${pid}/task`)) {
        ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
        const status = readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8');
        wakeups += Number(/voluntary_ctxt_switches:\s+(\d+)/.exec(status)[1]);
      }
    } catch { /* gone */ }
  }
  return { ns, wakeups };
}

// PSS and private memory (MiB) of `pids`.
function memory(pids) {
  let pss = 0;
  let own = 0;
  for (const pid of pids) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      const field = (name) => Number(new RegExp(`${name}:\\s+(\\d+)`).exec(rollup)[1]);
      pss += field('Pss');
      own += field('Private_Clean') + field('Private_Dirty');
    } catch { /* gone */ }
  }
  return { pss: pss / 1024, own: own / 1024 };
}

const load = () => Number(readFileSync('/proc/loadavg', 'utf8').split(' ')[0]);

// One page in a browser context of its own (its service worker and storage
// go with it), in a renderer of its own: measured over `seconds` after 2 s
// to settle.
async function measure(browser, origin, scenario) {
  const root = browser.process().pid;
  const before = new Set(pageRenderers(root));
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(`${origin}/${scenario.path}`);
    const first = await scenario.start(page);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const own = pageRenderers(root).filter((pid) => !before.has(pid));
    if (own.length !== 1) throw new Error(`${scenario.name}: ${own.length} renderers of its own`);
    const all = tree(root);
    const startAll = cpu(all);
    const startOwn = cpu(own);
    const loadAtStart = load();
    const started = process.hrtime.bigint();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const endAll = cpu(tree(root));
    const endOwn = cpu(own);
    const elapsed = Number(process.hrtime.bigint() - started);
    const percent = (a, b) => ((b - a) / elapsed) * 100;
    return {
      cpu: percent(startAll.ns, endAll.ns),
      pageCpu: percent(startOwn.ns, endOwn.ns),
      wakeups: ((endAll.wakeups - startAll.wakeups) / elapsed) * 1e9,
      ...memory(own),
      first,
      load: Math.max(loadAtStart, load()),
    };
  } finally {
    await context.close();
  }
}

// Chromium's DevTools side now and then loses a session as a context closes
// ("Session with given id not found"): that run is measured again.
async function measureAgainOnError(browser, origin, scenario) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await measure(browser, origin, scenario);
    } catch (e) {
      if (attempt === 3) throw e;
      console.error(`${scenario.name}: ${e.message}; measured again`);
    }
  }
}

const tarveloFirstFrame = async (page) => {
  await page.waitForSelector('#tarvelo-w1c0');
  return page.evaluate(() => performance.getEntriesByName('tarvelo-first-frame')[0].startTime);
};
const startTarvelo = async (page) => {
  const first = await tarveloFirstFrame(page);
  await page.type('#tarvelo-w1c1', '117');
  await page.click('#tarvelo-w1c0');
  await page.waitForFunction(() => document.querySelector('#tarvelo-w1c0').textContent === 'Stop');
  return first;
};
const stopTarvelo = async (page) => {
  const first = await startTarvelo(page);
  await page.click('#tarvelo-w1c0');
  await page.waitForFunction(() => TarveloPage.waitingFor() === 'input');
  return first;
};
// A page that draws by itself and marks its first drawing as the floor does.
const drawing = async (page) => {
  await page.waitForFunction(() => performance.getEntriesByName('floor-first-frame').length);
  return page.evaluate(() => performance.getEntriesByName('floor-first-frame')[0].startTime);
};
const floor = { name: 'floor page (402x352 canvas, 12 fps, whole redraw)', key: 'floor',
                path: 'bench-floor.html', start: drawing };
const empty = { name: 'empty page', key: 'empty', path: 'bench-empty.html', start: async () => null };
const scenarios = [floor];
for (const name of Object.keys(sites)) {
  const at = name ? `${name}/` : '';
  const called = name ? ` [${name}]` : '';
  scenarios.push({ name: `Tarvelo animating (117, Start)${called}`, key: `animating${called}`,
                   path: at, start: startTarvelo });
  scenarios.push({ name: `Tarvelo stopped (Start, Stop)${called}`, key: `stopped${called}`,
                   path: at, start: stopTarvelo });
}
for (const name of Object.keys(pages)) {
  scenarios.push({ name: `${name} (${pages[name]})`, key: name, path: `bench-page-${name}.html`,
                   start: drawing });
}
scenarios.push(empty);
const chosen = only === null ? scenarios
  : scenarios.filter((s) => only.split(',').some((o) => s.key.startsWith(o)));

const extra = { '/bench-floor.html': join(here, 'floor.html'),
                '/bench-empty.html': join(here, 'empty.html'),
                ...Object.fromEntries(Object.entries(pages).map(
                  ([name, file]) => [`/bench-page-${name}.html`, file])) };
const server = await startServer(site, { files: extra, folders: Object.fromEntries(
  Object.entries(sites).filter(([name]) => name).map(([name, folder]) => [`/${name}/`, folder])) });
// Without a spare renderer started ahead, each page's own is the one that
// comes with it.
const session = await startBrowser(['--disable-features=SpareRendererForSitePerProcess']);
const results = new Map(chosen.map((s) => [s, []]));
try {
  for (const p of await session.browser.pages()) await p.close();
  await new Promise((resolve) => setTimeout(resolve, 3000));
  // The pages take turns, starting one later each run.
  for (let run = 0; run < runs; ++run) {
    for (let i = 0; i < chosen.length; ++i) {
      const scenario = chosen[(run + i) % chosen.length];
      results.get(scenario).push(await measureAgainOnError(session.browser, server.origin, scenario));
    }
  }
} finally {
  await session.close();
  await server.close();
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const spread = (values, digits) => {
  const s = sorted(values);
  return `${median(values).toFixed(digits)} (${s[0].toFixed(digits)}-${s[s.length - 1].toFixed(digits)})`;
};
console.log(`${label ? `${label}: ` : ''}${runs} runs of ${seconds} s, pages in turn, ` +
            `${width} x ${height} CSS pixels at a ratio of ${ratio}, on ` +
            `${readdirSync('/sys/devices/system/cpu').filter((e) => /^cpu\d+$/.test(e)).length} CPUs; ` +
            'median (range)');
console.log('| Page | CPU, all processes, % of one CPU | CPU, its renderer | wake-ups/s, all | ' +
            'its renderer: PSS, MiB | private, MiB | first frame, ms | load average (1 min) |');
console.log('|---|---|---|---|---|---|---|---|');
for (const [scenario, r] of results) {
  const firsts = r.map((x) => x.first).filter((f) => f !== null);
  const loads = sorted(r.map((x) => x.load));
  console.log(`| ${scenario.name} | ${spread(r.map((x) => x.cpu), 2)} | ` +
              `${spread(r.map((x) => x.pageCpu), 2)} | ${median(r.map((x) => x.wakeups)).toFixed(0)} | ` +
              `${spread(r.map((x) => x.pss), 1)} | ${spread(r.map((x) => x.own), 1)} | ` +
              `${firsts.length ? median(firsts).toFixed(0) : '-'} | ` +
              `${loads[0].toFixed(2)}-${loads[loads.length - 1].toFixed(2)} |`);
}
