// One game per browser profile: a second tab shows that the game is open elsewhere and can take
// it over, and no tab ever saves over another's progress.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { el, finishScrapRun, PHONE, textOf, useSite } from './harness.mjs';

const web = useSite();

async function newTab(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  return { page, errors };
}

const state = (page) => page.evaluate(() => document.body.dataset.state);
const waitForState = (page, name) => page.waitForSelector(`body[data-state="${name}"]`);
const wires = async (page) => Number(await textOf(page, 'electricalWiresText'));

describe('two tabs on one profile', () => {
  test('the second tab waits, takes the game over on request, and nothing is lost', async () => {
    const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
    try {
      const first = await newTab(context, web.site.url);
      await waitForState(first.page, 'playing');
      const played = await finishScrapRun(first.page);
      assert.ok(played > 0);

      // The second tab does not start a game of its own.
      const second = await newTab(context, web.site.url);
      await waitForState(second.page, 'elsewhere');
      assert.equal(await state(first.page), 'playing');

      // Play here: the first tab saves and stops, the second carries on from there.
      await Promise.all([
        second.page.waitForEvent('load'),
        second.page.locator('[data-screen="elsewhere"] [data-action="play-here"]').click(),
      ]);
      await waitForState(second.page, 'playing');
      await waitForState(first.page, 'elsewhere');
      assert.equal(await wires(second.page), played);

      // The second tab plays on; the first, stopped, writes nothing over it, even when it closes.
      const more = await finishScrapRun(second.page);
      assert.ok(more > played);
      await first.page.close({ runBeforeUnload: true });
      await second.page.reload();
      await waitForState(second.page, 'playing');
      assert.equal(await wires(second.page), more);
      assert.equal(await textOf(second.page, 'debugText'), 'Normal Save');

      // And the game can be taken back the other way.
      const third = await newTab(context, web.site.url);
      await waitForState(third.page, 'elsewhere');
      await Promise.all([
        third.page.waitForEvent('load'),
        third.page.locator('[data-screen="elsewhere"] [data-action="play-here"]').click(),
      ]);
      await waitForState(third.page, 'playing');
      await waitForState(second.page, 'elsewhere');
      assert.equal(await wires(third.page), more);
      assert.ok(await el(third.page, 'scrapRunButton').isVisible());
      assert.deepEqual([...first.errors, ...second.errors, ...third.errors], []);
    } finally {
      await context.close();
    }
  });
});
