/*
 * Builds the map text by appending: layer opens a group, object adds to it, and finish wraps the
 * collected text in the map element. Layers and objects draw their ids from one counter, so no id
 * repeats.
 */
#include "support/ObjectMapText.hpp"

void ObjectMapText::layer(const std::string& name) {
    // Groups are siblings, so the open one ends before the next begins.
    closeLayer();
    m_text += " <objectgroup id=\"" + std::to_string(m_id++) + "\" name=\"" + name + "\">\n";
    m_open = true;
}

void ObjectMapText::object(float x, float y, float width, float height, const std::string& first,
                           const std::string& second) {
    // 1.5 tiles become the text 48.000000.
    auto px = [](float tiles) { return std::to_string(tiles * 32); };
    m_text += "  <object id=\"" + std::to_string(m_id++) + "\" x=\"" + px(x) + "\" y=\"" + px(y) +
              "\" width=\"" + px(width) + "\" height=\"" + px(height) + "\">\n   <properties>\n" +
              "    <property name=\"1\" value=\"" + first + "\"/>\n    <property name=\"2\" value=\"" +
              second + "\"/>\n   </properties>\n  </object>\n";
}

std::string ObjectMapText::finish() {
    closeLayer();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"" +
           std::to_string(m_width) + "\" height=\"" + std::to_string(m_height) +
           "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n" + m_text + "</map>\n";
}

// Adds nothing when no layer is open, as before the first one.
void ObjectMapText::closeLayer() {
    if (m_open) m_text += " </objectgroup>\n";
    m_open = false;
}
