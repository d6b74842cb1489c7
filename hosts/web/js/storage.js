// The game's data directory in the browser: every file in memory for the module's synchronous
// reads and writes, loaded from IndexedDB before the game starts, and every change stored back in
// IndexedDB with strict durability, in the order the game made them.
//
// IndexedDB answers later than the module's call returns, so a write reports at once only what is
// known then (whether it can be stored at all) and its own outcome afterwards through onResult.
//
// IndexedDB runs read-write transactions on the same store one after another in the order they
// were created, so each change starts its transaction at once (a save made as the page goes away
// still gets going) and the order on disk is the order of the calls.

const DB_NAME = 'scrapsmith';
const DB_VERSION = 1;
const STORE = 'files';

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function openDatabase() {
  const req = indexedDB.open(DB_NAME, DB_VERSION);
  req.onupgradeneeded = () => {
    if (!req.result.objectStoreNames.contains(STORE)) req.result.createObjectStore(STORE);
  };
  return request(req);
}

export class SaveStorage {
  // Opens the store and loads every file. Without IndexedDB the files live only in memory and
  // every write reports failure, so the game tells the player that it cannot save.
  static async open({ log = console.warn } = {}) {
    const storage = new SaveStorage(log);
    try {
      storage.db = await openDatabase();
      const tx = storage.db.transaction(STORE, 'readonly');
      const store = tx.objectStore(STORE);
      const [keys, values] = await Promise.all([
        request(store.getAllKeys()),
        request(store.getAll()),
      ]);
      keys.forEach((key, i) => storage.files.set(String(key), new Uint8Array(values[i])));
    } catch (error) {
      storage.db = null;
      log(`Saves cannot be stored in this browser: ${error?.message ?? error}`);
    }
    return storage;
  }

  constructor(log) {
    this.log = log;
    this.db = null;
    this.files = new Map();
    // The last stored change; flush() waits for it.
    this.pending = Promise.resolve();
    // False once this tab has handed the game to another: nothing more is written.
    this.writable = true;
    // (name, stored): the outcome of each file write, once IndexedDB has answered.
    this.onResult = null;
  }

  // From now on every write and rename is refused.
  stopWriting() {
    this.writable = false;
  }

  get durable() {
    return this.db !== null;
  }

  size(name) {
    const bytes = this.files.get(name);
    return bytes ? bytes.length : -1;
  }

  read(name) {
    return this.files.get(name) ?? null;
  }

  // Replaces the file; false when nothing can be stored here. Whether this very write reached
  // the disk follows through onResult.
  write(name, bytes) {
    if (!this.durable || !this.writable) return false;
    const copy = new Uint8Array(bytes);
    this.files.set(name, copy);
    this.store(
      (store) => store.put(copy.buffer, name),
      (stored) => this.onResult?.(name, stored),
    );
    return true;
  }

  rename(from, to) {
    const bytes = this.files.get(from);
    if (!bytes || !this.durable || !this.writable) return false;
    if (from === to) return true;
    this.files.delete(from);
    this.files.set(to, bytes);
    this.store((store) => {
      store.put(bytes.buffer, to);
      store.delete(from);
    });
    return true;
  }

  // Resolves when every change made so far is on disk (or was refused).
  flush() {
    return this.pending;
  }

  // Runs change in a transaction of its own; outcome(stored) is told when it ends.
  store(change, outcome = () => {}) {
    let tx;
    try {
      tx = this.db.transaction(STORE, 'readwrite', { durability: 'strict' });
      change(tx.objectStore(STORE));
      tx.commit?.();
    } catch (error) {
      this.refused(error);
      // Told after the write call has returned, like every other outcome.
      queueMicrotask(() => outcome(false));
      return;
    }
    const done = new Promise((resolve) => {
      tx.oncomplete = () => {
        outcome(true);
        resolve();
      };
      // A refused request aborts its transaction.
      tx.onabort = () => {
        this.refused(tx.error);
        outcome(false);
        resolve();
      };
    });
    this.pending = this.pending.then(() => done);
  }

  refused(error) {
    this.log(`A save could not be stored: ${error?.message ?? error}`);
  }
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
