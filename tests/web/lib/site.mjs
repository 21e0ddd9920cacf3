// The folder the test serves: a web build as CMake leaves it, or its game files with this
// worktree's page laid over them (the way cmake/WebFiles.cmake writes it), to try a page change
// against a build made before it.

import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {REPO} from './server.mjs';

export const GAME_FILES = ['hopland.js', 'hopland.wasm', 'hopland.data'];
const FILLED = /\.(html|js|css|webmanifest|json)$/;

function filesUnder(dir, prefix = '') {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const rel = prefix + entry.name;
    return entry.isDirectory() ? filesUnder(path.join(dir, entry.name), rel + '/') : [rel];
  }).sort();
}

/**
 * @param {string} build a web build folder
 * @param {{withPage?: boolean}} options withPage: take the page from this worktree's web/
 * @returns {{dir: string, dispose: () => void}}
 */
export function siteFor(build, {withPage = false} = {}) {
  for (const file of GAME_FILES.concat(withPage ? [] : ['index.html', 'sw.js'])) {
    if (!fs.existsSync(path.join(build, file))) throw new Error(`${build} has no ${file}: not a web build${withPage ? '' : ' with its page (try --with-page)'}`);
  }
  if (!withPage) return {dir: build, dispose: () => {}};
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hopland-site-'));
  const web = path.join(REPO, 'web');
  const hash = crypto.createHash('sha256');
  for (const file of GAME_FILES) {
    fs.copyFileSync(path.join(build, file), path.join(dir, file));
    hash.update(fs.readFileSync(path.join(build, file)));
  }
  const pageFiles = filesUnder(web);
  for (const file of pageFiles) hash.update(fs.readFileSync(path.join(web, file)));
  const version = hash.digest('hex').slice(0, 16);
  for (const file of pageFiles) {
    const target = path.join(dir, file);
    fs.mkdirSync(path.dirname(target), {recursive: true});
    if (FILLED.test(file)) fs.writeFileSync(target, fs.readFileSync(path.join(web, file), 'utf8').replaceAll('@BUILD_VERSION@', version));
    else fs.copyFileSync(path.join(web, file), target);
  }
  return {dir, dispose: () => fs.rmSync(dir, {recursive: true, force: true})};
}
