// The browser benchmark (`./scrapsmith bench --web`): the game with every automatic mode on and the
// processing panel open, in headless Chromium, against an empty animation-frame loop measured in
// the same run. Prints, per frame, the median, p99 and mean of the frame callback and of style,
// layout and paint; the same for the page standing still while one bar fill is written per
// frame (the least a frame that draws anything costs in this browser); the DOM writes per frame
// with every panel closed; and what the page transfers.
//
// Needs a wasm build and a save file of the automated state: SCRAPSMITH_BENCH_SAVE=FILE (the
// entry script writes it from bench/automated_save.json with scrapsmith-save).
import path from 'node:path';
import { DESKTOP, launchBrowser, openGame, startSite } from '../tests/e2e/harness.mjs';

const TRACE_SECONDS = Number(process.env.SCRAPSMITH_BENCH_SECONDS ?? 4);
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

async function main() {
  const saveFile = process.env.SCRAPSMITH_BENCH_SAVE;
  if (!saveFile) throw new Error('SCRAPSMITH_BENCH_SAVE must name the automated save file');
  const site = await startSite();
  const browser = await launchBrowser();
  try {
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
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(`bench --web: ${error.message}`);
  process.exit(1);
});
