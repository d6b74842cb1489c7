// Saves in the browser: the game survives a reload and a closed tab, and a save can be exported as
// a real file and imported back; a file that is not a save is refused and changes nothing.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { el, openGame, REPO, tapScrapRun, textOf, useSite } from './harness.mjs';

const STOCK = ['electricalWiresText', 'switchesText', 'computerChipsText', 'balanceText'];
// The record's class name, as the file carries it.
const CLASS_NAME = 'SaveLoad+PlayerData';

const web = useSite();
let tmp;

before(async () => {
  tmp = await mkdtemp(path.join(os.tmpdir(), 'scrapsmith-e2e-'));
});

after(async () => {
  if (tmp) await rm(tmp, { recursive: true, force: true });
});

// Ends a Scrap Run or two. A save counts the net worth itself, so there is nothing to wait for.
async function play(page) {
  await page.waitForSelector('[data-el="cooldownText"]:not(:empty)');
  await tapScrapRun(page, 70);
  await page.waitForFunction(
    () => Number(document.querySelector('[data-el="electricalWiresText"]').textContent) > 0,
  );
}

async function stock(page) {
  const out = {};
  for (const name of STOCK) out[name] = await textOf(page, name);
  return out;
}

async function press(page, name) {
  await el(page, name).click();
}

function saveTool() {
  const tool = path.join(REPO, 'build/dev/tools/scrapsmith-save');
  return existsSync(tool) ? tool : null;
}

