#include "platform/render/PngDecodeJob.hpp"

#include <SDL2/SDL.h>

#include <atomic>
#include <thread>
#include <utility>

struct PngDecodeJob::State {
    std::vector<std::uint8_t> bytes;
    std::optional<Image> image;
    std::string error;
    std::atomic<bool> done{false};
};

PngDecodeJob::PngDecodeJob(std::vector<std::uint8_t> bytes) : m_state(std::make_shared<State>()) {
    m_state->bytes = std::move(bytes);
    // Detached and sharing the state: dropping the job never waits for a decoding under way.
    std::thread([state = m_state] {
        state->image = Image::decodePng(state->bytes, state->error);
        state->bytes.clear();
        // A failed decode sets SDL's error text, which SDL keeps per thread and frees only for its own.
        SDL_TLSCleanup();
        state->done.store(true, std::memory_order_release);
    }).detach();
}

PngDecodeJob::~PngDecodeJob() = default;

bool PngDecodeJob::finished() const {
    return m_state->done.load(std::memory_order_acquire);
}

std::optional<Image> PngDecodeJob::take(std::string& error) {
    if (!finished()) return std::nullopt;
    error = std::move(m_state->error);
    return std::exchange(m_state->image, std::nullopt);
}
