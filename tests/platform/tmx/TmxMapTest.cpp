#include "TmxTestMaps.hpp"

#include "platform/tmx/TmxMap.hpp"
#include "platform/tmx/TmxPropertyReader.hpp"
#include "platform/tmx/TmxTileset.hpp"

#include <gtest/gtest.h>

namespace {

// The first object with the name is returned, as a reference into the layer. A missing name
// throws, so a mistake in a test fails with that name instead of reading an object that isn't
// there.
const TmxObject& objectNamed(const TmxObjectLayer& layer, const std::string& name) {
    for (const TmxObject& object : layer.objects)
        if (object.name == name) return object;
    throw std::runtime_error("no object " + name);
}

// Loads the map and looks up its main object layer before each test. If an ASSERT in SetUp fails,
// the test body doesn't run, so the tests may use both pointers unchecked. The layer pointer
// refers into the map, which the shared pointer keeps alive.
class TmxFeatures : public testing::Test {
protected:
    void SetUp() override {
        map = tmxtest::fixture("features.tmx");
        ASSERT_TRUE(map);
        objects = map->objectLayer("objects");
        ASSERT_NE(objects, nullptr);
    }
    std::shared_ptr<const TmxMap> map;
    const TmxObjectLayer* objects = nullptr;
};

TEST_F(TmxFeatures, MapAttributesAreRead) {
    EXPECT_EQ(map->width(), 4);
    EXPECT_EQ(map->height(), 3);
    EXPECT_EQ(map->tileWidth(), 2);
    EXPECT_EQ(map->tileHeight(), 2);
    EXPECT_FALSE(map->infinite());
    EXPECT_EQ(map->renderOrder(), TmxRenderOrder::LeftUp);
    EXPECT_EQ(map->backgroundColor(), (TmxColor{0x33, 0x66, 0x99, 0xff}));
    EXPECT_EQ(map->className(), "level");
    EXPECT_EQ(map->tiledVersion(), "1.10.2");
    EXPECT_EQ(map->properties().string("music"), "castle");
    EXPECT_EQ(map->properties().string("note"), "first line\nsecond line");
}

TEST_F(TmxFeatures, ExternalEmbeddedAndCollectionTileSetsAreRead) {
    ASSERT_EQ(map->tilesets().size(), 3u);
    const TmxTileset& tiles = *map->tilesets()[0].tileset;
    EXPECT_EQ(tiles.sourcePath, (tmxtest::mapsDir() / "tiles.tsx").string());
    EXPECT_EQ(tiles.image->path, (tmxtest::mapsDir() / "tiles.png").string());
    // Tile 3 of a grid with two columns is in column 1 of row 1, and without margin or spacing
    // that is pixel (2, 2).
    EXPECT_EQ(tiles.sourceRect(3), (Rect{2, 2, 2, 2}));
    EXPECT_EQ(tiles.tile(1)->className, "ground");
    EXPECT_EQ(tiles.tile(1)->collision.size(), 1u);
    ASSERT_EQ(tiles.tile(2)->animation.size(), 2u);
    EXPECT_EQ(tiles.tile(2)->animation[1].tileId, 3);
    // Durations stay in milliseconds in the model. Only the batches made from it hold seconds.
    EXPECT_EQ(tiles.tile(2)->animation[1].duration, 150);
    EXPECT_EQ(tiles.tile(3)->collision[0].shape, TmxShape::Polygon);

    const TmxTileset& spaced = *map->tilesets()[1].tileset;
    // A tile set embedded in the map has no file of its own, which the empty path tells.
    EXPECT_EQ(spaced.sourcePath, "");
    EXPECT_EQ(map->tilesets()[1].firstGid, 5u);
    EXPECT_EQ(spaced.sourceRect(0), (Rect{1, 1, 2, 2}));
    // The margin of 1 is passed once, then each step is the tile plus the spacing: 1 + 1 * (2 + 1)
    // = 4 in both directions.
    EXPECT_EQ(spaced.sourceRect(3), (Rect{4, 4, 2, 2}));
    EXPECT_EQ(spaced.tileOffset, (Vec2{1, -1}));
    EXPECT_EQ(spaced.objectAlignment, TmxObjectAlignment::TopLeft);
    EXPECT_EQ(spaced.image->transparent, (TmxColor{255, 0, 255, 255}));

    const TmxTileset& collection = *map->tilesets()[2].tileset;
    // A collection has no common picture, so its images hang on the tiles. Its ids may have gaps:
    // 0 and 5 exist and 1 doesn't, and a test by tile count alone would be wrong.
    EXPECT_FALSE(collection.image);
    EXPECT_TRUE(collection.contains(0));
    EXPECT_FALSE(collection.contains(1));
    EXPECT_TRUE(collection.contains(5));
    EXPECT_EQ(collection.imageOf(5)->path, (tmxtest::mapsDir() / "images" / "tall.png").string());
    // For a collection tile the source is its whole picture.
    EXPECT_EQ(collection.sourceRect(5), (Rect{0, 0, 2, 4}));
    EXPECT_EQ(collection.tile(5)->className, "crate");
}

TEST_F(TmxFeatures, GroupsComposeOffsetsOpacityVisibilityTintAndParallax) {
    // The list is flat and holds the groups too, so the indexes used below count them.
    std::vector<const TmxLayer*> layers = map->allLayers();
    std::vector<std::string> names;
    for (const TmxLayer* layer : layers)
        names.push_back(layer->name);
    EXPECT_EQ(names, (std::vector<std::string>{"ground", "decor", "inner", "deep", "nested objects",
                                               "objects", "sky", "hidden"}));
    const TmxLayer& deep = *layers[3];
    EXPECT_EQ(deep.kind, TmxLayer::Kind::Tiles);
    EXPECT_EQ(deep.own.offset, (Vec2{1, 0}));
    // The own offset is what the layer itself says, and the look adds its groups: (1, 0) plus (3,
    // 5) gives (4, 5). Code that draws has to use the look, or the groups are lost.
    EXPECT_EQ(deep.look.offset, (Vec2{4, 5}));
    EXPECT_FLOAT_EQ(deep.look.opacity, 0.25f);
    EXPECT_FALSE(deep.look.visible);
    EXPECT_EQ(deep.look.tint, (TmxColor{255, 128, 128, 128}));
    EXPECT_EQ(deep.look.parallax, (Vec2{0.5f, 0.25f}));
    // The arguments are column and row, so in this map of 4 x 3 tiles it is the last cell.
    EXPECT_EQ(static_cast<const TmxTileLayer&>(deep).gidAt(3, 2), 3u);
    EXPECT_TRUE(layers[4]->look.visible);
    EXPECT_FALSE(layers[7]->look.visible);

    const auto& sky = static_cast<const TmxImageLayer&>(*layers[6]);
    EXPECT_EQ(sky.kind, TmxLayer::Kind::Image);
    EXPECT_EQ(sky.image->path, (tmxtest::mapsDir() / "images" / "wide.png").string());
    EXPECT_TRUE(sky.repeatX);
    EXPECT_FALSE(sky.repeatY);
    EXPECT_FLOAT_EQ(sky.look.opacity, 0.75f);
}

TEST_F(TmxFeatures, ObjectsKeepDocumentOrderAndTheirShapes) {
    std::vector<int> ids;
    for (const TmxObject& object : objects->objects)
        ids.push_back(object.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(objects->drawInIndexOrder);
    EXPECT_EQ(objects->color, (TmxColor{0xa0, 0xa0, 0xa4, 0xff}));

    struct Case {
        const char* name;
        TmxShape shape;
    };
    // Each kind of shape occurs at least once, and the name goes into the message because the loop
    // shares one line.
    for (Case c :
         {Case{"box", TmxShape::Rectangle}, Case{"round", TmxShape::Ellipse}, Case{"spot", TmxShape::Point},
          Case{"shape", TmxShape::Polygon}, Case{"path", TmxShape::Polyline}, Case{"label", TmxShape::Text},
          Case{"coin", TmxShape::Tile}, Case{"turned", TmxShape::Rectangle}})
        EXPECT_EQ(objectNamed(*objects, c.name).shape, c.shape) << c.name;

    // Points are in pixels relative to the object and may be negative, so the object's position
    // need not be the upper left corner of its bounds.
    EXPECT_EQ(objectNamed(*objects, "shape").points, (std::vector<Vec2>{{0, 0}, {4, -2}, {6, 2}}));
    EXPECT_FLOAT_EQ(objectNamed(*objects, "turned").rotation, 90);
    EXPECT_FALSE(objectNamed(*objects, "ghost").visible);
    EXPECT_EQ(objectNamed(*objects, "box").className, "Physics");
    EXPECT_EQ(objectNamed(*objects, "coin").className, "Coin");

    ASSERT_TRUE(objectNamed(*objects, "label").text);
    const TmxText& text = *objectNamed(*objects, "label").text;
    EXPECT_EQ(text.content, "Hello");
    EXPECT_EQ(text.fontFamily, "Dosis");
    EXPECT_EQ(text.pixelSize, 12);
    EXPECT_TRUE(text.wrap);
    EXPECT_TRUE(text.bold);
    EXPECT_FALSE(text.italic);
    EXPECT_EQ(text.color, (TmxColor{255, 0, 0, 255}));
    EXPECT_EQ(text.halign, "center");
    EXPECT_EQ(text.valign, "bottom");
}

TEST_F(TmxFeatures, TileObjectsKeepTheirFlipsAndTakeTheTileSizeWhenUnsized) {
    const TmxObject& coin = objectNamed(*objects, "coin");
    // The id is free of flip bits, which are read through flips() instead.
    EXPECT_EQ(coin.tile.id, 3);
    EXPECT_EQ(coin.flips(), (TmxFlips{true, false, false}));
    const TmxObject& crate = objectNamed(*objects, "crate");
    EXPECT_EQ(crate.tile.tileset->name, "collection");
    EXPECT_EQ(crate.tile.id, 5);
    // The crate gives no size, so it takes the 2 x 4 px of its tile's picture.
    EXPECT_FLOAT_EQ(crate.width, 2);
    EXPECT_FLOAT_EQ(crate.height, 4);
}

TEST_F(TmxFeatures, BoundsAreInTilesWithYDownAndTileObjectsAlignedAtTheirBottomLeft) {
    struct Case {
        const char* name;
        Rect bounds;
    };
    // Bounds are pixels divided by the tile size of 2. The points of "shape" span 6 px across and
    // 4 px down, which makes 3 x 2 tiles. A point keeps a rectangle without any size.
    for (Case c : {Case{"box", {1, 2, 4, 1}}, Case{"spot", {2.5f, 1.5f, 0, 0}}, Case{"shape", {2, 0, 3, 2}},
                   Case{"path", {0, 1, 1, 2}}, Case{"coin", {3, 2, 1, 1}}, Case{"crate", {0, 0, 1, 2}}})
        EXPECT_EQ(objectNamed(*objects, c.name).bounds, c.bounds) << c.name;
    const TmxObjectLayer* nested = map->objectLayer("nested objects");
    ASSERT_NE(nested, nullptr);
    // The offset of the groups is 1.5 tiles across and 2.5 down and is already contained in the
    // bounds, so callers must not add it again.
    EXPECT_EQ(nested->objects[0].bounds, (Rect{2.5f, 3.5f, 1, 1}))
        << "group offsets (3, 5) px move the object";
}

TEST_F(TmxFeatures, PropertiesOfEveryTypeAreKeptAsWritten) {
    const TmxProperties& p = objectNamed(*objects, "typed").properties;
    struct Case {
        const char* name;
        TmxPropertyType type;
        const char* value;
    };
    for (Case c :
         {Case{"text", TmxPropertyType::String, "plain"}, Case{"count", TmxPropertyType::Int, "3"},
          Case{"ratio", TmxPropertyType::Float, "0.5"}, Case{"on", TmxPropertyType::Bool, "true"},
          Case{"tint", TmxPropertyType::Color, "#ff00ff00"},
          Case{"sound", TmxPropertyType::File, "../audio/jump.ogg"},
          Case{"target", TmxPropertyType::Object, "1"}, Case{"mood", TmxPropertyType::String, "calm"},
          Case{"future", TmxPropertyType::String, "1,2"}}) {
        const TmxProperty* property = p.find(c.name);
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->type, c.type) << c.name;
        EXPECT_EQ(property->value, c.value) << c.name;
    }
    EXPECT_EQ(p.find("mood")->customType, "Mood");
    const TmxProperty* stats = p.find("stats");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->type, TmxPropertyType::Class);
    EXPECT_EQ(stats->customType, "Stats");
    EXPECT_EQ(stats->members.string("hp"), "5");
    ASSERT_NE(stats->members.find("inner"), nullptr);
    EXPECT_EQ(stats->members.find("inner")->members.string("depth"), "2");
}

