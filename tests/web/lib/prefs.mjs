// The game's saves as the page keeps them: the SQLite file in the game's file system, and its copy
// in IndexedDB (where emscripten's IDBFS stores each file of /persist under its path).

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const PREFS = '/persist/hopland/prefs.db';

/** key -> value of an SQLite prefs file's bytes, read by Python's sqlite3. */
export function parsePrefs(bytes) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hopland-prefs-'));
  try {
    const file = path.join(dir, 'prefs.db');
    fs.writeFileSync(file, Buffer.from(bytes));
    const script = 'import json, sqlite3, sys\n' +
      'rows = sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM prefs").fetchall()\n' +
      'print(json.dumps({k: v for k, v in rows}))\n';
    return JSON.parse(execFileSync('python3', ['-c', script, file], {encoding: 'utf8'}));
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

/** The saves the running game sees, or null before it wrote any. */
export async function gamePrefs(page) {
  const bytes = await page.evaluate((file) => {
    const {FS} = window.Module;
    return FS.analyzePath(file).exists ? Array.from(FS.readFile(file)) : null;
  }, PREFS);
  return bytes && parsePrefs(bytes);
}

/** The saves stored in IndexedDB, or null when none are. */
export async function storedPrefs(page) {
  const bytes = await page.evaluate((file) => new Promise((resolve, reject) => {
    let missing = false;
    const open = indexedDB.open('/persist');
    open.onerror = () => (missing ? resolve(null) : reject(open.error));
    open.onupgradeneeded = () => {
      missing = true;
      open.transaction.abort();
    };
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }), PREFS);
  return bytes && parsePrefs(bytes);
}
