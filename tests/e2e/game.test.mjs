// The real game module in Chromium: loading, the Scrap Run control, stocks and floating texts.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  countdown,
  el,
  finishScrapRun,
  floatingTexts,
  tapScrapRun,
  textOf,
  useSite,
  waitForFloat,
} from './harness.mjs';

const web = useSite();

describe('the game page', () => {
  test('loads the module, draws the tree and logs no errors', async () => {
    await web.withGame(async (page) => {
      assert.ok((await countdown(page)) >= 55, 'a fresh countdown starts near its full length');
      for (const name of ['scrapRunButton', 'cooldownText', 'electricalWiresText']) {
        assert.equal(await el(page, name).count(), 1, name);
      }
      assert.equal(await textOf(page, 'electricalWiresText'), '0');
      // Templates are in the page for copying, never drawn.
      assert.equal(await el(page, 'valueText').isVisible(), false);
      await page.waitForTimeout(500);
    });
  });

  test('each tap on Scrap Run takes a second off the countdown', async () => {
    await web.withGame(async (page) => {
      const before = await countdown(page);
      await tapScrapRun(page, 5);
      // Time only makes the countdown smaller still, so five taps leave at most five less.
      await page.waitForFunction(
        (limit) => Number(document.querySelector('[data-el="cooldownText"]').textContent) <= limit,
        before - 5,
      );
      assert.ok((await countdown(page)) >= before - 8, 'taps do not take more than they should');
    });
  });

  test('a finished run adds scrap to the stock and floats the gains', async () => {
    await web.withGame(async (page) => {
      const wires = await finishScrapRun(page);
      assert.ok(wires >= 5 && wires <= 8, `a first run yields 5 to 8 wires, got ${wires}`);
      // The gain beside the wires stock names the same amount; the next countdown has begun.
      const gain = (await floatingTexts(page)).find((f) => f.place === 'electricalWiresIconButton');
      assert.equal(gain?.text, `+${wires}`);
      assert.ok((await countdown(page)) > 40, 'the next countdown started');
    });
  });

  test('a tap floats "-1" from the control, and the text goes away after its life', async () => {
    await web.withGame(async (page) => {
      await countdown(page);
      await tapScrapRun(page, 1);
      await waitForFloat(page, 'float-tap');
      const [copy] = await floatingTexts(page);
      assert.equal(copy.text, '-1');
      assert.match(copy.name, /^tapText#\d+$/);
      await page.waitForFunction(
        (name) => !document.getElementById('game').floatingTexts.has(name),
        copy.name,
        { timeout: 5000 },
      );
    });
  });

  test('the back key toggles the exit prompt, and Quit ends the game', async () => {
    await web.withGame(async (page) => {
      await countdown(page);
      const prompt = el(page, 'exitCanvas');
      assert.equal(await prompt.isVisible(), false);
      await page.keyboard.press('Escape');
      await prompt.waitFor({ state: 'visible' });
      await page.keyboard.press('Escape');
      await prompt.waitFor({ state: 'hidden' });
      // The phone's back button arrives as a history step back.
      await page.goBack();
      await prompt.waitFor({ state: 'visible' });
      await el(page, 'exitQuitButton').click();
      await page.waitForSelector('body[data-state="closed"]');
      assert.equal(
        await page.locator('[data-screen="closed"] .host-title').innerText(),
        'Thanks for playing',
      );
      // No more frames run: the countdown stands still.
      const stopped = await el(page, 'cooldownText').textContent();
      await page.waitForTimeout(1200);
      assert.equal(await el(page, 'cooldownText').textContent(), stopped);
    });
  });

  test('keeps working offline once the service worker has the page', async () => {
    const context = await web.browser.newContext({ viewport: { width: 390, height: 844 } });
    try {
      const page = await context.newPage();
      await page.goto(web.site.url);
      await page.waitForSelector('body[data-state="playing"]');
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        // The cache is filled while the worker installs; wait until it holds the module.
        while (!(await caches.match('scrapsmith.wasm'))) {
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      });
      await context.setOffline(true);
      await page.reload();
      await page.waitForSelector('body[data-state="playing"]');
      assert.ok((await countdown(page)) >= 55);
    } finally {
      await context.close();
    }
  });
});
