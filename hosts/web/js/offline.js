// Offline play (sw.js): the page and the module come from the worker's cache. A newer build is
// fetched in the background, waits while a page of the running build is open, and runs from the
// next launch.

// How often a long session asks for a newer build (the browser asks by itself on each launch).
const UPDATE_CHECK_MS = 60 * 60 * 1000;
// How long a launch waits for a newer build to take over before it plays the one it has.
const TAKE_OVER_PATIENCE_MS = 5000;

export function registerOfflinePlay() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').then(
    (registration) => {
      setInterval(() => registration.update().catch(() => {}), UPDATE_CHECK_MS);
    },
    (error) => {
      console.warn('Offline play is not available:', error);
    },
  );
}

// Called once this page holds the game: no other tab plays the running build now. A newer build
// that waits would wait on even so while the browser still counts a page that is going (the tab
// closed just before this launch, or this tab's own page when it was reloaded), so it is asked to
// take over now. Resolves true once it has (the page then starts again, on it); false (play on
// with this build) when no build waits or it did not take over in time.
export async function newerBuildTookOver() {
  const container = navigator.serviceWorker;
  if (!container?.controller) return false;
  const registration = await container.getRegistration().catch(() => undefined);
  const waiting = registration?.waiting;
  if (!waiting) return false;
  return new Promise((resolve) => {
    const settle = (result) => {
      container.removeEventListener('controllerchange', onChange);
      waiting.removeEventListener('statechange', onState);
      clearTimeout(timer);
      resolve(result);
    };
    const onChange = () => settle(true);
    // Another, newer build may replace this one before it is active.
    const onState = () => waiting.state === 'redundant' && settle(false);
    const timer = setTimeout(() => settle(false), TAKE_OVER_PATIENCE_MS);
    container.addEventListener('controllerchange', onChange);
    waiting.addEventListener('statechange', onState);
    waiting.postMessage('take-over');
  });
}
