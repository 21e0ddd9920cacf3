// The page's files agree with each other: the worker keeps every file the page loads, and the
// manifest's icons exist at the sizes it states.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {REPO} from '../lib/server.mjs';

const WEB = path.join(REPO, 'web');
const GAME_FILES = ['hopland.js', 'hopland.wasm', 'hopland.data'];

function pageFiles(dir = WEB, prefix = '') {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const rel = prefix + entry.name;
    return entry.isDirectory() ? pageFiles(path.join(dir, entry.name), rel + '/') : [rel];
  });
}

function workerFiles() {
  const source = fs.readFileSync(path.join(WEB, 'sw.js'), 'utf8');
  const list = source.match(/const FILES = \[([^\]]*)\]/);
  assert.ok(list, 'sw.js lists its FILES');
  return [...list[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);
}

test('the service worker keeps every file of the page and the game, and nothing else', () => {
  const expected = pageFiles().filter((f) => f !== 'sw.js').concat(GAME_FILES).sort();
  assert.deepEqual([...workerFiles()].sort(), expected);
});

test('the build\'s version is the only placeholder the build fills in', () => {
  for (const file of pageFiles().filter((f) => /\.(html|js|css|webmanifest|json)$/.test(f))) {
    const text = fs.readFileSync(path.join(WEB, file), 'utf8');
    const placeholders = [...text.matchAll(/@([A-Za-z_0-9]+)@/g)].map((m) => m[1]);
    assert.deepEqual(placeholders, file === 'sw.js' ? ['BUILD_VERSION'] : [], file);
  }
});

test('everything index.html and the manifest name is a file of the page', () => {
  const files = new Set(pageFiles().concat(GAME_FILES));
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  for (const [, ref] of html.matchAll(/(?:src|href)="([^"]+)"/g)) assert.ok(files.has(ref), ref);
  const manifest = JSON.parse(fs.readFileSync(path.join(WEB, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Hopland');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  const purposes = new Set();
  for (const icon of manifest.icons) {
    assert.ok(files.has(icon.src), icon.src);
    const png = fs.readFileSync(path.join(WEB, icon.src));
    const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    assert.equal(size, icon.sizes, icon.src);
    purposes.add(`${icon.purpose} ${icon.sizes}`);
  }
  for (const wanted of ['any 192x192', 'any 512x512', 'maskable 512x512']) assert.ok(purposes.has(wanted), wanted);
});
