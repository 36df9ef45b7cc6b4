// The page's service worker: after one visit the page's files are kept, so that it loads and
// plays with no network at all. It keeps the page itself at once, and the build of the game's
// module and the language's words that the page uses when the page names them, so that a first
// visit fetches one build and one language only. The build writes the lists of files and a
// version made from their contents; a new version replaces the kept files whole.

const Version = '@VERSION@';
const Shell = '@SHELL@'.split(' ');
const Files = new Set('@FILES@'.split(' '));
const Cache = `morvanel-${Version}`;

// The files are asked of the server each time, which answers that they are unchanged when the
// browser holds them already: the page has just fetched them, and a first visit need not
// fetch them twice.
const Fresh = (file) => new Request(file, { cache: 'no-cache' });

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    await cache.addAll(Shell.map(Fresh));
    await self.skipWaiting();
  })());
});

// The page names the files of the module and the words it uses; the answer says when they are
// kept.
self.addEventListener('message', (event) => {
  const keep = (event.data?.keep ?? []).filter((file) => Files.has(file));
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    const missing = [];
    for (const file of keep) if (!(await cache.match(file))) missing.push(file);
    await cache.addAll(missing.map(Fresh));
    event.ports[0]?.postMessage({ kept: keep });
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
