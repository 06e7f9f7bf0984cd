// sw.js: keeps one build of the page for offline play. The build stamps its version and the
// size and SHA-256 of each file here, so a new build is a new worker, and a cache is only ever
// filled with files that all belong to that build.
"use strict";
const build = /*@BUILD@*/{ version: "dev", files: {} };
const cacheName = "tapserve-" + build.version;
const scope = new URL(self.registration.scope);

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Every file, checked against the build's list before any goes into the cache: a server
// that is halfway through replacing them fails the install, and the worker before stays.
async function fetchBuild() {
  const cache = await caches.open(cacheName);
  const entries = await Promise.all(Object.entries(build.files).map(async ([name, want]) => {
    const response = await fetch(new URL(name, scope), { cache: "no-store" });
    if (!response.ok) throw new Error(name + ": HTTP " + response.status);
    const body = await response.arrayBuffer();
    if (body.byteLength !== want.bytes || hex(await crypto.subtle.digest("SHA-256", body)) !== want.sha256)
      throw new Error(name + " is not the file of build " + build.version);
    // The mark tells the page that this copy was checked here already.
    const headers = { "content-type": response.headers.get("content-type") || "application/octet-stream",
                      "x-tapserve-checked": build.version };
    return [name, new Response(body, { headers })];
  }));
  await Promise.all(entries.map(([name, response]) => cache.put(new URL(name, scope), response)));
}

self.addEventListener("install", (event) => {
  event.waitUntil(fetchBuild().catch(async (e) => {
    await caches.delete(cacheName);
    throw e;
  }));
});

// A page of the build before asks for the takeover once it has every file it needs.
self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("tapserve-") && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === "navigate" && (name === "" || name === "index.html")) name = "index.html";
  if (!build.files[name]) return;
  // A request for another build's file (?v=) must not get this build's: it goes to the network.
  const asked = url.searchParams.get("v");
  if (asked && asked !== build.version) return;
  event.respondWith((async () => {
    const cached = await caches.match(new URL(name, scope), { cacheName });
    return cached || fetch(request);
  })());
});
