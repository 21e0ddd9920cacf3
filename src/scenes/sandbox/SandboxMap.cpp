/*
 * Turns two character drawings of the level into a TMX document in memory. The document function
 * writes the map header and tile set reference, then calls layer for each drawing, which wraps the
 * numbers that csv makes from it. The header, the layer sizes and the drawings all have to agree
 * on 48 × 14 tiles.
 */
#include "scenes/sandbox/SandboxMap.hpp"

#include <map>

namespace {
// Each character is one tile of the world 1 set (see assets/sprites/SPRITES.md); '.' is empty.
const std::map<char, int> TILE_IDS = {
    {'[', 0},  {'=', 1},  {']', 2},  {'<', 4},  {'-', 5},  {'>', 6},  {'{', 8},  {'#', 9},  {'}', 10},
    {'B', 15}, {'H', 14}, {'p', 24}, {'q', 25}, {'P', 32}, {'Q', 33}, {'~', 27}, {'w', 31}, {'(', 40},
    {'o', 41}, {')', 42}, {'t', 47}, {'r', 53}, {'s', 54}, {'c', 56}, {'C', 57}, {'d', 58},
};

// Rows run from the top of the map to the bottom, two to a source line. Each must hold WIDTH
// characters, because csv indexes them by column and does not look for the end of the string.
const char* const SCENERY[SandboxMap::HEIGHT] = {
    "................................................", "...cCd...................cCCd...................",
    "...........cCd..................................", "................................cCd.............",
    "................................................", "................................................",
    "................................................", "................................................",
    "................................................", "................................................",
    "................................................", "..(oo)....t.....r......(o)..........s.......t...",
    "................................................", "................................................",
};

// Same grid as SCENERY, so equal row and column mean the same map cell in both. The last two rows
// form the floor, broken by a stretch of '~' over 'w'.
const char* const GROUND[SandboxMap::HEIGHT] = {
    "................................................", "................................................",
    "................................................", "................................................",
    "................................................", "..............BHB...............................",
    "................................................", "........<-->.................<--->..............",
    "................................................", "...........................pq...................",
    "...........................PQ...................", "...........................PQ...................",
    "[=================]~~~~~[======================]", "{#################}wwwww{######################}",
};

// Walks the grid row by row, left to right, which is the cell order of TMX layer data.
std::string csv(const char* const rows[SandboxMap::HEIGHT]) {
    std::string out;
    for (int y = 0; y < SandboxMap::HEIGHT; ++y) {
        for (int x = 0; x < SandboxMap::WIDTH; ++x) {
            const auto it = TILE_IDS.find(rows[y][x]);
            // TMX keeps 0 for an empty cell, and the tile set's ids start at firstgid 1, hence the
            // added one: '[' with id 0 is written as 1 and '#' with id 9 as 10. A character
            // missing from the table, such as '.', becomes 0.
            out += std::to_string(it == TILE_IDS.end() ? 0 : it->second + 1);
            // Every value but the very last gets a comma, also at the end of a row: 672 cells give
            // 671 commas.
            if (x + 1 < SandboxMap::WIDTH || y + 1 < SandboxMap::HEIGHT) out += ',';
        }
        out += '\n';
    }
    return out;
}

// The width and height in the text are literals, so they must be changed together with WIDTH and
// HEIGHT.
std::string layer(int id, const char* name, const char* const rows[SandboxMap::HEIGHT]) {
    return " <layer id=\"" + std::to_string(id) + "\" name=\"" + name + "\" width=\"48\" height=\"14\">\n" +
           "  <data encoding=\"csv\">\n" + csv(rows) + "  </data>\n </layer>\n";
}
} // namespace

// The firstgid of 1 matches the one added in csv. Layers are drawn in document order, so Scenery
// comes first to lie behind Ground. The nextlayerid of 3 follows the two ids used here; a further
// layer would need it raised.
std::string SandboxMap::document() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"48\" "
           "height=\"14\" "
           "tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"3\" nextobjectid=\"1\">\n"
           " <tileset firstgid=\"1\" source=\"../tilesets/world1.tsx\"/>\n" +
           layer(1, "Scenery", SCENERY) + layer(2, "Ground", GROUND) + "</map>\n";
}
