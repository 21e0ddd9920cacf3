"""A level under construction and its TMX document.

Coordinates are tiles: columns from the map's left edge, rows down from its top (row 0 is the top of
the view, the ground's surface is the top of row GROUND_ROW). The object vocabulary is the game's:
layer names and properties "1" and "2" as the level loader reads them.
"""

HEIGHT = 14
TILE = 32
GROUND_ROW = 12

# Local ids of the shared tile-set layout (assets/sprites/SPRITES.md).
T = {
    "ground_top_left": 0, "ground_top": 1, "ground_top_right": 2, "ground_column_top": 3,
    "platform_left": 4, "platform_mid": 5, "platform_right": 6, "ground_single": 7,
    "ground_left": 8, "ground_center": 9, "ground_right": 10, "ground_column": 11,
    "block_hard": 14, "block_brick": 15,
    "pipe_top_left": 24, "pipe_top_right": 25, "spikes": 26, "water_top_0": 27, "water": 31,
    "pipe_left": 32, "pipe_right": 33,
    "deco_bush_left": 40, "deco_bush_mid": 41, "deco_bush_right": 42,
    "deco_tree_top_left": 43, "deco_tree_top_right": 44, "deco_plant_a": 45, "deco_plant_b": 46,
    "deco_tuft": 47, "deco_fence_left": 48, "deco_fence_mid": 49, "deco_fence_right": 50,
    "deco_tree_mid_left": 51, "deco_tree_mid_right": 52, "deco_rock": 53, "deco_sign": 54,
    "deco_cloud_left": 56, "deco_cloud_mid": 57, "deco_cloud_right": 58,
    "deco_tree_bottom_left": 59, "deco_tree_bottom_right": 60,
}
TILES_PER_SET = 64


