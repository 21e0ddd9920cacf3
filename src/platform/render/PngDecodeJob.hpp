#pragma once

#include "platform/render/Image.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Decodes a PNG file held in memory away from the game thread, so that a large picture (a
/// download) never stalls a frame: on a worker thread on the desktop; in the browser, where the
/// build has no threads, by the browser's own image decoder. Ask `finished` once a frame, then
/// `take` the result once. Dropping the job abandons the decoding; its result is thrown away.
class PngDecodeJob {
public:
    /// Starts decoding `bytes` (checked first by the caller: signature, size, sides).
    explicit PngDecodeJob(std::vector<std::uint8_t> bytes);
    ~PngDecodeJob();
    PngDecodeJob(const PngDecodeJob&) = delete;
    PngDecodeJob& operator=(const PngDecodeJob&) = delete;

    /// True once the picture or its failure is ready.
    bool finished() const;
    /// The picture, or nothing with `error` set to what is wrong; only once `finished` holds, and once.
    std::optional<Image> take(std::string& error);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