TEST_F(TmxFeatures, StringPropertiesIgnoreCaseAndReadEmptyWhenMissing) {
    const TmxObject& typed = objectNamed(*objects, "typed");
    EXPECT_EQ(typed.property("TEXT"), "plain");
    EXPECT_EQ(typed.property("Text"), "plain");
    EXPECT_EQ(typed.property("missing"), "");
    // A class has no text of its own, so it reads as empty, just like a missing property. Use
    // find() where the two must be told apart.
    EXPECT_EQ(typed.property("stats"), "");
    // The crate doesn't have this property itself. The lookup goes on to the tile it shows and
    // ignores case there too.
    EXPECT_EQ(objectNamed(*objects, "crate").property("WEIGHT"), "7")
        << "tile objects fall back on their tile";
}

TEST_F(TmxFeatures, TemplatesGiveDefaultsThatTheObjectOverrides) {
    // Index 10 is the object with id 11, as the ids follow the document from 1.
    const TmxObject& enemy = objects->objects[10];
    EXPECT_EQ(enemy.templatePath, (tmxtest::mapsDir() / "enemy.tx").string());
    EXPECT_EQ(enemy.name, "enemy");
    EXPECT_EQ(enemy.className, "Enemy");
    EXPECT_FLOAT_EQ(enemy.x, 4);
    EXPECT_FLOAT_EQ(enemy.y, 6);
    EXPECT_EQ(enemy.property("1"), "snail");
    EXPECT_EQ(enemy.property("speed"), "2.5");
    // The next object uses its own name in place of the template's, and the two also differ in
    // their speed.
    EXPECT_EQ(objects->objects[11].name, "renamed");
    EXPECT_EQ(objects->objects[11].property("speed"), "1.5");
}

