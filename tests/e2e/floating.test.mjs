// Floating texts on the page: fast taps do not pile up, gains rise in their own row, and no
// floating text wraps. The page runs on Playwright's paused fake clock, so that a text lives as
// long as the game says whatever the test's own steps cost.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { countdown, el, floatingTexts, useSite, waitForFloat } from './harness.mjs';

const web = useSite();
const GAME = { query: '?seed=7', clock: true };
// A fast player's taps: this far apart on the page's clock.
const TAP_GAP_MS = 50;

// Real pointer input at the middle of the Scrap Run control, TAP_GAP_MS apart; then the frame
// that shows what the last one did.
async function tapScrapRun(page, times) {
  const box = await el(page, 'scrapRunButton').boundingBox();
  for (let i = 0; i < times; i++) {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.clock.runFor(TAP_GAP_MS);
  }
}

// A tap on a control, then the frames that deliver it.
async function tap(page, name) {
  await el(page, name).click();
  await page.clock.runFor(500);
}

// The first frames: the Scrap Run is counting down.
async function started(page) {
  await page.clock.runFor(100);
  await countdown(page);
}

describe('floating texts', () => {
  test('fast taps spread sideways and about eight show at once', async () => {
    await web.withGame(GAME, async (page) => {
      await started(page);
      await tapScrapRun(page, 40);
      const shown = (await floatingTexts(page))
        .filter((f) => f.classes.includes('float-tap') && !f.retired)
        .map((f) => f.box.left);
      assert.ok(shown.length >= 1 && shown.length <= 9, `${shown.length} tap texts in full view`);
      const spread = Math.max(...shown) - Math.min(...shown);
      assert.ok(shown.length < 3 || spread > 40, `taps spread sideways (${spread} px)`);
    });
  });

  test('gains rise inside their own row and a refusal keeps to one line on the screen', async () => {
    await web.withGame(GAME, async (page) => {
      await started(page);
      await tapScrapRun(page, 61);
      for (const row of ['electricalWiresIconButton', 'switchesIconButton']) {
        await page.waitForFunction(
          (r) =>
            [...document.getElementById('game').floatingTexts.values()].some(
              (f) => f.parent.dataset.el === r,
            ),
          row,
        );
        const rowBox = await el(page, row).boundingBox();
        const { box } = (await floatingTexts(page)).find((f) => f.place === row);
        assert.ok(
          box.top >= rowBox.y - 2 && box.top + box.height <= rowBox.y + rowBox.height + 2,
          `${row}: the gain starts inside its row`,
        );
      }
      await tap(page, 'upgradesButton');
      await tap(page, 'chipsUpgradeBuyButton');
      await waitForFloat(page, 'float-message');
      const message = (await floatingTexts(page)).find((f) => f.classes.includes('float-message'));
      const fontSize = await page.evaluate(() => {
        const label = document.querySelector('[data-el="noCashText"] [data-kind="label"]');
        return parseFloat(getComputedStyle(label).fontSize);
      });
      // One line: the box is no taller than a line of its text and its padding.
      assert.ok(message.box.height <= fontSize * 2.5, `one line (${message.box.height} px)`);
      const { left, width } = message.box;
      assert.ok(left >= 0 && left + width <= (await page.viewportSize()).width, 'on the screen');
    });
  });
});
