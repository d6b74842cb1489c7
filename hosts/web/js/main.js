// Starts the game: loads the module, builds the page from the element tree and runs the frame
// loop, one core frame per animation frame at most, at the core's target frame rate.
import { loadCore, PlatformKind } from './core.js';
import { connectFocus } from './focus.js';
import { connectInput } from './input.js';
import { Renderer } from './renderer.js';
import { GameLock } from './game_lock.js';
import { newerBuildTookOver, registerOfflinePlay } from './offline.js';
import { chooseFile, downloadFile, SaveStorage } from './storage.js';

const root = document.getElementById('game');
const renderer = new Renderer(root);

// A few milliseconds of slack, so a display refresh that comes a little early still runs a frame.
const FRAME_SLACK_MS = 2;
let frameIntervalMs = 1000 / 60;
let quitRequested = false;
let closed = false;

function platformKind() {
  const agent = navigator.userAgent;
  if (/Android/i.test(agent)) return PlatformKind.Android;
  if (/iPhone|iPad|iPod/i.test(agent)) return PlatformKind.IPhone;
  return PlatformKind.Other;
}

// ?seed=N replays a game exactly; otherwise every start draws a fresh seed.
function gameSeed() {
  const fromUrl = new URLSearchParams(location.search).get('seed');
  if (fromUrl !== null && /^\d+$/.test(fromUrl)) return BigInt.asUintN(64, BigInt(fromUrl));
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (BigInt(words[1]) << 32n) | BigInt(words[0]);
}

function showScreen(state, message) {
  document.body.dataset.state = state;
  if (message) document.getElementById('error-message').textContent = message;
}

// Asks the browser to keep the saves even when it is short of space; playing works either way.
// Asked once, and only when the player does something with the saves (a save to a file, an
// import): some browsers ask the player, and a prompt before anything was done is a bad start.
let persistenceAsked = false;
function askForPersistentStorage() {
  if (persistenceAsked) return;
  persistenceAsked = true;
  navigator.storage?.persist?.().then(
    (granted) => granted || console.info('[scrapsmith] storage may be cleared by the browser'),
    () => {},
  );
}

// The game runs in one tab of a profile at a time (game_lock.js): this one, once it holds the
// game; otherwise the page says the game is open elsewhere and offers to play here. After "Play
// here" the page asks the tab that holds it to hand it over, and says so while it waits.
async function holdTheGame(lock, playHere) {
  if (!playHere && (await lock.acquire())) return true;
  if (!playHere) {
    showScreen('elsewhere');
    return false;
  }
  showScreen('waiting');
  if (await lock.takeOver()) return true;
  showScreen('elsewhere');
  return false;
}

// Told once a session: the browser emptied the saves' store while the game ran (the site's data
// cleared, the database deleted by another page), and the game went back in.
const STORE_EMPTIED_MESSAGE =
  "This browser's stored data for Scrapsmith was cleared while you played. The game you are " +
  'playing is saved again, as it is now.';

// The page's side of the module's imports; the game and the storage exist once the lock is held.
function hostFor(getCore, getStorage) {
  return {
    log: (line) => console.info(`[scrapsmith] ${line}`),
    rectOf: (name) => renderer.rectOf(name),
    quit: () => {
      quitRequested = true;
    },
    setFrameRate: (fps) => {
      frameIntervalMs = fps > 0 ? 1000 / fps : 0;
    },
    get files() {
      return getStorage();
    },
    exportFile: (name, fileName) => {
      const bytes = getStorage().read(name);
      if (!bytes) return false;
      askForPersistentStorage();
      downloadFile(bytes, fileName);
      return true;
    },
    chooseImport: () => {
      const core = getCore();
      askForPersistentStorage();
      chooseFile(async (bytes) => {
        // A file that does not read is refused by the game, which says why; one that reads is
        // stored, nothing more is written here, and the game starts again on it once it is on
        // disk (so its repairs, if any, are told by the new start).
        if (core.importSave(bytes) === '') {
          closed = true;
          await getStorage().flush();
          location.reload();
        }
      }, core.maxSaveBytes());
      return true;
    },
  };
}

// Lets the browser run what waits (input, rendering) before the rest of the start: a task
// posted to a message port, which a timer's minimum delay does not hold back.
function nextTask() {
  return new Promise((resolve) => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => {
      port1.close();
      resolve();
    };
    port2.postMessage(null);
  });
}

