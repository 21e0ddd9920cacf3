#include "platform/render/PngDecodeJob.hpp"

#include <emscripten.h>

namespace {

// The browser decodes off the page's main thread (createImageBitmap); the pixels are read back
// through an offscreen 2D canvas a band of rows at a time (256 Ki pixels, 1 MiB, a task each), and wait in
// the page until the game takes them.
// clang-format off: the script is JavaScript, not C++.
EM_JS(void, startPngDecode, (double id, const std::uint8_t* data, int size), {
    var ROWS_PIXELS = 256 * 1024;
    var state = Module['hoplandPng'] || (Module['hoplandPng'] = {});
    var job = state[id] = {done : false, error : "", width : 0, height : 0, pixels : null};
    var blob = new Blob([HEAPU8.slice(data, data + size)], {
        type:
            'image/png'
    });
    createImageBitmap(blob, {premultiplyAlpha : 'none', colorSpaceConversion : 'none'})
        .then(function(bitmap) {
            var width = bitmap.width;
            var height = bitmap.height;
            var canvas = new OffscreenCanvas(width, height);
            var context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            bitmap.close();
            var pixels = new Uint8ClampedArray(width * height * 4);
            // A band of rows per task, so that reading a large picture back spreads over frames.
            var band = Math.max(1, Math.floor(ROWS_PIXELS / width));
            function readFrom(row) {
                if (state[id] != job) return;
                var rows = Math.min(band, height - row);
                pixels.set(context.getImageData(0, row, width, rows).data, row * width * 4);
                if (row + rows < height)
                    return setTimeout(
                        function() { readFrom(row + rows); }, 0);
                job.width = width;
                job.height = height;
                job.pixels = pixels;
                job.done = true;
            }
            readFrom(0);
        })
        .catch(function(e) {
            job.error = 'the picture cannot be decoded (' + String(e && e.message || e) + ')';
            job.done = true;
        });
});

EM_JS(int, pngDecodeDone, (double id), {
    var job = Module['hoplandPng'][id];
    return job && job.done ? 1 : 0;
});

EM_JS(int, pngDecodeWidth, (double id), { return Module['hoplandPng'][id].width; });

EM_JS(int, pngDecodeHeight, (double id), { return Module['hoplandPng'][id].height; });

EM_JS(int, pngDecodeErrorSize, (double id), { return lengthBytesUTF8(Module['hoplandPng'][id].error) + 1; });

EM_JS(void, copyPngDecodeError, (double id, char* out, int size),
      { stringToUTF8(Module['hoplandPng'][id].error, out, size); });

EM_JS(void, copyPngDecodePixels, (double id, std::uint8_t* out), {
    var pixels = Module['hoplandPng'][id].pixels;
    if (pixels) HEAPU8.set(pixels, out);
});

EM_JS(void, dropPngDecode, (double id), { delete Module['hoplandPng'][id]; });
// clang-format on

} // namespace

struct PngDecodeJob::State {
    double id = 0;
    bool taken = false;
};

PngDecodeJob::PngDecodeJob(std::vector<std::uint8_t> bytes) : m_state(std::make_shared<State>()) {
    static double nextId = 1;
    m_state->id = nextId++;
    startPngDecode(m_state->id, bytes.data(), static_cast<int>(bytes.size()));
}

PngDecodeJob::~PngDecodeJob() {
    // A decoding under way finishes into an entry that is gone; its pixels are dropped with it.
    dropPngDecode(m_state->id);
}

bool PngDecodeJob::finished() const {
    return !m_state->taken && pngDecodeDone(m_state->id);
}

std::optional<Image> PngDecodeJob::take(std::string& error) {
    if (!finished()) return std::nullopt;
    m_state->taken = true;
    std::string message(static_cast<std::size_t>(pngDecodeErrorSize(m_state->id)), '\0');
    copyPngDecodeError(m_state->id, message.data(), static_cast<int>(message.size()));
    message.resize(message.size() - 1);
    if (!message.empty()) {
        error = std::move(message);
        return std::nullopt;
    }
    Image image(pngDecodeWidth(m_state->id), pngDecodeHeight(m_state->id));
    copyPngDecodePixels(m_state->id, image.data());
    dropPngDecode(m_state->id);
    return image;
}
