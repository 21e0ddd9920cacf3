// The service worker keeps the game for offline starts; a new build's worker waits until the page
// starts again and takes over before anything of the old build is loaded, so that the page never
// mixes files of two builds.

/// How long the page waits for a waiting worker to take over before it starts the build it has.
const TAKE_OVER_MS = 4000;

/** Registers the worker; after the game's files are in, so that its copies do not slow the start. */
export function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(`Hopland: no offline copy (${error.message})`);
  });
}

/**
 * When a new build's worker is waiting, lets it take over and reloads the page.
 * @returns {Promise<boolean>} true when the page is reloading
 */
export async function activateWaitingUpdate() {
  if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return false;
  let registration;
  try {
    registration = await navigator.serviceWorker.getRegistration();
  } catch {
    return false;
  }
  if (!registration || !registration.waiting) return false;
  const tookOver = new Promise((resolve) => {
    navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true), {once: true});
    setTimeout(() => resolve(false), TAKE_OVER_MS);
  });
  registration.waiting.postMessage({type: 'take-over'});
  if (!(await tookOver)) return false;
  location.reload();
  return true;
}
