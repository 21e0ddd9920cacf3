#include "platform/tmx/MapRenderer.hpp"

#include "platform/tmx/BandedPngWriter.hpp"
#include "platform/tmx/MapPainter.hpp"
#include "platform/tmx/TmxMap.hpp"

namespace {

bool drawable(const TmxMap& map, std::string& error) {
    long long width = static_cast<long long>(map.width()) * map.tileWidth();
    long long height = static_cast<long long>(map.height()) * map.tileHeight();
    if (width > 0 && height > 0 && width <= MapRenderer::MAX_SIDE && height <= MapRenderer::MAX_SIDE &&
        width * height <= MapRenderer::MAX_PIXELS)
        return true;
    error = map.path() + ": a picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " px cannot be drawn (each side must be 1 to " + std::to_string(MapRenderer::MAX_SIDE) +
            ", and at most " + std::to_string(MapRenderer::MAX_PIXELS) + " px in all)";
    return false;
}

} // namespace

std::optional<Image> MapRenderer::render(const TmxMap& map, std::string& error) {
    if (!drawable(map, error)) return std::nullopt;
    MapPainter painter(map);
    if (!painter.error().empty()) {
        error = painter.error();
        return std::nullopt;
    }
    Image picture(painter.width(), painter.height());
    painter.paint(picture, 0);
    return picture;
}

bool MapRenderer::writePng(const TmxMap& map, const std::string& path, std::string& error, int bandRows) {
    if (!drawable(map, error)) return false;
    MapPainter painter(map);
    if (!painter.error().empty()) {
        error = painter.error();
        return false;
    }
    return BandedPngWriter::write(
        path, painter.width(), painter.height(), bandRows,
        [&](Image& band, int firstRow) { painter.paint(band, firstRow); }, error);
}
