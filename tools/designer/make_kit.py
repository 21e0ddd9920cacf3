#!/usr/bin/env python3
"""Writes the level designer's kit for Tiled: the project file with the game's enum types, a tile set
of the objects' pictures, one object template per kind, the sample level, and the pictures of
docs/levels.md drawn by hopland-map from a small map per kind.

    python3 tools/designer/make_kit.py [--build BUILD]      # BUILD holds hopland-map (default build)

Everything it writes is committed; run it again after a kind, a value or a sprite changes."""

import argparse
import json
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "art"))
from artlib import png  # noqa: E402

KIT = ROOT / "assets" / "tiled"
PICTURES = KIT / "pictures"
TEMPLATES = KIT / "templates"
DOC_PICTURES = ROOT / "docs" / "levels"
TILE = 32

# The values of property "1" the level loader knows, as the drop-downs of the project.
ENEMY_KINDS = ["worm", "snail", "turtle", "frog", "hedgehog", "crab", "cactus", "snowman", "spider", "bird",
               "vbird", "bee", "chain", "chain2", "fireball", "saw", "ffish", "fblock", "sea_bomb", "sea_fish",
               "octopus", "ghost", "skeleton"]
BONUSES = ["coin", "star", "diamond", "mush", "baloon"]
BONUS_ROLES = ["isHiddenBonus", "enter", "fall", "clouds_enter", "exit", "spawn", "clouds_exit",
               "clouds_finish"]
BONUS_AREA_KINDS = ["under", "cloud", "water"]
ENUMS = [("EnemyKind", ENEMY_KINDS), ("Bonus", BONUSES), ("BonusAreaRole", BONUS_ROLES),
         ("BonusAreaKind", BONUS_AREA_KINDS)]

ENEMY_SPRITES = {"chain": "enemy_chain", "chain2": "enemy_chain2", "fblock": "enemy_fblock_fall",
                 "octopus": "enemy_octopus_sink"}


def kinds():
    """(template path, layer, picture sprite or None for a point, properties as (name, enum, value))."""
    rows = [("player/hero", "player", "hero_big_idle_0", [])]
    for kind in ENEMY_KINDS[:-1]:
        rows.append((f"enemies/{kind}", "enemies", ENEMY_SPRITES.get(kind, f"enemy_{kind}_walk_0"),
                     [("1", "EnemyKind", kind)]))
    for boss in range(1, 9):
        rows.append((f"enemies/boss{boss}", "enemies", f"boss{boss}_walk_0",
                     [("1", "EnemyKind", "skeleton"), ("2", "", str(boss))]))
    rows += [
        ("blocks/bonus_block", "bonus_blocks", "block_bonus", [("1", "Bonus", "coin")]),
        ("blocks/hidden_block", "hidden_blocks", "block_hidden", [("1", "Bonus", "mush")]),
        ("blocks/destroyable_block", "destroyable_blocks", "block_break_0", [("1", "", "0"), ("2", "", "")]),
        ("blocks/stand_destroy_block", "stand_destroy_blocks", "block_crumble_0", []),
        ("items/coin", "coins", "item_coin_0", []),
        ("items/trampoline", "trampoline", "trampoline_0", []),
        ("items/checkpoint", "checkpoint", "checkpoint_off", []),
        ("items/finish", "finish", "finish_flag_0", []),
        ("boxes/trap", "trap", "trap_spikes", []),
        ("platforms/platform_horizontal", "platform_horizontal", "platform_horizontal", [("1", "", "4")]),
        ("platforms/platform_vertical", "platform_vertical", "platform_vertical", []),
        ("platforms/platform_vertical_multiple", "platform_vertical_multiple", "platform_vertical_multiple", []),
        ("platforms/platform_zigzag", "platform_zigzag", "platform_zigzag", []),
        ("platforms/platform_gravity", "platform_gravity", "platform_gravity", []),
        ("platforms/platform_motor", "platform_motor", "platform_motor", []),
        ("platforms/platform_motor_big", "platform_motor_big", "platform_ring_hub", []),
        ("bonus/area_marker", "hidden_bonus_level", None,
         [("1", "BonusAreaRole", "isHiddenBonus"), ("2", "BonusAreaKind", "under")]),
        ("bonus/enter", "hidden_bonus_level", "pipe_top", [("1", "BonusAreaRole", "enter")]),
        ("bonus/exit", "hidden_bonus_level", "pipe_top", [("1", "BonusAreaRole", "exit")]),
        ("bonus/clouds_exit", "hidden_bonus_level", "bonus_cloud_exit_0", [("1", "BonusAreaRole", "clouds_exit")]),
    ]
    for role in ["fall", "spawn", "clouds_enter", "clouds_finish"]:
        rows.append((f"bonus/{role}", "hidden_bonus_level", None, [("1", "BonusAreaRole", role)]))
    return rows