TEST_F(TmxFeatures, TemplateGidsUseTheTemplatesOwnTileSetNumbering) {
    const TmxObject& enemy = objects->objects[10];
    // The gid counts in the template's numbering, where the collection starts at 1, so 6 means
    // tile 6 - 1 = 5. In the map 'spaced' starts at 5, and the same gid would be its tile 1.
    EXPECT_EQ(enemy.gid, 6u);
    ASSERT_TRUE(enemy.tile);
    EXPECT_EQ(enemy.tile.tileset->name, "collection") << "gid 6 of the map would be a 'spaced' tile";
    EXPECT_EQ(enemy.tile.id, 5);
    // The pointers are compared and not the contents, so the template must share the tile set the
    // map has loaded.
    EXPECT_EQ(enemy.tile.tileset, map->tilesets()[2].tileset) << "the tile set file is read once";
    // The object stands at (4, 6) px, which is (2, 3) in tiles, and that is its lower left corner.
    // Its height of 2 tiles puts the top at 3 - 2 = 1.
    EXPECT_EQ(enemy.bounds, (Rect{2, 1, 1, 2}));
}

TEST_F(TmxFeatures, ObjectLayersAreFoundByExactNameOrNotAtAll) {
    EXPECT_EQ(map->objectLayer("objects"), objects);
    EXPECT_NE(map->objectLayer("nested objects"), nullptr);
    // Layer names must match in case, unlike the names of properties.
    EXPECT_EQ(map->objectLayer("Objects"), nullptr);
    EXPECT_EQ(map->objectLayer("ground"), nullptr) << "a tile layer is not an object layer";
    EXPECT_EQ(map->objectLayer("player"), nullptr);
}

