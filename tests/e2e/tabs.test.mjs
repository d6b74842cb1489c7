// One game per browser profile: a second tab shows that the game is open elsewhere and can take
// it over, and no tab ever saves over another's progress; tabs racing for the game always settle
// on one, and a waiting tab has a way out. Over plain http from a LAN address (no Web Locks there)
// the game is held by a lease, and two tabs still never both play.
import assert from 'node:assert/strict';
import os from 'node:os';
import { describe, test } from 'node:test';
import { startServer } from '../../hosts/web/serve.mjs';
import { el, finishScrapRun, PHONE, textOf, useSite, WASM_DIR } from './harness.mjs';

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
// The state, or 'loading' while the page is between documents.
const stateNow = (page) => state(page).catch(() => 'loading');
const playHere = (page) =>
  Promise.all([
    page.waitForEvent('load'),
    page.locator('[data-screen="elsewhere"] [data-action="play-here"]').click(),
  ]);

// An address of this machine that is not a loopback one, where a page is not a secure context.
function lanAddress() {
  for (const list of Object.values(os.networkInterfaces())) {
    for (const entry of list ?? []) {
      if (entry.family === 'IPv4' && !entry.internal) return entry.address;
    }
  }
  return null;
}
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

describe('tabs racing for the game', () => {
  // Three tabs: one plays, the two others press Play here at the same moment. Within a few seconds
  // one tab plays and the others say the game is elsewhere, race after race.
  test('two idle tabs pressing Play here together always settle on one', async (t) => {
    const SETTLE_MS = 5000;
    const RACES = 100;
    const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
    try {
      const tabs = [];
      for (let i = 0; i < 3; i++) {
        tabs.push(await newTab(context, web.site.url));
        await waitForState(tabs[i].page, i === 0 ? 'playing' : 'elsewhere');
      }
      const slowest = [];
      for (let race = 0; race < RACES; race++) {
        const states = await Promise.all(tabs.map(({ page }) => state(page)));
        const idle = tabs.filter((_, i) => states[i] === 'elsewhere');
        assert.equal(idle.length, 2, `race ${race}: ${states}`);
        const started = Date.now();
        // Pressed in both at once: the click itself, without the checks a pointer click waits
        // for (a tab that handed the game over draws its frames slowly under the test driver).
        await Promise.all(
          idle.map(({ page }) =>
            Promise.all([
              page.waitForEvent('load'),
              page
                .locator('[data-screen="elsewhere"] [data-action="play-here"]')
                .dispatchEvent('click'),
            ]),
          ),
        );
        let settled = null;
        while (Date.now() - started < SETTLE_MS) {
          const now = await Promise.all(tabs.map(({ page }) => stateNow(page)));
          const playing = now.filter((s) => s === 'playing').length;
          if (playing === 1 && now.every((s) => s === 'playing' || s === 'elsewhere')) {
            settled = Date.now() - started;
            break;
          }
          assert.ok(playing <= 1, `race ${race}: two tabs play (${now})`);
          await new Promise((resolve) => setTimeout(resolve, 25));
        }
        assert.ok(settled !== null, `race ${race} settled within ${SETTLE_MS} ms`);
        slowest.push(settled);
      }
      slowest.sort((a, b) => a - b);
      t.diagnostic(`settled: median ${slowest[RACES >> 1]} ms, slowest ${slowest.at(-1)} ms`);
      assert.deepEqual(
        tabs.flatMap(({ errors }) => errors),
        [],
      );
    } finally {
      await context.close();
    }
  });

  // A tab that holds the game and never answers: the waiting tab gets out by itself, or when its
  // player says so.
  for (const { name, leave } of [
    {
      name: 'Stop waiting',
      leave: (page) => page.getByRole('button', { name: 'Stop waiting' }).click(),
    },
    { name: 'no answer for ten seconds', leave: (page) => page.clock.runFor(10_000) },
  ]) {
    test(`a tab waiting on a silent holder gets out: ${name}`, async () => {
      const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
      try {
        const holder = await context.newPage();
        await holder.goto(`${web.site.url}manifest.webmanifest`);
        await holder.evaluate(
          () =>
            new Promise((resolve) => {
              navigator.locks.request('scrapsmith-game', () => {
                resolve();
                return new Promise(() => {});
              });
            }),
        );
        const page = await context.newPage();
        await page.clock.install();
        await page.goto(web.site.url);
        await page.clock.runFor(2000);
        await waitForState(page, 'elsewhere');
        await playHere(page);
        await waitForState(page, 'waiting');
        await page.clock.runFor(1000);
        assert.equal(await state(page), 'waiting');
        await leave(page);
        await waitForState(page, 'elsewhere');
      } finally {
        await context.close();
      }
    });
  }
});

