#include "platform/ads/RewardedVideoAd.hpp"

namespace {

/// The reward a local or scripted service states; the game pays its own amount anyway.
const AdReward VIDEO_REWARD{"coins", 1};

} // namespace

RewardedVideoAd::RewardedVideoAd(Advertising& advertising) : m_slot(advertising, AdKind::RewardedVideo, "") {
    m_slot.onLoaded = [this] { loaded.emit(); };
    m_slot.onLoadFailed = [this](const std::string& message) { failedToLoad.emit(message); };
    m_slot.onOpened = [this] { opened.emit(); };
    m_slot.onEnded = [this](AdOutcome outcome) {
        if (outcome == AdOutcome::Finished) rewarded.emit(VIDEO_REWARD);
        closed.emit();
    };
}

void RewardedVideoAd::load(const AdRequest&, const std::string& unitId) {
    if (m_slot.state() == AdSlot::State::Empty) m_slot.setUnitId(unitId);
    m_slot.load();
}

void RewardedVideoAd::show() {
    m_slot.show();
}
