// The offline shell: once the service worker has the page, a launch plays from its cache whatever
// the network does (a server answering 503, one that takes the connection and never answers, a
// slow one), and asks the network for nothing but the worker's own update check. A build deployed
// while a tab plays runs from the next launch, on the same save. A first visit downloads the shell
// once and not the install icons.
//
// The page is served through a proxy in front of the site, which records every request and the
// bytes of every response body and can be told how to misbehave.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startServer } from '../../hosts/web/serve.mjs';
import {
  countdown,
  finishScrapRun,
  launchBrowser,
  PHONE,
  storeSaveFile,
  textOf,
  TUTORIAL_DONE_SAVE,
  WASM_DIR,
} from './harness.mjs';

// The most a first visit may download: the page and the module, compressed, and the worker.
const FIRST_VISIT_LIMIT = 120 * 1024;
// A launch from the cache takes well under half a second here; the bound is loose so that a busy
// machine does not fail it, and still far below what any wait on the network would cost (the slow
// server adds 1.5 s, the silent one never answers).
const CACHED_LAUNCH_LIMIT_MS = 1000;
const STOCK = ['electricalWiresText', 'switchesText', 'computerChipsText', 'balanceText'];

// A proxy to `upstream` (a URL): `mode` is 'pass', 'unavailable' (503 for everything), 'silent'
// (the connection is taken and never answered) or 'slow' (`latencyMs` before each request goes on).
async function startProxy(upstream) {
  const proxy = { upstream, mode: 'pass', latencyMs: 1500, log: [] };
  const sockets = new Set();
  const server = createServer((req, res) => {
    const entry = { path: new URL(req.url, 'http://x').pathname, bytes: 0 };
    proxy.log.push(entry);
    if (proxy.mode === 'silent') return;
    if (proxy.mode === 'unavailable') {
      res.writeHead(503, { 'Content-Type': 'text/plain' }).end('Service Unavailable');
      return;
    }
    const forward = () => {
      const target = new URL(req.url, proxy.upstream);
      const outgoing = request(
        target,
        { method: req.method, headers: { ...req.headers, host: target.host } },
        (answer) => {
          res.writeHead(answer.statusCode, answer.headers);
          answer.on('data', (chunk) => {
            entry.bytes += chunk.length;
            res.write(chunk);
          });
          answer.on('end', () => res.end());
        },
      );
      outgoing.on('error', () => res.destroy());
      outgoing.end();
    };
    if (proxy.mode === 'slow') setTimeout(forward, proxy.latencyMs);
    else forward();
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  proxy.url = `http://127.0.0.1:${server.address().port}/`;
  proxy.close = () => {
    for (const socket of sockets) socket.destroy();
    return new Promise((resolve) => server.close(resolve));
  };
  return proxy;
}

// A second build of the page: the same files, with a mark in index.html and a worker of another
// build name (as a rebuild writes); no precompressed copies of the two changed files.
function makeNextBuild(dir) {
  cpSync(WASM_DIR, dir, { recursive: true });
  const page = path.join(dir, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head><!--next-build-->'));
  const worker = path.join(dir, 'sw.js');
  writeFileSync(
    worker,
    readFileSync(worker, 'utf8').replace(/BUILD\s*=\s*"([^"]*)"/, 'BUILD="$1-next"'),
  );
  for (const file of [page, worker]) {
    for (const suffix of ['.br', '.gz']) rmSync(file + suffix, { force: true });
  }
}

async function stock(page) {
  const out = {};
  for (const name of STOCK) out[name] = await textOf(page, name);
  return out;
}

// The worker's caches and how many entries each holds.
function cacheContents(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const key of await caches.keys())
      out[key] = (await (await caches.open(key)).keys()).length;
    return out;
  });
}

