/*
 * Answers load requests from a per-kind script, at once or when released by `answerLoads`, and
 * keeps one non-banner advertisement shown until `endShown`. Requests are counted before they are
 * judged, so refused shows count too.
 */
#include "platform/ads/ScriptedAdvertising.hpp"

#include <algorithm>

void ScriptedAdvertising::scriptLoads(AdKind kind, bool succeed, std::string message) {
    m_scripts[kind] = {succeed, std::move(message)};
}

void ScriptedAdvertising::answerLoads() {
    // The list is emptied first, so a load requested during the answers while still holding waits
    // for the next call.
    for (AdSlot* slot : std::exchange(m_waiting, {}))
        answer(*slot);
}

bool ScriptedAdvertising::endShown(AdOutcome outcome) {
    if (!m_shown) return false;
    std::exchange(m_shown, nullptr)->ended(outcome);
    return true;
}

void ScriptedAdvertising::loadRequested(AdSlot& slot) {
    ++m_loads[slot.kind()];
    if (m_holdLoads) {
        m_waiting.push_back(&slot);
        return;
    }
    answer(slot);
}

void ScriptedAdvertising::showRequested(AdSlot& slot) {
    ++m_shows[slot.kind()];
    if (slot.kind() == AdKind::Banner) return;
    if (m_shown) {
        slot.ended(AdOutcome::Failed);
        return;
    }
    m_shown = &slot;
    slot.opened();
}

void ScriptedAdvertising::slotGone(AdSlot& slot) {
    std::erase(m_waiting, &slot);
    if (m_shown == &slot) m_shown = nullptr;
}

int ScriptedAdvertising::count(const std::map<AdKind, int>& counts, AdKind kind) {
    auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

void ScriptedAdvertising::answer(AdSlot& slot) {
    // A kind never scripted gets a default entry here, whose `succeed` is true.
    const Script& script = m_scripts[slot.kind()];
    script.succeed ? slot.loadSucceeded() : slot.loadFailed(script.message);
}
