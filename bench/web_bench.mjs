// The browser benchmark (`./scrapsmith bench --web`): the game with every automatic mode on and the
// processing panel open, in headless Chromium, against an empty animation-frame loop measured in
// the same run. Prints, per frame, the median, p99 and mean of the frame callback and of style,
// layout and paint; the same for the page standing still while one bar fill is written per
// frame (the least a frame that draws anything costs in this browser); the DOM writes per frame
// with every panel closed; and what the page transfers.
//
// Then what the page costs the whole device (browser_cpu.mjs): the CPU time of all the browser's
// processes as a share of one core, beside an empty page in the same browser, for the automated
// game with its panel open, a game standing still (every panel closed) without and with the bonus
// button up, and a new player's tutorial; each over a window of wall time long enough to hold the
// game's autosave minute (what the page writes to storage in it is counted), median and range
// over several runs. Options: --runs N (5), --cpu-seconds S (65), --cpu-only (skips the frames).
//
// Needs a wasm build and a save file of the automated state: SCRAPSMITH_BENCH_SAVE=FILE (the
// entry script writes it from bench/automated_save.json with scrapsmith-save).
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { DESKTOP, el, launchBrowser, openGame, REPO, startSite } from '../tests/e2e/harness.mjs';
import { browserCpuShare, COUNT_STORAGE_WRITES, storageWrites } from './browser_cpu.mjs';

const BONUS_SAVE = path.join(REPO, 'tests/e2e/fixtures/bonus-game.dat');
const TRACE_SECONDS = Number(process.env.SCRAPSMITH_BENCH_SECONDS ?? 4);
const { values: OPTIONS } = parseArgs({
  options: {
    runs: { type: 'string', default: '5' },
    'cpu-seconds': { type: 'string', default: '65' },
    'cpu-only': { type: 'boolean', default: false },
  },
});
const FRAME_MS = 1000 / 60;

// Style, layout and paint as the trace names them.
const STYLE = new Set(['UpdateLayoutTree', 'RecalculateStyles']);
const LAYOUT = new Set(['Layout']);
const PAINT = new Set(['PrePaint', 'Paint', 'Layerize', 'UpdateLayer', 'CompositeLayers']);

// The toggles, each reached through the panel that holds it: [opener, toggle, closer].
const SCRAP_SELLERS = [
  ['electricalWiresIconButton', 'wiresAutoButton', 'sellWiresCanvasCloseButton'],
  ['switchesIconButton', 'switchesAutoButton', 'sellSwitchesCanvasCloseButton'],
  ['computerChipsIconButton', 'chipsAutoButton', 'sellChipsCanvasCloseButton'],
];
// The production panels, each opened from the navigation bar (and a tab), with its three toggles
// and the sale panels of its outputs, which replace it while they show.
const PANELS = [
  {
    tabs: [],
    toggles: ['autoProcessWiresButton', 'autoProcessSwitchesButton', 'autoProcessChipsButton'],
    sellers: [
      ['sellMillberryButton', 'millberryAutoButton', 'sellMillberryCanvasCloseButton'],
      ['sellNuggetsButton', 'nuggetsAutoButton', 'sellNuggetsCanvasCloseButton'],
      ['sellPowderButton', 'powderAutoButton', 'sellPowderCanvasCloseButton'],
    ],
  },
  {
    tabs: ['processingCanvasCoinsTab'],
    toggles: [
      'autoSmeltMillberryCoinButton',
      'autoSmeltNuggetsCoinButton',
      'autoSmeltPowderCoinButton',
    ],
    sellers: [
      ['sellCopperCoinsPanelButton', 'copperCoinsAutoButton', 'sellCopperCoinsCanvasCloseButton'],
      ['sellSilverCoinsPanelButton', 'silverCoinsAutoButton', 'sellSilverCoinsCanvasCloseButton'],
      ['sellGoldCoinsPanelButton', 'goldCoinsAutoButton', 'sellGoldCoinsCanvasCloseButton'],
    ],
  },
  {
    tabs: ['processingCanvasBarsTab'],
    toggles: [
      'autoSmeltMillberryBarButton',
      'autoSmeltNuggetsBarButton',
      'autoSmeltPowderBarButton',
    ],
    sellers: [
      ['sellCopperBarsPanelButton', 'copperBarsAutoButton', 'sellCopperBarsCanvasCloseButton'],
      ['sellSilverBarsPanelButton', 'silverBarsAutoButton', 'sellSilverBarsCanvasCloseButton'],
      ['sellGoldBarsPanelButton', 'goldBarsAutoButton', 'sellGoldBarsCanvasCloseButton'],
    ],
  },
];

