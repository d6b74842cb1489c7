// One game per browser profile. Two tabs each running the game would each write their own copy
// of the save over the other's, so the page plays only while it holds the game; a second tab
// shows that the game is open elsewhere and offers to play here. A tab that does not hold the game
// writes nothing.
//
// The game is held with a Web Lock where the browser has them (a secure context: https or
// localhost). Elsewhere (plain http from a LAN address) it is held with a lease in IndexedDB,
// which works in any context: a record naming the tab that holds the game and until when, taken
// in a transaction (IndexedDB runs the read-write transactions of every tab on a store one after
// another, so two tabs never both take it) and renewed every second by the holder. A lease that
// ran out may be taken by another tab; the holder runs frames and writes only while its lease is
// surely its own, and once it finds the record naming another tab it stops.
//
// Handing the game over is a protocol over a BroadcastChannel that always ends. Each tab that
// wants the game has a claim: the moment its player pressed "Play here" (or its page started).
//   ask {claim}    a waiting tab wants the game; repeated until it is settled.
//   taken {claim}  a tab now holds the game.
//   keep {to}      the holder's claim is newer than the asker's: it keeps the game.
// The holder hands the game over (saves, stops, lets go) to an ask with a newer claim. A waiting
// tab gives up as soon as it learns of a newer claim than its own (an ask, a holder, or a keep),
// and after GIVE_UP_MS in any case; its player can also stop waiting. So of tabs pressing "Play
// here" together the last press wins, and every other tab ends showing that the game is
// elsewhere.

const LOCK_NAME = 'scrapsmith-game';
const CHANNEL_NAME = 'scrapsmith-game';
// Set across the reload that "Play here" does (to the claim), so the new page asks at once.
const PLAY_HERE_KEY = 'scrapsmith-play-here';
// Set as a page goes away to its lease's owner, so the page that replaces it in the same tab may
// take a lease it had no time to let go of.
const PREVIOUS_OWNER_KEY = 'scrapsmith-lease-owner';
// A reloaded page may find its old document still letting go of the game for a moment.
const PATIENCE_MS = 1500;
const ASK_EVERY_MS = 500;
const GIVE_UP_MS = 10_000;
const LEASE_DB = 'scrapsmith-lease';
const LEASE_STORE = 'lease';
const LEASE_KEY = 'game';
const LEASE_MS = 4000;
const RENEW_MS = 1000;
const LEASE_RETRY_MS = 200;

const newer = (a, b) => a.at > b.at || (a.at === b.at && a.id > b.id);
const sleep = (ms, signal) =>
  new Promise((resolve) => {
    const timer = setTimeout(resolve, ms);
    signal?.addEventListener('abort', () => {
      clearTimeout(timer);
      resolve();
    });
  });

function newId() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return `${words[0].toString(36)}${words[1].toString(36)}`;
}

// The game held with a Web Lock, released by the browser when the page goes.
class WebLock {
  constructor(locks) {
    this.locks = locks;
    this.releaseLock = null;
  }

  // Resolves true once held, false when `signal` aborts first.
  take(signal) {
    return new Promise((resolve, reject) => {
      this.locks
        .request(LOCK_NAME, { signal }, () => {
          // Held until release() settles this promise.
          return new Promise((release) => {
            this.releaseLock = release;
            resolve(true);
          });
        })
        .catch((error) => (error?.name === 'AbortError' ? resolve(false) : reject(error)));
    });
  }

  release() {
    const release = this.releaseLock;
    this.releaseLock = null;
    release?.();
  }

  leave() {
    this.release();
  }

  sure() {
    return true;
  }

  confirm() {
    return Promise.resolve(true);
  }
}

// The game held with a lease in IndexedDB (see the top of the file).
class Lease {
  constructor(onLost) {
    this.id = newId();
    this.previous = sessionStorage.getItem(PREVIOUS_OWNER_KEY);
    sessionStorage.removeItem(PREVIOUS_OWNER_KEY);
    this.onLost = onLost;
    this.db = null;
    this.held = false;
    // The lease is surely this tab's from renewedAt until expiresAt (Date.now() of every tab).
    this.renewedAt = 0;
    this.expiresAt = 0;
    this.renewal = null;
    this.timer = null;
    // However the page goes (closed, reloaded after an import), the next page in this tab may
    // take a lease this one still holds.
    window.addEventListener('pagehide', () => {
      if (this.held) sessionStorage.setItem(PREVIOUS_OWNER_KEY, this.id);
    });
  }

