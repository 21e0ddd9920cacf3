// Watching and touching the game in the page.
//
// The game is observed through what it draws: right after each frame (the page's
// hopland.afterFrame hook, called from emscripten's postMainLoop) the drawing buffer still holds
// that frame, so pixels are read there in the game's own canvas coordinates (1216 x 704), whatever
// the backing store's size. Screens are told apart by a few points of their panels, the hero by his
// hat's exact colour (the picture is scaled by nearest neighbour, so colours survive). Its text
// lines arrive on the console as the game prints them natively.

/// The game's canvas at scale 1.
export const GAME = {width: 1216, height: 704};

/// Points of the game's screens (canvas coordinates) and the colour each shows there.
const CREAM = [255, 233, 189];
export const SCREENS = {
  cookies: [[[250, 450], CREAM], [[300, 230], CREAM], [[640, 440], CREAM]],
  menu: [[[520, 340], [79, 216, 102]], [[700, 380], [79, 216, 102]]],
  levels: [[[330, 130], [255, 201, 51]], [[370, 180], [255, 201, 51]]],
  pause: [[[608, 400], CREAM], [[400, 260], CREAM], [[800, 520], CREAM]],
};
/// Where the game's buttons are (canvas coordinates).
export const BUTTONS = {
  cookiesOk: [758, 519],
  play: [608, 358],
  level1: [349, 154],
  padRight: [178, 557],
  jump: [1123, 555],
  pause: [1156, 53],
};
const HAT = [63, 127, 240];

/** Runs in the page before its scripts, at every load: the pixel readers the test calls. */
function pageProbes() {
  const W = 1216;
  const H = 704;
  // SDL draws with WebGL, or into a 2D canvas when the browser has no WebGL (its software renderer).
  let drawing = null;
  function context(canvas) {
    if (!drawing) {
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      drawing = gl ? {gl} : {g2: canvas.getContext('2d')};
    }
    return drawing;
  }
  // Reads a box of canvas coordinates into a function (x, y) -> [r, g, b] in the same coordinates.
  function read(x0, y0, x1, y1) {
    const canvas = document.getElementById('canvas');
    const {gl, g2} = context(canvas);
    const sx = canvas.width / W;
    const sy = canvas.height / H;
    const bx = Math.floor(x0 * sx);
    const top = Math.floor(y0 * sy);
    const bw = Math.max(1, Math.ceil((x1 - x0) * sx));
    const bh = Math.max(1, Math.min(canvas.height - top, Math.ceil((y1 - y0) * sy)));
    let pixels;
    let row;
    if (gl) {
      // The drawing buffer's rows count from the bottom.
      pixels = new Uint8Array(bw * bh * 4);
      const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      gl.readPixels(bx, canvas.height - top - bh, bw, bh, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
      row = (y) => bh - 1 - y;
    } else {
      pixels = g2.getImageData(bx, top, bw, bh).data;
      row = (y) => y;
    }
    return (x, y) => {
      const px = Math.min(bw - 1, Math.max(0, Math.floor((x + 0.5) * sx) - bx));
      const py = row(Math.min(bh - 1, Math.max(0, Math.floor((y + 0.5) * sy) - top)));
      const i = (py * bw + px) * 4;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    };
  }
  const near = (a, b, tolerance) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
  // Canvas box of the pixels of one exact colour in a region, or null.
  function find(colour, [x0, y0, x1, y1]) {
    const at = read(x0, y0, x1, y1);
    let box = null;
    for (let y = y0; y < y1; y += 2) {
      for (let x = x0; x < x1; x += 2) {
        if (!near(at(x, y), colour, 4)) continue;
        box = box ? {x0: Math.min(box.x0, x), y0: Math.min(box.y0, y), x1: Math.max(box.x1, x), y1: Math.max(box.y1, y), n: box.n + 1} : {x0: x, y0: y, x1: x, y1: y, n: 1};
      }
    }
    return box;
  }
  // Calls look() after each of the next frames for `ms` milliseconds; resolves with every result.
  function watch(ms, look) {
    return new Promise((resolve) => {
      const results = [];
      const end = performance.now() + ms;
      const previous = window.hopland.afterFrame;
      window.hopland.afterFrame = () => {
        results.push(look());
        if (performance.now() < end) return;
        window.hopland.afterFrame = previous;
        resolve(results);
      };
    });
  }
  window.__probes = {
    screens(screens) {
      return watch(0, () => {
        const found = [];
        for (const [name, points] of Object.entries(screens))
          if (points.every(([[x, y], colour]) => near(read(x, y, x + 1, y + 1)(x, y), colour, 12))) found.push(name);
        return found;
      }).then((r) => r[0]);
    },
    // The hero by his hat: its box in canvas coordinates per frame (null while not seen, or when the
    // box is too big for the level's hero: the loading picture draws him twice as large).
    hero(ms, region) {
      return watch(ms, () => {
        const box = find(window.__probes.hat, region);
        return box && box.x1 - box.x0 < 40 && box.y1 - box.y0 < 24 ? box : null;
      });
    },
  };
}

/** Lets every page of the context carry the probes. */
export async function installProbes(context) {
  await context.addInitScript(`(${pageProbes.toString()})(); window.__probes.hat = ${JSON.stringify(HAT)};`);
}

/** Resolves when the game has drawn `count` frames since the page loaded. */
export async function waitForFrames(page, count = 1, timeout = 60_000) {
  await page.waitForFunction((n) => window.hopland && window.hopland.frames >= n, count, {timeout, polling: 100});
}

/** The names of the screens whose points all show their colours in the next frame. */
export function screensShown(page) {
  return page.evaluate((screens) => window.__probes.screens(screens), SCREENS);
}

export async function waitForScreen(page, name, timeout = 20_000) {
  const end = Date.now() + timeout;
  let last = [];
  while (Date.now() < end) {
    last = await screensShown(page);
    if (last.includes(name)) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`the ${name} screen did not show in ${timeout} ms (seen: ${last.join(', ') || 'none'})`);
}

/** The hero's hat boxes, frame by frame for `ms` ms; the region leaves out the on-screen controls. */
export function watchHero(page, ms) {
  return page.evaluate(([ms, region]) => window.__probes.hero(ms, region), [ms, [220, 90, 920, 700]]);
}

/** Page (CSS) coordinates of a point of the game's canvas. */
export async function pagePoint(page, [x, y]) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + (x * box.width) / GAME.width, y: box.y + (y * box.height) / GAME.height};
}

/**
 * Fingers on the touch screen, through the DevTools protocol: several can be down at once, as a
 * player's thumbs hold the pad and press a button.
 */
export class Fingers {
  constructor(cdp, page) {
    this.cdp = cdp;
    this.page = page;
    this.down = new Map();
  }

  static async on(context, page) {
    return new Fingers(await context.newCDPSession(page), page);
  }

  points() {
    return [...this.down.entries()].map(([id, p]) => ({x: p.x, y: p.y, id, radiusX: 8, radiusY: 8, force: 1}));
  }

  async press(id, gamePoint) {
    this.down.set(id, await pagePoint(this.page, gamePoint));
    await this.cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: this.points()});
  }

  async release(id) {
    this.down.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: this.points()});
  }

  /** A tap long enough to fall into more than one frame. */
  async tap(gamePoint, holdMs = 120) {
    const id = 90;
    await this.press(id, gamePoint);
    await this.page.waitForTimeout(holdMs);
    await this.release(id);
  }
}
