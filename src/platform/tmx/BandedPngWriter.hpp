#pragma once

#include "platform/render/Image.hpp"

#include <functional>
#include <string>

/// Writes a picture as an 8-bit RGBA PNG without ever holding all of it: bands of rows are painted,
/// filtered and compressed on worker threads and written in order, so that memory grows with the
/// workers, not with the picture.
class BandedPngWriter {
public:
    /// Paints the rows from row `firstRow` of the picture over all of `band`; called from several
    /// threads at once.
    using PaintRows = std::function<void(Image& band, int firstRow)>;

    /// Writes a `width` × `height` picture (each at least 1) to `path`, painted in bands of `bandRows`
    /// rows (0: about a megabyte of pixels each). False, with `error` naming the file, when it cannot
    /// be written; no partial file is left then.
    static bool write(const std::string& path, int width, int height, int bandRows, const PaintRows& paint,
                      std::string& error);
};