function quantile(values, q) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// A tap as the page gets it; the core takes it on its next frame, so wait for one.
async function press(page, name) {
  const found = await page.evaluate((n) => {
    const node = document.querySelector(`[data-el="${n}"]`);
    node?.click();
    return node !== null;
  }, name);
  if (!found) throw new Error(`no control ${name}`);
  await page.waitForTimeout(3 * FRAME_MS);
}

async function loadSave(page, saveFile) {
  await press(page, 'saveFilesButton');
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    press(page, 'loadFileButton'),
  ]);
  await Promise.all([page.waitForEvent('load'), chooser.setFiles(saveFile)]);
  await page.waitForSelector('body[data-state="playing"]');
  await page.waitForTimeout(200);
  const welcome = await page.$('[data-el="offlineEarningsLoginCanvas"]:not([data-shown="false"])');
  if (welcome) await press(page, 'offlineEarningsCollectButton');
}

// A running toggle with a bar is tinted (white when off).
async function expectOn(page, toggle) {
  const tint = await page.evaluate(
    (n) => document.querySelector(`[data-el="${n}"]`).style.getPropertyValue('--tint'),
    toggle,
  );
  if (tint === '' || tint.startsWith('rgb(255 255 255')) {
    throw new Error(`${toggle} did not switch on`);
  }
}

async function openPanel(page, panel) {
  await press(page, 'processingButton');
  for (const tab of panel.tabs) await press(page, tab);
}

async function switchEverythingOn(page) {
  // The scrap sellers have no bar, and so no tint to check.
  for (const [open, toggle, close] of SCRAP_SELLERS) {
    await press(page, open);
    await press(page, toggle);
    await press(page, close);
  }
  for (const panel of PANELS) {
    await openPanel(page, panel);
    for (const toggle of panel.toggles) {
      await press(page, toggle);
      await expectOn(page, toggle);
    }
    for (const [open, toggle, close] of panel.sellers) {
      await openPanel(page, panel);
      await press(page, open);
      await press(page, toggle);
      await expectOn(page, toggle);
      await press(page, close);
    }
  }
  await openPanel(page, PANELS[0]);
}

