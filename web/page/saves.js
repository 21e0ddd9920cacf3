// The game's saves live in IndexedDB between visits: the game's file system mounts it at /persist,
// copies it in before main() runs and copies the folder back after every save and when the page
// is hidden.

export const SAVES_FOLDER = '/persist';

/**
 * Sync-out for one mounted folder: at most one copy runs, and calls that come while it runs are
 * served by one more copy after it, so the last save always reaches IndexedDB.
 * Nothing is copied out until the copy in has succeeded: copying out an empty folder would delete
 * the saves stored by earlier visits.
 */
export class SaveSync {
  /**
   * @param {{syncfs(populate: boolean, done: (error?: unknown) => void): void}} fs the game's FS
   * @param {(line: string) => void} warn where failures are told
   */
  constructor(fs, warn) {
    this.fs = fs;
    this.warn = warn;
    this.loaded = false;
    this.running = false;
    this.again = false;
  }

  /** Copies the stored saves in; `done` is called once, whatever happened. */
  load(done) {
    this.fs.syncfs(true, (error) => {
      if (error) this.warn(`Saves could not be read from the browser's storage (${describe(error)}); progress of this visit will not be kept`);
      else this.loaded = true;
      done();
    });
  }

  /** Copies the saves out now, or once more after the copy that is running. */
  persist() {
    if (!this.loaded) return;
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    this.fs.syncfs(false, (error) => {
      this.running = false;
      if (error) this.warn(`Saves could not be written to the browser's storage (${describe(error)})`);
      if (this.again) {
        this.again = false;
        this.persist();
      }
    });
  }
}

function describe(error) {
  if (error && typeof error === 'object') return error.message || error.name || `errno ${error.errno}`;
  return String(error);
}

/**
 * Mounts the saves folder and points the game at it; to be called from Module.preRun.
 * @param {object} module the emscripten Module with FS, IDBFS and ENV exported
 * @param {SaveSync} sync
 * @param {() => void} loaded called once the stored saves are in
 */
export function mountSaves(module, sync, loaded) {
  const {FS, IDBFS, ENV} = module;
  FS.mkdir(SAVES_FOLDER);
  FS.mount(IDBFS, {}, SAVES_FOLDER);
  ENV.XDG_DATA_HOME = SAVES_FOLDER;
  sync.load(loaded);
}
