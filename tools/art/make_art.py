#!/usr/bin/env python3
"""Makes every picture of Hopland from the readable sources in tools/art/sources.

  make_art.py [--out DIR] [--web-out DIR]     write sprites/, tilesets/ and backgrounds/ into DIR,
                                               and the web build's app icons into the --web-out DIR
  make_art.py --contact-sheet OUT.png          a labelled sheet of every sprite, tile set and background
              [--only PREFIX[,PREFIX...]] [--scale N]

The same sources always give the same bytes: no timestamps, fixed seeds, outputs written in a fixed
order. Independent pictures are drawn in parallel processes."""

import argparse
import concurrent.futures
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from artlib import contact, docs, png  # noqa: E402
from artlib.atlas import Sheet  # noqa: E402
from sources import backgrounds, blocks, bosses, enemies, hero, icon, items, level, platforms, scenes, tilesets, ui  # noqa: E402
from sources.palettes import PLACES, TILESET_PLACES  # noqa: E402

SHEETS = {
    "hero": (1024, "the hero's frame sets (fire = power level 3) and his shot", [hero.build, hero.build_shots]),
    "enemies": (1024, "every enemy kind, facing left; projectiles", [enemies.build]),
    "bosses": (2048, "the eight bosses, facing left, and their projectiles", [bosses.build]),
    "blocks": (512, "bonus, hidden, breakable and crumbling blocks", [blocks.build]),
    "items": (512, "coins and the items that blocks release", [items.build]),
    "platforms": (512, "moving platforms and trampolines", [platforms.build]),
    "level": (1024, "checkpoint, pipes, traps, finish and castle", [level.build]),
    "ui": (1024, "on-screen controls, screens, menu and store pictures", [ui.build]),
}
WORLDS = ["world1", "world2", "world3", "world4"]


def _png(img):
    return png.encode(img.w, img.h, img.px)


def make_sheet(name):
    width, about, builders = SHEETS[name]
    sheet = Sheet(name, width, about)
    for build in builders:
        build(sheet)
    image, atlas = sheet.render()
    files = {"sprites/%s.png" % name: _png(image), "sprites/%s.atlas" % name: atlas.encode()}
    doc = (name, about, [s.name for s in sheet.sprites], (image.w, image.h))
    return files, [(s.name, s.image) for s in sheet.sprites], doc


def make_tileset(place):
    tiles = tilesets.tiles_for(place)
    image = tilesets.sheet_image(tiles)
    tsx = tilesets.tsx(place, tiles, place + ".png", image)
    files = {"tilesets/%s.png" % place: _png(image), "tilesets/%s.tsx" % place: tsx.encode()}
    return files, [("tileset_" + place, image)], None


def make_background(place):
    far, near = backgrounds.layer(place, "far"), backgrounds.layer(place, "near")
    files = {"backgrounds/%s_far.png" % place: _png(far), "backgrounds/%s_near.png" % place: _png(near)}
    previews = [(place + "_far", far.downscaled(2)), (place + "_near", near.downscaled(2))]
    return files, previews, None


def make_scene(name):
    if name == "title":
        img = scenes.title()
    elif name.startswith("loading_"):
        img = scenes.loading(name[len("loading_"):])
    else:
        img = scenes.menu_page(name[len("menu_"):])
    return {"backgrounds/%s.png" % name: _png(img)}, [(name, img.downscaled(2))], None


def make_icons(_):
    pictures = icon.icons()
    files = {"icons/%s" % name: _png(img) for name, img in pictures.items()}
    return files, [("app_" + name[:-4], img) for name, img in pictures.items() if "192" in name], None


def tasks():
    jobs = [(make_background, p) for p in PLACES]
    jobs += [(make_scene, n) for n in ["title"] + ["loading_" + w for w in WORLDS] + ["menu_" + w for w in WORLDS]]
    jobs += [(make_sheet, n) for n in SHEETS]
    jobs += [(make_tileset, p) for p in TILESET_PLACES]
    jobs += [(make_icons, None)]
    return jobs


def run_all(jobs):
    workers = min(len(jobs), len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1)
    if workers <= 1:
        return [fn(arg) for fn, arg in jobs]
    with concurrent.futures.ProcessPoolExecutor(workers) as pool:
        futures = [pool.submit(fn, arg) for fn, arg in jobs]
        return [f.result() for f in futures]


def sprites_doc(results):
    sheets = [doc for _, _, doc in results if doc]
    return {"sprites/SPRITES.md": docs.sprites_md(sheets, tilesets.LAYOUT).encode()}


def write_outputs(out, web_out, results):
    """Writes the asset files under out, and the page's icons (icons/...) under web_out."""
    written = []
    for files in [r[0] for r in results] + [sprites_doc(results)]:
        for rel in sorted(files):
            path = web_out / rel[len("icons/"):] if rel.startswith("icons/") else out / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(files[rel])
            written.append(rel)
    return written


def contact_sheet(path, results, only, scale):
    prefixes = tuple(p for p in only.split(",") if p) or ("",)
    items = [(label, img) for _, previews, _ in results for label, img in previews if label.startswith(prefixes)]
    if not items:
        raise ValueError("no picture matches --only %s" % only)
    sheet = contact.render(items, scale=scale, title="HOPLAND ART")
    pathlib.Path(path).write_bytes(_png(sheet))


def main(argv):
    ap = argparse.ArgumentParser(description="Makes every picture of Hopland.", epilog=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=str(HERE.parent.parent / "assets"), help="output folder (default: the repository's assets/)")
    ap.add_argument("--web-out", default=str(HERE.parent.parent / "web" / "icons"), help="folder for the web build's app icons (default: the repository's web/icons)")
    ap.add_argument("--contact-sheet", metavar="OUT.png", help="render a labelled contact sheet instead of writing assets")
    ap.add_argument("--only", metavar="PREFIX", default="", help="with --contact-sheet: only pictures whose label starts with one of these comma-separated prefixes")
    ap.add_argument("--scale", type=int, default=1, help="with --contact-sheet: enlarge every picture this many times (1 to 8)")
    args = ap.parse_args(argv)
    if not 1 <= args.scale <= 8:
        ap.error("--scale must be between 1 and 8")
    out, web_out = pathlib.Path(args.out), pathlib.Path(args.web_out)
    for folder in (out, web_out):
        if not args.contact_sheet and folder.exists() and not folder.is_dir():
            print("make_art: error: output folder %s is not a folder" % folder, file=sys.stderr)
            return 1
    try:
        results = run_all(tasks())
        if args.contact_sheet:
            contact_sheet(args.contact_sheet, results, args.only, args.scale)
            return 0
        out.mkdir(parents=True, exist_ok=True)
        written = write_outputs(out, web_out, results)
        print("make_art: wrote %d files into %s and %s" % (len(written), out, web_out))
        return 0
    except (OSError, ValueError) as err:
        print("make_art: error: %s" % err, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
