// Starts Hopland in the page: reads the query, downloads the game with a progress bar, mounts the
// saves, hands everything to the emscripten loader (hopland.js, which reads the global Module),
// and keeps the canvas fitted to the screen.

import {download, Progress} from './download.js';
import {readOptions} from './options.js';
import {SaveSync, mountSaves} from './saves.js';
import {keepGameFitted} from './screen.js';
import {registerServiceWorker} from './updates.js';

const GAME = {script: 'hopland.js', wasm: 'hopland.wasm', data: 'hopland.data'};
/// Lines of the game's error stream kept to explain a failed start.
const KEPT_ERROR_LINES = 6;

const elements = {
  canvas: document.getElementById('canvas'),
  loading: document.getElementById('loading'),
  bar: document.getElementById('loading-bar'),
  status: document.getElementById('loading-status'),
  turnCard: document.getElementById('turn'),
  error: document.getElementById('error'),
  errorTitle: document.getElementById('error-title'),
  errorText: document.getElementById('error-text'),
};

/// What the page knows of the running game; read by the browser test and the benchmark.
const hopland = (window.hopland = {frames: 0, firstFrameAt: null, afterFrame: null, errorLines: []});

function showError(text) {
  if (!elements.error.hidden) return;
  console.error(`Hopland: ${text}`);
  if (hopland.firstFrameAt !== null) elements.errorTitle.textContent = 'Hopland stopped';
  elements.errorText.textContent = text;
  elements.error.hidden = false;
  elements.loading.hidden = true;
}

function showProgress(fraction, received) {
  const megabytes = (received / 1e6).toFixed(1);
  elements.bar.classList.toggle('unknown', fraction === null);
  if (fraction !== null) elements.bar.style.width = `${Math.round(fraction * 100)}%`;
  elements.status.textContent = `Loading… ${megabytes} MB`;
}

// The game is paused while the device is held upright; the main loop exists from the first frame.
let pausedUpright = false;
function onOrientation(portrait) {
  const module = window.Module;
  if (!module || !hopland.firstFrameAt) return;
  const audio = module.SDL2 && module.SDL2.audioContext;
  if (portrait && !pausedUpright) {
    module.pauseMainLoop();
    if (audio) audio.suspend().catch(() => {});
    pausedUpright = true;
  } else if (!portrait && pausedUpright) {
    module.resumeMainLoop();
    if (audio) audio.resume().catch(() => {});
    pausedUpright = false;
  }
}

/**
 * The emscripten Module for one start.
 * @param {{args: string[], map: null | {url: string, path: string}}} options from the query
 * @param {{wasm: ArrayBuffer, data: ArrayBuffer, mapBody: null | Uint8Array}} files downloaded
 */
function gameModule(options, files, screen) {
  let data = files.data;
  const module = {
    canvas: elements.canvas,
    arguments: options.args,
    print: (line) => console.log(line),
    printErr: (line) => {
      hopland.errorLines = hopland.errorLines.concat(line).slice(-KEPT_ERROR_LINES);
      console.warn(line);
    },
    wasmBinary: files.wasm,
    // The data package's loader asks for its file once, as hopland.js runs.
    getPreloadedPackage: (name) => {
      const body = name.endsWith(GAME.data) ? data : null;
      data = null;
      return body;
    },
    preRun: [() => prepareFiles(module, options.map, files.mapBody)],
    postRun: () => {
      module.wasmBinary = null;
      // main() returns at once when it runs the game; a status other than 0 means it could not.
      const status = window.EXITSTATUS;
      if (typeof status === 'number' && status !== 0) showError(startFailure());
    },
    postMainLoop: () => {
      hopland.frames++;
      if (hopland.firstFrameAt === null) firstFrame(screen);
      if (hopland.afterFrame) hopland.afterFrame();
    },
    onAbort: (what) => showError(`The game stopped: ${what}`),
    onExit: (code) => {
      if (code !== 0) showError(`The game ended with status ${code}. ${hopland.errorLines.join(' ')}`);
    },
  };
  return module;
}

function startFailure() {
  const why = hopland.errorLines.length ? hopland.errorLines.join('\n') : 'no reason given';
  return `The game could not start:\n${why}`;
}

function firstFrame(screen) {
  hopland.firstFrameAt = performance.now();
  screen.gameDraws();
  elements.loading.hidden = true;
  if (screen.isPortrait()) onOrientation(true);
}

// Runs before main(): the saves come in from IndexedDB, then a map named by ?map= is written
// beside the shipped ones (after the data package has put those in place).
function prepareFiles(module, map, mapBody) {
  const sync = new SaveSync(module.FS, (line) => console.warn(line));
  // The game calls this after every save it commits.
  const persist = (module.persistSaves = () => sync.persist());
  window.addEventListener('pagehide', persist);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') persist();
  });
  module.addRunDependency('hopland-saves');
  mountSaves(module, sync, () => {
    if (map) writeMap(module, map, mapBody);
    module.removeRunDependency('hopland-saves');
  });
}

function writeMap(module, map, text) {
  try {
    module.FS.mkdirTree(map.path.slice(0, map.path.lastIndexOf('/')));
    module.FS.writeFile(map.path, text);
  } catch (error) {
    showError(`The map ${map.url} could not be written for the game: ${error.message || error}`);
  }
}

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.body.appendChild(script);
  });
}

async function start() {
  window.addEventListener('error', (event) => showError(event.message || 'an error in the page'));
  window.addEventListener('unhandledrejection', (event) => showError(String(event.reason && event.reason.message || event.reason)));
  elements.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.getElementById('error-retry').addEventListener('click', () => location.reload());
  const screen = keepGameFitted(elements, onOrientation);

  const options = readOptions(location.search, location.href);
  for (const problem of options.problems) console.warn(`Hopland: ${problem}`);

  const progress = new Progress(showProgress);
  const [wasm, data, mapBody] = await Promise.all([
    download(GAME.wasm, progress.part('wasm')),
    download(GAME.data, progress.part('data')),
    options.map && download(options.map.url, progress.part('map')),
  ]).catch((error) => {
    showError(error.message);
    return [];
  });
  if (!wasm) return;
  elements.status.textContent = 'Starting…';
  window.Module = gameModule(options, {wasm, data, mapBody: mapBody ? new Uint8Array(mapBody) : null}, screen);
  try {
    await loadScript(GAME.script);
  } catch (error) {
    showError(error.message);
    return;
  }
  registerServiceWorker();
}

start();
