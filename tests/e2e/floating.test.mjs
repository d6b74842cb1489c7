// Floating texts on the page: fast taps do not pile up, gains rise in their own row, and no
// floating text wraps.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { countdown, el, tapScrapRun, useSite } from './harness.mjs';

const web = useSite();

describe('floating texts', () => {
  test('fast taps spread sideways and about eight show at once', async () => {
    await web.withGame(async (page) => {
      await countdown(page);
      await tapScrapRun(page, 40);
      const shown = await page.evaluate(() =>
        [...document.querySelectorAll('.floating.float-tap:not(.floating-retired)')].map(
          (node) => node.getBoundingClientRect().left,
        ),
      );
      assert.ok(shown.length >= 1 && shown.length <= 9, `${shown.length} tap texts in full view`);
      const spread = Math.max(...shown) - Math.min(...shown);
      assert.ok(shown.length < 3 || spread > 40, `taps spread sideways (${spread} px)`);
    });
  });

  test('gains rise inside their own row and a refusal keeps to one line on the screen', async () => {
    await web.withGame(async (page) => {
      await countdown(page);
      await tapScrapRun(page, 61);
      for (const row of ['electricalWiresIconButton', 'switchesIconButton']) {
        const gain = el(page, row).locator('> .floating.float-gain').first();
        await gain.waitFor();
        const rowBox = await el(page, row).boundingBox();
        const box = await gain.boundingBox();
        assert.ok(box.y >= rowBox.y - 2 && box.y + box.height <= rowBox.y + rowBox.height + 2, `${row}: the gain starts inside its row`);
      }
      await el(page, 'upgradesButton').click();
      await el(page, 'chipsUpgradeBuyButton').click();
      const message = page.locator('.floating.float-message').first();
      await message.waitFor();
      const shape = await message.evaluate((node) => {
        const label = node.querySelector('[data-kind="label"]');
        const lineHeight = parseFloat(getComputedStyle(label).lineHeight) || 24;
        const box = node.getBoundingClientRect();
        return { height: label.getBoundingClientRect().height, lineHeight, left: box.left, right: box.right };
      });
      assert.ok(shape.height <= shape.lineHeight * 1.5, `one line (${shape.height} px)`);
      assert.ok(shape.left >= 0 && shape.right <= (await page.viewportSize()).width, 'on the screen');
    });
  });
});
