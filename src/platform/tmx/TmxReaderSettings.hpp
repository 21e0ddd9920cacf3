#pragma once

#include <string>

/// Corner style of collider outline offsetting.
enum class TmxJoinType { Square = 0, Round = 1, Miter = 2 };
/// How outlines are closed when offset: as polygons, as closed lines, or as open lines with butt,
/// square or round ends.
enum class TmxEndType { ClosedPolygon = 0, ClosedLine = 1, OpenButt = 2, OpenSquare = 3, OpenRound = 4 };

/// What the level loader hands the map reader with a map.
struct TmxReaderSettings {
    /// Folder under which a map's relative tile sets, templates and images are found.
    std::string mapsPath = "Maps";
    /// Drawing order given to every tile layer; layers of one map keep their document order among
    /// themselves (see `TileLayerRenderer::layerIndex`).
    int sortingOrder = 0;
    /// When true every tile becomes an object of its own (under its layer's object) instead of one
    /// renderer per layer, so that single tiles can be moved or removed.
    bool makeUniqueTiles = false;
    /// Number of segments of the polygon that stands for an elliptic collision shape.
    int tileObjectEllipsePrecision = 16;
    /// When true each collision shape of a tile is replaced by its bounding box: fewer, simpler colliders.
    bool simpleTileObjectCalculation = false;
    /// Largest distance in world units by which a rounded corner of an offset outline may stray from
    /// the true arc.
    double clipperArcTolerance = 0.25;
    /// Miter corners reaching farther than this many times the offset are squared off.
    double clipperMiterLimit = 2.0;
    TmxJoinType clipperJoinType = TmxJoinType::Round;
    TmxEndType clipperEndType = TmxEndType::ClosedPolygon;
    /// World units by which collider outlines grow (negative: shrink); 0 leaves them as merged.
    float clipperDeltaOffset = 0;
};
