// The canvas's place on the screen, the portrait card, and the pixel ratio the game sees.

import {fitGame} from './layout.js';

/**
 * SDL sizes the canvas's backing store itself, as the canvas's CSS size times devicePixelRatio, when
 * the window is created and at every resize. The page caps that product by reporting a capped ratio:
 * its own resize handler runs first (it is added before SDL's) and SDL then reads the new value.
 */
function pixelRatioControl() {
  const own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  const inherited = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), 'devicePixelRatio');
  const getter = (own || inherited || {}).get;
  const device = () => (getter ? getter.call(window) : 1) || 1;
  let reported = device();
  try {
    Object.defineProperty(window, 'devicePixelRatio', {configurable: true, enumerable: true, get: () => reported});
  } catch {
    // The browser keeps its own value: the backing store is then uncapped, which only costs speed.
  }
  return {device, report: (ratio) => (reported = ratio)};
}

/**
 * Keeps the canvas letterboxed in the view, and shows the "turn your device" card in portrait.
 * @param {{canvas: HTMLCanvasElement, turnCard: HTMLElement}} elements
 * @param {(portrait: boolean) => void} onOrientation called when portrait starts or ends
 */
export function keepGameFitted({canvas, turnCard}, onOrientation) {
  const ratio = pixelRatioControl();
  let portrait = null;
  let sdlSizesCanvas = false;
  function apply() {
    const place = fitGame(window.innerWidth, window.innerHeight, ratio.device());
    ratio.report(place.pixelRatio);
    Object.assign(canvas.style, {
      left: `${place.left}px`,
      top: `${place.top}px`,
      width: `${place.width}px`,
      height: `${place.height}px`,
    });
    // Until the game draws, the page sizes the backing store; from then on SDL does, at each resize.
    if (!sdlSizesCanvas && (canvas.width !== place.backingWidth || canvas.height !== place.backingHeight)) {
      canvas.width = place.backingWidth;
      canvas.height = place.backingHeight;
    }
    if (place.portrait !== portrait) {
      portrait = place.portrait;
      document.body.classList.toggle('portrait', portrait);
      turnCard.hidden = !portrait;
      onOrientation(portrait);
    }
  }
  window.addEventListener('resize', apply);
  window.addEventListener('orientationchange', apply);
  apply();
  return {isPortrait: () => portrait, gameDraws: () => (sdlSizesCanvas = true)};
}
