// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the site once the page has been visited, so that it
// opens and works offline, and is answered from here before the network.
// make web writes the list of files and a name made from their contents.
const kFiles = [@FILES@];
const kCache = 'vorantis-@CONTENTS@';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(kCache)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((kept) => kept || fetch(event.request)));
});
