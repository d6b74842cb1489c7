// The few WASI calls wasi-libc makes in the game module, answered in the page.
//
// Standard output and error go to the console line by line; there are no files, arguments or
// environment variables; clocks and random bytes come from the browser. Anything else the module
// might import is missing on purpose, so instantiation fails loudly naming it.

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_NOSYS = 52;

const CLOCK_REALTIME = 0;
const FILETYPE_CHARACTER_DEVICE = 2;

export class WasiExit extends Error {
  constructor(code) {
    super(`the game module exited with code ${code}`);
    this.code = code;
  }
}

// getMemory() returns the module's memory (known only after instantiation).
export function createWasiImports(getMemory, output = {}) {
  const { stdout = console.log, stderr = console.error } = output;
  const view = () => new DataView(getMemory().buffer);
  const bytes = (ptr, len) => new Uint8Array(getMemory().buffer, ptr, len);
  const decoder = new TextDecoder();
  const pending = { 1: '', 2: '' };

  function emit(fd, text) {
    pending[fd] += text;
    let newline;
    while ((newline = pending[fd].indexOf('\n')) >= 0) {
      (fd === 1 ? stdout : stderr)(pending[fd].slice(0, newline));
      pending[fd] = pending[fd].slice(newline + 1);
    }
  }

  const noArguments = (countPtr, sizePtr) => {
    view().setUint32(countPtr, 0, true);
    view().setUint32(sizePtr, 0, true);
    return ERRNO_SUCCESS;
  };

  return {
    fd_write(fd, iovs, iovsLen, writtenPtr) {
      if (fd !== 1 && fd !== 2) return ERRNO_BADF;
      const dv = view();
      let written = 0;
      for (let i = 0; i < iovsLen; i++) {
        const ptr = dv.getUint32(iovs + i * 8, true);
        const len = dv.getUint32(iovs + i * 8 + 4, true);
        emit(fd, decoder.decode(bytes(ptr, len)));
        written += len;
      }
      dv.setUint32(writtenPtr, written, true);
      return ERRNO_SUCCESS;
    },
    fd_close: () => ERRNO_BADF,
    fd_seek: () => ERRNO_BADF,
    fd_read: () => ERRNO_BADF,
    fd_prestat_get: () => ERRNO_BADF,
    fd_prestat_dir_name: () => ERRNO_BADF,
    fd_fdstat_get(fd, statPtr) {
      if (fd > 2) return ERRNO_BADF;
      const dv = view();
      for (let i = 0; i < 24; i++) dv.setUint8(statPtr + i, 0);
      dv.setUint8(statPtr, FILETYPE_CHARACTER_DEVICE);
      return ERRNO_SUCCESS;
    },
    path_open: () => ERRNO_NOSYS,
    proc_exit(code) {
      throw new WasiExit(code);
    },
    clock_res_get(_id, resPtr) {
      view().setBigUint64(resPtr, 1000n, true);
      return ERRNO_SUCCESS;
    },
    clock_time_get(id, _precision, timePtr) {
      const ms = id === CLOCK_REALTIME ? Date.now() : performance.now();
      view().setBigUint64(timePtr, BigInt(Math.round(ms * 1e6)), true);
      return ERRNO_SUCCESS;
    },
    random_get(ptr, len) {
      // getRandomValues fills at most 65536 bytes per call.
      for (let offset = 0; offset < len; offset += 65536) {
        crypto.getRandomValues(bytes(ptr + offset, Math.min(65536, len - offset)));
      }
      return ERRNO_SUCCESS;
    },
    args_sizes_get: noArguments,
    args_get: () => ERRNO_SUCCESS,
    environ_sizes_get: noArguments,
    environ_get: () => ERRNO_SUCCESS,
    sched_yield: () => ERRNO_SUCCESS,
  };
}
