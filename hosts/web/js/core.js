// The game module: loads scrapsmith.wasm and wraps its exports in plain JavaScript calls.
//
// Strings cross the boundary as UTF-8: JS copies a string into memory from ss_alloc and frees it
// after the call; the module returns a NUL-terminated buffer it owns until its next call, with the
// length from ss_result_len().
import { createWasiImports } from './wasi_shim.js';

export const PointerKind = Object.freeze({ Down: 0, Leave: 1, Release: 2, Cancel: 3 });
export const PlatformKind = Object.freeze({ Android: 0, IPhone: 1, WindowsEditor: 2, Other: 3 });

// The host's side of the module's "env" imports.
//   log(line): a development log line.
//   rectOf(name): { x, y, width } of the element's node in CSS px, local to its parent.
//   quit(): the game asked the application to quit.
//   setFrameRate(fps): the game's target frame rate.
//   files: the data directory (a SaveStorage of storage.js).
//   exportFile(name, fileName): offer the file as a download; false when it is missing.
//   chooseImport(): open the file chooser for a save to import (given to importSave later).
export async function loadCore(url, host) {
  let memory = null;
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const readString = (ptr, len) => decoder.decode(new Uint8Array(memory.buffer, ptr, len));

  const env = {
    host_log(ptr, len) {
      host.log(readString(ptr, len));
    },
    host_rect(namePtr, nameLen, outPtr) {
      const rect = host.rectOf(readString(namePtr, nameLen));
      new Float32Array(memory.buffer, outPtr, 3).set([rect.x, rect.y, rect.width]);
    },
    host_local_time(outPtr) {
      new Int32Array(memory.buffer, outPtr, 8).set(localTimeFields(new Date()));
    },
    host_quit() {
      host.quit();
    },
    host_set_frame_rate(fps) {
      host.setFrameRate(fps);
    },
    host_vibrate(milliseconds) {
      // Only where the device has it; a refusal (no user gesture yet) is no fault.
      if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
    },
    host_file_size(namePtr, nameLen) {
      return host.files.size(readString(namePtr, nameLen));
    },
    host_file_read(namePtr, nameLen, outPtr, capacity) {
      const bytes = host.files.read(readString(namePtr, nameLen));
      if (!bytes) return -1;
      const count = Math.min(bytes.length, capacity);
      new Uint8Array(memory.buffer, outPtr, count).set(bytes.subarray(0, count));
      return count;
    },
    host_file_write(namePtr, nameLen, dataPtr, size) {
      const bytes = new Uint8Array(memory.buffer, dataPtr, size).slice();
      return host.files.write(readString(namePtr, nameLen), bytes) ? 1 : 0;
    },
    host_file_rename(fromPtr, fromLen, toPtr, toLen) {
      return host.files.rename(readString(fromPtr, fromLen), readString(toPtr, toLen)) ? 1 : 0;
    },
    host_file_export(namePtr, nameLen, fileNamePtr, fileNameLen) {
      const name = readString(namePtr, nameLen);
      return host.exportFile(name, readString(fileNamePtr, fileNameLen)) ? 1 : 0;
    },
    host_file_choose_import() {
      return host.chooseImport() ? 1 : 0;
    },
  };

  const imports = { env, wasi_snapshot_preview1: createWasiImports(() => memory) };
  const response = fetch(url);
  let instance;
  if (WebAssembly.instantiateStreaming) {
    ({ instance } = await WebAssembly.instantiateStreaming(response, imports));
  } else {
    const bytes = await (await response).arrayBuffer();
    ({ instance } = await WebAssembly.instantiate(bytes, imports));
  }
  const x = instance.exports;
  memory = x.memory;
  x._initialize();

  const result = (ptr) => (ptr === 0 ? '' : readString(ptr, x.ss_result_len()));
  function withString(text, call) {
    const data = encoder.encode(text);
    const ptr = x.ss_alloc(data.length);
    new Uint8Array(memory.buffer, ptr, data.length).set(data);
    try {
      return call(ptr, data.length);
    } finally {
      x.ss_free(ptr);
    }
  }

  return {
    init(seed, platformKind) {
      x.ss_init(Number(seed & 0xffffffffn), Number(seed >> 32n), platformKind);
    },
    frame: (seconds) => result(x.ss_frame(seconds)),
    tree: () => result(x.ss_tree()),
    press: (name) => withString(name, (p, n) => x.ss_press(p, n)) !== 0,
    pointer: (name, kind) => withString(name, (p, n) => x.ss_pointer(p, n, kind)) !== 0,
    back: () => x.ss_back(),
    focus: (hasFocus) => x.ss_focus(hasFocus ? 1 : 0),
    close: () => x.ss_close(),
    // The outcome of a file write that browser storage finished after the write call returned.
    writeResult: (name, stored) =>
      withString(name, (p, n) => x.ss_write_result(p, n, stored ? 1 : 0)),
    // Saves both files one last time and writes nothing more (another tab takes the game over).
    release: () => x.ss_release(),
    // A message for the player about the browser's storage, shown like the game's own.
    showMessage: (text) => withString(text, (p, n) => x.ss_show_message(p, n)),
    // The largest save file the game reads; a larger one is refused unread.
    maxSaveBytes: () => x.ss_max_save_bytes(),
    // A save file to import: '' when it was stored (the page then starts the game again on it),
    // else the message the game shows.
    importSave(bytes) {
      const ptr = x.ss_alloc(bytes.length);
      new Uint8Array(memory.buffer, ptr, bytes.length).set(bytes);
      try {
        return result(x.ss_import_save(ptr, bytes.length));
      } finally {
        x.ss_free(ptr);
      }
    },
  };
}

// Local wall-clock fields of a date: year, month 1-12, day, hour, minute, second, millisecond,
// and 1 when this is the first (daylight-saving) pass through a wall time that the end of daylight
// saving repeats, else 0.
export function localTimeFields(date) {
  return [
    date.getFullYear(),
    date.getMonth() + 1,
    date.getDate(),
    date.getHours(),
    date.getMinutes(),
    date.getSeconds(),
    date.getMilliseconds(),
    isFirstOfRepeatedWallTime(date) ? 1 : 0,
  ];
}

function isFirstOfRepeatedWallTime(date) {
  const t = date.getTime();
  const offsetAt = (ms) => new Date(ms).getTimezoneOffset();
  const wall = t - offsetAt(t) * 60000;
  // Any instant showing the same wall time uses one of the offsets around a nearby transition.
  const candidates = new Set([offsetAt(t - 6 * 3600000), offsetAt(t + 6 * 3600000)]);
  for (const offset of candidates) {
    const other = wall + offset * 60000;
    if (other > t && offsetAt(other) === offset) return true;
  }
  return false;
}
