// The market and the info panels in Chromium: a sale panel opened from the stock list, a sale that
// moves the cash label, touch targets, the help panel, and Escape closing a panel or opening the exit prompt.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { assertTouchTargets, el, finishScrapRun, textOf, useSite } from './harness.mjs';

const web = useSite();

describe('the market', () => {
  test('the wires icon opens the sale panel, and selling a wire moves the cash label', async () => {
    await web.withGame({ query: '?seed=7' }, async (page) => {
      const wires = await finishScrapRun(page);
      const panel = el(page, 'sellWiresCanvas');
      assert.equal(await panel.isVisible(), false);
      await el(page, 'electricalWiresIconButton').click();
      await panel.waitFor({ state: 'visible' });
      assert.equal(await textOf(page, 'wiresSellText'), `x  ${wires} `);
      assert.equal(await textOf(page, 'wiresValueText'), 'Value: $1.00 ');
      // A handful of wires is far from the 10,000 a sell-many needs.
      assert.equal(await el(page, 'sellMultipleWiresButton').isVisible(), false);
      await assertTouchTargets(page, 'sellWiresCanvas');

      assert.equal(await textOf(page, 'balanceText'), 'Cash: $0.00 ');
      // The cash label refreshes at most every 0.2 s; the run's own refresh is long past by now.
      await page.waitForTimeout(300);
      await el(page, 'sellWiresButton').click();
      await page.waitForFunction(
        () => document.querySelector('[data-el="balanceText"]').textContent === 'Cash: $1.00 ',
      );
      assert.equal(await textOf(page, 'wiresSellText'), `x  ${wires - 1} `);
      assert.equal(await textOf(page, 'electricalWiresText'), String(wires - 1));

      await el(page, 'sellWiresCanvasCloseButton').click();
      await panel.waitFor({ state: 'hidden' });
    });
  });

  test('the help button opens the help panel and hides while it shows', async () => {
    await web.withGame(async (page) => {
      const help = el(page, 'helpButton');
      await help.click();
      await el(page, 'helpCanvas').waitFor({ state: 'visible' });
      assert.equal(await help.isVisible(), false);
      assert.match(await el(page, 'helpCanvas').innerText(), /Scrap Run/);
      await assertTouchTargets(page, 'helpCanvas');
      await el(page, 'helpCanvasCloseButton').click();
      await el(page, 'helpCanvas').waitFor({ state: 'hidden' });
      await help.waitFor({ state: 'visible' });
    });
  });

  test('Escape closes an open panel without the exit prompt, which comes from the main screen', async () => {
    await web.withGame(async (page) => {
      const prompt = el(page, 'exitCanvas');
      const panel = el(page, 'sellSwitchesCanvas');
      assert.equal(await prompt.isVisible(), false);
      await el(page, 'switchesIconButton').click();
      await panel.waitFor({ state: 'visible' });
      await page.keyboard.press('Escape');
      await panel.waitFor({ state: 'hidden' });
      assert.equal(await prompt.isVisible(), false);
      await page.keyboard.press('Escape');
      await prompt.waitFor({ state: 'visible' });
      await assertTouchTargets(page, 'exitCanvas');
      await el(page, 'exitStayButton').click();
      await prompt.waitFor({ state: 'hidden' });
      // The prompt's own close did not confuse the back key: the next Escape opens it again.
      await page.keyboard.press('Escape');
      await prompt.waitFor({ state: 'visible' });
    });
  });
});
