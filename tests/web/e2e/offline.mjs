// Offline, a later build: what the service worker keeps when the site
// changes under a page that has been there before.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startServer } from './browser_session.mjs';
import { check, newPage, WAIT } from './page_driver.mjs';

// A server whose files the browser may keep for a day, as many do, and that
// then serves a later build, with a new service worker and a new guide: the
// new worker's cache must hold the later guide, as served, not the earlier
// one that the browser's HTTP cache still holds.
export async function checkLaterBuildIsKept(browser, site, foreign) {
  let later = false;
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  const guide = readFileSync(join(site, 'tarvelo.html'), 'utf8');
  const MARK = '<!-- the later build -->';
  const updating = await startServer(site, {
    cacheControl: 'max-age=86400',
    override: (path) => {
      if (!later) return null;
      if (path === '/sw.js') return worker.replace(/'tarvelo-([0-9a-f]+)'/, "'tarvelo-$1-later'");
      return path === '/tarvelo.html' ? guide + MARK : null;
    },
  });
  try {
    const installed = await newPage(browser, updating.origin, foreign,
                                    { width: 800, height: 700, deviceScaleFactor: 1 });
    await installed.evaluate(() => navigator.serviceWorker.ready);
    const [earlier] = await installed.evaluate(() => caches.keys());
    later = true;
    await installed.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // Installed (no page is under the earlier one yet, so it takes over at
    // once) and the earlier cache gone.
    const name = `${earlier}-later`;
    await installed.waitForFunction(async (n) => {
      const registration = await navigator.serviceWorker.getRegistration();
      const names = await caches.keys();
      return registration.installing === null && registration.waiting === null &&
             names.length === 1 && names[0] === n;
    }, WAIT, name);
    const kept = await installed.evaluate(async (n) =>
      (await (await caches.open(n)).match('./tarvelo.html')).text(), name);
    check(kept.endsWith(MARK), 'the new build\'s cache holds the guide of the build before');
    await installed.close();
  } finally {
    await updating.close();
  }
}
