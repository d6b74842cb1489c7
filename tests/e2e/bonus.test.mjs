// Bonus offers and the house advertisement in Chromium, on Playwright's fake clock: the bonus
// button comes up, its panel shows the offer, watching the video to the end credits the offer and
// Skip credits nothing; the offline allowance's watch control adds four hours. With
// SCRAPSMITH_SCREENSHOT_DIR set (for example to docs/screenshots) the test also saves pictures of
// the offer and of the playing advertisement there.
//
// fixtures/multiplier-2-net-worth-500.dat is a fresh game's save with a balance and net worth of 500
// and a coin multiplier of 2 (written
// with `scrapsmith-save write` from the JSON that `scrapsmith-save dump` prints).
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  assertCheapBeats,
  DESKTOP,
  el,
  PHONE,
  runningAnimations,
  textOf,
  useSite,
} from './harness.mjs';

const web = useSite();
const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;
const FIXTURE = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures/bonus-game.dat');

async function shot(page, file) {
  if (shotDir) await page.screenshot({ path: path.join(shotDir, file) });
}

// A tap, then a frame to deliver it (the page runs no frame on its own under the fake clock).
async function tap(page, name) {
  await el(page, name).click();
  await page.clock.runFor(100);
}

// Loads the fixture through the save panel; the page restarts on it.
async function loadFixture(page) {
  await page.clock.runFor(500);
  await tap(page, 'saveFilesButton');
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    tap(page, 'loadFileButton'),
  ]);
  await Promise.all([page.waitForEvent('load'), chooser.setFiles(FIXTURE)]);
  await page.waitForSelector('body[data-state="playing"]');
  await page.clock.runFor(500);
}

const number = (text) => Number(text.replace(/[^\d.]/g, ''));

// Where each picture's item is counted (the cash label reads «Cash: $1,234.00»).
const STOCK_OF_PICTURE = {
  wiresImage: 'electricalWiresText',
  switchesImage: 'switchesText',
  chipsImage: 'computerChipsText',
  millberryImage: 'millberryCopperText',
  nuggetsImage: 'silverNuggetsText',
  powderImage: 'goldPowderText',
  cashText: 'balanceText',
};

// Brings the bonus button up (the first comes 160 to 199 seconds after the start), opens its
// panel and returns the offer: the stock label of the item shown and the amount.
async function openOffer(page, label) {
  await page.clock.runFor(200_000);
  const button = el(page, 'bonusScrapButton');
  await button.waitFor({ state: 'visible' });
  // It beats a few times, except for a player who asked for less motion (and for the taps of
  // this test, which wait for a steady target).
  const animation = () => button.evaluate((node) => getComputedStyle(node).animationName);
  assert.equal(await animation(), 'bonus-pulse');
  assertCheapBeats(await runningAnimations(button), 'the bonus button');
  if (label) await shot(page, `${label}-bonus-button.png`);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  assert.equal(await animation(), 'none');
  await tap(page, 'bonusScrapButton');
  await el(page, 'bonusScrapCanvas').waitFor({ state: 'visible' });
  assert.equal(await el(page, 'bonusScrapButton').isVisible(), false);
  const shown = [];
  for (const picture of Object.keys(STOCK_OF_PICTURE)) {
    if (await el(page, picture).isVisible()) shown.push(picture);
  }
  assert.equal(shown.length, 1, `one picture shows: ${shown}`);
  const stock = STOCK_OF_PICTURE[shown[0]];
  const amount = number(await textOf(page, 'bonusItemsText'));
  assert.ok(amount > 0, `an amount is offered: ${await textOf(page, 'bonusItemsText')}`);
  assert.equal(await textOf(page, 'bonusScrapWatchButtonLabel'), 'Watch Video');
  return { stock, amount, before: number(await el(page, stock).textContent()) };
}

