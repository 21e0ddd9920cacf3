// The page's query mirrors the game's command line: ?level=3&seed=7&bot=1&frames=600,
// ?map=my-level.tmx, ?house-ads=http://host/page.php?

/// Numbers the game takes as whole numbers, and the smallest value each may have. The game checks
/// ranges itself (a level past the last one) and says so on its error stream.
const WHOLE_NUMBERS = {level: 1, seed: 0, frames: 0};
const DIGITS = /^[0-9]+$/;

/// Folder of the shipped maps in the game's file system: a map written there finds the shipped tile
/// sets by the same relative paths as the shipped maps do.
export const MAP_FOLDER = '/assets/maps';

/**
 * Reads a page query into the game's arguments.
 * @param {string} search location.search, with or without the leading '?'
 * @param {string} pageUrl the page's address, against which ?map= is resolved
 * @returns {{args: string[], map: null | {url: string, path: string}, problems: string[]}}
 *   `map` is the map to download and write at `path` before the game starts; `problems` are the
 *   parameters left out, one readable line each.
 */
export function readOptions(search, pageUrl) {
  const params = new URLSearchParams(search);
  const args = [];
  const problems = [];
  let map = null;
  for (const [name, value] of params) {
    if (name in WHOLE_NUMBERS) {
      if (!DIGITS.test(value) || Number(value) < WHOLE_NUMBERS[name] || !Number.isSafeInteger(Number(value))) {
        problems.push(`?${name}=${value} ignored: it needs a whole number from ${WHOLE_NUMBERS[name]}`);
        continue;
      }
      args.push(`--${name}`, String(Number(value)));
    } else if (name === 'bot') {
      if (value === '1') args.push('--bot');
      else if (value !== '0') problems.push(`?bot=${value} ignored: it takes 1 or 0`);
    } else if (name === 'map') {
      map = mapTarget(value, pageUrl);
      if (!map) problems.push(`?map=${value} ignored: it needs the address of a map file`);
      else args.push('--map', map.path);
    } else if (name === 'house-ads') {
      if (value) args.push('--house-ads', value);
      else problems.push('?house-ads ignored: it needs a server address');
    } else {
      problems.push(`?${name} ignored: the page knows level, seed, bot, frames, map and house-ads`);
    }
  }
  return {args, map, problems};
}

/** Where a map named by the page's query is fetched from and written to, or null. */
export function mapTarget(value, pageUrl) {
  let url;
  try {
    url = new URL(value, pageUrl);
  } catch {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  const name = decoded(url.pathname.split('/').pop()).replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '');
  if (!name) return null;
  return {url: url.href, path: `${MAP_FOLDER}/${name}`};
}

function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}
