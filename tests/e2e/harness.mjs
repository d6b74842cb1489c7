// Shared set-up of the browser tests and scripts: the page's server on a free port and Debian's
// Chromium driven by playwright-core (no browser is ever downloaded).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../hosts/web/serve.mjs';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const WEB_DIR = path.join(REPO, 'hosts/web');
// The page as it is served: the wasm build's site folder (hosts/web/build_site.mjs).
export const WASM_DIR =
  process.env.SCRAPSMITH_WASM_DIR ?? path.join(REPO, 'build/wasm/hosts/web/site');

// How far past the moment of installing a fake clock the page's clock is paused (more than the
// two calls ever take, so that the pause is ahead of the clock).
const PAUSE_AHEAD_MS = 60_000;

export const PHONE = { width: 390, height: 844 };
export const DESKTOP = { width: 1280, height: 800 };

export function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // Not on PATH under this name.
    }
  }
  throw new Error('chromium is not on PATH (Debian package "chromium")');
}

export async function launchBrowser() {
  const args = [
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
  ];
  // Chromium's sandbox cannot start as root; only then is it switched off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// Serves the page as it ships, module and all, on 127.0.0.1 at a free port. The browser tests need
// only the wasm build; without it they stop at once and say which build to make.
export async function startSite() {
  const missing = ['index.html', 'scrapsmith.wasm'].filter(
    (f) => !existsSync(path.join(WASM_DIR, f)),
  );
  if (missing.length > 0) {
    throw new Error(
      `${WASM_DIR} has no ${missing.join(' or ')}: the browser tests ` +
        'serve the wasm build; make it with `cmake --preset wasm && cmake --build build/wasm` ' +
        '(./scrapsmith test and ./scrapsmith play do it by themselves)',
    );
  }
  const server = await startServer({ roots: [WASM_DIR], port: 0 });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// The main save file of a fresh game whose tutorial is finished, dated 9999-12-31 so that loading
// it pays no time away. Made with:
//   printf 'frames 1\ncall Inventory.Step11\n' | ./scrapsmith sim --data-dir DIR \
//     --local-time 9999-12-31T00:00:00 -      (then DIR/scrapSave.dat)
export const TUTORIAL_DONE_SAVE = path.join(REPO, 'tests/e2e/fixtures/tutorial-done.dat');

// Stores the file in the page's save storage (the game's IndexedDB store) before the game runs.
export async function storeSaveFile(page, siteUrl, name, bytes) {
  // A blank page of the site's origin, made up here so that it asks the server for nothing.
  const blank = `${siteUrl}__store-save-file__`;
  await page.route(blank, (route) =>
    route.fulfill({
      contentType: 'text/html',
      body: '<!doctype html><link rel="icon" href="data:,">',
    }),
  );
  await page.goto(blank);
  await page.evaluate(
    ([fileName, data]) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('scrapsmith', 1);
        open.onupgradeneeded = () => open.result.createObjectStore('files');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const tx = open.result.transaction('files', 'readwrite');
          tx.objectStore('files').put(new Uint8Array(data).buffer, fileName);
          tx.oncomplete = () => {
            open.result.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
    [name, [...bytes]],
  );
  await page.unroute(blank);
}

// A page of the game with its console errors and page errors collected in `errors`. The player
// has finished the tutorial, whose highlights would otherwise sit over the controls a test taps;
// with `newPlayer` the game starts with no save at all, tutorial and all. With `clock` the page
// runs on Playwright's fake clock from the start, paused: no frame runs and no time passes until
// the test moves the clock on (page.clock.runFor), however long the test's own steps take. With
// `clock: 'running'` the fake clock also follows the real one between the test's moves (for
// scripts of the page's own that wait on timers, such as the accessibility checker).
export async function openGame(
  browser,
  siteUrl,
  { viewport = PHONE, query = '', scale, clock = false, newPlayer = false } = {},
) {
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor: scale ?? (viewport === PHONE ? 3 : 1),
    isMobile: viewport === PHONE,
    hasTouch: viewport === PHONE,
    serviceWorkers: 'block',
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  if (clock) {
    // An installed clock follows the real one until it is paused; it can only be paused at a time
    // to come, so a little ahead of the moment it was installed at.
    const installedAt = Date.now();
    await page.clock.install({ time: installedAt });
    if (clock !== 'running') await page.clock.pauseAt(installedAt + PAUSE_AHEAD_MS);
  }
  if (!newPlayer) {
    await storeSaveFile(page, siteUrl, '/scrapSave.dat', await readFile(TUTORIAL_DONE_SAVE));
  }
  await page.goto(siteUrl + query);
  await page.waitForSelector('body[data-state="playing"]');
  return { page, context, errors };
}

// For a test file: starts the site (and, unless `browser` is false, Chromium) before the file's
// tests, then runs `ready(web)` for the file's own set-up, and closes both after the tests. The
// returned object's `site` and `browser` are set once the tests run; `withGame([options,] body)`
// opens a page of the game there (see below). The set-up is one hook because the test runner may
// run a file's top-level hooks at the same time.
export function useSite({ browser: wantBrowser = true, ready } = {}) {
  const web = {
    site: null,
    browser: null,
    withGame: (options, body) =>
      body === undefined
        ? withGame(web.browser, web.site.url, {}, options)
        : withGame(web.browser, web.site.url, options, body),
  };
  before(async () => {
    web.site = await startSite();
    if (wantBrowser) web.browser = await launchBrowser();
    await ready?.(web);
  });
  after(async () => {
    // The browser first: its open connections would keep the server from closing.
    await web.browser?.close();
    await web.site?.close();
  });
  return web;
}

// Runs `body(page)` on a page of the game opened with `options` (as openGame), then checks that
// the page logged no errors; the page's context is closed whatever happens.
async function withGame(browser, siteUrl, options, body) {
  const { page, context, errors } = await openGame(browser, siteUrl, options);
  try {
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
}

// The wires in the main file as IndexedDB holds it, once every change the page asked it to store
// is stored (a read-only transaction starts only after the read-write ones before it). The values
// follow the last member name, the 99 type bytes, the 99 codes and the library id; the wires are
// the third double; null when there is no main file.
export const storedWires = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('scrapsmith');
        open.onsuccess = () => {
          const get = open.result
            .transaction('files', 'readonly')
            .objectStore('files')
            .get('/scrapSave.dat');
          get.onsuccess = () => {
            open.result.close();
            if (!get.result) {
              resolve(null);
              return;
            }
            const bytes = new Uint8Array(get.result);
            const name = new TextEncoder().encode('powderBarReductionPercent');
            let at = -1;
            for (let i = bytes.length - name.length; i >= 0 && at < 0; i--) {
              if (name.every((b, j) => bytes[i + j] === b)) at = i;
            }
            const values = at + name.length + 99 + 99 + 4;
            resolve(new DataView(bytes.buffer).getFloat64(values + 2 * 8, true));
          };
          get.onerror = () => reject(get.error);
        };
        open.onerror = () => reject(open.error);
      }),
  );

// The element's node(s) in the page.
export const el = (page, name) => page.locator(`[data-el="${name}"]`);

// The floating texts alive on the page, as the renderer keeps them (it draws them on canvas
// layers): copy name, template classes, text, the name of the element it rose from (place), its
// box in viewport CSS px when it appeared, and whether newer ones crowded it out.
export function floatingTexts(page) {
  return page.evaluate(() =>
    [...document.getElementById('game').floatingTexts].map(([name, f]) => ({
      name,
      classes: f.classes.split(' '),
      text: f.text,
      place: f.parent.dataset.el,
      box: f.box,
      retired: f.retired,
    })),
  );
}

// Waits until a floating text of the class `kind` (and holding `text`, when given) is alive.
export async function waitForFloat(page, kind, text) {
  await page.waitForFunction(
    ([k, t]) =>
      [...document.getElementById('game').floatingTexts.values()].some(
        (f) => f.classes.split(' ').includes(k) && (t === undefined || f.text.includes(t)),
      ),
    [kind, text],
  );
}

// The text of the element's node, as the player sees it.
export function textOf(page, name) {
  return el(page, name).first().innerText();
}

// Every visible button inside the panel is at least 44 px each way; returns how many there are.
export async function assertTouchTargets(page, panelName) {
  const sizes = await el(page, panelName).evaluate((panel) =>
    [...panel.querySelectorAll('[data-kind="button"]')]
      .filter((b) => b.getClientRects().length > 0)
      // Layout sizes: the panel's opening animation scales its box for a moment.
      .map((b) => ({ name: b.dataset.el, width: b.offsetWidth, height: b.offsetHeight })),
  );
  assert.ok(sizes.length > 0, `${panelName} has buttons`);
  for (const { name, width, height } of sizes) {
    assert.ok(width >= 44 && height >= 44, `${name} is ${width}×${height}`);
  }
  return sizes.length;
}

// The Scrap Run countdown once it shows a whole number of seconds (it is empty for the first
// frame).
export async function countdown(page) {
  const handle = await page.waitForFunction(() => {
    const text = document.querySelector('[data-el="cooldownText"]')?.textContent ?? '';
    return /^\d+$/.test(text) ? Number(text) : null;
  });
  return handle.jsonValue();
}

// Real pointer input at the middle of the Scrap Run control, without waiting for it to settle
// between taps.
export async function tapScrapRun(page, times) {
  const box = await el(page, 'scrapRunButton').boundingBox();
  for (let i = 0; i < times; i++) {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
}

// Ends the running Scrap Run with sixty taps and waits until the wires it brings are in the
// stock; returns the new wires stock.
export async function finishScrapRun(page) {
  const before = Number(await textOf(page, 'electricalWiresText'));
  await countdown(page);
  await tapScrapRun(page, 60);
  await page.waitForFunction(
    (n) => Number(document.querySelector('[data-el="electricalWiresText"]').textContent) > n,
    before,
  );
  return Number(await textOf(page, 'electricalWiresText'));
}

// The running CSS animations of the element and everything inside it: name, how many times it
// runs (Infinity for ever) and the properties its keyframes move.
export function runningAnimations(locator) {
  return locator.evaluate((node) =>
    node.getAnimations({ subtree: true }).map((animation) => ({
      name: animation.animationName,
      iterations: animation.effect.getComputedTiming().iterations,
      properties: [
        ...new Set(
          animation.effect
            .getKeyframes()
            .flatMap(Object.keys)
            .filter((key) => !['offset', 'computedOffset', 'easing', 'composite'].includes(key)),
        ),
      ].sort(),
    })),
  );
}

// What an animation that draws the eye may do: beat a few times, moving only what the browser
// can move without drawing it again (a filter or a shadow would be drawn anew every frame).
export function assertCheapBeats(animations, what) {
  assert.ok(animations.length > 0, `${what} draws the eye`);
  for (const { name, iterations, properties } of animations) {
    assert.ok(iterations <= 3, `${what}: ${name} runs ${iterations} times, not for ever`);
    for (const property of properties) {
      assert.ok(
        ['opacity', 'scale', 'transform', 'translate'].includes(property),
        `${what}: ${name} animates ${property}`,
      );
    }
  }
}