describe('bonus offers and the house advertisement', () => {
  for (const [label, viewport] of [
    ['phone', PHONE],
    ['desktop', DESKTOP],
  ]) {
    test(`${label}: the bonus button opens the offer, and watching to the end credits it`, async () => {
      await web.withGame({ query: '?seed=7', clock: true, viewport }, async (page) => {
        await loadFixture(page);
        const offer = await openOffer(page, label);
        await shot(page, `${label}-bonus-offer.png`);

        await tap(page, 'bonusScrapWatchButton');
        assert.equal(await el(page, 'bonusScrapCanvas').isVisible(), false);
        await el(page, 'adCanvas').waitFor({ state: 'visible' });
        await page.clock.runFor(2400);
        assert.match(await textOf(page, 'adCountdownText'), /^Reward in [23] s$/);
        assert.ok(await el(page, 'adSkipButton').isVisible());
        await shot(page, `${label}-ad-playing.png`);

        await page.clock.runFor(3000);
        await el(page, 'adCanvas').waitFor({ state: 'hidden' });
        await page.clock.runFor(500);
        assert.equal(
          number(await el(page, offer.stock).textContent()),
          offer.before + offer.amount,
        );
      });
    });
  }

  test('Skip ends the advertisement and credits nothing', async () => {
    await web.withGame({ query: '?seed=7', clock: true }, async (page) => {
      await loadFixture(page);
      const offer = await openOffer(page);
      await tap(page, 'bonusScrapWatchButton');
      await page.clock.runFor(1000);
      await tap(page, 'adSkipButton');
      await el(page, 'adCanvas').waitFor({ state: 'hidden' });
      await page.clock.runFor(6000);
      assert.equal(number(await el(page, offer.stock).textContent()), offer.before);
      assert.equal(await el(page, 'bonusScrapButton').isVisible(), false);
    });
  });

  test('the tenth claim brings the secret button, which raises the coin multiplier', async () => {
    await web.withGame({ query: '?seed=7', clock: true }, async (page) => {
      await loadFixture(page);
      await openOffer(page);
      await tap(page, 'bonusScrapWatchButton');
      await page.clock.runFor(5500);
      await el(page, 'adCanvas').waitFor({ state: 'hidden' });
      // The next button due is the secret one.
      await page.clock.runFor(200_000);
      await el(page, 'secretUpgradeButton').waitFor({ state: 'visible' });
      assert.equal(await el(page, 'bonusScrapButton').isVisible(), false);
      await tap(page, 'secretUpgradeButton');
      await el(page, 'secretUpgradeCanvas').waitFor({ state: 'visible' });
      await shot(page, 'phone-secret-upgrade.png');
      await tap(page, 'secretUpgradeConfirmButton');
      await el(page, 'secretUpgradeCanvas').waitFor({ state: 'hidden' });
      assert.equal(await el(page, 'secretUpgradeButton').isVisible(), false);
      // The page learns of changes inside a hidden panel when it shows.
      await tap(page, 'processingButton');
      await tap(page, 'processingCanvasCoinsTab');
      assert.equal(await textOf(page, 'coinMultiplierText'), 'x3');
    });
  });

  test('the coin multiplier shows beside the coin stocks from level 2', async () => {
    await web.withGame({ query: '?seed=7', clock: true }, async (page) => {
      await loadFixture(page);
      await tap(page, 'processingButton');
      await tap(page, 'processingCanvasCoinsTab');
      await el(page, 'smeltingCoinsCanvas').waitFor({ state: 'visible' });
      assert.ok(await el(page, 'coinMultiplierText').isVisible());
      assert.equal(await textOf(page, 'coinMultiplierText'), 'x2');
      // Visible means on top: nothing of the panel (its sticky title) covers the badge's centre.
      const onTop = await el(page, 'coinMultiplierText').evaluate((badge) => {
        const box = badge.getBoundingClientRect();
        const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
        return hit === badge || badge.contains(hit) ? 'badge' : (hit?.dataset?.el ?? String(hit));
      });
      assert.equal(onTop, 'badge');
      await shot(page, 'phone-coin-multiplier.png');
    });
  });

  test('the offline allowance watch control adds four hours', async () => {
    await web.withGame({ query: '?seed=7', clock: true }, async (page) => {
      await page.clock.runFor(200);
      assert.equal(await textOf(page, 'offlineHoursText'), '0 Hours');
      await tap(page, 'offlineHoursButton');
      // Not ready yet: the watch control says so.
      assert.equal(await textOf(page, 'offlineHoursWatchButtonLabel'), 'Loading\u2026');
      await page.clock.runFor(1500);
      assert.equal(await textOf(page, 'offlineHoursWatchButtonLabel'), 'Watch Video');
      await tap(page, 'offlineHoursWatchButton');
      await el(page, 'adCanvas').waitFor({ state: 'visible' });
      // The overlay covers everything, the panel it was asked from and the bars included: Skip is
      // the only thing to tap.
      for (const name of ['offlineHoursWatchButton', 'offlineHoursButton', 'balanceText']) {
        const onTop = await el(page, name).evaluate((node) => {
          const box = node.getBoundingClientRect();
          const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
          return hit?.closest('[data-el="adCanvas"]') !== null;
        });
        assert.ok(onTop, `the advertisement covers ${name}`);
      }
      await page.clock.runFor(5200);
      await el(page, 'adCanvas').waitFor({ state: 'hidden' });
      assert.equal(await textOf(page, 'offlineHoursText'), '4 Hours');
      assert.equal(await el(page, 'offlineEarningsCanvas').isVisible(), false);
    });
  });
});
