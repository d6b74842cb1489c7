// Every panel a player can open, on four screen sizes: the navigation bar and the cash stay on the
// screen, a panel's content can be reached (it fits, or it scrolls to its last control), and a tap
// on the backdrop reaches nothing behind it. A screenshot of each goes to tests/e2e/output/panels/,
// or to SCRAPSMITH_SCREENSHOT_DIR when it is set (docs/screenshots holds the last such run).
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { el, floatingTexts, REPO, useSite } from './harness.mjs';

const web = useSite();
const SHOTS = path.resolve(
  process.env.SCRAPSMITH_SCREENSHOT_DIR ?? path.join(REPO, 'tests/e2e/output/panels'),
);
mkdirSync(SHOTS, { recursive: true });

const VIEWPORTS = [
  { name: 'phone-small', width: 320, height: 568, touch: true },
  { name: 'phone', width: 390, height: 844, touch: true },
  { name: 'phone-landscape', width: 844, height: 390, touch: true },
  { name: 'desktop', width: 1280, height: 800, touch: false },
];

// How a player opens each panel: the controls to press, in order. Escape is the back key.
const PANELS = [
  { panel: 'processingCanvas', via: ['processingButton'] },
  { panel: 'smeltingCoinsCanvas', via: ['processingButton', 'processingCanvasCoinsTab'] },
  { panel: 'smeltingBarsCanvas', via: ['processingButton', 'processingCanvasBarsTab'] },
  { panel: 'sellWiresCanvas', via: ['electricalWiresIconButton'] },
  { panel: 'sellSwitchesCanvas', via: ['switchesIconButton'] },
  { panel: 'sellChipsCanvas', via: ['computerChipsIconButton'] },
  { panel: 'sellMillberryCanvas', via: ['processingButton', 'sellMillberryButton'] },
  {
    panel: 'sellGoldCoinsCanvas',
    via: ['processingButton', 'processingCanvasCoinsTab', 'sellGoldCoinsPanelButton'],
  },
  {
    panel: 'sellGoldBarsCanvas',
    via: ['processingButton', 'processingCanvasBarsTab', 'sellGoldBarsPanelButton'],
  },
  { panel: 'upgradesCanvas', via: ['upgradesButton'] },
  { panel: 'prestigeCanvas', via: ['prestigeButton'] },
  { panel: 'offlineEarningsCanvas', via: ['offlineHoursButton'] },
  { panel: 'saveFilesCanvas', via: ['saveFilesButton'] },
  { panel: 'helpCanvas', via: ['helpButton'] },
  { panel: 'exitCanvas', via: ['Escape'], sticky: true },
];

async function frames(page) {
  await page.clock.runFor(200);
}

async function open(page, via) {
  for (const step of via) {
    if (step === 'Escape') await page.keyboard.press('Escape');
    else await el(page, step).click();
    await frames(page);
  }
}

// Facts about the screen with the panel up, measured in the page.
function measure(panelName) {
  const rect = (node) => node?.getBoundingClientRect() ?? null;
  const panel = document.querySelector(`[data-el="${panelName}"]`);
  const nav = rect(document.querySelector('[data-el="navBar"]'));
  const cash = document.querySelector('[data-el="balanceText"]');
  const box = rect(panel);
  const style = getComputedStyle(panel);
  // The last control of the panel, scrolled into view inside the panel.
  const controls = [...panel.querySelectorAll('button')].filter((b) => b.getClientRects().length);
  const last = controls.at(-1);
  last?.scrollIntoView({ block: 'nearest' });
  const lastBox = rect(last);
  const hit = lastBox
    ? document.elementFromPoint(lastBox.x + lastBox.width / 2, lastBox.y + lastBox.height / 2)
    : null;
  panel.scrollTop = 0;
  return {
    viewport: { width: innerWidth, height: innerHeight },
    nav: nav && { top: nav.top, bottom: nav.bottom },
    cashOneLine: cash.scrollWidth <= cash.clientWidth + 1 && cash.getClientRects().length === 1,
    cashBox: rect(cash) && { top: rect(cash).top, bottom: rect(cash).bottom },
    panel: { top: box.top, bottom: box.bottom, left: box.left, right: box.right },
    scrolls: panel.scrollHeight > panel.clientHeight + 1,
    scrollable: ['auto', 'scroll'].includes(style.overflowY),
    lastControl: last?.dataset.el ?? null,
    lastReachable: !last || (hit !== null && last.contains(hit)),
    layer: panel.dataset.layer ?? null,
  };
}

