// The browser's store failing under a running game: the profile's disk filling up, the site's data
// cleared, another page deleting the database or opening it at a newer version. Whatever happens,
// the game played is not lost, and the player is told the truth. Also the copies kept aside, which
// are pruned and never loaded. Game time runs on Playwright's fake clock.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, openSync, closeSync, rmSync, writeSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  chromiumPath,
  PHONE,
  storedWires,
  storeSaveFile,
  tapScrapRun,
  textOf,
  TUTORIAL_DONE_SAVE,
  useSite,
} from './harness.mjs';
import { surplusCopies } from '../../hosts/web/js/storage.js';

const web = useSite();

const wires = async (page) => Number(await textOf(page, 'electricalWiresText'));
const message = (page) =>
  page.evaluate(() => {
    const panel = document.querySelector('[data-el="saveMessagePanel"]');
    return panel && panel.getClientRects().length > 0
      ? document.querySelector('[data-el="saveMessageText"]').textContent
      : '';
  });

// Runs the game's clock on, a little at a time, until check() holds; the store answers in real
// time.
async function until(page, check, what) {
  for (let i = 0; i < 100; i++) {
    if (await check()) return;
    await page.clock.runFor(100);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`${what} did not happen`);
}

// A Scrap Run ended by taps; returns the wires then.
async function playARun(page) {
  await page.clock.runFor(1000);
  await tapScrapRun(page, 60);
  await page.clock.runFor(1000);
  return wires(page);
}

// The game on the fake clock, on a page that has the finished tutorial stored.
async function startGame(page) {
  await page.clock.install();
  await storeSaveFile(page, web.site.url, '/scrapSave.dat', await readFile(TUTORIAL_DONE_SAVE));
  await page.goto(web.site.url);
  await page.waitForSelector('body[data-state="playing"]');
  await page.clock.runFor(1000);
}

function collectErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  return errors;
}

// The names of the files in the store.
const storedNames = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('scrapsmith');
        open.onsuccess = () => {
          const keys = open.result.transaction('files').objectStore('files').getAllKeys();
          keys.onsuccess = () => {
            open.result.close();
            resolve(keys.result.map(String).sort());
          };
        };
        open.onerror = () => reject(open.error);
      }),
  );

