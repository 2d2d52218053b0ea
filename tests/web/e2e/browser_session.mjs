// What the web tests and the browser measurement share: a static file server
// on 127.0.0.1 for the built folder, and Debian's Chromium, headless, with a
// profile of its own. Both go away again, also when a test fails.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.svg': 'image/svg+xml', '.png': 'image/png', '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` as any static file server would, with the files of `files`
// (path -> file) and the folders of `folders` (path prefix ending in / ->
// folder) beside it; `served` lists every path asked for. `cacheControl` is
// every response's Cache-Control header; `override(path)` may give a body of
// its own for a path (a later build's, say).
export async function startServer(root, { files = {}, folders = {}, cacheControl = 'no-cache',
                                          override = () => null } = {}) {
  const served = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    served.push(path);
    const prefix = Object.keys(folders).find((p) => path.startsWith(p));
    const base = prefix ? folders[prefix] : root;
    let file = files[path] || normalize(join(base, prefix ? path.slice(prefix.length) : path));
    if (!files[path] && !file.startsWith(normalize(base))) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = override(path) ?? readFileSync(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                                'Cache-Control': cacheControl });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return { origin, served, close: () => new Promise((resolve) => server.close(resolve)) };
}

export const CHROMIUM = process.env.TARVELO_CHROMIUM || '/usr/bin/chromium';

// Chromium will not start as root without its sandbox turned off; no one
// else needs that.
const asRoot = process.getuid?.() === 0;

export async function startBrowser(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'tarvelo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    // The pop-up blocker on, as users have it.
    ignoreDefaultArgs: ['--disable-popup-blocking'],
    args: [...(asRoot ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-default-apps', '--disable-extensions', '--mute-audio', ...extraArgs],
  });
  return {
    browser,
    close: async () => {
      try { await browser.close(); } finally { rmSync(profile, { recursive: true, force: true }); }
    },
  };
}

// Runs `command` and returns its standard output; fails with its error output.
export function run(command, args) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.on('error', reject);
    child.on('close', (code) => (code === 0 ? resolve(out)
      : reject(new Error(`${command} ${args.join(' ')} failed (${code}): ${err}${out}`))));
  });
}
