// The page's Content-Security-Policy (a meta tag the page build writes): it is in force, and the
// game plays under it online and offline, the drawing worker and the service worker included,
// with no violation reported.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  el,
  finishScrapRun,
  PHONE,
  storeSaveFile,
  TUTORIAL_DONE_SAVE,
  useSite,
} from './harness.mjs';
import { readFile } from 'node:fs/promises';

const web = useSite();

// Every violation the page reports, and its console errors.
async function watch(context) {
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) =>
      window.violations.push(`${event.violatedDirective} ${event.blockedURI}`),
    );
  });
}

const violations = (page) => page.evaluate(() => window.violations);

describe('the content security policy', () => {
  // The drawing code runs in a worker, or in the page where a canvas cannot go to a worker.
  for (const painter of ['worker', 'page']) {
    test(`is in force, and the game plays under it online and offline (painting in the ${painter})`, async () => {
      const context = await web.browser.newContext({ viewport: PHONE });
      await watch(context);
      if (painter === 'page') {
        await context.addInitScript(() => {
          delete HTMLCanvasElement.prototype.transferControlToOffscreen;
        });
      }
      const errors = [];
      try {
        const setup = await context.newPage();
        await storeSaveFile(
          setup,
          web.site.url,
          '/scrapSave.dat',
          await readFile(TUTORIAL_DONE_SAVE),
        );
        await setup.close();
        const page = await context.newPage();
        page.on('console', (message) => {
          if (message.type() === 'error') errors.push(message.text());
        });
        page.on('pageerror', (error) => errors.push(String(error)));
        await page.goto(web.site.url);
        await page.waitForSelector('body[data-state="playing"]');
        const policy = await page.evaluate(
          () => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content,
        );
        assert.match(policy, /default-src 'self'/);

        // In force: a script the page did not ship does not run, and is reported.
        const ran = await page.evaluate(() => {
          const script = document.createElement('script');
          script.textContent = 'window.injected = true;';
          document.head.append(script);
          return window.injected === true;
        });
        assert.equal(ran, false);
        assert.deepEqual(await violations(page), ['script-src-elem inline']);
        await page.evaluate(() => (window.violations = []));
        errors.length = 0;

        // Online: the service worker installs, the game plays, the panels draw.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await finishScrapRun(page);
        await el(page, 'statsButton').click();
        await el(page, 'statsCanvas').waitFor();
        assert.deepEqual(await violations(page), []);

        // Offline: the next launch comes from the worker's cache and plays as well.
        await context.setOffline(true);
        await page.reload();
        await page.waitForSelector('body[data-state="playing"]');
        await finishScrapRun(page);
        assert.deepEqual(await violations(page), []);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});