// Traces the page for a while and splits the main thread's work into animation frames.
async function traceFrames(browser, page) {
  await browser.startTracing(page, {
    categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'],
  });
  await page.waitForTimeout(TRACE_SECONDS * 1000);
  const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
  const complete = traceEvents.filter((e) => e.ph === 'X' && typeof e.dur === 'number');
  // Workers run animation frames too (the drawing worker does): the page's frames are those of a
  // renderer's main thread, the one with the most of them.
  const mainThreads = new Set(
    traceEvents
      .filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain')
      .map((e) => `${e.pid}/${e.tid}`),
  );
  const perThread = new Map();
  for (const e of complete) {
    const thread = `${e.pid}/${e.tid}`;
    if (e.name !== 'FireAnimationFrame' || !mainThreads.has(thread)) continue;
    perThread.set(thread, [...(perThread.get(thread) ?? []), e]);
  }
  const callbacks = [...perThread.values()].sort((a, b) => b.length - a.length)[0] ?? [];
  if (callbacks.length < 2) throw new Error('the trace holds no animation frames');
  const { pid, tid } = callbacks[0];
  const mainThread = complete.filter((e) => e.pid === pid && e.tid === tid);
  callbacks.sort((a, b) => a.ts - b.ts);
  const frames = callbacks.slice(0, -1).map((c, i) => ({
    start: c.ts,
    end: callbacks[i + 1].ts,
    callbackEnd: c.ts + c.dur,
    callback: c.dur / 1000,
    style: 0,
    layout: 0,
    paint: 0,
    layouts: 0,
  }));
  let f = 0;
  for (const e of mainThread.sort((a, b) => a.ts - b.ts)) {
    while (f < frames.length && e.ts >= frames[f].end) f++;
    if (f >= frames.length) break;
    if (e.ts < frames[f].start) continue;
    const ms = e.dur / 1000;
    // Style and layout forced by the callback itself are part of its time already.
    const forced = e.ts + e.dur <= frames[f].callbackEnd;
    if (process.env.SCRAPSMITH_BENCH_DEBUG && STYLE.has(e.name)) {
      console.log('style', ms.toFixed(3), JSON.stringify(e.args?.elementCount ?? e.args));
    }
    if (LAYOUT.has(e.name)) frames[f].layouts++;
    if (forced) continue;
    if (STYLE.has(e.name)) frames[f].style += ms;
    else if (LAYOUT.has(e.name)) frames[f].layout += ms;
    else if (PAINT.has(e.name)) frames[f].paint += ms;
  }
  return frames;
}

function summary(frames) {
  const pick = (key) => frames.map((f) => f[key]);
  const rendering = frames.map((f) => f.style + f.layout + f.paint);
  const total = frames.map((f) => f.callback + f.style + f.layout + f.paint);
  const row = (values) => ({
    median: quantile(values, 0.5),
    p99: quantile(values, 0.99),
    mean: values.reduce((a, b) => a + b, 0) / values.length,
  });
  return {
    frames: frames.length,
    callback: row(pick('callback')),
    style: row(pick('style')),
    layout: row(pick('layout')),
    paint: row(pick('paint')),
    rendering: row(rendering),
    total: row(total),
    framesWithLayout: frames.filter((f) => f.layouts > 0).length,
  };
}

