// The tutorial in Chromium: a new player follows the eleven highlights to the help panel by touch
// on a phone, by mouse on a desktop and by keyboard, each highlight sitting over the control it
// talks about, and a reload after the last step shows no tutorial. Time runs on Playwright's fake
// clock. With SCRAPSMITH_SCREENSHOT_DIR set (for example to docs/screenshots) the walk also saves
// pictures of steps 1, 3 and 9 there.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import {
  assertCheapBeats,
  DESKTOP,
  el,
  PHONE,
  runningAnimations,
  textOf,
  useSite,
} from './harness.mjs';

const web = useSite();
const onPhone = { viewport: PHONE, query: '?seed=7', clock: true, newPlayer: true };
const onDesktop = { ...onPhone, viewport: DESKTOP };
const shotDir = process.env.SCRAPSMITH_SCREENSHOT_DIR;
const SHOT_STEPS = new Set([1, 3, 9]);

// The elements each highlight sits over, by step.
const TARGETS = [
  'scrapRunButton',
  'electricalWiresIconButton',
  'sellWiresButton',
  'balanceText',
  'processingButton',
  'processWiresText',
  'processWiresButton',
  'sellMillberryButton',
  'millberryAutoButton',
  'millberryProgressBarSell',
  'helpButton',
];

const shownSteps = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('.tutorial-step')]
      .filter((n) => n.getClientRects().length > 0)
      .map((n) => Number(n.dataset.el.replace(/\D/g, ''))),
  );

// Highlight n shows alone, over its target, with its sentence whole on the screen.
async function assertOnStep(page, n, viewport) {
  assert.deepEqual(await shownSteps(page), [n], `only highlight ${n} shows`);
  const spot = await el(page, `step${n}Button`).boundingBox();
  const target = await el(page, TARGETS[n - 1]).boundingBox();
  const [cx, cy] = [target.x + target.width / 2, target.y + target.height / 2];
  assert.ok(
    cx > spot.x && cx < spot.x + spot.width && cy > spot.y && cy < spot.y + spot.height,
    `highlight ${n} sits over ${TARGETS[n - 1]}`,
  );
  const callout = await el(page, `step${n}Transform`).locator('.tutorial-callout').boundingBox();
  assert.ok(
    callout.y >= 0 && callout.y + callout.height <= viewport.height && callout.x >= 0,
    `the sentence of step ${n} is on the screen`,
  );
}

// Follows every highlight with `press(page, n)` and checks where each one leads.
async function followTutorial(page, label, viewport, press) {
  const go = async (n) => {
    await press(page, n);
    await page.clock.runFor(300);
  };
  const shot = async (n) => {
    if (shotDir && label && SHOT_STEPS.has(n)) {
      await page.screenshot({ path: path.join(shotDir, `${label}-tutorial-step${n}.png`) });
    }
  };
  // Panels open without their animation, which runs on the real clock: every highlight is
  // measured, and pictured, where it comes to rest.
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.clock.runFor(300);
  await assertOnStep(page, 1, viewport);
  await shot(1);
  // Without five wires the first step stays; the game runs on under the overlay until the
  // Scrap Run ends.
  await go(1);
  assert.deepEqual(await shownSteps(page), [1]);
  await page.clock.runFor(61_000);
  await go(1);

  await assertOnStep(page, 2, viewport);
  await go(2);
  await el(page, 'sellWiresCanvas').waitFor({ state: 'visible' });
  for (const left of ['3 times', '2 times', '1 time']) {
    await assertOnStep(page, 3, viewport);
    assert.equal(await textOf(page, 'step3InfoText'), `Tap the "Sell" button \n${left}`);
    if (left === '3 times') await shot(3);
    await go(3);
  }
  assert.equal(await el(page, 'sellWiresCanvas').isVisible(), false);
  for (let n = 4; n <= 11; n++) {
    await assertOnStep(page, n, viewport);
    await shot(n);
    await go(n);
  }
  await el(page, 'helpCanvas').waitFor({ state: 'visible' });
  assert.equal(await el(page, 'tutorialCanvas').isVisible(), false);
  assert.equal(await textOf(page, 'balanceText'), 'Cash: $2.75 ');
}

async function assertStaysFinished(page) {
  await page.reload();
  await page.waitForSelector('body[data-state="playing"]');
  await page.clock.runFor(500);
  assert.equal(await el(page, 'tutorialCanvas').isVisible(), false);
  assert.deepEqual(await shownSteps(page), []);
}

describe('the tutorial', () => {
  test('a highlight beats a few times, and a page standing still under it is not hit-tested', async () => {
    await web.withGame(onPhone, async (page) => {
      await page.clock.runFor(300);
      assertCheapBeats(await runningAnimations(el(page, 'step1Button')), 'the highlight');
      const hitTests = await page.evaluate(() => {
        window.hitTests = 0;
        const original = Document.prototype.elementsFromPoint;
        Document.prototype.elementsFromPoint = function count(...args) {
          window.hitTests++;
          return original.apply(this, args);
        };
        return window.hitTests;
      });
      // Two seconds of frames: the countdown of the Scrap Run changes twice.
      await page.clock.runFor(2000);
      const counted = (await page.evaluate(() => window.hitTests)) - hitTests;
      assert.ok(counted <= 4, `${counted} hit tests in 120 frames`);
    });
  });

  test('on a phone a new player taps every highlight, and a reload keeps it done', async () => {
    await web.withGame(onPhone, async (page) => {
      await followTutorial(page, 'phone', PHONE, (p, n) => el(p, `step${n}Button`).tap());
      await assertStaysFinished(page);
    });
  });

  test('on a desktop, the mouse follows every highlight to the help panel', async () => {
    await web.withGame(onDesktop, async (page) => {
      await followTutorial(page, 'desktop', DESKTOP, (p, n) => el(p, `step${n}Button`).click());
    });
  });

  test('with the keyboard, each highlight takes the focus and Enter follows it', async () => {
    await web.withGame(onDesktop, async (page) => {
      await followTutorial(page, null, DESKTOP, async (p, n) => {
        const focused = await p.evaluate(() => document.activeElement?.dataset.el);
        assert.equal(focused, `step${n}Button`);
        await p.keyboard.press('Enter');
      });
    });
  });

  test('taps outside a highlight reach the game; a panel over its control hides it', async () => {
    await web.withGame(onPhone, async (page) => {
      await page.emulateMedia({ reducedMotion: 'reduce' });
      await page.clock.runFor(300);
      const highlight = el(page, 'step1Button');
      assert.equal(await highlight.isVisible(), true);
      // The full-screen upgrades panel covers the Scrap Run: the highlight steps aside.
      await el(page, 'upgradesButton').tap();
      await page.clock.runFor(300);
      assert.equal(await el(page, 'upgradesCanvas').isVisible(), true);
      assert.equal(await highlight.isVisible(), false);
      await el(page, 'upgradesCloseButton').tap();
      await page.clock.runFor(300);
      assert.equal(await highlight.isVisible(), true);
      assert.deepEqual(await shownSteps(page), [1]);
    });
  });
});
