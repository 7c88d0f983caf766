// Offline play: every file of the page is kept in a cache, and answers come
// from the cache first. A language's own fonts are not fetched ahead: each is kept
// once the page has asked for it (LATER). The worker is registered once the game has loaded, so
// it keeps the answers this visit was sent: each file is revalidated against
// the browser's HTTP cache (a few bytes when unchanged) rather than downloaded
// again. A new build has a new version and a new cache; the old one is dropped
// once the new worker takes over.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = 'kestrin-' + VERSION;
const LATER = __LATER__;
const KEPT = new Set(FILES.concat(LATER).map((f) => new URL(f, self.location).pathname));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('kestrin-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;  // snow pictures from elsewhere: the network
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request).then((answer) => {
      if (answer.ok && KEPT.has(url.pathname)) cache.put(event.request, answer.clone());
      return answer;
    }))));
});