// DOM writes (mutation records) in each of `frames` frames.
async function domWritesPerFrame(page, frames) {
  return page.evaluate(
    (count) =>
      new Promise((resolve) => {
        const root = document.getElementById('game');
        let writes = 0;
        const observer = new MutationObserver((records) => (writes += records.length));
        observer.observe(root, {
          subtree: true,
          childList: true,
          attributes: true,
          characterData: true,
        });
        const perFrame = [];
        const tick = () => {
          observer.takeRecords().forEach(() => writes++);
          perFrame.push(writes);
          writes = 0;
          if (perFrame.length > count) {
            observer.disconnect();
            resolve(perFrame.slice(1));
          } else requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
      }),
    frames,
  );
}

// Stops the game's frame loop and draws one bar fill per animation frame instead, as the renderer
// draws it: the least a frame that draws anything costs, on the same page.
async function standStillWithOneFill(page) {
  await page.evaluate(() => {
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = () => 0;
    const fill = document.querySelector('[data-el="millberryProgressBarInsideImage"]').barFill;
    let t = 0;
    const loop = () => {
      t = (t + 0.01) % 1;
      fill.set(t);
      fill.fills.flush();
      raf(loop);
    };
    raf(loop);
  });
  await page.waitForTimeout(500);
}

async function transferredBytes(page) {
  return page.evaluate(() =>
    [
      ...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource'),
    ].reduce((sum, e) => sum + e.transferSize, 0),
  );
}

const ms = (v) => `${v.toFixed(3)} ms`;
const pct = (v) => `${((v / FRAME_MS) * 100).toFixed(2)} %`;

function print(title, s) {
  console.log(`${title} (${s.frames} frames)`);
  for (const key of ['callback', 'style', 'layout', 'paint', 'rendering', 'total']) {
    const { median, p99, mean } = s[key];
    console.log(
      `  ${key.padEnd(10)} median ${ms(median).padStart(10)} (${pct(median)})   ` +
        `p99 ${ms(p99).padStart(10)} (${pct(p99)})   mean ${ms(mean).padStart(9)} (${pct(mean)})`,
    );
  }
  console.log(`  frames with a layout: ${s.framesWithLayout}`);
}

// The game with the automated save loaded and every automatic mode on, in a context of its own
// whose storage keeps that game for the pages opened in it later.
async function automatedContext(browser, site, saveFile) {
  const { page, context } = await openGame(browser, site.url, { viewport: DESKTOP });
  await context.addInitScript(COUNT_STORAGE_WRITES);
  await loadSave(page, path.resolve(saveFile));
  await switchEverythingOn(page);
  // Closing saves the game.
  await page.close();
  return context;
}

// The game of the bonus browser test (a fresh game with some cash, seed 7) on the page's fake
// clock, stopped at its start.
async function bonusGame(browser, site) {
  const game = await openGame(browser, site.url, { clock: true, query: '?seed=7' });
  const { page } = game;
  const tap = async (name) => {
    await el(page, name).click();
    await page.clock.runFor(100);
  };
  await page.clock.runFor(500);
  await tap('saveFilesButton');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), tap('loadFileButton')]);
  await Promise.all([page.waitForEvent('load'), chooser.setFiles(BONUS_SAVE)]);
  await page.waitForSelector('body[data-state="playing"]');
  return game;
}

// The share of one core every browser process uses while `page` runs for `seconds`.
async function measure(page, seconds) {
  await page.waitForTimeout(1000);
  return browserCpuShare(() => page.waitForTimeout(seconds * 1000));
}

// One run of every window, each page alone in the browser; shares in percent of one core.
async function cpuRun(browser, site, automated, seconds) {
  const shares = {};
  const empty = await browser.newPage();
  await empty.route(`${site.url}__empty__`, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>empty</title>' }),
  );
  await empty.goto(`${site.url}__empty__`);
  shares.empty = await measure(empty, seconds);
  await empty.close();

  const page = await automated.newPage();
  await page.goto(site.url);
  await page.waitForSelector('body[data-state="playing"]');
  await page.waitForTimeout(500);
  const welcome = await page.$('[data-el="offlineEarningsLoginCanvas"]:not([data-shown="false"])');
  if (welcome) await press(page, 'offlineEarningsCollectButton');
  await openPanel(page, PANELS[0]);
  const writesBefore = await storageWrites(page);
  shares.automated = await measure(page, seconds);
  const writesAfter = await storageWrites(page);
  shares.writes = {
    puts: writesAfter.puts - writesBefore.puts,
    bytes: writesAfter.bytes - writesBefore.bytes,
  };
  await page.close();

  // The still game on a phone, then the same one after the bonus button comes up (160 to 199 s
  // of game time after the start: run through on the page's fake clock, which then runs on in
  // real time).
  const still = await bonusGame(browser, site);
  await still.page.clock.runFor(2000);
  await still.page.clock.resume();
  shares.still = await measure(still.page, seconds);
  await still.page.clock.runFor(200_000);
  await still.page.clock.resume();
  await el(still.page, 'bonusScrapButton').waitFor({ state: 'visible' });
  shares.bonus = await measure(still.page, seconds);
  await still.context.close();

  const tutorial = await openGame(browser, site.url, { newPlayer: true });
  shares.tutorial = await measure(tutorial.page, seconds);
  await tutorial.context.close();
  return shares;
}