async function start() {
  for (const button of document.querySelectorAll('[data-action="play-here"]')) {
    button.addEventListener('click', () => GameLock.playHere());
  }
  for (const button of document.querySelectorAll('[data-action="reload"]')) {
    button.addEventListener('click', () => location.reload());
  }
  let core = null;
  let storage = null;
  const playHere = GameLock.takePlayHereRequest();
  const lock = new GameLock({ claim: playHere ?? Date.now() });
  for (const button of document.querySelectorAll('[data-action="stop-waiting"]')) {
    button.addEventListener('click', () => lock.stopWaiting());
  }
  const corePromise = loadCore(
    'scrapsmith.wasm',
    hostFor(
      () => core,
      () => storage,
    ),
  );
  if (!(await holdTheGame(lock, playHere !== null))) return;
  if (await newerBuildTookOver()) {
    lock.release();
    location.reload();
    return;
  }
  // The saved files must be in memory before the game starts: its first act is to load them. They
  // are read only now that no other tab can write them.
  storage = await SaveStorage.open({ log: (line) => console.warn(`[scrapsmith] ${line}`) });
  if (storage.newerVersion) {
    // A newer build of the game has taken the saves over: only it may open them.
    lock.release();
    showScreen('updated');
    return;
  }
  // Nothing is stored unless this tab surely holds the game.
  storage.guard = lock;
  core = await corePromise;
  storage.onResult = (name, stored) => {
    if (!closed) core.writeResult(name, stored);
  };
  let toldStoreEmptied = false;
  storage.onStoreEmptied = () => {
    if (closed || toldStoreEmptied) return;
    toldStoreEmptied = true;
    core.showMessage(STORE_EMPTIED_MESSAGE);
  };

  core.init(gameSeed(), platformKind());
  // The start is two tasks (the game's, then the page's), and the hidden panels are built later.
  await nextTask();
  await renderer.buildInSlices(core.tree(), nextTask);
  renderer.buildWhenIdle();
  window.addEventListener('resize', () => renderer.fitLines(true));
  const disconnectInput = connectInput(core, root);
  const disconnectFocus = connectFocus(root);
  const disconnect = () => {
    disconnectInput();
    disconnectFocus();
  };
  showScreen('playing');

  const startMs = performance.now();
  let nextFrameMs = startMs;
  const runFrame = (nowMs) => {
    renderer.apply(core.frame((nowMs - startMs) / 1000));
    // Every frame, changes or not: followers also keep up with layout that moves without a change
    // in the game (animations, scrolling).
    renderer.follow();
    if (quitRequested) close();
  };

  // The game closes (Quit, or the page goes away): the last save starts at once.
  function close({ leaving = false } = {}) {
    if (closed) return;
    closed = true;
    disconnect();
    core.close();
    storage.drain();
    showScreen('closed');
    if (leaving) {
      // IndexedDB runs that save before anything a page after this one reads.
      lock.leave();
      storage.stopWriting();
    } else {
      storage.flush().then(() => lock.release());
    }
  }

  // Stops the game where it is and writes nothing more.
  function stop(screen) {
    closed = true;
    disconnect();
    storage.stopWriting();
    showScreen(screen);
  }

  // Another tab asks for the game: save both files, stop, and let go once they are on disk.
  lock.whenAskedToHandOver(async () => {
    if (closed) {
      lock.release();
      return;
    }
    closed = true;
    disconnect();
    core.release();
    await storage.flush();
    storage.stopWriting();
    lock.release();
    showScreen('elsewhere');
  });

  // The lease turned out to be another tab's (this tab was asleep past its end): that tab plays.
  lock.onLost = () => {
    if (!closed) stop('elsewhere');
  };

  // A newer build in another tab opens the saves: save, let it have them, and say so.
  storage.onNewerVersion = () => {
    if (!closed) {
      closed = true;
      disconnect();
      core.release();
      showScreen('updated');
    }
    storage.closeForNewerVersion();
    lock.release();
  };

  function onAnimationFrame(nowMs) {
    if (closed) return;
    requestAnimationFrame(onAnimationFrame);
    if (nowMs < nextFrameMs - FRAME_SLACK_MS) return;
    // Not a frame while the game may be another tab's; the lease is renewed first.
    if (!lock.sure()) {
      lock.confirm();
      return;
    }
    // Keep the cadence; after a long pause (hidden tab) start counting again from now.
    nextFrameMs += frameIntervalMs;
    if (nextFrameMs < nowMs) nextFrameMs = nowMs + frameIntervalMs;
    try {
      runFrame(nowMs);
    } catch (error) {
      // A module that trapped is in no state to run another frame.
      closed = true;
      disconnect();
      fail(error);
    }
  }
  requestAnimationFrame(onAnimationFrame);

  // A hidden page gets no animation frames, so the focus loss is delivered by one frame now.
  document.addEventListener('visibilitychange', () => {
    if (!closed && document.visibilityState === 'hidden' && lock.sure()) {
      runFrame(performance.now());
    }
  });
  window.addEventListener('pagehide', () => close({ leaving: true }));
  // Back from the page cache after closing: the game ended, so start a fresh one.
  window.addEventListener('pageshow', (event) => {
    if (event.persisted && closed) location.reload();
  });
}

function fail(error) {
  console.error('Scrapsmith stopped:', error);
  showScreen('error', String(error?.message ?? error));
}

start().catch(fail);

registerOfflinePlay();