describe('the offline shell', () => {
  let site;
  let nextSite;
  let nextDir;
  let proxy;
  let browser;

  before(async () => {
    site = await startServer({ roots: [WASM_DIR], port: 0 });
    nextDir = mkdtempSync(path.join(tmpdir(), 'scrapsmith-next-build-'));
    makeNextBuild(nextDir);
    nextSite = await startServer({ roots: [nextDir], port: 0 });
    proxy = await startProxy(`http://127.0.0.1:${site.address().port}/`);
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await proxy?.close();
    await new Promise((resolve) => site?.close(resolve) ?? resolve());
    await new Promise((resolve) => nextSite?.close(resolve) ?? resolve());
    if (nextDir) rmSync(nextDir, { recursive: true, force: true });
  });

  test('plays from the cache whatever the network does, and takes a new build at the next launch', async (t) => {
    const context = await browser.newContext({
      viewport: PHONE,
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
    });
    // The moment the page says the game is playing, in ms from the start of its navigation (read
    // in the page, so that the test's own polling does not count).
    await context.addInitScript(() => {
      new MutationObserver((_, observer) => {
        if (document.body?.dataset.state === 'playing') {
          window.playingAtMs = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, subtree: true });
    });
    try {
      const setup = await context.newPage();
      await storeSaveFile(setup, proxy.url, '/scrapSave.dat', readFileSync(TUTORIAL_DONE_SAVE));
      await setup.close();

      // The first visit: the page, the module and the worker, each once.
      proxy.log = [];
      const page = await context.newPage();
      await page.goto(proxy.url);
      await page.waitForSelector('body[data-state="playing"]');
      const build = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const [key] = (await caches.keys()).filter((k) => k.startsWith('scrapsmith-'));
        return key;
      });
      assert.deepEqual(await cacheContents(page), { [build]: 3 });
      const firstVisit = proxy.log.filter((entry) => entry.bytes > 0);
      const paths = firstVisit.map((entry) => entry.path).sort();
      assert.deepEqual(paths, ['/', '/manifest.webmanifest', '/scrapsmith.wasm', '/sw.js']);
      const total = firstVisit.reduce((sum, entry) => sum + entry.bytes, 0);
      t.diagnostic(`first visit: ${total} bytes`);
      assert.ok(total <= FIRST_VISIT_LIMIT, `a first visit downloads ${total} bytes`);

      for (const mode of ['unavailable', 'silent', 'slow']) {
        proxy.mode = mode;
        proxy.log = [];
        await page.reload({ waitUntil: 'commit' });
        await page.waitForSelector('body[data-state="playing"]');
        const playingMs = await page.evaluate(() => window.playingAtMs);
        await countdown(page);
        assert.ok(
          playingMs < CACHED_LAUNCH_LIMIT_MS,
          `${mode}: the game played ${Math.round(playingMs)} ms after the launch`,
        );
        t.diagnostic(`${mode}: playing ${Math.round(playingMs)} ms after the launch`);
        const asked = [...new Set(proxy.log.map((entry) => entry.path))];
        assert.ok(
          asked.every((p) => p === '/sw.js'),
          `${mode}: only the update check goes to the network, not ${asked}`,
        );
      }

      // A new build is deployed while the tab plays; the tab plays on, and the browser's update
      // check (the page asks hourly; here at once) installs the new build beside it.
      proxy.mode = 'pass';
      proxy.upstream = `http://127.0.0.1:${nextSite.address().port}/`;
      await finishScrapRun(page);
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        // An update check still on its way from the slow launch may answer this one with the old
        // build: ask until the new one is installed.
        while (!registration.waiting) {
          if (!registration.installing) await registration.update().catch(() => {});
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
      });
      assert.equal(
        await page.evaluate(() => document.head.innerHTML.includes('next-build')),
        false,
      );
      const played = await stock(page);
      assert.notEqual(played.electricalWiresText, '0');
      await page.close();

      const next = await context.newPage();
      await next.goto(proxy.url);
      await next.waitForSelector('body[data-state="playing"]');
      assert.equal(await next.evaluate(() => document.head.innerHTML.includes('next-build')), true);
      assert.deepEqual(await stock(next), played);
      // The old build's cache is gone.
      assert.deepEqual(Object.keys(await cacheContents(next)), [`${build}-next`]);
    } finally {
      await context.close();
    }
  });
});
