// The game's data directory in the browser: every file in memory for the module's synchronous
// reads and writes, loaded from IndexedDB before the game starts, and every change stored back in
// IndexedDB with strict durability, in the order the game made them.
//
// IndexedDB answers later than the module's call returns, so a write reports at once only what is
// known then (whether it can be stored at all) and its own outcome afterwards through onResult.
//
// The changes the game makes in one go (a save writes its seal and its file, an autosave both
// save files) are stored together in one transaction, started before the page's task ends (a save
// made as the page goes away still gets going). IndexedDB runs read-write transactions on one
// store in the order they were created, so the order on disk is the order of the calls, and a
// transaction is all or nothing, so a seal is never stored without its file.
//
// Memory is the truth; the store follows it. A change that could not be stored stays owed, and
// every later attempt stores what memory holds then, so a retry never writes an older copy. The
// connection is given up after any failure and opened afresh for the next attempt: Chromium closes
// it when the disk is full, when the site's data is cleared and when another tab deletes the
// database, and a closed connection refuses everything. Each write of the game tries again (the
// game saves every minute), and so does a timer while anything is owed. A store found emptied
// (its data cleared, the database deleted) gets every file in memory back, and onStoreEmptied is
// told.
//
// Copies the game keeps aside ("scrapSave.dat.damaged-20261222-120000") are never read back:
// the game only needs to know that a name is taken. They are not loaded at start-up, and at most
// the newest KEPT_PER_KIND of each kind are kept.

const DB_NAME = 'scrapsmith';
const DB_VERSION = 1;
const STORE = 'files';
// "<file>.<why>-<YYYYMMDD>-<HHMMSS>" with "-2", "-3" … when that name was taken.
const KEPT_ASIDE = /^(.+\.[a-z][a-z-]*)-(\d{8,})-(\d{6})(?:-(\d+))?$/;
const KEPT_PER_KIND = 3;
const RETRY_MS = 60_000;
// A store that cannot be opened is tried again sooner at first: a browser clearing the site's data
// closes the connection before it is done.
const FIRST_REOPEN_MS = 250;
// A kept-aside copy in memory: its name is known, its bytes stay in the store.
const NOT_LOADED = null;

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function openDatabase(log) {
  const req = indexedDB.open(DB_NAME, DB_VERSION);
  req.onupgradeneeded = () => {
    if (!req.result.objectStoreNames.contains(STORE)) req.result.createObjectStore(STORE);
  };
  // Another page holds an older version open and has not let go yet; the open goes on once it
  // does.
  req.onblocked = () => log('Waiting for another tab to close the saves');
  return request(req);
}

// The kind and the age of a kept-aside copy's name ([kind, order], order growing with age
// falling), or null for any other file.
export function keptAside(name) {
  const m = KEPT_ASIDE.exec(name);
  if (!m) return null;
  return [m[1], [Number(m[2]), Number(m[3]), Number(m[4] ?? 1)]];
}

const newerFirst = (a, b) => {
  for (let i = 0; i < 3; i++) if (a[1][i] !== b[1][i]) return b[1][i] - a[1][i];
  return 0;
};

// The names of kept-aside copies to remove from `names`: all but the newest KEPT_PER_KIND of each
// kind, where `keep` (a copy just made) counts as the newest whatever its name says.
export function surplusCopies(names, keep = null) {
  const kinds = new Map();
  for (const name of names) {
    const aside = keptAside(name);
    if (!aside) continue;
    if (!kinds.has(aside[0])) kinds.set(aside[0], []);
    kinds.get(aside[0]).push([name, aside[1]]);
  }
  const surplus = [];
  for (const copies of kinds.values()) {
    copies.sort((a, b) => (a[0] === keep ? -1 : b[0] === keep ? 1 : newerFirst(a, b)));
    surplus.push(...copies.slice(KEPT_PER_KIND).map(([name]) => name));
  }
  return surplus;
}

export class SaveStorage {
  // Opens the store and loads every file. Without IndexedDB the files live only in memory and
  // every write reports failure, so the game tells the player that it cannot save. A store that a
  // newer build of the game has taken over (a higher database version) is not opened:
  // `newerVersion` is then true.
  static async open({ log = console.warn } = {}) {
    const storage = new SaveStorage(log);
    try {
      const db = await openDatabase(log);
      storage.files = await loadFiles(db);
      storage.attach(db);
      storage.available = true;
    } catch (error) {
      storage.files.clear();
      storage.newerVersion = error?.name === 'VersionError';
      log(`Saves cannot be stored in this browser: ${error?.message ?? error}`);
    }
    return storage;
  }