  database() {
    if (this.db) return Promise.resolve(this.db);
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(LEASE_DB, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(LEASE_STORE);
      req.onerror = () => reject(req.error);
      req.onsuccess = () => {
        const db = req.result;
        // Let another page delete or upgrade it; the next use opens it again.
        const drop = () => {
          if (this.db === db) this.db = null;
          db.close();
        };
        db.onclose = drop;
        db.onversionchange = drop;
        this.db = db;
        resolve(db);
      };
    });
  }

  // One transaction on the record: `decide(lease, now)` returns the record to write, or null to
  // leave it; resolves what was written (or null).
  async change(decide) {
    const db = await this.database();
    return new Promise((resolve) => {
      let written = null;
      const tx = db.transaction(LEASE_STORE, 'readwrite', { durability: 'relaxed' });
      const store = tx.objectStore(LEASE_STORE);
      const req = store.get(LEASE_KEY);
      req.onsuccess = () => {
        written = decide(req.result ?? null, Date.now());
        if (written) store.put(written, LEASE_KEY);
      };
      tx.oncomplete = () => resolve(written);
      tx.onabort = () => resolve(null);
    });
  }

  mine(written) {
    if (!written || written.owner !== this.id) return false;
    this.renewedAt = written.expires - LEASE_MS;
    this.expiresAt = written.expires;
    return true;
  }

  // A free lease, one that ran out, one left by this tab's previous page, and one dated further
  // ahead than any holder dates it (the clock went back) may be taken.
  async attempt() {
    const written = await this.change((lease, now) => {
      const free =
        !lease?.owner ||
        lease.owner === this.id ||
        (this.previous !== null && lease.owner === this.previous) ||
        lease.expires <= now ||
        lease.expires - now > LEASE_MS;
      return free ? { owner: this.id, expires: now + LEASE_MS } : null;
    }).catch(() => null);
    return this.mine(written);
  }

  async take(signal) {
    while (!signal?.aborted) {
      if (await this.attempt()) {
        this.held = true;
        if (signal?.aborted) {
          this.release();
          return false;
        }
        this.timer = setInterval(() => this.confirm(), RENEW_MS);
        return true;
      }
      await sleep(LEASE_RETRY_MS, signal);
    }
    return false;
  }

  // Renews the lease; resolves whether it is still this tab's. A record that is gone (the site's
  // data was cleared) names nobody else, so no other tab played since: it is taken again.
  confirm() {
    if (!this.held) return Promise.resolve(false);
    this.renewal ??= this.change((lease, now) =>
      !lease || lease.owner === this.id ? { owner: this.id, expires: now + LEASE_MS } : null,
    )
      .catch(() => undefined)
      .then((written) => {
        this.renewal = null;
        if (written === undefined) return this.sure();
        if (this.mine(written)) return true;
        if (this.held) {
          this.stop();
          this.onLost?.();
        }
        return false;
      });
    return this.renewal;
  }

  sure() {
    const now = Date.now();
    return this.held && now >= this.renewedAt && now < this.expiresAt;
  }

  stop() {
    this.held = false;
    clearInterval(this.timer);
    this.expiresAt = 0;
  }

  leave() {
    this.release();
  }

  release() {
    const wasHeld = this.held;
    this.stop();
    if (!wasHeld) return;
    this.change((lease) => (lease?.owner === this.id ? { owner: null, expires: 0 } : null)).catch(
      () => {},
    );
  }
}