describe('saves in the browser', () => {
  test('a reload and a closed tab find the game as it was', async () => {
    await web.withGame(async (page) => {
      await play(page);
      const played = await stock(page);
      assert.notEqual(played.electricalWiresText, '0');

      await page.reload();
      await page.waitForSelector('body[data-state="playing"]');
      assert.deepEqual(await stock(page), played);
      assert.equal(await textOf(page, 'debugText'), 'Normal Save');

      const context = page.context();
      await page.close();
      const again = await context.newPage();
      await again.goto(web.site.url);
      await again.waitForSelector('body[data-state="playing"]');
      assert.deepEqual(await stock(again), played);
    });
  });

  test('an exported save is a real save file and imports into another browser', async () => {
    const first = await openGame(web.browser, web.site.url);
    let exported;
    let played;
    try {
      await play(first.page);
      played = await stock(first.page);
      await press(first.page, 'saveFilesButton');
      const [download] = await Promise.all([
        first.page.waitForEvent('download'),
        press(first.page, 'saveFileButton'),
      ]);
      assert.equal(download.suggestedFilename(), 'scrapSave.dat');
      exported = path.join(tmp, 'scrapSave.dat');
      await download.saveAs(exported);
      assert.deepEqual(first.errors, []);
    } finally {
      await first.context.close();
    }

    const bytes = await readFile(exported);
    assert.deepEqual([...bytes.subarray(0, 5)], [0, 1, 0, 0, 0], 'the serialization header');
    assert.ok(bytes.includes(Buffer.from(CLASS_NAME)), 'the record class');
    assert.equal(bytes.at(-1), 11, 'MessageEnd');
    const tool = saveTool();
    if (tool) {
      const dump = JSON.parse(execFileSync(tool, ['dump', exported], { encoding: 'utf8' }));
      assert.ok(dump.electricalWires > 0, 'the save tool reads the exported game');
    }

    // A new browser profile starts a new game, then loads the file.
    const second = await openGame(web.browser, web.site.url);
    try {
      assert.equal(await textOf(second.page, 'electricalWiresText'), '0');
      await press(second.page, 'saveFilesButton');
      const [chooser] = await Promise.all([
        second.page.waitForEvent('filechooser'),
        press(second.page, 'loadFileButton'),
      ]);
      await Promise.all([second.page.waitForEvent('load'), chooser.setFiles(exported)]);
      await second.page.waitForSelector('body[data-state="playing"]');
      assert.deepEqual(await stock(second.page), played);
      assert.deepEqual(second.errors, []);
    } finally {
      await second.context.close();
    }
  });

  test('an imported save with impossible values is repaired and told', async () => {
    // A real save, with NaN cash, negative wires and a Scrap Run upgrade past its top level.
    const first = await openGame(web.browser, web.site.url);
    let bytes;
    try {
      await press(first.page, 'saveFilesButton');
      const [download] = await Promise.all([
        first.page.waitForEvent('download'),
        press(first.page, 'saveFileButton'),
      ]);
      bytes = await readFile(await download.path());
    } finally {
      await first.context.close();
    }
    // The values follow the last member name, the 99 type bytes, the 99 codes and the library id;
    // the 16 doubles (cash first, wires third) come before the cooldown level (the second int32).
    const lastName = Buffer.from('powderBarReductionPercent');
    const values = bytes.lastIndexOf(lastName) + lastName.length + 99 + 99 + 4;
    bytes.writeDoubleLE(NaN, values);
    bytes.writeDoubleLE(-5, values + 2 * 8);
    bytes.writeInt32LE(60, values + 16 * 8 + 4);
    const odd = path.join(tmp, 'odd.dat');
    await writeFile(odd, bytes);

    await web.withGame(async (page) => {
      await press(page, 'saveFilesButton');
      const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        press(page, 'loadFileButton'),
      ]);
      await Promise.all([page.waitForEvent('load'), chooser.setFiles(odd)]);
      await page.waitForSelector('body[data-state="playing"]');
      await page.waitForFunction(() =>
        document.querySelector('[data-el="saveMessageText"]')?.textContent.includes('repaired'),
      );
      const told = await textOf(page, 'saveMessageText');
      for (const part of [
        'balance: NaN becomes 0',
        'electricalWires: -5 becomes 0',
        'cooldownUpgradeLevel: 60 becomes 50',
        'kept as scrapSave.dat.damaged-',
      ]) {
        assert.ok(told.includes(part), `${part} in «${told}»`);
      }
      assert.doesNotMatch(await textOf(page, 'balanceText'), /NaN/);
      assert.equal(await textOf(page, 'electricalWiresText'), '0');
      // Told once: the repaired game is what the next start finds.
      await press(page, 'saveMessageOkButton');
      await page.reload();
      await page.waitForSelector('body[data-state="playing"]');
      assert.equal(await el(page, 'saveMessagePanel').isVisible(), false);
    });
  });

  test('a file that is not a save is refused and changes nothing', async () => {
    await web.withGame(async (page) => {
      await play(page);
      const played = await stock(page);
      const junk = path.join(tmp, 'notes.dat');
      await writeFile(junk, 'this is not a save');
      await press(page, 'saveFilesButton');
      const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        press(page, 'loadFileButton'),
      ]);
      await chooser.setFiles(junk);
      await page.waitForFunction(() =>
        document
          .querySelector('[data-el="saveMessageText"]')
          ?.textContent.includes('is not a Scrapsmith save'),
      );
      assert.ok(await el(page, 'saveMessagePanel').isVisible());
      assert.match(await textOf(page, 'saveMessageText'), /Nothing was changed\.$/);
      assert.deepEqual(await stock(page), played);
      await press(page, 'saveMessageOkButton');

      // The game on disk is still the one played.
      await page.reload();
      await page.waitForSelector('body[data-state="playing"]');
      assert.deepEqual(await stock(page), played);
    });
  });

  // Asking for persistent storage may prompt the player (some browsers do), so a launch never
  // asks: the first thing done with the saves does, once (here a save to a file).
  test('persistent storage is asked for on the first save to a file, not at launch', async () => {
    await web.withGame(async (page) => {
      await page.addInitScript(() => {
        window.persistAsked = 0;
        navigator.storage.persist = async () => {
          window.persistAsked++;
          return true;
        };
      });
      await page.reload();
      await page.waitForSelector('body[data-state="playing"]');
      await page.waitForSelector('[data-el="cooldownText"]:not(:empty)');
      assert.equal(await page.evaluate(() => window.persistAsked), 0, 'at launch');
      await press(page, 'saveFilesButton');
      for (const time of [1, 2]) {
        await Promise.all([page.waitForEvent('download'), press(page, 'saveFileButton')]);
        assert.equal(await page.evaluate(() => window.persistAsked), 1, `after save ${time}`);
      }
    });
  });
});
