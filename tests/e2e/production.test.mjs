// Production in Chromium: a wire processed by hand, then automatic processing switched on, its bar
// filling and its toggle tinted green while it runs. With SCRAPSMITH_SCREENSHOT_DIR set (for
// example to docs/screenshots) the test also saves pictures of the processing panel there.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openGame, startSite, textOf } from './harness.mjs';

let site;
let browser;

before(async () => {
  site = await startSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

const el = (page, name) => page.locator(`[data-el="${name}"]`);
const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;

async function shot(page, file) {
  if (shotDir) await page.screenshot({ path: path.join(shotDir, file) });
}

// A custom property of the element's node, as the renderer set it.
const styleVar = (page, name, variable) =>
  el(page, name).evaluate((node, v) => node.style.getPropertyValue(v).trim(), variable);

// Ends the first Scrap Run with sixty taps and waits for the wires it brings.
async function collectScrap(page) {
  await page.waitForFunction(() =>
    /^\d+$/.test(document.querySelector('[data-el="cooldownText"]')?.textContent ?? ''),
  );
  const box = await el(page, 'scrapRunButton').boundingBox();
  for (let i = 0; i < 60; i++) {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
  await page.waitForFunction(
    () => Number(document.querySelector('[data-el="electricalWiresText"]').textContent) > 2,
  );
  return Number(await textOf(page, 'electricalWiresText'));
}

describe('production', () => {
  test('process a wire, then switch automatic processing on and watch its bar', async () => {
    const { page, context, errors } = await openGame(browser, site.url, {
      query: '?seed=7',
      scale: 2,
    });
    try {
      const wires = await collectScrap(page);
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
      await page.waitForSelector('.floating.float-gain');
      await shot(page, 'phone-processing.png');

      const toggle = 'autoProcessWiresButton';
      const white = /^(|rgb\(255 255 255 \/ 1\))$/;
      assert.match(await styleVar(page, toggle, '--tint'), white);
      await el(page, toggle).click();
      // The toggle shows the active colour (129, 255, 135) while production runs.
      await page.waitForFunction(
        (name) =>
          document
            .querySelector(`[data-el="${name}"]`)
            .style.getPropertyValue('--tint')
            .startsWith('rgb(129 255 135'),
        toggle,
      );
      assert.equal(await textOf(page, 'millberryCopperText'), '16');

      // The bar fills over the 3.5 s interval.
      const fill = async () => Number(await styleVar(page, 'millberryProgressBarInsideImage', '--fill'));
      await page.waitForFunction(
        () =>
          Number(
            document
              .querySelector('[data-el="millberryProgressBarInsideImage"]')
              .style.getPropertyValue('--fill'),
          ) > 0.4,
      );
      const half = await fill();
      assert.ok(half > 0.4 && half < 0.9, `fill ${half}`);
      assert.equal(await styleVar(page, 'millberryProgressBarOutsideOutlineImage', '--fill'), '1');
      const barBox = await el(page, 'millberryProgressBarInsideImage').boundingBox();
      const trackBox = await el(page, 'millberryProgressBar').boundingBox();
      assert.ok(barBox.width > trackBox.width * 0.3 && barBox.width < trackBox.width, 'drawn fill');
      await shot(page, 'phone-processing-auto.png');

      // Off: the bar empties at once and the toggle turns white again.
      await el(page, toggle).click();
      await page.waitForFunction(
        () =>
          document
            .querySelector('[data-el="millberryProgressBarInsideImage"]')
            .style.getPropertyValue('--fill') === '0',
      );
      await page.waitForFunction(
        (name) =>
          document
            .querySelector(`[data-el="${name}"]`)
            .style.getPropertyValue('--tint')
            .startsWith('rgb(255 255 255'),
        toggle,
      );
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('the tabs lead to the smelting panels and a sell panel opens above them', async () => {
    const { page, context, errors } = await openGame(browser, site.url, {
      query: '?seed=7',
      scale: 2,
    });
    try {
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
      // The sell panel is on top: its toggle takes the click.
      await el(page, 'goldBarsAutoButton').click();
      await el(page, 'sellGoldBarsCanvasCloseButton').click();
      await el(page, 'sellGoldBarsCanvas').waitFor({ state: 'hidden' });
      assert.equal(await el(page, 'smeltingBarsCanvas').isVisible(), true);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
