// Prestige in Chromium: a game with bars and cash is loaded from a save file; the club badge and
// the milestone pictures show on the main screen, a Scrap Run raises the badge, soul coins are
// bought one at a time and in bulk, Prestige is asked for and confirmed, and the run starts over
// with the coins active. With SCRAPSMITH_SCREENSHOT_DIR set (for example to docs/screenshots) the
// test also saves pictures of both viewports there.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { DESKTOP, PHONE, el, finishScrapRun, textOf, useSite } from './harness.mjs';

const web = useSite();
const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;

// fixtures/prestige-ready.dat: a game well into its run: cash past a million, the Million Club
// badge already earned, bars for a hundred soul coins and coins for the milestone pictures. Written
// from a fresh game's record with these values set:
//   printf 'frames 2\n' | ./scrapsmith sim --local-time 9999-12-31T00:00:00 --data-dir DIR -
//   ./scrapsmith save dump DIR/scrapSave.dat   (set balance and networth 2.5e9, copperBars 1000,
//     silverBars 500, goldBars 100, copperCoins 120, silverCoins 30, goldCoins 5,
//     currentClubRank 1, tutorialCompleted true)
//   ./scrapsmith save write tests/e2e/fixtures/prestige-ready.dat < the edited JSON
const savePath = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  'fixtures/prestige-ready.dat',
);

// A picture of the page once the floating texts of the last taps have gone.
async function shot(page, file) {
  if (!shotDir) return;
  await page.waitForFunction(() => document.getElementById('game').floatingTexts.size === 0);
  await page.screenshot({ path: path.join(shotDir, file) });
}

async function loadSave(page) {
  await el(page, 'saveFilesButton').click();
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    el(page, 'loadFileButton').click(),
  ]);
  await Promise.all([page.waitForEvent('load'), chooser.setFiles(savePath)]);
  await page.waitForSelector('body[data-state="playing"]');
}

const waitForText = (page, name, text) =>
  page.waitForFunction(
    ([n, t]) => document.querySelector(`[data-el="${n}"]`)?.textContent.trim() === t,
    [name, text],
  );

const visible = (page, name) => el(page, name).isVisible();

// The names of the pictures showing among `names`.
async function showing(page, names) {
  const shown = [];
  for (const name of names) if (await visible(page, name)) shown.push(name);
  return shown;
}

const CLUBS = ['million', 'billion', 'trillion'].map((r) => `${r}ClubImage`);
const STEPS = ['copperCoin', 'silverCoin', 'goldCoin', 'copperBar', 'silverBar', 'goldBar'].flatMap(
  (stem) => [1, 2, 3, 4].map((k) => `${stem}Step${k}Image`),
);

