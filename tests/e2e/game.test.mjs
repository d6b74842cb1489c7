// The real game module in Chromium: loading, the Scrap Run control, stocks and floating texts.
import assert from 'node:assert/strict';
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

// The countdown once it shows a whole number of seconds (it is empty for the first frame).
async function countdown(page) {
  const handle = await page.waitForFunction(() => {
    const text = document.querySelector('[data-el="cooldownText"]')?.textContent ?? '';
    return /^\d+$/.test(text) ? Number(text) : null;
  });
  return handle.jsonValue();
}

// Real pointer input at the middle of the control, without waiting for it to settle between taps.
async function tapScrapRun(page, times) {
  const box = await page.locator('[data-el="scrapRunButton"]').boundingBox();
  for (let i = 0; i < times; i++) {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
}

describe('the game page', () => {
  test('loads the module, draws the tree and logs no errors', async () => {
    const { page, context, errors } = await openGame(browser, site.url);
    try {
      assert.ok(await countdown(page) >= 55, 'a fresh countdown starts near its full length');
      for (const name of ['scrapRunButton', 'cooldownText', 'electricalWiresText']) {
        assert.equal(await page.locator(`[data-el="${name}"]`).count(), 1, name);
      }
      assert.equal(await textOf(page, 'electricalWiresText'), '0');
      // Templates are in the page for copying, never drawn.
      assert.equal(await page.locator('[data-el="valueText"]').isVisible(), false);
      await page.waitForTimeout(500);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('each tap on Scrap Run takes a second off the countdown', async () => {
    const { page, context, errors } = await openGame(browser, site.url);
    try {
      const before = await countdown(page);
      await tapScrapRun(page, 5);
      // Time only makes the countdown smaller still, so five taps leave at most five less.
      await page.waitForFunction(
        (limit) => Number(document.querySelector('[data-el="cooldownText"]').textContent) <= limit,
        before - 5,
      );
      assert.ok((await countdown(page)) >= before - 8, 'taps do not take more than they should');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a finished run adds scrap to the stock and floats the gains', async () => {
    const { page, context, errors } = await openGame(browser, site.url);
    try {
      await countdown(page);
      await tapScrapRun(page, 60);
      await page.waitForFunction(
        () => Number(document.querySelector('[data-el="electricalWiresText"]').textContent) > 0,
      );
      const wires = Number(await textOf(page, 'electricalWiresText'));
      assert.ok(wires >= 5 && wires <= 8, `a first run yields 5 to 8 wires, got ${wires}`);
      // The gain beside the wires stock names the same amount; the next countdown has begun.
      const gain = page.locator('[data-el="wiresRow"] > .floating.float-gain');
      assert.equal(await gain.first().innerText(), `+${wires}`);
      assert.ok((await countdown(page)) > 40, 'the next countdown started');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a tap floats "-1" from the control, and the text goes away after its life', async () => {
    const { page, context, errors } = await openGame(browser, site.url);
    try {
      await countdown(page);
      await tapScrapRun(page, 1);
      const copy = page.locator('.floating.float-tap').first();
      await copy.waitFor({ state: 'visible' });
      assert.equal(await copy.innerText(), '-1');
      const name = await copy.getAttribute('data-el');
      assert.match(name, /^tapText#\d+$/);
      await page.locator(`[data-el="${name}"]`).waitFor({ state: 'detached', timeout: 5000 });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('the back key toggles the exit prompt, and Quit ends the game', async () => {
    const { page, context, errors } = await openGame(browser, site.url);
    try {
      await countdown(page);
      const prompt = page.locator('[data-el="exitCanvas"]');
      assert.equal(await prompt.isVisible(), false);
      await page.keyboard.press('Escape');
      await prompt.waitFor({ state: 'visible' });
      await page.keyboard.press('Escape');
      await prompt.waitFor({ state: 'hidden' });
      // The phone's back button arrives as a history step back.
      await page.goBack();
      await prompt.waitFor({ state: 'visible' });
      await page.locator('[data-el="exitQuitButton"]').click();
      await page.waitForSelector('body[data-state="closed"]');
      assert.equal(
        await page.locator('[data-screen="closed"] .host-title').innerText(),
        'Thanks for playing',
      );
      // No more frames run: the countdown stands still.
      const stopped = await page.locator('[data-el="cooldownText"]').textContent();
      await page.waitForTimeout(1200);
      assert.equal(await page.locator('[data-el="cooldownText"]').textContent(), stopped);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('keeps working offline once the service worker has the page', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    try {
      const page = await context.newPage();
      await page.goto(site.url);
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