export class GameLock {
  // `claim`: when this tab asked for the game (Date.now()).
  constructor({ claim = Date.now() } = {}) {
    this.claim = { at: claim, id: newId() };
    this.mutex = navigator.locks
      ? new WebLock(navigator.locks)
      : new Lease(() => {
          this.held = false;
          this.onLost?.();
        });
    this.guardedBy = navigator.locks ? 'web-lock' : 'lease';
    this.channel =
      typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL_NAME) : null;
    this.held = false;
    this.onHandOver = null;
    this.handOverAsked = false;
    this.handingOver = false;
    // () the lease turned out to be another tab's: this tab has stopped holding the game.
    this.onLost = null;
    // While waiting: (why) gives up.
    this.giveUp = null;
    this.channel?.addEventListener('message', (event) => this.heard(event.data));
  }

  heard(message) {
    if (!message || typeof message !== 'object' || !message.claim) return;
    const theirs = message.claim;
    if (message.type === 'ask' && this.held) {
      if (!newer(theirs, this.claim)) {
        this.post({ type: 'keep', to: theirs.id });
      } else if (this.handingOver) {
        // Asked again while saving: the game follows once it is on disk.
      } else if (this.onHandOver) {
        this.handingOver = true;
        this.onHandOver();
      } else {
        this.handOverAsked = true;
      }
    } else if (this.giveUp && theirs.id !== this.claim.id) {
      if ((message.type === 'ask' || message.type === 'taken') && newer(theirs, this.claim)) {
        this.giveUp();
      } else if (message.type === 'keep' && message.to === this.claim.id) {
        this.giveUp();
      }
    }
  }

  post(message) {
    this.channel?.postMessage({ ...message, claim: message.claim ?? this.claim });
  }

  // Resolves true once this tab holds the game; false when another tab still holds it after a
  // short patience.
  async acquire() {
    const patience = new AbortController();
    const timer = setTimeout(() => patience.abort(), PATIENCE_MS);
    const got = await this.mutex.take(patience.signal);
    clearTimeout(timer);
    if (got) this.taken();
    return got;
  }

  taken() {
    this.held = true;
    this.post({ type: 'taken' });
  }

  // Asks the tab that holds the game to hand it over and waits for it. Resolves true once this
  // tab holds the game, false when it gave up (a newer claim, no answer within GIVE_UP_MS, or
  // stopWaiting()).
  async takeOver() {
    const waiting = new AbortController();
    this.giveUp = () => waiting.abort();
    const asking = setInterval(() => this.post({ type: 'ask' }), ASK_EVERY_MS);
    const timer = setTimeout(() => waiting.abort(), GIVE_UP_MS);
    this.post({ type: 'ask' });
    const got = await this.mutex.take(waiting.signal);
    clearInterval(asking);
    clearTimeout(timer);
    this.giveUp = null;
    if (got && waiting.signal.aborted) {
      // A newer claim came in as the game arrived: it goes on to that one.
      this.mutex.release();
      return false;
    }
    if (got) this.taken();
    return got;
  }

  stopWaiting() {
    this.giveUp?.();
  }

  // handOver() runs when a newer claim asks for the game (at once if one asked already).
  whenAskedToHandOver(handOver) {
    this.onHandOver = handOver;
    if (this.handOverAsked) {
      this.handOverAsked = false;
      this.handingOver = true;
      handOver();
    }
  }

  // Whether this tab may run a frame and write now; when not, confirm() finds out.
  sure() {
    return this.held && this.mutex.sure();
  }

  confirm() {
    return this.held ? this.mutex.confirm() : Promise.resolve(false);
  }

  release() {
    this.held = false;
    this.mutex.release();
  }

  // The page goes away; its last save is already on its way to IndexedDB, which runs it before
  // anything another page reads after this.
  leave() {
    this.held = false;
    this.mutex.leave();
  }

  // "Play here": the page starts again and asks for the game straight away.
  static playHere() {
    sessionStorage.setItem(PLAY_HERE_KEY, String(Date.now()));
    location.reload();
  }

  // The claim of a "Play here" reload (once), else null.
  static takePlayHereRequest() {
    const claim = sessionStorage.getItem(PLAY_HERE_KEY);
    sessionStorage.removeItem(PLAY_HERE_KEY);
    return claim !== null && /^\d+$/.test(claim) ? Number(claim) : null;
  }
}
