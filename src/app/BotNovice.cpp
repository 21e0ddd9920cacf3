#include "app/BotNovice.hpp"

#include <algorithm>

namespace {
constexpr int REACTION_FRAMES = 15; ///< a quarter of a second at 60 frames a second
constexpr int SPREAD_FRAMES = 9;    ///< up to this many frames sooner or later
constexpr int TAP_FRAMES = 3;       ///< how long he holds the run-and-shoot key: a tap, to shoot
} // namespace

int BotNovice::reaction() {
    const int spread = static_cast<int>(m_random() % (2 * SPREAD_FRAMES + 1)) - SPREAD_FRAMES;
    return std::max(1, REACTION_FRAMES + spread);
}

void BotNovice::pass(const Input& wanted, Input& input) {
    ++m_frame;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (wanted.held(key) == m_seen[k]) continue;
        m_seen[k] = wanted.held(key);
        // A key's changes keep their order: a release never overtakes the press before it.
        m_lastDue[k] = std::max(m_frame + reaction(), m_lastDue[k] + 1);
        // He does not hold the run key: he taps it, to shoot, and walks.
        if (key == Key::Z && !m_seen[k]) continue;
        m_pending.push_back({m_lastDue[k], key, m_seen[k]});
        if (key == Key::Z) m_pending.push_back({m_lastDue[k] + TAP_FRAMES, key, false});
    }
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->frame > m_frame) {
            ++it;
            continue;
        }
        input.setKey(it->key, it->down);
        it = m_pending.erase(it);
    }
}
