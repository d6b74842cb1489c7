// Production in Chromium: a wire processed by hand, then automatic processing switched on, its bar
// filling and its toggle tinted green while it runs. With SCRAPSMITH_SCREENSHOT_DIR set (for
// example to docs/screenshots) the test also saves pictures of the processing panel there.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { el, finishScrapRun, textOf, useSite, waitForFloat } from './harness.mjs';

const web = useSite();

const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;

async function shot(page, file) {
  if (shotDir) await page.screenshot({ path: path.join(shotDir, file) });
}

// A custom property of the element's node, as the renderer set it.
const styleVar = (page, name, variable) =>
  el(page, name).evaluate((node, v) => node.style.getPropertyValue(v).trim(), variable);

// A bar image's drawn fill, as text: the renderer paints it on a canvas inside the image.
const barScale = (page, name) => el(page, name).evaluate((node) => String(node.barFill.fill));

// How much of a bar image's canvas is painted along its middle row, 0 to 1.
const paintedShare = (page, name) =>
  el(page, name).evaluate(async (node) => {
    const row = await node.barFill.paintedRow();
    const width = row.length / 4;
    let painted = 0;
    for (let x = 0; x < width; x++) if (row[4 * x + 3] > 0) painted = x + 1;
    return width > 0 ? painted / width : 0;
  });

// Waits until `check` holds for the custom property (or, for '--scale', a bar's drawn fill), and
// returns its value then.
async function waitForStyleVar(page, name, variable, check, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value =
      variable === '--scale' ? await barScale(page, name) : await styleVar(page, name, variable);
    if (check(value)) return value;
    assert.ok(Date.now() < end, `${name} ${variable} is still "${value}"`);
    await page.waitForTimeout(20);
  }
}

describe('production', () => {
  test('process a wire, then switch automatic processing on and watch its bar', async () => {
    await web.withGame({ query: '?seed=7', scale: 2 }, async (page) => {
      const wires = await finishScrapRun(page);
      assert.ok(wires >= 3, `two wires to sell and one to process, got ${wires}`);
      // Two wires sold pay for the processing fees.
      await el(page, 'electricalWiresIconButton').click();
      await el(page, 'sellWiresButton').click();
      await el(page, 'sellWiresButton').click();
      await el(page, 'sellWiresCanvasCloseButton').click();

      await el(page, 'processingButton').click();
      const panel = el(page, 'processingCanvas');
      await panel.waitFor({ state: 'visible' });
      await el(page, 'processWiresButton').click();
      await page.waitForFunction(
        () => document.querySelector('[data-el="millberryCopperText"]').textContent === '8',
      );
      assert.equal(await textOf(page, 'processWiresText'), `${wires - 3} / 1`);
      await waitForFloat(page, 'float-gain');
      await shot(page, 'phone-processing.png');

      const toggle = 'autoProcessWiresButton';
      const white = /^(|rgb\(255 255 255 \/ 1\))$/;
      assert.match(await styleVar(page, toggle, '--tint'), white);
      await el(page, toggle).click();
      // The toggle shows the active colour (129, 255, 135) while production runs.
      await waitForStyleVar(page, toggle, '--tint', (tint) => tint.startsWith('rgb(129 255 135'));
      assert.equal(await textOf(page, 'millberryCopperText'), '16');

      // The bar fills over the 3.5 s interval.
      const bar = 'millberryProgressBarInsideImage';
      const half = Number(
        await waitForStyleVar(page, bar, '--scale', (fill) => Number(fill) > 0.4),
      );
      assert.ok(half > 0.4 && half < 0.9, `fill ${half}`);
      assert.equal(await styleVar(page, 'millberryProgressBarOutsideOutlineImage', '--fill'), '1');
      const share = await paintedShare(page, bar);
      assert.ok(share > 0.3 && share < 1, `painted ${share}`);
      await shot(page, 'phone-processing-auto.png');

      // Off: the bar empties at once and the toggle turns white again.
      await el(page, toggle).click();
      await waitForStyleVar(page, bar, '--scale', (fill) => fill === '0');
      assert.equal(await paintedShare(page, bar), 0);
      await waitForStyleVar(page, toggle, '--tint', (tint) => tint.startsWith('rgb(255 255 255'));
    });
  });

  test('the tabs lead to the smelting panels, and a sell panel opened there takes their place', async () => {
    await web.withGame({ query: '?seed=7', scale: 2 }, async (page) => {
      await el(page, 'processingButton').click();
      await el(page, 'processingCanvasCoinsTab').click();
      await el(page, 'smeltingCoinsCanvas').waitFor({ state: 'visible' });
      assert.equal(await el(page, 'processingCanvas').isVisible(), false);
      await el(page, 'smeltPowderCoinText').waitFor({ state: 'visible' });
      assert.equal(await textOf(page, 'smeltPowderCoinText'), '0 / 350');
      await el(page, 'smeltingCoinsCanvasBarsTab').click();
      await el(page, 'smeltingBarsCanvas').waitFor({ state: 'visible' });
      await shot(page, 'phone-smelting-bars.png');

      await el(page, 'sellGoldBarsPanelButton').click();
      await el(page, 'sellGoldBarsCanvas').waitFor({ state: 'visible' });
      // One panel at a time: the sell panel replaced the smelting panel.
      await el(page, 'smeltingBarsCanvas').waitFor({ state: 'hidden' });
      await el(page, 'goldBarsAutoButton').click();
      await el(page, 'sellGoldBarsCanvasCloseButton').click();
      await el(page, 'sellGoldBarsCanvas').waitFor({ state: 'hidden' });
      assert.equal(await el(page, 'smeltingBarsCanvas').isVisible(), false);
    });
  });

  // Labels inside a closed panel are not patched while it is closed; opening it brings them in.
  test('a closed panel opens on current figures', async () => {
    await web.withGame(async (page) => {
      const wires = await finishScrapRun(page);
      await el(page, 'processingButton').click();
      await page.waitForFunction(
        (n) => document.querySelector('[data-el="processWiresText"]').textContent === `${n} / 1`,
        wires,
      );
    });
  });
});
