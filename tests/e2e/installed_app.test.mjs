// The installed app (Chromium's own app install, through its DevTools protocol): a second launch
// brings the running window forward rather than opening another, which would only say the game
// is open elsewhere.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSite } from './harness.mjs';

const web = useSite();

test('a second launch of the installed app focuses the window of the first', async () => {
  const context = await web.browser.newContext();
  const cdp = await web.browser.newBrowserCDPSession();
  // The manifest's id is "./", so the app's id is the page's address.
  const manifestId = web.site.url;
  try {
    const page = await context.newPage();
    await page.goto(web.site.url);
    await page.waitForSelector('body[data-state="playing"]');
    await cdp.send('PWA.install', { manifestId, installUrlOrBundleUrl: web.site.url });
    await page.close();

    // The app's windows: the page targets at its address (PWA.launch answers with the id of
    // the window's tab, which is not the page's).
    const launch = async () => {
      await cdp.send('PWA.launch', { manifestId });
      const { targetInfos } = await cdp.send('Target.getTargets');
      return targetInfos
        .filter((t) => t.type === 'page' && t.url.startsWith(manifestId))
        .map((t) => t.targetId);
    };
    const first = await launch();
    assert.equal(first.length, 1, 'the first launch opens a window');
    assert.deepEqual(await launch(), first, 'the second launch opens no other');
  } finally {
    await cdp.send('PWA.uninstall', { manifestId }).catch(() => {});
    await cdp.detach();
    await context.close();
  }
});
