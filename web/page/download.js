// Downloads that tell how far they are, for the progress bar.

/**
 * The whole body of `url`.
 * @param {string} url
 * @param {(received: number, total: number | null) => void} onProgress `total` is null when the
 *   size is unknown: no Content-Length, or one that counts compressed bytes while the body arrives
 *   decompressed.
 * @returns {Promise<ArrayBuffer>}
 */
export async function download(url, onProgress) {
  let response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new Error(`${url} could not be downloaded: ${error.message}`);
  }
  if (!response.ok) throw new Error(`${url} could not be downloaded: HTTP ${response.status} ${response.statusText}`.trim());
  const total = plainLength(response.headers);
  if (!response.body) {
    const body = await response.arrayBuffer();
    onProgress(body.byteLength, body.byteLength);
    return body;
  }
  const reader = response.body.getReader();
  const chunks = [];
  let received = 0;
  onProgress(0, total);
  for (;;) {
    let step;
    try {
      step = await reader.read();
    } catch (error) {
      throw new Error(`${url} was cut off after ${received} bytes: ${error.message}`);
    }
    if (step.done) break;
    chunks.push(step.value);
    received += step.value.byteLength;
    onProgress(received, total);
  }
  if (total !== null && received !== total) throw new Error(`${url} was cut off after ${received} of ${total} bytes`);
  const body = new Uint8Array(received);
  let at = 0;
  for (const chunk of chunks) {
    body.set(chunk, at);
    at += chunk.byteLength;
  }
  return body.buffer;
}

function plainLength(headers) {
  const encoding = (headers.get('content-encoding') || 'identity').trim().toLowerCase();
  const length = Number(headers.get('content-length'));
  return encoding === 'identity' && Number.isSafeInteger(length) && length > 0 ? length : null;
}

/** Adds up several downloads into one bar. */
export class Progress {
  /** @param {(fraction: number | null, received: number) => void} show null: not known yet */
  constructor(show) {
    this.show = show;
    this.files = new Map();
  }

  /** A callback for download() that counts for `name`. */
  part(name) {
    this.files.set(name, {received: 0, total: null});
    return (received, total) => {
      this.files.set(name, {received, total});
      this.update();
    };
  }

  update() {
    let received = 0;
    let total = 0;
    let known = true;
    for (const file of this.files.values()) {
      received += file.received;
      if (file.total === null) known = false;
      else total += file.total;
    }
    this.show(known && total > 0 ? Math.min(1, received / total) : null, received);
  }
}