  constructor(log) {
    this.log = log;
    this.db = null;
    // Whether this browser stores anything at all.
    this.available = false;
    this.newerVersion = false;
    this.files = new Map();
    // Changes not yet known to be stored: name → number of the change (a count over all changes).
    this.owed = new Map();
    // The number of the change each owed name was last sent with, while that attempt runs.
    this.sent = new Map();
    this.changes = 0;
    // Every change up to this number has been tried (stored or refused); flush() waits on it.
    this.tried = 0;
    this.waiters = [];
    this.drainQueued = false;
    this.reconnecting = null;
    this.reopenFailures = 0;
    this.retryTimer = null;
    // False once this tab has handed the game to another: nothing more is written.
    this.writable = true;
    // (name, stored): the outcome of each file write, once IndexedDB has answered.
    this.onResult = null;
    // () once the store was found emptied under the running game, after the game went back in.
    this.onStoreEmptied = null;
    // (newVersion) another page asks for the database at a higher version (a newer build).
    this.onNewerVersion = null;
    // What holds the game for this tab (game_lock.js): nothing is stored unless guard.sure(), or
    // until guard.confirm() says that the game is still this tab's.
    this.guard = null;
    this.confirming = null;
  }

  attach(db) {
    this.db = db;
    // Closed by the browser (disk full, site data cleared): open afresh and store what is owed.
    db.onclose = () => this.lose(db, 'the browser closed the saves');
    db.onversionchange = (event) => {
      if (event.newVersion === null) {
        // Another page deletes the database: let it, then put the game back.
        this.lose(db, 'another page deletes the saves');
      } else {
        this.onNewerVersion?.(event.newVersion);
      }
    };
  }

  // From now on every write and rename is refused.
  stopWriting() {
    this.writable = false;
    clearTimeout(this.retryTimer);
    this.settle(this.changes);
  }

  // Starts storing what is owed, then closes the connection for good (a newer build takes the
  // database over; it opens it once that last transaction is done); nothing more is written.
  closeForNewerVersion() {
    this.drain();
    this.stopWriting();
    const db = this.db;
    this.db = null;
    db?.close();
  }

  get durable() {
    return this.available;
  }

  size(name) {
    if (!this.files.has(name)) return -1;
    const bytes = this.files.get(name);
    return bytes === NOT_LOADED ? 0 : bytes.length;
  }

  // The file's bytes; null for a missing file and for a kept-aside copy, which is never read.
  read(name) {
    return this.files.get(name) ?? null;
  }

  // Replaces the file; false when nothing can be stored here. Whether this very write reached
  // the disk follows through onResult.
  write(name, bytes) {
    if (!this.available || !this.writable) return false;
    this.files.set(name, new Uint8Array(bytes));
    this.changed(name);
    this.dropSurplusCopies(name);
    return true;
  }

  rename(from, to) {
    const bytes = this.files.get(from);
    // A kept-aside copy is never moved: its bytes are not in memory.
    if (!bytes || !this.available || !this.writable) return false;
    if (from === to) return true;
    this.files.delete(from);
    this.files.set(to, bytes);
    this.changed(from);
    this.changed(to);
    this.dropSurplusCopies(to);
    return true;
  }

