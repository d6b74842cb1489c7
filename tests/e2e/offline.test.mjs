// The offline shell: once the service worker has the page, a launch plays from its cache whatever
// the network does (a server answering 503, one that takes the connection and never answers, a
// slow one), and asks the network for nothing but the worker's own update check (so it cannot
// have waited on it). A build deployed while a tab plays runs from the next launch, on the same
// save, whether the tab is closed and the game opened again or the tab is reloaded. A first visit
// downloads the shell once and not the install icons.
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

  // A fresh profile on a phone, the network well and the site at its first build.
  async function newContext() {
    proxy.mode = 'pass';
    proxy.upstream = `http://127.0.0.1:${site.address().port}/`;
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
    const setup = await context.newPage();
    await storeSaveFile(setup, proxy.url, '/scrapSave.dat', readFileSync(TUTORIAL_DONE_SAVE));
    await setup.close();
    return context;
  }

  // The first visit of the profile; resolves once the worker is active and has the shell, with
  // the page and the name of the build's cache.
  async function firstVisit(context) {
    const page = await context.newPage();
    await page.goto(proxy.url);
    await page.waitForSelector('body[data-state="playing"]');
    const build = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const [key] = (await caches.keys()).filter((k) => k.startsWith('scrapsmith-'));
      return key;
    });
    return { page, build };
  }

  test('a first visit downloads the shell once; a launch plays from the cache whatever the network does', async (t) => {
    const context = await newContext();
    try {
      // The first visit: the page, the module and the worker, each once.
      proxy.log = [];
      const { page, build } = await firstVisit(context);
      assert.deepEqual(await cacheContents(page), { [build]: 3 });
      const firstVisitLog = proxy.log.filter((entry) => entry.bytes > 0);
      const paths = firstVisitLog.map((entry) => entry.path).sort();
      assert.deepEqual(paths, ['/', '/manifest.webmanifest', '/scrapsmith.wasm', '/sw.js']);
      const total = firstVisitLog.reduce((sum, entry) => sum + entry.bytes, 0);
      t.diagnostic(`first visit: ${total} bytes`);
      assert.ok(total <= FIRST_VISIT_LIMIT, `a first visit downloads ${total} bytes`);

      // Every request the page makes reaches the proxy and is logged as it arrives, so a launch
      // that plays having asked for nothing but the update check did not wait on the network;
      // how long it takes is shown, not bounded (speed is for benchmarks).
      for (const mode of ['unavailable', 'silent', 'slow']) {
        proxy.mode = mode;
        proxy.log = [];
        await page.reload({ waitUntil: 'commit' });
        await page.waitForSelector('body[data-state="playing"]');
        const playingMs = await page.evaluate(() => window.playingAtMs);
        await countdown(page);
        t.diagnostic(`${mode}: playing ${Math.round(playingMs)} ms after the launch`);
        const asked = [...new Set(proxy.log.map((entry) => entry.path))];
        assert.ok(
          asked.every((p) => p === '/sw.js'),
          `${mode}: only the update check goes to the network, not ${asked}`,
        );
      }
    } finally {
      await context.close();
    }
  });

  // The ways a player comes back to the game: the next launch; each resolves to its page.
  const RELAUNCHES = [
    [
      'the tab closed and the game opened again',
      async (page) => {
        const context = page.context();
        await page.close();
        const next = await context.newPage();
        await next.goto(proxy.url);
        return next;
      },
    ],
    [
      'the tab reloaded',
      async (page) => {
        await page.reload();
        return page;
      },
    ],
  ];

  for (const [way, relaunch] of RELAUNCHES) {
    test(`a build deployed while a tab plays runs from the next launch: ${way}`, async () => {
      const context = await newContext();
      try {
        const { page: first, build } = await firstVisit(context);
        // From its second launch the page is the worker's.
        await first.reload();
        await first.waitForSelector('body[data-state="playing"]');
        assert.equal(await first.evaluate(() => !!navigator.serviceWorker.controller), true);

        // A new build is deployed while the tab plays; the tab plays on, and the browser's update
        // check (the page asks hourly; here at once) installs the new build beside it.
        proxy.upstream = `http://127.0.0.1:${nextSite.address().port}/`;
        await finishScrapRun(first);
        await first.evaluate(async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          // The browser's own update check after the launch may still be on its way with the old
          // build: ask until the new one is installed.
          while (!registration.waiting) {
            if (!registration.installing) await registration.update().catch(() => {});
            await new Promise((resolve) => setTimeout(resolve, 100));
          }
        });
        assert.equal(
          await first.evaluate(() => document.head.innerHTML.includes('next-build')),
          false,
        );
        const played = await stock(first);
        assert.notEqual(played.electricalWiresText, '0');

        const next = await relaunch(first);
        await next.waitForSelector('body[data-state="playing"]');
        assert.equal(
          await next.evaluate(() => document.head.innerHTML.includes('next-build')),
          true,
        );
        assert.deepEqual(await stock(next), played);
        // The old build's cache is gone.
        assert.deepEqual(Object.keys(await cacheContents(next)), [`${build}-next`]);
      } finally {
        await context.close();
      }
    });
  }
});