TEST_F(TmxFeatures, TheDescriptionIsOneLine) {
    // The layer count includes groups. The 14 objects are the 13 of the main layer and one from a
    // nested layer.
    EXPECT_EQ(map->description(), (tmxtest::mapsDir() / "features.tmx").string() +
                                      ": 4 x 3 tiles of 2 x 2 px, 3 tile sets, 8 layers, 14 objects");
}

TEST(TmxGids, OverlappingTileSetsGiveEachGidToTheLastTileSetStartingAtOrBelowIt) {
    auto map = tmxtest::fixture("overlapping.tmx");
    ASSERT_TRUE(map);
    const TmxTileset& plain = *map->tilesets()[0].tileset;
    const TmxTileset& tiles = *map->tilesets()[2].tileset;
    ASSERT_EQ(tiles.name, "tiles");
    struct Case {
        std::uint32_t gid;
        const TmxTileset* tileset;
        int id;
    };
    // The first tile set starts at gid 1 and would reach gids 3 and 4 as well, but the later one
    // starting at 3 takes them. Gid 4 is thus its tile 1. The last case shows that flip bits are
    // removed before the lookup.
    for (const Case& c : {Case{1, &plain, 0}, Case{2, &plain, 1}, Case{3, &tiles, 0}, Case{4, &tiles, 1},
                          Case{6, &tiles, 3}, Case{6 | TmxFlips::HORIZONTAL, &tiles, 3}}) {
        TmxTileRef ref = map->tile(c.gid);
        EXPECT_EQ(ref.tileset.get(), c.tileset) << c.gid;
        EXPECT_EQ(ref.id, c.id) << c.gid;
    }
    // Gid 7 would be tile 4 of a tile set with the ids 0 to 3, so the reference is empty.
    EXPECT_FALSE(map->tile(7));
}

