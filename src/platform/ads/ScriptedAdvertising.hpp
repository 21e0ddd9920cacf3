#pragma once

#include "platform/ads/Advertising.hpp"

#include <map>
#include <string>
#include <vector>

/// Advertising for tests: loads succeed or fail as scripted, shown advertisements stay on the screen
/// until the test ends them with an outcome. Answers still arrive during `update`, as from a real
/// service.
class ScriptedAdvertising final : public Advertising {
public:
    /// How loads of `kind` end from now on: success (the start value) or failure with `message`.
    void scriptLoads(AdKind kind, bool succeed, std::string message = "no fill");
    /// While held, loads wait for `answerLoads` instead of being answered at once.
    void holdLoads(bool hold) { m_holdLoads = hold; }
    /// Answers every waiting load as scripted.
    void answerLoads();

    /// The advertisement on the screen (banners aside), or nullptr.
    AdSlot* shown() const { return m_shown; }
    /// Ends the advertisement on the screen with `outcome`; false when none is shown.
    bool endShown(AdOutcome outcome = AdOutcome::Finished);

    /// How often advertisements of `kind` were asked to load and to show.
    int loadCount(AdKind kind) const { return count(m_loads, kind); }
    int showCount(AdKind kind) const { return count(m_shows, kind); }

protected:
    void advance(float) override {}
    void loadRequested(AdSlot& slot) override;
    void showRequested(AdSlot& slot) override;
    void slotGone(AdSlot& slot) override;

private:
    struct Script {
        bool succeed = true;
        std::string message;
    };
    static int count(const std::map<AdKind, int>& counts, AdKind kind);
    void answer(AdSlot& slot);

    std::map<AdKind, Script> m_scripts;
    std::map<AdKind, int> m_loads;
    std::map<AdKind, int> m_shows;
    std::vector<AdSlot*> m_waiting;
    AdSlot* m_shown = nullptr;
    bool m_holdLoads = false;
};
