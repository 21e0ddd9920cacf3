// Starts scripts/web-serve on a free port of 127.0.0.1 for one test run.

import {spawn} from 'node:child_process';
import {once} from 'node:events';
import path from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const START_TIMEOUT_MS = 10_000;

/** @returns {Promise<{url: string, stop: () => Promise<void>}>} */
export async function startServer(dir) {
  const child = spawn('python3', [path.join(REPO, 'scripts/web-serve'), '--dir', dir, '--port', '0', '--quiet'], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  child.stderr.on('data', (chunk) => (errors += chunk));
  const lines = createInterface({input: child.stdout});
  let timer;
  const first = new Promise((resolve, reject) => {
    lines.once('line', resolve);
    child.once('exit', (code) => reject(new Error(`web-serve exited with ${code}: ${errors}`)));
    timer = setTimeout(() => reject(new Error(`web-serve printed no address in ${START_TIMEOUT_MS} ms: ${errors}`)), START_TIMEOUT_MS);
  });
  let url;
  try {
    url = await first;
  } catch (error) {
    child.kill();
    throw error;
  } finally {
    clearTimeout(timer);
  }
  return {
    url,
    stop: async () => {
      if (child.exitCode !== null) return;
      child.kill('SIGTERM');
      await once(child, 'exit');
    },
  };
}