class Level:
    def __init__(self, width, tilesets):
        """`tilesets`: names of the tile sets under assets/tilesets, the first being the main one."""
        self.width = width
        self.tilesets = tilesets
        self.layers = {name: [[0] * width for _ in range(HEIGHT)] for name in ("decor", "ground", "water")}
        self.solid = [[None] * width for _ in range(HEIGHT)]
        self.objects = {}
        self.properties = {}  # the map's own properties, written in order

    def insert_columns(self, col, count):
        """Makes room: `count` empty columns at `col`, what stood from there on moved right with its
        objects."""
        for rows in self.layers.values():
            for row in rows:
                row[col:col] = [0] * count
        for row in self.solid:
            row[col:col] = [None] * count
        self.width += count
        for layer, objects in self.objects.items():
            self.objects[layer] = [(x + count if x >= col else x, y, w, h, p1, p2) for x, y, w, h, p1, p2 in objects]

    # Tiles ----------------------------------------------------------------------------------------

    def gid(self, name, tileset=0):
        return 1 + tileset * TILES_PER_SET + T[name]

    def put(self, layer, col, row, name, tileset=0):
        if 0 <= col < self.width and 0 <= row < HEIGHT:
            self.layers[layer][row][col] = self.gid(name, tileset)

    def ground(self, first, last, top=GROUND_ROW, tileset=0):
        """Solid earth from column `first` to `last` (inclusive), from row `top` to the map's bottom."""
        for col in range(first, last + 1):
            for row in range(top, HEIGHT):
                self.solid[row][col] = tileset

    def earth(self, first, last, top, bottom, tileset=0):
        """Solid earth from column `first` to `last` and from row `top` to `bottom` (all inclusive)."""
        for col in range(first, last + 1):
            for row in range(top, bottom + 1):
                self.solid[row][col] = tileset

    def clear_earth(self, first, last):
        """No earth from column `first` to `last` (inclusive), from the ground's surface down."""
        for col in range(first, last + 1):
            for row in range(GROUND_ROW, HEIGHT):
                self.solid[row][col] = None

    def blocks(self, col, row, count=1, name="block_hard", tileset=0):
        """Hard blocks in a row, drawn as they are."""
        for c in range(col, col + count):
            self.put("ground", c, row, name, tileset)

    def stairs(self, first, heights, tileset=0):
        """Columns of hard blocks standing on the ground, one height per column."""
        for i, h in enumerate(heights):
            for row in range(GROUND_ROW - h, GROUND_ROW):
                self.put("ground", first + i, row, "block_hard", tileset)

    def pipe(self, col, top, tileset=0):
        """A pipe two tiles wide from row `top` down to the ground."""
        self.put("ground", col, top, "pipe_top_left", tileset)
        self.put("ground", col + 1, top, "pipe_top_right", tileset)
        for row in range(top + 1, GROUND_ROW):
            self.put("ground", col, row, "pipe_left", tileset)
            self.put("ground", col + 1, row, "pipe_right", tileset)

    def water_surface(self, first, last, row, tileset):
        """The waves on top of a body of water; the background picture shows the depth below."""
        for col in range(first, last + 1):
            self.put("water", col, row, "water_top_0", tileset)

    def bush(self, col, width=3, tileset=0):
        self.put("decor", col, GROUND_ROW - 1, "deco_bush_left", tileset)
        for c in range(col + 1, col + width - 1):
            self.put("decor", c, GROUND_ROW - 1, "deco_bush_mid", tileset)
        self.put("decor", col + width - 1, GROUND_ROW - 1, "deco_bush_right", tileset)

    def tree(self, col, tileset=0):
        for row, part in ((GROUND_ROW - 3, "top"), (GROUND_ROW - 2, "mid"), (GROUND_ROW - 1, "bottom")):
            self.put("decor", col, row, f"deco_tree_{part}_left", tileset)
            self.put("decor", col + 1, row, f"deco_tree_{part}_right", tileset)

    def fence(self, col, width, tileset=0):
        self.put("decor", col, GROUND_ROW - 1, "deco_fence_left", tileset)
        for c in range(col + 1, col + width - 1):
            self.put("decor", c, GROUND_ROW - 1, "deco_fence_mid", tileset)
        self.put("decor", col + width - 1, GROUND_ROW - 1, "deco_fence_right", tileset)

    def cloud(self, col, row, width=3, tileset=0):
        self.put("decor", col, row, "deco_cloud_left", tileset)
        for c in range(col + 1, col + width - 1):
            self.put("decor", c, row, "deco_cloud_mid", tileset)
        self.put("decor", col + width - 1, row, "deco_cloud_right", tileset)

    def deco(self, col, name, row=GROUND_ROW - 1, tileset=0):
        self.put("decor", col, row, name, tileset)

    def _tile_earth(self):
        """Draws the solid earth with edges where it meets the air."""
        def solid(c, r):
            return 0 <= c < self.width and r < HEIGHT and (r < 0 or self.solid[r][c] is not None)

        for row in range(HEIGHT):
            for col in range(self.width):
                tileset = self.solid[row][col]
                if tileset is None:
                    continue
                left, right = solid(col - 1, row) or col == 0, solid(col + 1, row) or col == self.width - 1
                top = row == 0 or not solid(col, row - 1)
                kind = "top" if top else "center"
                if left and right:
                    name = f"ground_{kind}"
                elif not left and not right:
                    name = "ground_column_top" if top else "ground_column"
                elif not left:
                    name = "ground_top_left" if top else "ground_left"
                else:
                    name = "ground_top_right" if top else "ground_right"
                self.put("ground", col, row, name, tileset)

    # Objects --------------------------------------------------------------------------------------

    def add(self, layer, x, y, p1="", p2="", width=0, height=0):
        """One map object; without a size it is a point (the created object's origin)."""
        self.objects.setdefault(layer, []).append((x, y, width, height, p1, p2))

    def coins(self, col, row, count=1, step=1):
        for i in range(count):
            self.add("coins", col + 0.5 + i * step, row + 0.5)

    def block(self, layer, col, row, p1="", p2=""):
        """A block filling the cell (col, row): its point is the cell's middle."""
        self.add(layer, col + 0.5, row + 0.5, p1, p2)

    def enemy(self, kind, x, row=GROUND_ROW, boss=""):
        """An enemy standing (or, for fliers, hanging lowest) at x on the top edge of `row`."""
        self.add("enemies", x, row, kind, boss)

    def turn(self, col, row=GROUND_ROW - 1):
        """A turn marker filling the cell: walkers turn there."""
        self.add("enemies_obstacles", col, row, width=1, height=1)

    # Document -------------------------------------------------------------------------------------

    def tmx(self, tilesets_dir="../tilesets"):
        """The document; `tilesets_dir` is the tile sets' folder as seen from where the map is written."""
        self._tile_earth()
        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        layer_count = sum(1 for rows in self.layers.values() if any(any(r) for r in rows)) + len(self.objects)
        object_count = sum(len(o) for o in self.objects.values())
        out.append(
            f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            f'width="{self.width}" height="{HEIGHT}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
            f'nextlayerid="{layer_count + 1}" nextobjectid="{object_count + 1}">')
        if self.properties:
            out.append(" <properties>")
            for name, value in self.properties.items():
                kind = ' type="int"' if isinstance(value, int) else ""
                out.append(f'  <property name="{name}"{kind} value="{value}"/>')
            out.append(" </properties>")
        for i, name in enumerate(self.tilesets):
            out.append(f' <tileset firstgid="{1 + i * TILES_PER_SET}" source="{tilesets_dir}/{name}.tsx"/>')
        layer_id = 1
        for name in ("decor", "water", "ground"):
            rows = self.layers[name]
            if not any(any(row) for row in rows):
                continue
            out.append(f' <layer id="{layer_id}" name="{name}" width="{self.width}" height="{HEIGHT}">')
            out.append('  <data encoding="csv">')
            out.append(",\n".join(",".join(str(g) for g in row) for row in rows))
            out.append("</data>")
            out.append(" </layer>")
            layer_id += 1
        object_id = 1
        for name, objects in self.objects.items():
            out.append(f' <objectgroup id="{layer_id}" name="{name}">')
            layer_id += 1
            for x, y, w, h, p1, p2 in objects:
                size = f' width="{w * TILE:g}" height="{h * TILE:g}"' if w or h else ""
                out.append(f'  <object id="{object_id}" x="{x * TILE:g}" y="{y * TILE:g}"{size}>')
                object_id += 1
                if p1 or p2:
                    out.append("   <properties>")
                    out.append(f'    <property name="1" value="{p1}"/>')
                    if p2:
                        out.append(f'    <property name="2" value="{p2}"/>')
                    out.append("   </properties>")
                if not (w or h):
                    out.append("   <point/>")
                out.append("  </object>")
            out.append(" </objectgroup>")
        out.append("</map>")
        return "\n".join(out) + "\n"


def read_objects(root):
    """A written map's objects, in tiles: (layer, x, y, width, height, property 1, property 2)."""
    objects = []
    for group in root.findall("objectgroup"):
        for obj in group.findall("object"):
            props = {p.get("name"): p.get("value") for p in obj.findall("properties/property")}
            objects.append((group.get("name"), float(obj.get("x")) / TILE, float(obj.get("y")) / TILE,
                            float(obj.get("width", 0)) / TILE, float(obj.get("height", 0)) / TILE,
                            props.get("1", ""), props.get("2", "")))
    return objects