// Runs `play` with a phone context on the page served from this machine's LAN address (plain
// http: no secure context, no Web Locks), and closes both; skips where there is no such address.
async function onLanAddress(t, play) {
  const address = lanAddress();
  if (!address) {
    t.skip('this machine has no address but loopback ones');
    return;
  }
  const server = await startServer({ roots: [WASM_DIR], host: address, port: 0 });
  const url = `http://${address}:${server.address().port}/`;
  const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
  try {
    await play(context, url);
  } finally {
    await context.close();
    await new Promise((resolve) => server.close(resolve));
  }
}

describe('two tabs without Web Locks (plain http from a LAN address)', () => {
  test('never both play, hand the game over, and keep it across a reload', (t) =>
    onLanAddress(t, async (context, url) => {
      // Both tabs' states, sampled all along: never two playing.
      let sampling = true;
      const samples = [];
      try {
        const first = await newTab(context, url);
        await waitForState(first.page, 'playing');
        assert.deepEqual(await first.page.evaluate(() => [isSecureContext, 'locks' in navigator]), [
          false,
          false,
        ]);
        const played = await finishScrapRun(first.page);
        const second = await newTab(context, url);
        const sampler = (async () => {
          while (sampling) {
            const now = await Promise.all([first.page, second.page].map(stateNow));
            samples.push(now);
            assert.ok(!now.every((s) => s === 'playing'), `both tabs play: ${samples.length}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
          }
        })();
        await waitForState(second.page, 'elsewhere');
        // It stays so while the first one plays on (its lease is renewed every second).
        await new Promise((resolve) => setTimeout(resolve, 6000));
        assert.equal(await state(second.page), 'elsewhere');
        assert.equal(await state(first.page), 'playing');

        await playHere(second.page);
        await waitForState(second.page, 'playing');
        await waitForState(first.page, 'elsewhere');
        assert.ok((await wires(second.page)) >= played);
        const more = await finishScrapRun(second.page);
        // A reload of the tab that plays finds its own lease and plays on at once.
        await second.page.reload();
        await waitForState(second.page, 'playing');
        assert.ok((await wires(second.page)) >= more);
        assert.equal(await state(first.page), 'elsewhere');
        sampling = false;
        await sampler;
        assert.deepEqual([...first.errors, ...second.errors], []);
      } finally {
        sampling = false;
      }
    }));
  // A holder the browser froze (a tab in the background on a phone) cannot renew its lease: once
  // it has run out another tab takes the game, and the frozen one, woken, stops without writing.
  test('a frozen holder loses the game to a new tab and writes nothing when it wakes', (t) =>
    onLanAddress(t, async (context, url) => {
      const first = await newTab(context, url);
      await waitForState(first.page, 'playing');
      await finishScrapRun(first.page);
      // The save a phone makes as the tab goes to the background.
      await first.page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.visibilityState;
      });
      const hidden = await wires(first.page);
      const session = await context.newCDPSession(first.page);
      await session.send('Page.setWebLifecycleState', { state: 'frozen' });

      const second = await newTab(context, url);
      await waitForState(second.page, 'elsewhere');
      await playHere(second.page);
      await waitForState(second.page, 'playing');
      assert.equal(await wires(second.page), hidden);
      const more = await finishScrapRun(second.page);

      await session.send('Page.setWebLifecycleState', { state: 'active' });
      await waitForState(first.page, 'elsewhere');
      await first.page.close({ runBeforeUnload: true });
      await second.page.reload();
      await waitForState(second.page, 'playing');
      assert.ok((await wires(second.page)) >= more);
      assert.deepEqual([...first.errors, ...second.errors], []);
    }));
});
