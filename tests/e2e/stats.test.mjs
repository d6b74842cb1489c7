// The statistics panel in Chromium, on Playwright's fake clock: the net-worth chart grows with each
// minute of play while the panel shows, and the counts follow the play. With
// SCRAPSMITH_SCREENSHOT_DIR set (for example to docs/screenshots) the test also saves pictures of
// the panel on both viewports.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { assertTouchTargets, DESKTOP, el, PHONE, textOf, useSite } from './harness.mjs';

// fixtures/bars-for-soul-coins.dat: a played game with 250 copper, 120 silver and 30 gold bars and
// 12 inactive soul coins (written with `scrapsmith-save write` from a dumped save's JSON).
const BARS_FIXTURE = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  'fixtures/bars-for-soul-coins.dat',
);

const web = useSite();
const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;

async function tap(page, name) {
  await el(page, name).click();
  await page.clock.runFor(100);
}

// Loads a save file through the save panel; the page restarts on it.
async function loadSave(page, file) {
  await page.clock.runFor(500);
  await tap(page, 'saveFilesButton');
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    tap(page, 'loadFileButton'),
  ]);
  await Promise.all([page.waitForEvent('load'), chooser.setFiles(file)]);
  await page.waitForSelector('body[data-state="playing"]');
  await page.clock.runFor(500);
}

const pointCount = async (page) =>
  (await el(page, 'netWorthChart').getAttribute('data-points'))?.split(' ').filter(Boolean)
    .length ?? 0;

describe('statistics panel', () => {
  for (const [label, viewport] of [
    ['phone', PHONE],
    ['desktop', DESKTOP],
  ]) {
    test(`the chart grows over a few minutes of play (${label})`, async () => {
      await web.withGame({ query: '?seed=7', clock: true, viewport }, async (page) => {
        await page.clock.runFor(500);
        for (let i = 0; i < 3; i++) await tap(page, 'scrapRunButton');
        await tap(page, 'statsButton');
        assert.equal(await el(page, 'statsCanvas').getAttribute('data-shown'), null);
        assert.equal(await textOf(page, 'tapsText'), '3');
        assert.equal(await pointCount(page), 0, 'no chart before the first minute');

        const counts = [];
        for (let minute = 1; minute <= 4; minute++) {
          await page.clock.runFor(60_000);
          counts.push(await pointCount(page));
        }
        assert.deepEqual(counts, [2, 3, 4, 5], 'a point a minute, plus the live one');
        assert.equal(await page.locator('[data-el="netWorthChart"] polyline').count(), 1);
        assert.equal(await el(page, 'netWorthChart').getAttribute('role'), 'img');
        assert.match(await el(page, 'netWorthChart').getAttribute('aria-label'), /^Net worth over/);
        assert.equal(await textOf(page, 'scrapRunsText'), '4');
        await assertTouchTargets(page, 'statsCanvas');
        if (shotDir) await page.screenshot({ path: path.join(shotDir, `${label}-statistics.png`) });
      });
    });
  }
});

describe('prestige advisor', () => {
  for (const [label, viewport] of [
    ['phone', PHONE],
    ['desktop', DESKTOP],
  ]) {
    test(`shows what the bars buy and how long the next tier takes (${label})`, async () => {
      await web.withGame({ query: '?seed=7', clock: true, viewport }, async (page) => {
        await loadSave(page, BARS_FIXTURE);
        await tap(page, 'prestigeButton');
        // 250/10, 120/5, 30/1: silver allows 24 coins, each adding 10 % for good.
        assert.equal(
          await textOf(page, 'prestigeAdviceCoinsText'),
          'Your bars buy 24 Soul Coins: +240 % earnings for good once activated.',
        );
        assert.equal(
          await textOf(page, 'prestigeAdviceRateText'),
          'Bars made an hour show after a minute of play.',
        );
        await page.clock.runFor(61_000);
        assert.match(await textOf(page, 'prestigeAdviceRateText'), /^Bars made an hour, last 10/);
        assert.equal(
          await textOf(page, 'prestigeAdviceTierText'),
          'Prices rise at 100 Soul Coins: at this rate your bars do not get there.',
        );
        if (shotDir) {
          await el(page, 'prestigeAdvice').scrollIntoViewIfNeeded();
          await page.screenshot({ path: path.join(shotDir, `${label}-prestige-advisor.png`) });
        }
      });
    });
  }
});

describe('snapshots', () => {
  for (const [label, viewport] of [
    ['phone', PHONE],
    ['desktop', DESKTOP],
  ]) {
    test(`the Saves panel lists snapshots and restores one (${label})`, async () => {
      await web.withGame({ query: '?seed=7', clock: true, viewport }, async (page) => {
        await page.clock.runFor(500);
        // Two minutes: the first minute's snapshot grows into the "about a minute ago" slot.
        await page.clock.runFor(121_000);
        const wiresThen = await textOf(page, 'electricalWiresText');
        await page.clock.runFor(60_000);
        await tap(page, 'saveFilesButton');
        assert.ok(await el(page, 'snapshot1Row').isVisible());
        assert.ok(!(await el(page, 'snapshot8Row').isVisible()), 'no restore yet');
        assert.match(await textOf(page, 'snapshot1Text'), /^About a minute ago: .*net worth \$/);
        if (shotDir) {
          await el(page, 'snapshotList').scrollIntoViewIfNeeded();
          await page.screenshot({ path: path.join(shotDir, `${label}-snapshots.png`) });
        }
        const wiresNow = await textOf(page, 'electricalWiresText');
        assert.notEqual(wiresNow, wiresThen, 'a Scrap Run ended since');
        await tap(page, 'snapshot1RestoreButton');
        await page.clock.runFor(200);
        assert.ok(await el(page, 'snapshot8Row').isVisible(), 'the replaced game is a snapshot');
        assert.match(await textOf(page, 'snapshot8Text'), /^Before the last restore: /);
      });
    });
  }
});
