/*
 * Keeps one slot per placement name and turns the end of each video into a single call of the
 * callback given to `show`. `start` creates the slots and begins the first loads; after that, each
 * ending starts the next load.
 */
#include "platform/ads/VideoAdService.hpp"

#include "platform/ads/Advertising.hpp"
#include "platform/core/Log.hpp"

#include <utility>

/// One placement: its slot and the callback of the video being shown.
struct VideoAdService::Placement {
    Placement(Advertising& advertising, const std::string& name) : slot(advertising, AdKind::Video, name) {
        slot.onEnded = [this](AdOutcome outcome) {
            // Moved out before the call, so the callback can ask for another show without its new
            // callback being overwritten or the old one running twice.
            ResultCallback callback = std::exchange(done, {});
            slot.load();
            if (callback) callback(outcome);
        };
    }
    AdSlot slot;
    ResultCallback done;
};

VideoAdService::VideoAdService(Advertising& advertising) : m_advertising(advertising) {}

VideoAdService::~VideoAdService() = default;

void VideoAdService::start(const std::string&, const std::vector<std::string>& placements) {
    for (const std::string& name : placements) {
        // A new name gets a null entry here, so a non-null one means the placement was already
        // started.
        auto& placement = m_placements[name];
        if (placement) continue;
        placement = std::make_unique<Placement>(m_advertising, name);
        placement->slot.load();
    }
}

bool VideoAdService::isReady(const std::string& placement) const {
    auto found = m_placements.find(placement);
    return found != m_placements.end() && found->second->slot.state() == AdSlot::State::Loaded;
}

void VideoAdService::show(const std::string& placement, ResultCallback done) {
    auto found = m_placements.find(placement);
    if (found != m_placements.end() && found->second->slot.show()) {
        found->second->done = std::move(done);
        return;
    }
    Log::debug("ads: no video ready for placement " + placement);
    // Deferred so that the caller's callback does not run inside its own call to `show`.
    m_advertising.later([done = std::move(done)] {
        if (done) done(AdOutcome::Failed);
    });
}
