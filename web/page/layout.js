// Where the game's canvas sits on the screen, and how many pixels it has.

/// The game draws in 19:11 (its canvas is 1216 x 704 at scale 1).
export const ASPECT = 19 / 11;
/// Widest backing store the page asks for: past this, a phone's GPU fills pixels nobody can tell apart.
export const MAX_BACKING_WIDTH = 1920;

/**
 * The letterboxed place of the game in a view of `viewWidth` x `viewHeight` CSS pixels.
 * In portrait the place is worked out for the view turned to landscape, so the hidden canvas keeps
 * the size it will have once the device is turned.
 * @returns {{portrait: boolean, left: number, top: number, width: number, height: number,
 *            pixelRatio: number, backingWidth: number, backingHeight: number}}
 *   CSS pixels for the box; `pixelRatio` backing pixels per CSS pixel (the device's, capped).
 */
export function fitGame(viewWidth, viewHeight, devicePixelRatio, maxBackingWidth = MAX_BACKING_WIDTH) {
  const portrait = viewHeight > viewWidth;
  const [w, h] = portrait ? [viewHeight, viewWidth] : [viewWidth, viewHeight];
  const width = Math.max(1, Math.floor(Math.min(w, h * ASPECT)));
  const height = Math.max(1, Math.min(Math.floor(h), Math.round(width / ASPECT)));
  const ratio = Math.max(0.25, devicePixelRatio || 1);
  const pixelRatio = Math.min(ratio, maxBackingWidth / width);
  return {
    portrait,
    left: Math.floor((w - width) / 2),
    top: Math.floor((h - height) / 2),
    width,
    height,
    pixelRatio,
    backingWidth: Math.floor(width * pixelRatio),
    backingHeight: Math.floor(height * pixelRatio),
  };
}