  // Resolves when every change made so far has been tried: stored, or refused and owed.
  flush() {
    const upTo = this.changes;
    if (this.tried >= upTo) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push({ upTo, resolve }));
  }

  // --- Storing ---

  changed(name) {
    this.owed.set(name, ++this.changes);
    if (!this.drainQueued) {
      this.drainQueued = true;
      // After the rest of the game's call: what it writes together goes in one transaction.
      queueMicrotask(() => this.drain());
    }
  }

  dropSurplusCopies(made) {
    if (!keptAside(made)) return;
    for (const name of surplusCopies(this.files.keys(), made)) {
      this.files.delete(name);
      this.changed(name);
    }
  }

  // One transaction with every owed change not already on its way, as memory holds it now.
  drain() {
    this.drainQueued = false;
    if (!this.writable) return;
    const batch = [...this.owed].filter(([name, change]) => this.sent.get(name) !== change);
    if (batch.length === 0) return;
    if (this.guard && !this.guard.sure()) {
      this.confirming ??= this.guard.confirm().then((ours) => {
        this.confirming = null;
        if (ours) this.drain();
        else this.stopWriting();
      });
      return;
    }
    if (!this.db) {
      this.reconnect();
      return;
    }
    const upTo = this.changes;
    let tx;
    try {
      tx = this.db.transaction(STORE, 'readwrite', { durability: 'strict' });
      const store = tx.objectStore(STORE);
      for (const [name] of batch) {
        const bytes = this.files.get(name);
        if (bytes === undefined) store.delete(name);
        else if (bytes !== NOT_LOADED) store.put(bytes.buffer, name);
      }
      tx.commit?.();
    } catch (error) {
      this.lose(this.db, error?.message ?? error);
      return;
    }
    for (const [name, change] of batch) this.sent.set(name, change);
    const done = new Promise((resolve) => {
      tx.oncomplete = () => resolve(true);
      // A refused request aborts its transaction.
      tx.onabort = () => resolve(false);
    });
    done.then((stored) => {
      for (const [name, change] of batch) {
        if (this.sent.get(name) === change) this.sent.delete(name);
        if (stored && this.owed.get(name) === change) this.owed.delete(name);
      }
      if (!stored) {
        this.log(`A save could not be stored: ${tx.error?.message ?? 'the browser refused it'}`);
        // The connection may be dead (Chromium closes it when the disk is full): the next attempt
        // opens a new one.
        this.lose(this.db === tx.db ? tx.db : null, null);
      }
      this.tell(batch, stored);
      this.settle(upTo);
    });
  }

  // Gives up the connection `db` (when it is still the one in use) after a failure; why is logged.
  // Whatever is owed is tried again on a new connection: at once when the browser took the old one
  // away, else at the next write or when the retry timer runs out.
  lose(db, why) {
    if (why) this.log(`The saves' connection was lost (${why}); it is opened again`);
    if (db && this.db === db) {
      this.db = null;
      db.onclose = null;
      db.onversionchange = null;
      db.close();
      this.sent.clear();
      if (why && this.writable) {
        this.reconnect();
        return;
      }
    }
    this.retryLater();
  }

  retryLater(ms = RETRY_MS) {
    if (this.retryTimer !== null || !this.writable) return;
    this.retryTimer = setTimeout(() => {
      this.retryTimer = null;
      // A lost connection is opened again even with nothing owed: the store may need the game
      // back.
      if (!this.db) this.reconnect();
      else if (this.owed.size > 0) this.drain();
    }, ms);
  }

  reconnect() {
    if (this.reconnecting || !this.writable) return;
    this.reconnecting = openDatabase(this.log)
      .then(async (db) => {
        const emptied = await this.reconcile(db);
        this.attach(db);
        this.reconnecting = null;
        this.reopenFailures = 0;
        this.drain();
        // Told once the game is back in the store (or the game has said that it is not).
        if (emptied) this.flush().then(() => this.onStoreEmptied?.());
      })
      .catch((error) => {
        this.reconnecting = null;
        this.log(`The saves cannot be opened: ${error?.message ?? error}`);
        this.tell([...this.owed], false);
        this.settle(this.changes);
        this.retryLater(Math.min(RETRY_MS, FIRST_REOPEN_MS * 4 ** this.reopenFailures++));
      });
  }

  // Compares a new connection's store with memory: every file memory holds that the store lacks
  // is owed again (kept-aside copies that are gone are forgotten). True when files the store had
  // are gone: the store was emptied under the game.
  async reconcile(db) {
    const keys = new Set(
      (await request(db.transaction(STORE, 'readonly').objectStore(STORE).getAllKeys())).map(
        String,
      ),
    );
    let emptied = false;
    for (const [name, bytes] of [...this.files]) {
      if (keys.has(name)) continue;
      if (bytes === NOT_LOADED) {
        this.files.delete(name);
        continue;
      }
      if (!this.owed.has(name)) emptied = true;
      this.owed.set(name, ++this.changes);
    }
    return emptied;
  }

  // Reports the outcome of each file the batch wrote.
  tell(batch, stored) {
    for (const [name] of batch) {
      const bytes = this.files.get(name);
      if (bytes !== undefined && bytes !== NOT_LOADED) this.onResult?.(name, stored);
    }
  }

  settle(upTo) {
    this.tried = Math.max(this.tried, upTo);
    const waiting = this.waiters;
    this.waiters = [];
    for (const waiter of waiting) {
      if (waiter.upTo <= this.tried || !this.writable) waiter.resolve();
      else this.waiters.push(waiter);
    }
  }
}

// Every file of the store: the kept-aside copies by name only (NOT_LOADED), after the surplus
// copies are removed.
async function loadFiles(db) {
  const keys = (
    await request(db.transaction(STORE, 'readonly').objectStore(STORE).getAllKeys())
  ).map(String);
  const surplus = new Set(surplusCopies(keys));
  if (surplus.size > 0) {
    const tx = db.transaction(STORE, 'readwrite', { durability: 'strict' });
    for (const name of surplus) tx.objectStore(STORE).delete(name);
    await new Promise((resolve, reject) => {
      tx.oncomplete = resolve;
      tx.onabort = () => reject(tx.error);
    });
  }
  const wanted = keys.filter((name) => !surplus.has(name) && !keptAside(name));
  const store = db.transaction(STORE, 'readonly').objectStore(STORE);
  const values = await Promise.all(wanted.map((name) => request(store.get(name))));
  const files = new Map();
  for (const name of keys) if (!surplus.has(name) && keptAside(name)) files.set(name, NOT_LOADED);
  wanted.forEach((name, i) => files.set(name, new Uint8Array(values[i])));
  return files;
}

// Offers bytes as a download named fileName.
export function downloadFile(bytes, fileName) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// Opens the file chooser for a .dat file and hands its bytes to onFile: no more than maxBytes + 1
// of them, so a huge file is never read whole (the game refuses anything above maxBytes).
export function chooseFile(onFile, maxBytes) {
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = '.dat,application/octet-stream';
  input.hidden = true;
  input.addEventListener('cancel', () => input.remove());
  input.addEventListener('change', async () => {
    const file = input.files?.[0];
    input.remove();
    if (file) onFile(new Uint8Array(await file.slice(0, maxBytes + 1).arrayBuffer()));
  });
  document.body.append(input);
  input.click();
}
