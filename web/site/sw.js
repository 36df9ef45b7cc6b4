// The page's service worker: after one visit every file of the site is kept, so that the page
// loads and plays with no network at all. The build writes the list of files and a version made
// from their contents; a new version replaces the kept files whole.

const Version = '@VERSION@';
const Files = '@FILES@';
const Cache = `morvanel-${Version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    await cache.addAll(Files.split(' ').map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('morvanel-') && name !== Cache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The kept file answers; a file of the site not kept yet comes from the network. The answer
// carries the cross-origin isolation headers that the server sends, so that a page loaded
// offline can use the module with threads as it did online.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const kept = await cache.match(event.request, { ignoreSearch: true });
    if (kept) return kept;
    return fetch(event.request);
  })());
});