function printShares(runs, seconds) {
  const emptyMedian = quantile(
    runs.map((r) => r.empty),
    0.5,
  );
  const line = (key, title) => {
    const values = runs.map((r) => r[key]);
    const median = quantile(values, 0.5);
    const range = `${Math.min(...values).toFixed(1)}–${Math.max(...values).toFixed(1)}`;
    const over =
      key === 'empty' ? '' : `, ${(median - emptyMedian).toFixed(1)} over the empty page`;
    console.log(`  ${title.padEnd(44)} median ${median.toFixed(1)} % (${range})${over}`);
  };
  console.log(
    `CPU of all the browser's processes, % of one core, ${runs.length} runs of ${seconds} s ` +
      `(load average ${loadAverage()})`,
  );
  line('empty', 'empty page');
  line('automated', 'automated game, processing panel open');
  line('still', 'game standing still, panels closed (phone)');
  line('bonus', 'the same with the bonus button up');
  line('tutorial', "a new player's tutorial (phone)");
  const puts = runs.map((r) => r.writes.puts);
  const kb = runs.map((r) => (r.writes.bytes / 1024) * (60 / seconds));
  console.log(
    `  storage writes in the automated window: ${Math.min(...puts)}–${Math.max(...puts)} puts, ` +
      `${Math.min(...kb).toFixed(1)}–${Math.max(...kb).toFixed(1)} KB a minute`,
  );
}

function loadAverage() {
  try {
    return readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  } catch {
    return 'unknown';
  }
}

async function cpuShares(browser, site, saveFile) {
  const runs = Number(OPTIONS.runs);
  const seconds = Number(OPTIONS['cpu-seconds']);
  const automated = await automatedContext(browser, site, saveFile);
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await cpuRun(browser, site, automated, seconds));
  await automated.close();
  printShares(results, seconds);
}

async function main() {
  const saveFile = process.env.SCRAPSMITH_BENCH_SAVE;
  if (!saveFile) throw new Error('SCRAPSMITH_BENCH_SAVE must name the automated save file');
  const site = await startSite();
  const browser = await launchBrowser();
  try {
    if (OPTIONS['cpu-only']) {
      await cpuShares(browser, site, saveFile);
      return;
    }
    const { page, context } = await openGame(browser, site.url, { viewport: DESKTOP });
    const transferred = await transferredBytes(page);
    await loadSave(page, path.resolve(saveFile));
    await switchEverythingOn(page);
    await page.waitForTimeout(1000);
    const game = summary(await traceFrames(browser, page));

    // Every panel closed: the bars and labels inside them must cost no DOM writes.
    await press(page, 'processingCanvasCloseButton');
    await page.waitForTimeout(500);
    const writes = await domWritesPerFrame(page, 300);
    await openPanel(page, PANELS[0]);
    await standStillWithOneFill(page);
    const oneFill = summary(await traceFrames(browser, page));
    await context.close();

    const blank = await browser.newPage();
    await blank.goto(`${site.url}index.html?bench-empty`, { waitUntil: 'commit' });
    await blank.setContent('<!doctype html><title>empty</title><body></body>');
    await blank.evaluate(() => {
      const loop = () => requestAnimationFrame(loop);
      requestAnimationFrame(loop);
    });
    await blank.waitForTimeout(500);
    const empty = summary(await traceFrames(browser, blank));
    await blank.close();

    print('game, automated, processing panel open', game);
    print('the page standing still, one bar fill written per frame', oneFill);
    print('empty animation-frame loop', empty);
    const total = writes.reduce((a, b) => a + b, 0);
    const idle = writes.filter((w) => w === 0).length;
    console.log(
      `DOM writes per frame, every panel closed: mean ${(total / writes.length).toFixed(2)}, ` +
        `${idle} of ${writes.length} frames without any`,
    );
    console.log(`page transfer: ${(transferred / 1024).toFixed(1)} KB`);
    await cpuShares(browser, site, saveFile);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(`bench --web: ${error.message}`);
  process.exit(1);
});
