// scripts/web-serve as the browser meets it, and the page's downloads through it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import zlib from 'node:zlib';

import {download} from '../../../web/page/download.js';
import {startServer} from '../lib/server.mjs';

/** One raw request: the body as sent (compressed or not). */
function get(url, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request(url, {method, headers}, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    });
    request.on('error', reject);
    request.end();
  });
}

describe('web-serve', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hopland-serve-'));
  const game = Buffer.alloc(200_000, 7);
  let server;
  before(async () => {
    fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><p>Hopland</p>');
    fs.writeFileSync(path.join(dir, 'hopland.wasm'), game);
    fs.writeFileSync(path.join(dir, 'hopland.data'), game);
    fs.writeFileSync(path.join(dir, 'hopland.js'), 'var Module;');
    fs.writeFileSync(path.join(dir, 'manifest.webmanifest'), '{}');
    fs.writeFileSync(path.join(dir, 'icon.png'), Buffer.from('89504e470d0a1a0a', 'hex'));
    fs.writeFileSync(path.join(dir, 'big.png'), game);
    fs.writeFileSync(path.join(dir, 'page.css'), 'body{}'.repeat(100));
    fs.writeFileSync(path.join(dir, 'page.css.gz'), zlib.gzipSync('/* made beforehand */'));
    fs.writeFileSync(path.join(path.dirname(dir), 'outside.txt'), 'secret');
    server = await startServer(dir);
  });
  after(async () => {
    await server.stop();
    fs.rmSync(dir, {recursive: true, force: true});
  });

  test('prints its address on 127.0.0.1', () => {
    assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  });

  test('sends each file with its web type and no-cache', async () => {
    const types = {
      '': 'text/html; charset=utf-8',
      'hopland.wasm': 'application/wasm',
      'hopland.data': 'application/octet-stream',
      'hopland.js': 'text/javascript; charset=utf-8',
      'manifest.webmanifest': 'application/manifest+json',
      'icon.png': 'image/png',
    };
    for (const [file, type] of Object.entries(types)) {
      const response = await get(server.url + file);
      assert.equal(response.status, 200, file);
      assert.equal(response.headers['content-type'], type, file);
      assert.equal(response.headers['cache-control'], 'no-cache', file);
    }
  });

  test('compresses with gzip only for a client that accepts it, pictures never', async () => {
    const plain = await get(server.url + 'hopland.wasm');
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.deepEqual(plain.body, game);
    const packed = await get(server.url + 'hopland.wasm', {'accept-encoding': 'gzip, deflate, br'});
    assert.equal(packed.headers['content-encoding'], 'gzip');
    assert.equal(Number(packed.headers['content-length']), packed.body.length);
    assert.ok(packed.body.length < game.length / 100);
    assert.deepEqual(zlib.gunzipSync(packed.body), game);
    assert.match(packed.headers.vary, /Accept-Encoding/);
    const picture = await get(server.url + 'icon.png', {'accept-encoding': 'gzip'});
    assert.equal(picture.headers['content-encoding'], undefined);
  });

  test('prefers a FILE.gz made beforehand', async () => {
    const response = await get(server.url + 'page.css', {'accept-encoding': 'gzip'});
    assert.equal(zlib.gunzipSync(response.body).toString(), '/* made beforehand */');
  });

  test('answers 304 when the browser already has this version, for each encoding', async () => {
    for (const headers of [{}, {'accept-encoding': 'gzip'}]) {
      const first = await get(server.url + 'hopland.data', headers);
      const again = await get(server.url + 'hopland.data', {...headers, 'if-none-match': first.headers.etag});
      assert.equal(again.status, 304);
      assert.equal(again.body.length, 0);
    }
    const plain = await get(server.url + 'hopland.data');
    const packed = await get(server.url + 'hopland.data', {'accept-encoding': 'gzip', 'if-none-match': plain.headers.etag});
    assert.equal(packed.status, 200, 'the plain version\'s tag does not stand for the compressed one');
  });

  test('serves nothing outside its folder and 404 for what is missing', async () => {
    for (const target of ['/../outside.txt', '/%2e%2e/outside.txt', '/missing.wasm', '/..%2foutside.txt']) {
      const response = await get(server.url.replace(/\/$/, '') + target);
      assert.equal(response.status, 404, target);
      assert.doesNotMatch(response.body.toString(), /secret/);
    }
  });

  test('HEAD tells the size without the body', async () => {
    const response = await get(server.url + 'hopland.wasm', {}, 'HEAD');
    assert.equal(response.status, 200);
    assert.equal(Number(response.headers['content-length']), game.length);
    assert.equal(response.body.length, 0);
  });

  test('the page\'s download counts every byte and knows the total only when the body is not compressed', async () => {
    // Node's fetch, like a browser's, asks for gzip.
    const packed = [];
    const body = await download(server.url + 'hopland.wasm', (received, total) => packed.push([received, total]));
    assert.deepEqual(Buffer.from(body), game);
    assert.deepEqual(packed.at(-1), [game.length, null]);
    const stored = [];
    const picture = await download(server.url + 'big.png', (received, total) => stored.push([received, total]));
    assert.equal(picture.byteLength, game.length);
    assert.deepEqual(stored.at(-1), [game.length, game.length]);
    await assert.rejects(download(server.url + 'missing.data', () => {}), /missing\.data could not be downloaded: HTTP 404/);
  });
});
