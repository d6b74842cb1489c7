// Accessibility: an automated check of the main screen and every panel (no serious or critical
// finding), and a game played with the keyboard alone.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import AxeBuilder from '@axe-core/playwright';
import { el, textOf, useSite } from './harness.mjs';

const web = useSite();

// The controls that open each panel, as in panels.test.mjs.
const PANELS = [
  ['processingCanvas', ['processingButton']],
  ['smeltingCoinsCanvas', ['processingButton', 'processingCanvasCoinsTab']],
  ['smeltingBarsCanvas', ['processingButton', 'processingCanvasBarsTab']],
  ['sellWiresCanvas', ['electricalWiresIconButton']],
  ['sellMillberryCanvas', ['processingButton', 'sellMillberryButton']],
  [
    'sellGoldBarsCanvas',
    ['processingButton', 'processingCanvasBarsTab', 'sellGoldBarsPanelButton'],
  ],
  ['upgradesCanvas', ['upgradesButton']],
  ['prestigeCanvas', ['prestigeButton']],
  ['offlineEarningsCanvas', ['offlineHoursButton']],
  ['saveFilesCanvas', ['saveFilesButton']],
  ['helpCanvas', ['helpButton']],
  ['exitCanvas', ['Escape']],
];

async function serious(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map(
      (v) =>
        `${v.id}: ${v.nodes
          .map((n) => n.target.join(' '))
          .slice(0, 4)
          .join(', ')}`,
    );
}

// The element that has the keyboard focus.
const focused = (page) => page.evaluate(() => document.activeElement?.dataset?.el ?? null);

// Presses Tab until the named control has focus (at most `limit` times).
async function tabTo(page, name, limit = 80) {
  for (let i = 0; i < limit; i++) {
    if ((await focused(page)) === name) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${name} (last: ${await focused(page)})`);
}

describe('accessibility', () => {
  test('the main screen and every panel have no serious or critical finding', async () => {
    // The checker waits on timers of its own, so the clock runs.
    await web.withGame({ clock: 'running' }, async (page) => {
      await page.clock.runFor(200);
      assert.deepEqual(await serious(page), [], 'main screen');
      for (const [panel, via] of PANELS) {
        for (const step of via) {
          if (step === 'Escape') await page.keyboard.press('Escape');
          else await el(page, step).click();
          await page.clock.runFor(200);
        }
        assert.equal(await el(page, panel).getAttribute('data-layer'), 'top', panel);
        // The panel is a named dialog with a heading, and focus went into it.
        assert.match((await el(page, panel).getAttribute('role')) ?? '', /dialog/, panel);
        assert.ok(await el(page, panel).getAttribute('aria-label'), `${panel} has a name`);
        assert.ok(
          await el(page, panel).evaluate((node) => node.contains(document.activeElement)),
          `focus is inside ${panel}`,
        );
        assert.deepEqual(await serious(page), [], panel);
        if (panel === 'exitCanvas') await page.keyboard.press('Escape');
        else await el(page, 'panelBackdrop').dispatchEvent('click');
        await page.clock.runFor(200);
      }
    });
  });

  test('controls are named: buy buttons name their line, toggles say on or off', async () => {
    await web.withGame({ clock: true }, async (page) => {
      await page.clock.runFor(200);
      await el(page, 'upgradesButton').click();
      await page.clock.runFor(200);
      assert.equal(
        await el(page, 'wireUpgradeBuyButton').getAttribute('aria-label'),
        'Buy Extra Wires',
      );
      await el(page, 'processingButton').click();
      await page.clock.runFor(200);
      assert.equal(await el(page, 'autoProcessWiresButton').getAttribute('aria-pressed'), 'false');
      await el(page, 'panelBackdrop').dispatchEvent('click');
      await page.clock.runFor(200);
      await el(page, 'electricalWiresIconButton').click();
      await page.clock.runFor(200);
      // The scrap items' toggles too.
      assert.equal(await el(page, 'wiresAutoButton').getAttribute('aria-pressed'), 'false');
      const live = page.locator('#game [aria-live="polite"]');
      assert.equal(await live.count(), 1, 'one polite live region in the game');
    });
  });

  test('the keyboard alone plays a Scrap Run, sells, processes and buys an upgrade', async () => {
    await web.withGame({ clock: true }, async (page) => {
      await page.clock.runFor(200);
      // Scrap Runs: Enter on the control sixty times ends the countdown (three runs).
      await tabTo(page, 'scrapRunButton');
      for (let run = 0; run < 3; run++) {
        for (let i = 0; i < 60; i++) await page.keyboard.press('Enter');
        await page.clock.runFor(500);
      }
      const wires = Number(await textOf(page, 'electricalWiresText'));
      assert.ok(wires >= 5, `the run brought wires (${wires})`);
      await page.keyboard.press('Enter'); // one more tap: the live region hears the news
      await page.clock.runFor(1500);
      assert.match(await textOf(page, 'announcementText'), /Electrical Wires/);

      // Sell a wire: the row opens the sale panel, focus goes into it and back after.
      await tabTo(page, 'electricalWiresIconButton');
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);
      await tabTo(page, 'sellWiresButton', 10);
      await page.keyboard.press('Enter');
      await page.clock.runFor(500);
      assert.equal(Number(await textOf(page, 'electricalWiresText')), wires - 1);
      await tabTo(page, 'sellWiresCanvasCloseButton', 10);
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);
      assert.equal(await focused(page), 'electricalWiresIconButton', 'focus went back to the row');

      // Process a wire.
      await tabTo(page, 'processingButton');
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);
      await tabTo(page, 'processWiresButton', 20);
      await page.keyboard.press('Enter');
      await page.clock.runFor(500);
      assert.notEqual(await textOf(page, 'millberryCopperText'), '0', 'a wire was processed');
      await tabTo(page, 'processingCanvasCloseButton', 40);
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);

      // Earn the price of an upgrade by selling wires, then buy it.
      await tabTo(page, 'electricalWiresIconButton');
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);
      await tabTo(page, 'sellWiresButton', 10);
      for (let i = 0; i < 12; i++) {
        await page.keyboard.press('Enter');
        await page.clock.runFor(300);
      }
      // Tab keeps to the open panel; its Close leads back out.
      await tabTo(page, 'sellWiresCanvasCloseButton', 10);
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);
      await tabTo(page, 'upgradesButton', 20);
      await page.keyboard.press('Enter');
      await page.clock.runFor(200);
      const affordable = await page.evaluate(
        () => document.querySelector('[data-price="affordable"]')?.dataset.el ?? null,
      );
      assert.ok(affordable, 'an upgrade can be paid');
      await tabTo(page, affordable, 200);
      const level = affordable.replace('UpgradeBuyButton', 'UpgradeLevelText');
      const before = await textOf(page, level);
      await page.keyboard.press('Enter');
      await page.clock.runFor(300);
      assert.notEqual(await textOf(page, level), before, 'the upgrade was bought');
    });
  });
});