// A spot on the backdrop, over a control of the main screen where one lies outside the panel
// (the Scrap Run, a stock row), otherwise beside the panel.
function backdropSpot(panelName) {
  const panel = document.querySelector(`[data-el="${panelName}"]`).getBoundingClientRect();
  const centre = (name) => {
    const box = document.querySelector(`[data-el="${name}"]`).getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  };
  const candidates = [
    centre('scrapRunButton'),
    centre('electricalWiresIconButton'),
    centre('computerChipsIconButton'),
    [Math.max(1, panel.left / 2), panel.top + panel.height / 2],
    [panel.left + panel.width / 2, Math.max(1, panel.top - 3)],
    [panel.left + panel.width / 2, panel.bottom + 3],
  ];
  for (const [x, y] of candidates) {
    const hit = document.elementFromPoint(x, y);
    if (hit?.dataset.el === 'panelBackdrop') return { x, y };
  }
  return null;
}

for (const viewport of VIEWPORTS) {
  describe(`panels on ${viewport.width}×${viewport.height}`, () => {
    test('the main screen keeps its bars in sight', async () => {
      await web.withGame({ viewport, scale: 1, clock: true }, async (page) => {
        await frames(page);
        await page.screenshot({
          path: path.join(SHOTS, `${viewport.name}-main.png`),
          animations: 'disabled',
        });
        const nav = await el(page, 'navBar').boundingBox();
        assert.ok(nav.y >= 0 && nav.y + nav.height <= viewport.height + 0.5, 'nav bar on screen');
        const cash = await el(page, 'balanceText').boundingBox();
        assert.ok(cash.y >= 0, 'cash on screen');
      });
    });

    for (const { panel, via, sticky } of PANELS) {
      test(`${panel}: on screen, reachable, and its backdrop takes the taps`, async () => {
        await web.withGame({ viewport, scale: 1, clock: true }, async (page) => {
          await frames(page);
          await open(page, via);
          assert.equal(await el(page, panel).getAttribute('data-layer'), 'top', `${panel} is up`);
          await page.screenshot({
            path: path.join(SHOTS, `${viewport.name}-${panel}.png`),
            animations: 'disabled',
          });
          const m = await page.evaluate(measure, panel);
          const vh = m.viewport.height;
          assert.ok(
            m.nav && m.nav.top >= 0 && m.nav.bottom <= vh + 0.5,
            `nav bar on screen: ${JSON.stringify(m.nav)}`,
          );
          assert.ok(m.cashBox.top >= 0 && m.cashBox.bottom <= vh, 'the cash is in sight');
          assert.ok(m.cashOneLine, 'the cash keeps to one line');
          assert.ok(
            m.panel.top >= 0 && m.panel.bottom <= vh + 0.5,
            `panel within the screen: ${JSON.stringify(m.panel)}`,
          );
          assert.ok(
            m.panel.left >= 0 && m.panel.right <= m.viewport.width + 0.5,
            'panel within the width',
          );
          assert.ok(!m.scrolls || m.scrollable, 'a panel taller than the room scrolls');
          assert.ok(m.lastReachable, `the last control (${m.lastControl}) can be reached`);

          // A tap on the backdrop reaches nothing behind it: the countdown keeps its time, and
          // the panel closes unless it is the exit prompt.
          const spot = await page.evaluate(backdropSpot, panel);
          if (!spot) {
            // A panel that fills the room between the bars leaves nothing behind it to tap.
            const covered = await page.evaluate((name) => {
              const box = document
                .querySelector('[data-el="scrapRunButton"]')
                .getBoundingClientRect();
              const hit = document.elementFromPoint(
                box.left + box.width / 2,
                box.top + box.height / 2,
              );
              return document.querySelector(`[data-el="${name}"]`).contains(hit);
            }, panel);
            assert.ok(covered, 'the panel covers the Scrap Run');
            return;
          }
          await page.mouse.click(spot.x, spot.y);
          await frames(page);
          assert.equal((await floatingTexts(page)).length, 0, 'the Scrap Run was not tapped');
          const layers = await page.evaluate(() =>
            [...document.querySelectorAll('[data-layer]')].map((node) => node.dataset.el),
          );
          if (sticky) assert.deepEqual(layers, [panel], 'the exit prompt stays, alone');
          else assert.deepEqual(layers, [], 'the backdrop closed the panel and opened nothing');
        });
      });
    }
  });
}
