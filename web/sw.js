// Keeps one build of Hopland for offline starts: every file of the page and the game is copied when
// the worker installs and served from that copy first. The copy is named after the build, so a new
// build's worker fills a cache of its own and drops the old ones once it takes over.

const BUILD = '@BUILD_VERSION@';
const CACHE_PREFIX = 'hopland-';
const CACHE = CACHE_PREFIX + BUILD;

/// Everything the page loads, relative to this worker; the start page is index.html.
const FILES = [
  'index.html',
  'page.css',
  'page/download.js',
  'page/layout.js',
  'page/main.js',
  'page/options.js',
  'page/saves.js',
  'page/screen.js',
  'page/updates.js',
  'manifest.webmanifest',
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-192.png',
  'icons/icon-maskable-512.png',
  'hopland.js',
  'hopland.wasm',
  'hopland.data',
];
const START_PAGES = new Set(['', 'index.html']);

self.addEventListener('install', (event) => {
  event.waitUntil(copyBuild());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOtherBuilds().then(() => self.clients.claim()));
});

// The page asks a waiting worker to take over when it starts, before it loads anything.
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const file = buildFile(event.request);
  if (file) event.respondWith(fromCopy(file, event.request));
});

/** Only whole, successful answers of our own origin are kept; a failed or partial one stops the install. */
function isWhole(response) {
  return response.status === 200 && response.type === 'basic' && !response.headers.has('content-range');
}

async function copyBuild() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(FILES.map(async (file) => {
      // no-cache: the browser checks with the host, which answers 304 for what the page just loaded.
      const request = new Request(file, {cache: 'no-cache'});
      const response = await fetch(request);
      if (!isWhole(response)) throw new Error(`${file}: HTTP ${response.status}`);
      // put() reads the whole body and fails when the download breaks off.
      await cache.put(request, response);
    }));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE).map((name) => caches.delete(name)));
}

/** The name in FILES a request asks for, or null for anything else (left to the network). */
function buildFile(request) {
  if (request.method !== 'GET' || request.headers.has('range')) return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let path;
  try {
    path = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  } catch {
    return null;
  }
  if (request.mode === 'navigate') return START_PAGES.has(path) ? 'index.html' : null;
  return FILES.includes(path) ? path : null;
}

async function fromCopy(file, request) {
  const cache = await caches.open(CACHE);
  const copy = await cache.match(new URL(file, self.registration.scope).href);
  return copy || fetch(request);
}
