#pragma once

#include "platform/tmx/TmxMap.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Readable failure messages for the runtime's value types.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace tmxtest {

inline std::filesystem::path mapsDir() {
    return testsupport::fixturesDir() / "maps";
}

/// Reads a fixture map; fails the test when it does not load.
inline std::shared_ptr<const TmxMap> fixture(const std::string& name) {
    TmxLoadResult result = TmxMap::loadFile(mapsDir() / name);
    EXPECT_TRUE(result) << result.error;
    return result.map;
}

/// Reads a map text as if it lay in the fixtures folder (so that it finds tiles.tsx and the images).
inline TmxLoadResult parse(const std::string& text) {
    return TmxMap::parse(text, mapsDir() / "inline.tmx");
}

/// A map document of 2 x 2 pixel tiles using tiles.tsx, around the given body.
inline std::string mapText(const std::string& body, int width = 2, int height = 2,
                           const std::string& extraAttributes = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" tilewidth=\"2\" tileheight=\"2\" infinite=\"0\"" + extraAttributes +
           ">\n"
           " <tileset firstgid=\"1\" source=\"tiles.tsx\"/>\n" +
           body + "</map>\n";
}

/// A CSV tile layer of the given gids.
inline std::string csvLayer(const std::string& name, const std::string& gids, int width = 2, int height = 2,
                            const std::string& extraAttributes = "") {
    return " <layer id=\"1\" name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"" + extraAttributes + ">\n  <data encoding=\"csv\">" + gids +
           "</data>\n </layer>\n";
}

} // namespace tmxtest