describe('prestige', () => {
  test('badges, soul coins one and in bulk, and a confirmed Prestige on a phone', async () => {
    await web.withGame({ viewport: PHONE, scale: 2, query: '?seed=7' }, async (page) => {
      await loadSave(page);
      // The saved rank shows at once; the stock fills the milestone pictures.
      assert.deepEqual(await showing(page, CLUBS), ['millionClubImage']);
      assert.deepEqual(await showing(page, STEPS), [
        'copperCoinStep4Image',
        'silverCoinStep2Image',
        'goldCoinStep1Image',
        'copperBarStep4Image',
        'silverBarStep4Image',
        'goldBarStep4Image',
      ]);
      // The cash decides at the end of a run: 2.5 billion is the Billion Club.
      await finishScrapRun(page);
      await el(page, 'billionClubImage').waitFor({ state: 'visible' });
      assert.deepEqual(await showing(page, CLUBS), ['billionClubImage']);
      await shot(page, 'phone-progress.png');

      await el(page, 'prestigeButton').click();
      await el(page, 'prestigeCanvas').waitFor({ state: 'visible' });
      assert.equal(await textOf(page, 'copperBarPriceText'), '10');
      assert.equal(await textOf(page, 'copperBarMaxPriceText'), '1K');
      assert.equal(await textOf(page, 'goldBarMaxPriceText'), '100');
      await el(page, 'soulCoinBuyButton').click();
      await waitForText(page, 'inactiveSoulCoinsAmountText', '1');
      // The rest buys up to the next tier, 99 coins, and the prices rise.
      await el(page, 'buyMaxButton').click();
      await waitForText(page, 'inactiveSoulCoinsAmountText', '100');
      assert.equal(await textOf(page, 'copperBarPriceText'), '20');
      assert.equal(await textOf(page, 'goldBarPriceText'), '3');
      assert.equal(await visible(page, 'buyMaxButton'), false);
      await shot(page, 'phone-prestige.png');

      await el(page, 'activatePrestigeButton').click();
      await el(page, 'activatePrestigeWarningPanel').waitFor({ state: 'visible' });
      assert.match(await textOf(page, 'activateInfoText'), /^Activating Prestige will reset/);
      assert.equal(await textOf(page, 'activeSoulCoinsPercentText2'), '+1,000 %');
      const colour = (name) => el(page, name).evaluate((n) => getComputedStyle(n).color);
      assert.equal(await colour('okText'), 'rgb(143, 255, 153)');
      assert.equal(await colour('noText'), 'rgb(255, 148, 148)');
      await shot(page, 'phone-prestige-warning.png');

      await el(page, 'confirmPrestigeButton').click();
      await el(page, 'activatePrestigeWarningPanel').waitFor({ state: 'hidden' });
      await waitForText(page, 'activeSoulCoinsAmountText', '100');
      assert.equal(await textOf(page, 'inactiveSoulCoinsAmountText'), '0');
      assert.equal(await textOf(page, 'activeSoulCoinsPercentText'), '(+1,000 %)');
      await el(page, 'prestigeCanvasCloseButton').click();
      await el(page, 'prestigeCanvas').waitFor({ state: 'hidden' });
      for (const name of ['electricalWiresText', 'switchesText', 'computerChipsText']) {
        assert.equal(await textOf(page, name), '0');
      }
      assert.equal((await textOf(page, 'balanceText')).trim(), 'Cash: $0.00');
      // The badge is kept; the emptied stock empties the milestone pictures.
      assert.deepEqual(await showing(page, CLUBS), ['billionClubImage']);
      assert.deepEqual(await showing(page, STEPS), []);
    });
  });

  test('the badge, the milestones and the prestige panel on a desktop', async () => {
    await web.withGame({ viewport: DESKTOP, query: '?seed=7' }, async (page) => {
      await loadSave(page);
      assert.deepEqual(await showing(page, CLUBS), ['millionClubImage']);
      await shot(page, 'desktop-progress.png');
      await el(page, 'prestigeButton').click();
      await el(page, 'prestigeCanvas').waitFor({ state: 'visible' });
      await el(page, 'soulCoinBuyButton').click();
      await waitForText(page, 'inactiveSoulCoinsAmountText', '1');
      await shot(page, 'desktop-prestige.png');
      // Fewer than 50 coins for a first Prestige: the advice, and a red confirmation.
      await el(page, 'activatePrestigeButton').click();
      await el(page, 'activatePrestigeWarningPanel').waitFor({ state: 'visible' });
      assert.match(await textOf(page, 'activateInfoText'), /^It is recommended/);
      const colour = await el(page, 'okText').evaluate((n) => getComputedStyle(n).color);
      assert.equal(colour, 'rgb(255, 148, 148)');
      await el(page, 'cancelPrestigeButton').click();
      await el(page, 'activatePrestigeWarningPanel').waitFor({ state: 'hidden' });
      assert.equal(await textOf(page, 'inactiveSoulCoinsAmountText'), '1');
    });
  });

  test('a phone keeps every navigation button a touch target with nothing cut short', async () => {
    await web.withGame({ viewport: PHONE }, async (page) => {
      const buttons = await page.locator('.navbar > .nav-btn').evaluateAll((all) =>
        all.map((b) => {
          const label = [...b.querySelectorAll('.btn-label')].find((l) => l.textContent);
          return {
            name: b.dataset.el,
            width: b.offsetWidth,
            cut: label ? label.scrollWidth > label.clientWidth : false,
          };
        }),
      );
      assert.ok(buttons.some((b) => b.name === 'prestigeButton'));
      for (const b of buttons) {
        assert.ok(b.width >= 44, `${b.name} is ${b.width} px wide`);
        assert.equal(b.cut, false, `${b.name}'s caption is cut short`);
      }
    });
  });
});