def read_png(path):
    """The RGBA pixels of one of our own PNGs: 8-bit palette or RGBA, rows unfiltered (as artlib writes)."""
    data = path.read_bytes()
    at, idat, palette, alpha = 8, b"", b"", b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    channels = 4 if colour == 6 else 1
    stride = width * channels + 1
    rgba = bytearray()
    for y in range(height):
        row = raw[y * stride:(y + 1) * stride]
        if row[0] != 0:
            raise SystemExit(f"{path}: filtered rows are not ours")
        if channels == 4:
            rgba += row[1:]
        else:
            for i in row[1:]:
                rgba += palette[i * 3:i * 3 + 3] + bytes([alpha[i] if i < len(alpha) else 255])
    return width, height, rgba


def atlas_sprites():
    sprites = {}
    for atlas in sorted((ROOT / "assets" / "sprites").glob("*.atlas")):
        sheet = read_png(atlas.with_suffix(".png"))
        for line in atlas.read_text().splitlines():
            if line.startswith("#") or not line.strip():
                continue
            name, x, y, w, h = line.split()[:5]
            sprites[name] = (sheet, int(x), int(y), int(w), int(h))
    return sprites


def crop(sprite):
    (width, _, rgba), x, y, w, h = sprite
    out = bytearray()
    for row in range(y, y + h):
        out += rgba[(row * width + x) * 4:(row * width + x + w) * 4]
    return w, h, out


def write_pictures(rows):
    """One PNG per picture; returns the tile id and size of each sprite in the tile set."""
    sprites = atlas_sprites()
    PICTURES.mkdir(parents=True, exist_ok=True)
    tiles = {}
    for _, _, sprite, _ in rows:
        if sprite and sprite not in tiles:
            w, h, pixels = crop(sprites[sprite])
            (PICTURES / f"{sprite}.png").write_bytes(png.encode(w, h, pixels))
            tiles[sprite] = (len(tiles), w, h)
    return tiles


def write_tileset(tiles):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<tileset version="1.8" tiledversion="1.8.2" name="hopland-objects" tilewidth="{TILE * 3}" '
             f'tileheight="{TILE * 11}" tilecount="{len(tiles)}" columns="0">',
             ' <grid orientation="orthogonal" width="1" height="1"/>']
    for sprite, (tile, w, h) in tiles.items():
        lines += [f' <tile id="{tile}">', f'  <image width="{w}" height="{h}" source="pictures/{sprite}.png"/>',
                  " </tile>"]
    (KIT / "objects.tsx").write_text("\n".join(lines + ["</tileset>", ""]))


def property_lines(properties, indent):
    lines = [indent + "<properties>"]
    for name, enum, value in properties:
        typed = f' propertytype="{enum}"' if enum else ""
        lines.append(f'{indent} <property name="{name}"{typed} value="{value}"/>')
    return lines + [indent + "</properties>"]


def write_templates(rows, tiles):
    for path, layer, sprite, properties in rows:
        file = TEMPLATES / f"{path}.tx"
        file.parent.mkdir(parents=True, exist_ok=True)
        name = Path(path).name
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<template>"]
        if sprite:
            tile, w, h = tiles[sprite]
            lines.append(' <tileset firstgid="1" source="../../objects.tsx"/>')
            lines.append(f' <object name="{name}" type="{layer}" gid="{tile + 1}" width="{w}" height="{h}">')
        else:
            lines.append(f' <object name="{name}" type="{layer}">')
        if properties:
            lines += property_lines(properties, "  ")
        if not sprite:
            lines.append("  <point/>")
        lines += [" </object>", "</template>", ""]
        file.write_text("\n".join(lines))


def write_project():
    types = [{"id": i + 1, "name": name, "type": "enum", "storageType": "string", "values": values,
              "valuesAsFlags": False} for i, (name, values) in enumerate(ENUMS)]
    project = {"automappingRulesFile": "", "commands": [], "extensionsPath": "extensions",
               "folders": ["maps", "tilesets", "tiled"], "objectTypesFile": "", "propertyTypes": types}
    (ROOT / "assets" / "hopland.tiled-project").write_text(json.dumps(project, indent=4) + "\n")


