#pragma once

#include "platform/render/Image.hpp"
#include "platform/tmx/MapCanvas.hpp"
#include "platform/tmx/TmxGidCache.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <map>
#include <string>
#include <variant>
#include <vector>

/// A map's picture worked out once: every picture it shows read, and what each visible layer draws
/// and how far down and up it reaches. Bands of rows of the picture can then be painted in any order,
/// from several threads at once, each pixel exactly as in the whole picture.
class MapPainter {
public:
    /// Reads the pictures in drawing order, stopping at the first that cannot be read. The map's
    /// picture must have a size `MapRenderer` accepts.
    explicit MapPainter(const TmxMap& map);

    /// "" when every picture was read, else "<file>: <what is wrong>" for the first that was not.
    const std::string& error() const { return m_error; }
    /// The picture's size in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Paints the rows from row `firstRow` of the picture over all of `band`, a picture as wide as the
    /// map's. Only once `error()` is "".
    void paint(Image& band, int firstRow) const;

private:
    /// The picture and rectangle a tile is drawn with; no picture when the tile has none.
    struct TileLook {
        const Image* picture = nullptr;
        Rect source;
    };
    /// A tile layer and how far its tiles reach from the top of their grid row, in pixels.
    struct TilesPlan {
        const TmxTileLayer* layer;
        CanvasPlacement look;
        long long top, bottom;
    };
    struct ObjectDrawing {
        TileLook look;
        CanvasPlacement placement;
        PixelBox box;
    };
    struct ObjectsPlan {
        std::vector<ObjectDrawing> drawings;
    };
    /// Copies of an image along one axis: where the first goes and how many.
    struct Span {
        float first;
        int count;
    };
    struct ImagePlan {
        const Image* picture;
        CanvasPlacement placement;
        Span columns, rows;
    };
    using Plan = std::variant<TilesPlan, ObjectsPlan, ImagePlan>;
    /// Rows of the picture, end excluded.
    struct Band {
        int first, end;
    };

    void planTiles(const TmxTileLayer& layer);
    void planObjects(const TmxObjectLayer& layer);
    void planImage(const TmxImageLayer& layer);
    void paintLayer(MapCanvas& canvas, const TilesPlan& plan, Band band) const;
    void paintLayer(MapCanvas& canvas, const ObjectsPlan& plan, Band band) const;
    void paintLayer(MapCanvas& canvas, const ImagePlan& plan, Band band) const;

    CanvasPlacement lookOf(const TmxLayer& layer) const;
    CanvasPlacement cellPlacement(const TilesPlan& plan, int cellX, int cellY, std::uint32_t gid) const;
    TileLook resolve(const TmxTileRef& tile);
    const Image* picture(const TmxImage& image);
    static Span span(float offset, float edge, float length, float imageLength, bool repeat);

    const TmxMap& m_map;
    int m_width, m_height;
    Vec2 m_origin;
    std::vector<Plan> m_plans;
    TmxGidCache<TileLook> m_looks;
    std::map<std::string, Image> m_pictures;
    std::string m_error;
};