TEST(TmxGids, CellsOfTileZeroWithFlipBitsOnlyAreEmpty) {
    auto map = tmxtest::fixture("overlapping.tmx");
    ASSERT_TRUE(map);
    const auto& layer = static_cast<const TmxTileLayer&>(*map->layers().front());
    // The cells with nothing but flip bits are stored as plain 0. Empty cells don't count for the
    // range below, or the lowest id would be 0.
    EXPECT_EQ(layer.gids, (std::vector<std::uint32_t>{2, 4, 0, 3, 6, 0}));
    EXPECT_EQ(layer.lowestId, 2u);
    EXPECT_EQ(layer.highestId, 6u);
}

TEST(TmxTilesets, OldTileSetsWithoutCountColumnsOrImageSizeTakeThemFromThePicture) {
    auto map = tmxtest::fixture("old-tileset.tmx");
    ASSERT_TRUE(map);
    const TmxTileset& old = *map->tilesets()[0].tileset;
    // The map gives no sizes, so the 7 x 7 px are read from the picture. After the margin of 1,
    // two tiles of 2 with a gap of 1 fit in each direction.
    EXPECT_EQ(old.image->width, 7);
    EXPECT_EQ(old.image->height, 7);
    EXPECT_EQ(old.columns, 2);
    EXPECT_EQ(old.tileCount, 4);
    EXPECT_EQ(old.sourceRect(3), (Rect{4, 4, 2, 2}));
    EXPECT_EQ(old.tile(3)->properties.string("door"), "true");
}

