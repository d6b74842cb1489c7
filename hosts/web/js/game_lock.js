// One game per browser profile. Two tabs each running the game would each write their own copy
// of the save over the other's, so the page plays only while it holds a Web Lock on the game; a
// second tab shows that the game is open elsewhere and offers to play here, which asks the tab
// that holds the lock to save, stop and let go. A tab without the lock writes nothing.

const LOCK_NAME = 'scrapsmith-game';
const CHANNEL_NAME = 'scrapsmith-game';
// Set across the reload that "Play here" does, so the new page asks for the game at once.
const PLAY_HERE_KEY = 'scrapsmith-play-here';
// A reloaded page may find its old document still letting go of the lock for a moment.
const PATIENCE_MS = 1500;

export class GameLock {
  constructor() {
    this.locks = navigator.locks ?? null;
    this.channel =
      typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL_NAME) : null;
    this.releaseLock = null;
    this.onHandOver = null;
    this.handOverAsked = false;
    this.channel?.addEventListener('message', (event) => {
      if (event.data !== 'hand-over' || !this.held) return;
      if (this.onHandOver) this.onHandOver();
      else this.handOverAsked = true;
    });
  }

  get held() {
    return this.releaseLock !== null;
  }

  // Resolves true once this tab holds the game. Without waiting, false when another tab still
  // holds it after a short patience. A browser without Web Locks plays as before, unguarded.
  async acquire({ wait }) {
    if (!this.locks) {
      this.releaseLock = () => {};
      return true;
    }
    const options = {};
    if (!wait) {
      const patience = new AbortController();
      setTimeout(() => patience.abort(), PATIENCE_MS);
      options.signal = patience.signal;
    }
    return new Promise((resolve, reject) => {
      this.locks
        .request(LOCK_NAME, options, () => {
          // Held until release() settles this promise.
          return new Promise((release) => {
            this.releaseLock = release;
            resolve(true);
          });
        })
        .catch((error) => (error?.name === 'AbortError' ? resolve(false) : reject(error)));
    });
  }

  // The tab that holds the game is asked to hand it over; then this tab waits for it.
  async takeOver() {
    this.channel?.postMessage('hand-over');
    return this.acquire({ wait: true });
  }

  // handOver() runs when another tab asks for the game (at once if it asked already).
  whenAskedToHandOver(handOver) {
    this.onHandOver = handOver;
    if (this.handOverAsked) {
      this.handOverAsked = false;
      handOver();
    }
  }

  release() {
    const release = this.releaseLock;
    this.releaseLock = null;
    release?.();
  }

  // "Play here": the page starts again and asks for the game straight away.
  static playHere() {
    sessionStorage.setItem(PLAY_HERE_KEY, '1');
    location.reload();
  }

  // True once after a "Play here" reload.
  static takePlayHereRequest() {
    const asked = sessionStorage.getItem(PLAY_HERE_KEY) === '1';
    sessionStorage.removeItem(PLAY_HERE_KEY);
    return asked;
  }
}