def picture_map(template, w, h):
    """A map just big enough for one template object standing on its bottom edge."""
    columns, rows = max(1, -(-w // TILE)), max(1, -(-h // TILE))
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<map version="1.8" orientation="orthogonal" '
            f'renderorder="right-down" width="{columns}" height="{rows}" tilewidth="{TILE}" tileheight="{TILE}" '
            f'infinite="0" backgroundcolor="#9fd8ef">\n <objectgroup id="1" name="kind">\n'
            f'  <object id="1" template="{template}" x="{(columns * TILE - w) // 2}" y="{rows * TILE}"/>\n'
            " </objectgroup>\n</map>\n")


def draw_doc_pictures(rows, tiles, build):
    DOC_PICTURES.mkdir(parents=True, exist_ok=True)
    tool = Path(build) / "hopland-map"
    with tempfile.TemporaryDirectory(dir=KIT) as scratch:
        for path, _, sprite, _ in rows:
            if not sprite:
                continue
            _, w, h = tiles[sprite]
            name = path.replace("/", "-")
            source = Path(scratch) / f"{name}.tmx"
            template = (TEMPLATES / f"{path}.tx").relative_to(KIT)
            source.write_text(picture_map("../" + str(template), w, h))
            subprocess.run([str(tool), "render", str(source), str(DOC_PICTURES / f"{name}.png")], check=True,
                           stdout=subprocess.DEVNULL)


# The sample level of docs/levels.md: ground, a hero, a few of each everyday kind, a finish.
SAMPLE_WIDTH = 48
GROUND_ROW = 12
GROUND_TOP, GROUND_FILL = 2, 10  # gids of world1's ground_top and ground_center
SAMPLE_OBJECTS = [  # layer, template, left column, rows above the ground (0: standing on it)
    ("player", "player/hero", 2, 0),
    ("coins", "items/coin", 7, 2), ("coins", "items/coin", 8, 2), ("coins", "items/coin", 9, 2),
    ("bonus_blocks", "blocks/bonus_block", 12, 4),
    ("destroyable_blocks", "blocks/destroyable_block", 13, 4),
    ("enemies", "enemies/worm", 18, 0),
    ("checkpoint", "items/checkpoint", 22, 0),
    ("trampoline", "items/trampoline", 27, 0),
    ("coins", "items/coin", 28, 7),
    ("enemies", "enemies/snail", 33, 0),
    ("finish", "items/finish", 42, 0),
]


def write_sample(tiles, rows):
    sprites = {path: sprite for path, _, sprite, _ in rows}
    cells = []
    for row in range(14):
        gid = GROUND_TOP if row == GROUND_ROW else GROUND_FILL if row > GROUND_ROW else 0
        cells.append(",".join([str(gid)] * SAMPLE_WIDTH))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
             f'width="{SAMPLE_WIDTH}" height="14" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
             'backgroundcolor="#9fd8ef">',
             ' <tileset firstgid="1" source="../../assets/tilesets/world1.tsx"/>',
             f' <layer id="1" name="ground" width="{SAMPLE_WIDTH}" height="14">',
             '  <data encoding="csv">', ",\n".join(cells), "</data>", " </layer>"]
    layers = []
    for layer, _, _, _ in SAMPLE_OBJECTS:
        if layer not in layers:
            layers.append(layer)
    object_id = 1
    for index, layer in enumerate(layers):
        lines.append(f' <objectgroup id="{index + 2}" name="{layer}">')
        for name, template, column, above in SAMPLE_OBJECTS:
            if name != layer:
                continue
            _, w, _ = tiles[sprites[template]]
            x = column * TILE + (TILE - w) // 2 if w < TILE else column * TILE
            y = (GROUND_ROW - above) * TILE
            lines.append(f'  <object id="{object_id}" template="../../assets/tiled/templates/{template}.tx" '
                         f'x="{x}" y="{y}"/>')
            object_id += 1
        lines.append(" </objectgroup>")
    lines += ["</map>", ""]
    (DOC_PICTURES / "sample.tmx").write_text("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="build folder with hopland-map")
    args = parser.parse_args()
    rows = kinds()
    tiles = write_pictures(rows)
    write_tileset(tiles)
    write_templates(rows, tiles)
    write_project()
    draw_doc_pictures(rows, tiles, args.build)
    write_sample(tiles, rows)
    subprocess.run([str(Path(args.build) / "hopland-map"), "render", str(DOC_PICTURES / "sample.tmx"),
                    str(DOC_PICTURES / "sample.png")], check=True, stdout=subprocess.DEVNULL)
    print(f"wrote {len(rows)} templates, {len(tiles)} pictures, the project and the doc pictures")


if __name__ == "__main__":
    main()