describe('the store failing under a running game', () => {
  // A profile of its own on a small disk, filled up while the game plays, then freed.
  let disk;
  before(() => {
    if (process.getuid?.() !== 0) return;
    disk = mkdtempSync(path.join(os.tmpdir(), 'scrapsmith-small-disk-'));
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=96m', 'tmpfs', disk]);
  });
  after(() => {
    if (!disk) return;
    execFileSync('umount', ['-l', disk]);
    rmSync(disk, { recursive: true, force: true });
  });

  test('a full disk: nothing played after the first failure is lost', async (t) => {
    if (!disk) {
      t.skip('mounting a small disk for the profile needs root');
      return;
    }
    const profile = path.join(disk, 'profile');
    mkdirSync(profile);
    const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath(),
      headless: true,
      args,
      viewport: PHONE,
      serviceWorkers: 'block',
    });
    const filler = path.join(disk, 'filler');
    try {
      const page = context.pages()[0] ?? (await context.newPage());
      const errors = collectErrors(page);
      await startGame(page);
      const before = await playARun(page);
      await page.clock.runFor(61_000);
      assert.equal(await storedWires(page), before, 'stored before the disk fills');

      // The disk fills up: every save fails and the player is told so, and that it is retried.
      const fd = openSync(filler, 'w');
      const chunk = Buffer.alloc(1 << 20, 1);
      try {
        for (;;) writeSync(fd, chunk);
      } catch (error) {
        if (error.code !== 'ENOSPC') throw error;
      } finally {
        closeSync(fd);
      }
      let played = before;
      for (let minute = 0; minute < 2; minute++) {
        played = await playARun(page);
        await page.clock.runFor(61_000);
        assert.match(await message(page), /could not be saved.*tries again every minute/);
      }
      assert.ok(played > before);

      // Space again: the next minute's save gets through, the message goes, and the game as
      // played is in the store before anything else writes it.
      rmSync(filler);
      played = await playARun(page);
      await page.clock.runFor(61_000);
      await until(page, async () => (await message(page)) === '', 'the message going');
      const stored = await storedWires(page);
      assert.ok(stored >= played, `the store holds ${stored} wires of ${played}`);
      await page.reload();
      await page.waitForSelector('body[data-state="playing"]');
      assert.ok((await wires(page)) >= stored);
      assert.deepEqual(errors, []);
    } finally {
      rmSync(filler, { force: true });
      await context.close();
    }
  });

  // Each way the store goes away under the game: the game goes back in (as played up to then),
  // the player is told once, and a reload finds it.
  const emptyings = [
    {
      name: 'the site data cleared',
      empty: async (page) => {
        const session = await page.context().newCDPSession(page);
        await session.send('Storage.clearDataForOrigin', {
          origin: new URL(web.site.url).origin,
          storageTypes: 'indexeddb',
        });
        await session.detach();
      },
    },
    {
      name: 'the database deleted by another page',
      empty: async (page) => {
        const other = await page.context().newPage();
        await other.goto(`${web.site.url}manifest.webmanifest`);
        const outcome = await other.evaluate(
          () =>
            new Promise((resolve) => {
              const req = indexedDB.deleteDatabase('scrapsmith');
              let blocked = false;
              req.onblocked = () => {
                blocked = true;
                setTimeout(() => resolve('still blocked after 5 s'), 5000);
              };
              req.onsuccess = () => resolve(blocked ? 'deleted after being blocked' : 'deleted');
              req.onerror = () => resolve(String(req.error));
            }),
        );
        assert.match(outcome, /^deleted/);
        await other.close();
      },
    },
  ];
  for (const { name, empty } of emptyings) {
    test(`${name}: the game goes back in and is kept`, async () => {
      const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        const errors = collectErrors(page);
        if (process.env.SCRAPSMITH_E2E_LOG) page.on('console', (m) => console.log(m.text()));
        await startGame(page);
        await playARun(page);
        await page.clock.runFor(61_000);
        const saved = await storedWires(page);
        const played = await playARun(page);
        assert.ok(played > saved);
        await empty(page);
        await until(
          page,
          async () => /cleared while you played/.test(await message(page)),
          'the message',
        );
        // Back in the store at once: the last save's files, before the next save.
        assert.equal(await storedWires(page), saved);
        await page.clock.runFor(61_000);
        const stored = await storedWires(page);
        assert.ok(stored >= played, `the store holds ${stored} wires of ${played}`);
        await page.reload();
        await page.waitForSelector('body[data-state="playing"]');
        assert.ok((await wires(page)) >= stored);
        assert.equal(await textOf(page, 'debugText'), 'Normal Save');
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test('a newer build opening the saves gets them as played, and this tab says so', async () => {
    const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      const errors = collectErrors(page);
      await startGame(page);
      const played = await playARun(page);
      const newer = await context.newPage();
      await newer.goto(`${web.site.url}manifest.webmanifest`);
      // What a newer build does: open the database at the next version, then read the main file.
      const seen = newer.evaluate(
        () =>
          new Promise((resolve, reject) => {
            const req = indexedDB.open('scrapsmith', 2);
            req.onblocked = () =>
              setTimeout(() => reject(new Error('still blocked after 5 s')), 5000);
            req.onsuccess = () => {
              const db = req.result;
              const get = db.transaction('files').objectStore('files').getAll();
              get.onsuccess = () => {
                const keys = db.transaction('files').objectStore('files').getAllKeys();
                keys.onsuccess = () => {
                  const files = Object.fromEntries(
                    keys.result.map((key, i) => [key, [...new Uint8Array(get.result[i])]]),
                  );
                  db.close();
                  resolve(files);
                };
              };
            };
            req.onerror = () => reject(req.error);
          }),
      );
      await page.clock.runFor(500);
      const files = await seen;
      await page.waitForSelector('body[data-state="updated"]');
      // The newer build found the game as played: a copy of its files in a database of this
      // build's version plays on from there.
      await newer.evaluate(
        (copied) =>
          new Promise((resolve, reject) => {
            const del = indexedDB.deleteDatabase('scrapsmith');
            del.onsuccess = () => {
              const open = indexedDB.open('scrapsmith', 1);
              open.onupgradeneeded = () => open.result.createObjectStore('files');
              open.onsuccess = () => {
                const tx = open.result.transaction('files', 'readwrite');
                for (const [key, bytes] of Object.entries(copied)) {
                  tx.objectStore('files').put(new Uint8Array(bytes).buffer, key);
                }
                tx.oncomplete = () => {
                  open.result.close();
                  resolve();
                };
              };
              open.onerror = () => reject(open.error);
            };
            del.onerror = () => reject(del.error);
          }),
        files,
      );
      await newer.close();
      await page.getByRole('button', { name: 'Play the new version' }).click();
      await page.waitForSelector('body[data-state="playing"]');
      assert.equal(await wires(page), played);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a start after a newer build took the saves over says so instead of a new game', async () => {
    const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      await page.goto(`${web.site.url}manifest.webmanifest`);
      await page.evaluate(
        () =>
          new Promise((resolve) => {
            const open = indexedDB.open('scrapsmith', 2);
            open.onupgradeneeded = () => open.result.createObjectStore('files');
            open.onsuccess = () => {
              open.result.close();
              resolve();
            };
          }),
      );
      await page.goto(web.site.url);
      await page.waitForSelector('body[data-state="updated"]');
    } finally {
      await context.close();
    }
  });
});

