// The page's own logic, without a browser: the query as command line, the letterbox, the save sync.

import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {Progress} from '../../../web/page/download.js';
import {fitGame} from '../../../web/page/layout.js';
import {readOptions} from '../../../web/page/options.js';
import {SaveSync} from '../../../web/page/saves.js';

const PAGE = 'https://games.example/hopland/index.html';

describe('the page query becomes the game command line', () => {
  const cases = [
    ['', [], []],
    ['?level=12&seed=7&bot=1&frames=600', ['--level', '12', '--seed', '7', '--bot', '--frames', '600'], []],
    ['?level=007', ['--level', '7'], []],
    ['?frames=0&bot=0', ['--frames', '0'], []],
    ['?seed=18446744073709551615', ['--seed', '18446744073709551615'], []],
    ['?level=0', [], ['?level=0 ignored: it needs a whole number from 1']],
    ['?level=2.5&seed=-3&frames=1e3', [], [
      '?level=2.5 ignored: it needs a whole number from 1',
      '?seed=-3 ignored: it needs a whole number from 0',
      '?frames=1e3 ignored: it needs a whole number from 0',
    ]],
    ['?level=%203', [], ['?level= 3 ignored: it needs a whole number from 1']],
    ['?bot=yes', [], ['?bot=yes ignored: it takes 1 or 0']],
    ['?house-ads=http://127.0.0.1:8000/Vantoria/default.php?', ['--house-ads', 'http://127.0.0.1:8000/Vantoria/default.php?'], []],
    ['?house-ads=', [], ['?house-ads ignored: it needs a server address']],
    ['?prefs=/etc/passwd', [], ['?prefs ignored: the page knows level, seed, bot, frames, map and house-ads']],
  ];
  for (const [query, args, problems] of cases) {
    test(query || '(no query)', () => {
      const read = readOptions(query, PAGE);
      assert.deepEqual(read.args, args);
      assert.deepEqual(read.problems, problems);
    });
  }

  test('a map is fetched relative to the page and written beside the shipped maps', () => {
    const cases = [
      ['my-level.tmx', 'https://games.example/hopland/my-level.tmx', '/assets/maps/my-level.tmx'],
      ['maps/level03.tmx?v=2', 'https://games.example/hopland/maps/level03.tmx?v=2', '/assets/maps/level03.tmx'],
      ['../shared/a%20b.tmx', 'https://games.example/shared/a%20b.tmx', '/assets/maps/a_b.tmx'],
      ['https://maps.example/x/..%2F..%2Fetc.tmx', 'https://maps.example/x/..%2F..%2Fetc.tmx', '/assets/maps/_.._etc.tmx'],
    ];
    for (const [value, url, path] of cases) {
      const read = readOptions(`?level=4&map=${encodeURIComponent(value)}`, PAGE);
      assert.deepEqual(read.map, {url, path}, value);
      assert.deepEqual(read.args, ['--level', '4', '--map', path], value);
    }
  });

  test('a map address that names no file, or no web address, is left out', () => {
    for (const value of ['', 'maps/', 'javascript:alert(1)', 'file:///etc/passwd', 'http://']) {
      const read = readOptions(`?map=${encodeURIComponent(value)}`, PAGE);
      assert.equal(read.map, null, value);
      assert.deepEqual(read.args, [], value);
      assert.equal(read.problems.length, 1, value);
    }
  });
});

describe('the game is letterboxed at 19:11', () => {
  const cases = [
    // view, device ratio -> box and backing store
    [[844, 390, 3], {portrait: false, left: 85, top: 0, width: 673, height: 390, backingWidth: 1920, backingHeight: 1112}],
    [[1216, 704, 1], {portrait: false, left: 0, top: 0, width: 1216, height: 704, backingWidth: 1216, backingHeight: 704}],
    [[1920, 1080, 1], {portrait: false, left: 27, top: 0, width: 1865, height: 1080, backingWidth: 1865, backingHeight: 1080}],
    [[1000, 1000, 2], {portrait: false, left: 0, top: 210, width: 1000, height: 579, backingWidth: 1920, backingHeight: 1111}],
    [[390, 844, 3], {portrait: true, left: 85, top: 0, width: 673, height: 390, backingWidth: 1920, backingHeight: 1112}],
    [[800, 600, 1.5], {portrait: false, left: 0, top: 68, width: 800, height: 463, backingWidth: 1200, backingHeight: 694}],
  ];
  for (const [[w, h, ratio], expected] of cases) {
    test(`${w} x ${h} at ${ratio}`, () => {
      const place = fitGame(w, h, ratio);
      const {pixelRatio, ...rest} = place;
      assert.deepEqual(rest, expected);
      assert.ok(place.backingWidth <= 1920 && pixelRatio <= ratio);
      assert.ok(place.left + place.width <= Math.max(w, h) && place.top + place.height <= Math.min(w, h));
    });
  }

  test('a tiny or unknown view still gives a box of at least one pixel', () => {
    const place = fitGame(0, 0, undefined);
    assert.equal(place.width, 1);
    assert.equal(place.height, 1);
    assert.ok(place.pixelRatio > 0);
  });
});

/** An FS whose syncfs calls wait until the test finishes them. */
function fakeFs() {
  const calls = [];
  return {
    calls,
    syncfs(populate, done) {
      calls.push({populate, done});
    },
    finish(index, error) {
      calls[index].done(error);
    },
  };
}

describe('saves reach IndexedDB', () => {
  test('nothing is copied out before the copy in has finished', () => {
    const fs = fakeFs();
    const sync = new SaveSync(fs, () => {});
    let loaded = false;
    sync.load(() => (loaded = true));
    sync.persist();
    assert.equal(fs.calls.length, 1);
    fs.finish(0);
    assert.ok(loaded);
    sync.persist();
    assert.deepEqual(fs.calls.map((c) => c.populate), [true, false]);
  });

  test('a failed copy in never copies out, so the stored saves stay', () => {
    const fs = fakeFs();
    const warnings = [];
    const sync = new SaveSync(fs, (line) => warnings.push(line));
    let loaded = false;
    sync.load(() => (loaded = true));
    fs.finish(0, new Error('QuotaExceededError'));
    assert.ok(loaded, 'the game starts anyway');
    sync.persist();
    assert.equal(fs.calls.length, 1);
    assert.match(warnings[0], /could not be read.*QuotaExceededError/);
  });

  test('saves during a copy out are served by exactly one more copy after it', () => {
    const fs = fakeFs();
    const warnings = [];
    const sync = new SaveSync(fs, (line) => warnings.push(line));
    sync.load(() => {});
    fs.finish(0);
    sync.persist();
    sync.persist();
    sync.persist();
    assert.equal(fs.calls.length, 2, 'one copy at a time');
    fs.finish(1, {errno: 28});
    assert.equal(fs.calls.length, 3, 'one more after a failed one');
    fs.finish(2);
    assert.equal(fs.calls.length, 3);
    sync.persist();
    assert.equal(fs.calls.length, 4);
    assert.deepEqual(warnings, ['Saves could not be written to the browser\'s storage (errno 28)']);
  });
});

test('the progress bar adds up its downloads, and shows no fraction while a size is unknown', () => {
  const shown = [];
  const progress = new Progress((fraction, received) => shown.push([fraction, received]));
  const wasm = progress.part('wasm');
  const data = progress.part('data');
  wasm(0, 400);
  data(0, 600);
  wasm(400, 400);
  data(300, 600);
  assert.deepEqual(shown, [[null, 0], [0, 0], [0.4, 400], [0.7, 700]]);
  data(900, null);
  assert.deepEqual(shown.at(-1), [null, 1300]);
});