TEST(TmxTilesets, TheGridOfAnOldTileSetIsCutFromTheMarginOnAsManyTilesAsFit) {
    struct Case {
        const char* image;
        int tileWidth, tileHeight, margin, spacing;
        int columns, tileCount;
    };
    // spaced.png is 7 x 7 pixels, tiles.png 4 x 4.
    const Case cases[] = {
        {"spaced.png", 2, 2, 1, 1, 2, 4}, {"spaced.png", 2, 2, 2, 1, 2, 4}, {"spaced.png", 2, 2, 0, 0, 3, 9},
        {"spaced.png", 3, 3, 0, 0, 2, 4}, {"tiles.png", 2, 3, 0, 0, 2, 2},  {"tiles.png", 1, 4, 1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        std::string tileset = " <tileset firstgid=\"1\" name=\"old\" tilewidth=\"" +
                              std::to_string(c.tileWidth) + "\" tileheight=\"" +
                              std::to_string(c.tileHeight) + "\" margin=\"" + std::to_string(c.margin) +
                              "\" spacing=\"" + std::to_string(c.spacing) + "\">\n  <image source=\"" +
                              c.image + "\"/>\n </tileset>\n";
        std::string text = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" "
                           "tileheight=\"2\">\n" +
                           tileset + "</map>\n";
        TmxLoadResult result = tmxtest::parse(text);
        ASSERT_TRUE(result) << result.error;
        const TmxTileset& old = *result.map->tilesets()[0].tileset;
        std::string what = std::string(c.image) + " cut in " + std::to_string(c.tileWidth) + " x " +
                           std::to_string(c.tileHeight) + ", margin " + std::to_string(c.margin) +
                           ", spacing " + std::to_string(c.spacing);
        EXPECT_EQ(old.columns, c.columns) << what;
        EXPECT_EQ(old.tileCount, c.tileCount) << what;
    }
}

TEST(TmxTilesets, ACollectionTileWithoutAnImageSizeTakesItFromThePicture) {
    TmxLoadResult result = tmxtest::parse(
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
        " <tileset firstgid=\"1\" name=\"old\" tilewidth=\"2\" tileheight=\"2\">\n"
        "  <tile id=\"0\"><image source=\"images/tall.png\"/></tile>\n </tileset>\n</map>\n");
    ASSERT_TRUE(result) << result.error;
    const TmxTileset& old = *result.map->tilesets()[0].tileset;
    // The whole picture of 2 x 4 px is the source, even though the tile set names tiles of 2 x 2.
    EXPECT_EQ(old.sourceRect(0), (Rect{0, 0, 2, 4}));
    EXPECT_EQ(old.imageOf(0)->width, 2);
    EXPECT_EQ(old.imageOf(0)->height, 4);
}

TEST(TmxGroups, GroupsNestUpToTheLimitAndNoDeeper) {
    auto nested = [](int depth) {
        std::string text = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" "
                           "tileheight=\"2\">\n";
        for (int i = 0; i < depth; ++i)
            text += "<group id=\"" + std::to_string(i + 1) + "\">\n";
        for (int i = 0; i < depth; ++i)
            text += "</group>\n";
        return text + "</map>\n";
    };
    TmxLoadResult deepest = tmxtest::parse(nested(TmxGroupLayer::MAX_DEPTH));
    ASSERT_TRUE(deepest) << deepest.error;
    // The map has nothing but groups, so the flat list is as long as the nesting is deep.
    EXPECT_EQ(deepest.map->allLayers().size(), static_cast<std::size_t>(TmxGroupLayer::MAX_DEPTH));
    // Line 1 holds the map, so group N starts on line N + 1.
    for (int depth : {TmxGroupLayer::MAX_DEPTH + 1, 100000}) {
        TmxLoadResult result = tmxtest::parse(nested(depth));
        EXPECT_FALSE(result.map) << depth;
        EXPECT_EQ(result.error,
                  (tmxtest::mapsDir() / "inline.tmx").string() + ":66: groups nested deeper than 64")
            << depth;
    }
}

TEST(TmxProperties, ClassPropertiesNestUpToTheLimitAndNoDeeper) {
    auto nested = [](int depth) {
        std::string text = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" "
                           "tileheight=\"2\">\n<properties>\n";
        for (int i = 0; i < depth; ++i)
            text += "<property name=\"inner\" type=\"class\"><properties>\n";
        for (int i = 0; i < depth; ++i)
            text += "</properties></property>\n";
        return text + "</properties>\n</map>\n";
    };
    TmxLoadResult deepest = tmxtest::parse(nested(TmxPropertyReader::MAX_CLASS_DEPTH));
    ASSERT_TRUE(deepest) << deepest.error;
    const TmxProperty* property = deepest.map->properties().find("inner");
    // The property found above is already at depth 1, so 63 more steps lead to the 64th. A missing
    // level ends the loop with a null pointer, which the check below reports.
    for (int depth = 1; depth < TmxPropertyReader::MAX_CLASS_DEPTH && property; ++depth)
        property = property->members.find("inner");
    EXPECT_NE(property, nullptr);
    // Property N starts on line N + 2.
    for (int depth : {TmxPropertyReader::MAX_CLASS_DEPTH + 1, 100000}) {
        TmxLoadResult result = tmxtest::parse(nested(depth));
        EXPECT_FALSE(result.map) << depth;
        EXPECT_EQ(result.error, (tmxtest::mapsDir() / "inline.tmx").string() +
                                    ":67: class properties nested deeper than 64")
            << depth;
    }
}

} // namespace
