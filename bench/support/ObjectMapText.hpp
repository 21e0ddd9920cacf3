#pragma once

#include <string>

/// TMX text of a 32-pixel-tile map holding only object layers, written one object at a time; the
/// benchmarks build their levels with it at run time.
class ObjectMapText {
public:
    ObjectMapText(int width, int height) : m_width(width), m_height(height) {}

    /// Starts an object layer; the objects that follow belong to it.
    void layer(const std::string& name);
    /// An object in tiles, y counted down from the map's top, with the properties "1" and "2".
    void object(float x, float y, float width, float height, const std::string& first = "",
                const std::string& second = "");
    /// The whole map.
    std::string finish();

private:
    void closeLayer();

    int m_width;
    int m_height;
    std::string m_text;
    int m_id = 1;
    bool m_open = false;
};
