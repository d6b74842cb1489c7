// The page around the game: the closing screen after Quit, the error screen, the saves panel on a
// new game, the icons the manifest names, and the offline cache holding every file the page loads.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { offlineFiles } from '../../hosts/web/build_site.mjs';
import { el, textOf, useSite, WEB_DIR } from './harness.mjs';

const web = useSite();

describe('the page around the game', () => {
  test('Quit shows a closing screen whose Play again starts a new game', async () => {
    await web.withGame(async (page) => {
      await page.keyboard.press('Escape');
      await el(page, 'exitQuitButton').click();
      await page.waitForSelector('body[data-state="closed"]');
      const again = page.getByRole('link', { name: 'Play again' });
      assert.ok(await again.isVisible());
      await again.click();
      await page.waitForSelector('body[data-state="playing"]');
    });
  });

  test('the saves panel always names what the game was loaded from', async () => {
    await web.withGame(async (page) => {
      await el(page, 'saveFilesButton').click();
      // «New game» until a load names its file (the page loads again when it regains focus).
      assert.match(await textOf(page, 'debugText'), /^(New game|Normal Save|Backup Save)$/);
    });
  });

  test('the error screen says what happened in one sentence and folds the detail away', async () => {
    const context = await web.browser.newContext({ serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      await page.route('**/scrapsmith.wasm', (route) =>
        route.fulfill({ status: 200, body: 'not a module' }),
      );
      await page.goto(web.site.url);
      await page.waitForSelector('body[data-state="error"]');
      const screen = page.locator('[data-screen="error"]');
      const sentences = await screen.locator('p.host-text').allInnerTexts();
      assert.equal(sentences.length, 1);
      assert.match(sentences[0], /^[^.;]+[.;][^.]*\.$/);
      const detail = screen.locator('details');
      assert.equal(await detail.getAttribute('open'), null, 'the detail starts folded');
      assert.equal(await screen.locator('#error-message').isVisible(), false);
      await detail.locator('summary').click();
      assert.ok((await screen.locator('#error-message').innerText()).length > 0);
    } finally {
      await context.close();
    }
  });

  // The install icons are not part of the offline shell (a first visit would download them all):
  // the site must serve each one the manifest names, and the worker keeps it once fetched.
  test('the site serves every icon the manifest names, with its type', async () => {
    const manifest = JSON.parse(readFileSync(path.join(WEB_DIR, 'manifest.webmanifest'), 'utf8'));
    const worker = readFileSync(path.join(WEB_DIR, 'sw.js'), 'utf8');
    for (const icon of manifest.icons) {
      assert.ok(!worker.includes(`'${icon.src}'`), `${icon.src} is not in the shell`);
      const response = await fetch(new URL(icon.src, web.site.url));
      assert.equal(response.status, 200, icon.src);
      assert.equal(response.headers.get('content-type'), icon.type, icon.src);
    }
  });

  // The scripts ship bundled: a file the page loads but the cache leaves out breaks offline play.
  test('the offline cache holds every file the page loads', async () => {
    const cached = new Set(offlineFiles(readFileSync(path.join(WEB_DIR, 'sw.js'), 'utf8')));
    await web.withGame(async (page) => {
      const loaded = await page.evaluate(() =>
        performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname),
      );
      assert.deepEqual(loaded, ['/scrapsmith.wasm'], 'the page carries its scripts and styles');
      for (const file of loaded) assert.ok(cached.has(file.slice(1)), file);
    });
  });
});
