// The settings panel in Chromium, on Playwright's fake clock: the colour-blind palette recolours an
// automatic toggle and writes its on/off state out, the motion setting reaches the page, and the
// settings outlast a reload. With SCRAPSMITH_SCREENSHOT_DIR set (for example to docs/screenshots)
// the test also saves pictures of the panel on both viewports.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { assertTouchTargets, DESKTOP, el, PHONE, textOf, useSite } from './harness.mjs';

const web = useSite();
const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;

async function tap(page, name) {
  await el(page, name).click();
  await page.clock.runFor(100);
}

const tint = (page, name) =>
  el(page, name).evaluate((node) => node.style.getPropertyValue('--tint').trim());
const stateWord = (page, name) =>
  el(page, name).evaluate((node) => getComputedStyle(node, '::after').content);

describe('settings panel', () => {
  test('the colour-blind palette changes the toggle colours and writes on and off out', async () => {
    await web.withGame({ query: '?seed=7', clock: true, viewport: PHONE }, async (page) => {
      await page.clock.runFor(500);
      // A Scrap Run for wires, and two of them sold for the processing fees.
      await tap(page, 'scrapRunButton');
      await page.clock.runFor(61_000);
      await tap(page, 'electricalWiresIconButton');
      await tap(page, 'sellWiresButton');
      await tap(page, 'sellWiresButton');
      await tap(page, 'sellWiresCanvasCloseButton');
      const toggle = 'autoProcessWiresButton';
      await tap(page, 'processingButton');
      await tap(page, toggle);
      assert.match(await tint(page, toggle), /^rgb\(129 255 135/, 'standard: the green tint');
      assert.equal(await stateWord(page, toggle), 'none', 'standard: no words');
      await tap(page, 'processingCanvasCloseButton');

      await tap(page, 'settingsButton');
      assert.equal(await textOf(page, 'paletteButton'), 'Colours: Standard');
      await tap(page, 'paletteButton');
      assert.equal(await textOf(page, 'paletteButton'), 'Colours: Colour-blind');
      await tap(page, 'settingsCanvasCloseButton');

      await tap(page, 'processingButton');
      assert.match(await tint(page, toggle), /^rgb\(102 179 255/, 'colour-blind: blue');
      assert.equal(await stateWord(page, toggle), '" ON"');
      await tap(page, toggle);
      assert.equal(await stateWord(page, toggle), '" OFF"');
      await tap(page, toggle);
      assert.match(await tint(page, toggle), /^rgb\(102 179 255/, 'switched on again: blue');
    });
  });

  for (const [label, viewport] of [
    ['phone', PHONE],
    ['desktop', DESKTOP],
  ]) {
    test(`motion reaches the page and the settings outlast a reload (${label})`, async () => {
      await web.withGame({ query: '?seed=7', clock: true, viewport }, async (page) => {
        await page.clock.runFor(500);
        const opener = el(page, 'settingsButton');
        assert.equal(await opener.getAttribute('aria-label'), 'Settings');
        await tap(page, 'settingsButton');
        await el(page, 'settingsCanvas').waitFor({ state: 'visible' });
        await tap(page, 'motionButton');
        assert.equal(await textOf(page, 'motionButton'), 'Motion: Reduced');
        assert.equal(await el(page, 'mainScreen').getAttribute('data-motion'), 'reduced');
        await assertTouchTargets(page, 'settingsCanvas');
        if (shotDir) await page.screenshot({ path: path.join(shotDir, `${label}-settings.png`) });

        await Promise.all([page.waitForEvent('load'), page.reload()]);
        await page.waitForSelector('body[data-state="playing"]');
        await page.clock.runFor(500);
        assert.equal(await el(page, 'mainScreen').getAttribute('data-motion'), 'reduced');
      });
    });
  }
});
