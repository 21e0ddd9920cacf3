// The service worker keeps the game for offline starts. A new build's worker copies its files in the
// background and then waits: it takes over once every page of the old build has closed, so that no
// page ever mixes files of two builds (a reload keeps the old build; the next start after closing
// the game gets the new one).

/** Registers the worker; after the game's files are in, so that its copies do not slow the start. */
export function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(`Hopland: no offline copy (${error.message})`);
  });
}
