// Offline play, cache first. The shell (the page under the address it is loaded from, the module
// and the manifest) is kept in a cache named after the build: build_site.mjs writes the hash of
// the shell's bytes into BUILD, so every build is a new worker script and a new cache.
//
// Every request of the shell is answered from the cache and never waits on the network. The
// network is asked only in the background: the browser fetches this script on a navigation (and
// when the page asks, see offline.js); a changed script is a newer build, which installs its own
// cache beside the running one and waits. It takes over at the next launch, so one page never
// mixes two builds' files (a running page of the old build keeps its module and writes its saves
// as before). Then the caches of older builds go. The browser lets it take over once no tab of
// the old build is open, but it lets go of a closed tab only a moment after it closes, and of a
// reloaded one only once the new page has been answered, so a launch may still be answered by
// the old build: once that page holds the game (no tab plays the old build then) it asks the
// waiting build to take over and starts again on it (offline.js).
//
// Other files (the install icons) are fetched when the browser asks for them and kept in the same
// cache from then on; they are not part of the shell, so a first visit does not download them.
const BUILD = 'development';
const CACHE = `scrapsmith-${BUILD}`;
const SHELL = ['./', 'scrapsmith.wasm', 'manifest.webmanifest'];

self.addEventListener('install', (event) => {
  // `no-cache`: the shell's files must be this build's, not older copies in the HTTP cache (a
  // copy that is still current costs a 304).
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(SHELL.map((url) => new Request(url, { cache: 'no-cache' })))),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((key) => key.startsWith('scrapsmith-') && key !== CACHE)
            .map((key) => caches.delete(key)),
        ),
      ),
  );
});

// A page of the older build that holds the game (no other tab plays it) hands it to this one.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// The page's own addresses: the scope (where the shell is kept) and its index.html, with any query
// (`?seed=N`).
function isShellPage(url) {
  const scope = new URL(self.registration.scope);
  return url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`;
}

async function answer(request) {
  const url = new URL(request.url);
  const cache = await caches.open(CACHE);
  const key = request.mode === 'navigate' && isShellPage(url) ? './' : request;
  const cached = await cache.match(key);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok && !isShellPage(url)) cache.put(request, response.clone()).catch(() => {});
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
