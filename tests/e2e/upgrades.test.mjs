// The upgrades panel in Chromium: opened from the navigation bar at the top of its 42 rows, a
// purchase paid from cash earned by selling wires, and a refusal floating from the row's button.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  assertTouchTargets,
  el,
  finishScrapRun,
  textOf,
  useSite,
  waitForFloat,
} from './harness.mjs';

const web = useSite();

// The label's text without the space that ends a price with an empty suffix.
const shown = async (page, name) => (await textOf(page, name)).trim();

const waitForText = (page, name, text) =>
  page.waitForFunction(
    ([n, t]) => document.querySelector(`[data-el="${n}"]`)?.textContent.trim() === t,
    [name, text],
  );

// Sells wires one at a time until the cash label reads `dollars`; the label refreshes at most
// every 0.2 s, so the sales are spaced.
async function earnBySellingWires(page, dollars) {
  await el(page, 'electricalWiresIconButton').click();
  await el(page, 'sellWiresCanvas').waitFor({ state: 'visible' });
  for (let i = 0; i < dollars; i++) {
    await page.waitForTimeout(250);
    await el(page, 'sellWiresButton').click();
  }
  await waitForText(page, 'balanceText', `Cash: $${dollars}.00`);
  await el(page, 'sellWiresCanvasCloseButton').click();
  await el(page, 'sellWiresCanvas').waitFor({ state: 'hidden' });
}

describe('the upgrades panel', () => {
  test('opens at the top of 42 rows, buys a level with cash and refuses without', async () => {
    await web.withGame({ query: '?seed=7' }, async (page) => {
      // Two runs bring at least ten wires: ten dollars, the price of a first time level.
      await finishScrapRun(page);
      await finishScrapRun(page);
      await earnBySellingWires(page, 10);

      const panel = el(page, 'upgradesCanvas');
      assert.equal(await panel.isVisible(), false);
      await el(page, 'upgradesButton').click();
      await panel.waitFor({ state: 'visible' });
      assert.equal(await panel.locator('.upgrade-row').count(), 42);
      assert.equal(await el(page, 'upgradesScrollView').evaluate((list) => list.scrollTop), 0);
      assert.equal(await shown(page, 'tapUpgradeNameText'), 'Double Tap');
      assert.equal(
        await shown(page, 'wireUpgradeDescriptionText'),
        'You will receive 1 extra Electrical Wires per Scrap Run.',
      );

      const row = 'wireProcessTimeUpgrade';
      assert.equal(await shown(page, `${row}LevelText`), '0 / 30');
      assert.equal(await shown(page, `${row}PriceText`), 'Price: $10.00');
      assert.equal(await shown(page, `${row}BuyButtonText`), 'Buy!');

      await page.waitForTimeout(250);
      await el(page, `${row}BuyButton`).click();
      await waitForText(page, `${row}LevelText`, '1 / 30');
      assert.equal(await shown(page, `${row}PriceText`), 'Price: $20.00');
      assert.match(await shown(page, `${row}DescriptionText`), /currently 3\.40 seconds/);
      await waitForText(page, 'balanceText', 'Cash: $0.00');

      // No cash left: the refusal floats up from the row's button and nothing changes.
      await el(page, `${row}BuyButton`).click();
      await waitForFloat(page, 'float-message', 'Not Enough Cash!');
      assert.equal(await shown(page, `${row}LevelText`), '1 / 30');

      // Every buy button and the close control are comfortable touch targets.
      assert.equal(await assertTouchTargets(page, 'upgradesCanvas'), 43);

      await el(page, 'upgradesCloseButton').click();
      await panel.waitFor({ state: 'hidden' });
    });
  });
});