describe('copies kept aside', () => {
  test('the surplus of each kind is the oldest; a copy just made counts as the newest', () => {
    const damaged = (stamp) => `/scrapSave.dat.damaged-${stamp}`;
    const cases = [
      [
        'three or fewer of a kind',
        [damaged('20260101-000000'), damaged('20260102-000000')],
        null,
        [],
      ],
      [
        'the oldest go, by date then time',
        ['20260102-000000', '20251231-235959', '20260101-120000', '20260101-115959'].map(damaged),
        null,
        [damaged('20251231-235959')],
      ],
      [
        'within one second the numbered ones are later',
        ['20260101-000000-2', '20260101-000000', '20260101-000000-3', '20260101-000000-10'].map(
          damaged,
        ),
        null,
        [damaged('20260101-000000')],
      ],
      [
        'kinds are counted apart, other files never',
        [
          ...['01', '02', '03'].map((d) => damaged(`202601${d}-000000`)),
          '/scrapSave.dat.before-import-20200101-000000',
          '/scrapStats.dat.damaged-20200101-000000',
          '/scrapSave.dat',
          '/scrapSave.seal',
          '/scrapSnapshot1.dat',
        ],
        null,
        [],
      ],
      [
        'a copy made with the clock set back stays',
        ['20260101-000000', '20260102-000000', '20260103-000000', '20200101-000000'].map(damaged),
        damaged('20200101-000000'),
        [damaged('20260101-000000')],
      ],
    ];
    for (const [name, names, made, surplus] of cases) {
      assert.deepEqual(surplusCopies(names, made).sort(), surplus.sort(), name);
    }
  });

  test('only the newest three of each kind are kept, and none is loaded at start-up', async () => {
    const context = await web.browser.newContext({ viewport: PHONE, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      const copies = [];
      for (const [kind, count] of [
        ['/scrapSave.dat.damaged', 5],
        ['/scrapSave.dat.before-import', 2],
        ['/scrapStats.dat.damaged', 4],
      ]) {
        for (let i = 1; i <= count; i++) copies.push(`${kind}-2026010${i}-120000`);
      }
      // Two copies of one second: the later one carries "-2".
      copies.push('/scrapSave.dat.damaged-20260105-120000-2');
      for (const name of copies) {
        await storeSaveFile(page, web.site.url, name, await readFile(TUTORIAL_DONE_SAVE));
      }
      await storeSaveFile(page, web.site.url, '/scrapSave.dat', await readFile(TUTORIAL_DONE_SAVE));
      // Every value read at start-up is counted.
      await page.addInitScript(() => {
        window.readAtStart = [];
        const get = IDBObjectStore.prototype.get;
        IDBObjectStore.prototype.get = function (key) {
          window.readAtStart.push(String(key));
          return get.call(this, key);
        };
        const getAll = IDBObjectStore.prototype.getAll;
        IDBObjectStore.prototype.getAll = function (...rest) {
          window.readAtStart.push('*');
          return getAll.apply(this, rest);
        };
      });
      await page.goto(web.site.url);
      await page.waitForSelector('body[data-state="playing"]');
      const read = await page.evaluate(() => window.readAtStart);
      assert.ok(!read.includes('*'), 'no file is read by reading them all');
      assert.deepEqual(
        read.filter((name) => name.includes('.dat.')),
        [],
        'no copy kept aside is read',
      );
      const names = await storedNames(page);
      assert.deepEqual(
        names.filter((name) => name.includes('.dat.')),
        [
          '/scrapSave.dat.before-import-20260101-120000',
          '/scrapSave.dat.before-import-20260102-120000',
          '/scrapSave.dat.damaged-20260104-120000',
          '/scrapSave.dat.damaged-20260105-120000',
          '/scrapSave.dat.damaged-20260105-120000-2',
          '/scrapStats.dat.damaged-20260102-120000',
          '/scrapStats.dat.damaged-20260103-120000',
          '/scrapStats.dat.damaged-20260104-120000',
        ],
      );
    } finally {
      await context.close();
    }
  });
});
