// Hold-to-repeat in Chromium with a real touch: a Sell button held down sells again and again,
// faster and faster, and lifting the finger stops it. Time runs on Playwright's fake clock.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { el, useSite } from './harness.mjs';

const web = useSite();

const wiresLeft = async (page) =>
  Number((await el(page, 'wiresSellText').textContent()).replace(/\D/g, ''));

test('holding Sell with a finger repeats the sale, faster and faster, until it lifts', async () => {
  await web.withGame({ query: '?seed=7', clock: true }, async (page) => {
    // Four Scrap Runs bring a couple of dozen wires.
    await page.clock.runFor(4 * 61_000);
    await el(page, 'electricalWiresIconButton').tap();
    await page.clock.runFor(500);
    await el(page, 'sellWiresCanvas').waitFor({ state: 'visible' });
    const start = await wiresLeft(page);
    assert.ok(start >= 12, `${start} wires to sell`);

    const box = await el(page, 'sellWiresButton').boundingBox();
    const touch = await page.context().newCDPSession(page);
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    // Sales in each of three seconds of holding: 1 (at 0.7 s), then 2 (1.2, 1.65), then 4.
    const perSecond = [];
    let before = start;
    for (let second = 0; second < 3; second++) {
      await page.clock.runFor(1000);
      const now = await wiresLeft(page);
      perSecond.push(before - now);
      before = now;
    }
    assert.ok(
      perSecond[0] >= 1 && perSecond[0] < perSecond[1] && perSecond[1] < perSecond[2],
      `sales per second while held: ${perSecond}`,
    );

    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.clock.runFor(200);
    const lifted = await wiresLeft(page);
    await page.clock.runFor(5000);
    assert.equal(await wiresLeft(page), lifted, 'no sale after the finger lifted');
    assert.ok(lifted > 0, 'wires were left to sell');
  });
});
