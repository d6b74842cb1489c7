// What a page costs the whole device: the CPU time of every process of the browser (the system's
// own accounting, /proc/<pid>/stat), over a window of wall time, as a share of one core. The
// browser is a child of this process, so its processes are this process's descendants; one that
// ends inside the window is missed, which only lowers a figure.
import { readdirSync, readFileSync } from 'node:fs';

// Clock ticks per second of /proc's counters (USER_HZ, 100 on Linux).
const TICKS_PER_SECOND = 100;

function processTable() {
  const table = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      // The command name may hold spaces and brackets: the fields start after the last ')'.
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      table.set(Number(entry), {
        parent: Number(fields[1]),
        ticks: Number(fields[11]) + Number(fields[12]),
      });
    } catch {
      // The process ended while the table was read.
    }
  }
  return table;
}

// CPU ticks (user and system) of each descendant of `root`, by process id.
function descendantTicks(root = process.pid) {
  const table = processTable();
  const children = new Map();
  for (const [pid, { parent }] of table) {
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(pid);
  }
  const ticks = new Map();
  const stack = [...(children.get(root) ?? [])];
  while (stack.length) {
    const pid = stack.pop();
    ticks.set(pid, table.get(pid).ticks);
    stack.push(...(children.get(pid) ?? []));
  }
  return ticks;
}

// Share of one core (percent) the browser's processes used while `wait()` ran.
export async function browserCpuShare(wait) {
  const before = descendantTicks();
  const start = process.hrtime.bigint();
  await wait();
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const after = descendantTicks();
  let used = 0;
  for (const [pid, ticks] of after) used += ticks - (before.get(pid) ?? 0);
  return (100 * used) / TICKS_PER_SECOND / seconds;
}

// Counts what the page writes to its save storage (IndexedDB puts: how many, and their bytes),
// from before the page's own script runs; read it with storageWrites(page).
export const COUNT_STORAGE_WRITES = () => {
  const counts = { puts: 0, bytes: 0 };
  window.storageWrites = counts;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function countedPut(value, ...rest) {
    counts.puts++;
    counts.bytes += value?.byteLength ?? 0;
    return put.call(this, value, ...rest);
  };
};

export function storageWrites(page) {
  return page.evaluate(() => ({ ...(window.storageWrites ?? { puts: 0, bytes: 0 }) }));
}
