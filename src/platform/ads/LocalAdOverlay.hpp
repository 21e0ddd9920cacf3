#pragma once

#include "platform/core/Component.hpp"
#include "platform/ads/LocalAdvertising.hpp"

#include <functional>
#include <string>
#include <vector>

class Canvas;
class GameObject;
class UIButton;
class UIProgressBar;
class UIText;

/// What the local advertising draws: a canvas over every canvas of the game, kept across scene
/// loads, with the interstitial card (dim backdrop, house card, close button greyed until it works),
/// the video countdown (big number, progress bar, "Skip" button) and a full-width strip for each
/// screen edge that has a banner. The card and the countdown cover the whole screen and take every
/// press and every key while they show (a modal `UIFocusNavigator`: the focus on the close or skip
/// button, Escape and the pad's east button press it too), so the game beneath gets none; banner
/// strips let presses through (they open nothing). The buttons call `LocalAdvertising::pressClose`
/// and `pressSkip`. The small print speaks to players, never of unit names.
class LocalAdOverlay : public Component {
public:
    /// The canvas's sort order: above the game's canvases.
    static constexpr int SORT_ORDER = 10000;
    /// Height of a banner strip, in canvas units.
    static constexpr float BANNER_HEIGHT = 56;

    /// Builds the overlay, hidden, as a persistent object of the running engine (one must exist).
    /// `ads` is told when the object goes, so that it builds a new one when it needs it.
    static LocalAdOverlay& create(LocalAdvertising& ads);

    /// How the cards' words read in the player's language: each English text ("Skip", "You can close
    /// this in {} s") is handed to `words`, which the game sets to its catalog; as written until then.
    static void setWords(std::function<std::string(const std::string&)> words);

    /// Use `create`.
    explicit LocalAdOverlay(LocalAdvertising& ads) : m_ads(&ads) {}

    /// Shows what `overlay` describes, and a strip on each edge that one of `banners` sits on.
    void show(const LocalAdvertising::Overlay& overlay, const std::vector<const AdSlot*>& banners);
    /// The service is going: the buttons press nothing any more, the overlay hides and its object is
    /// removed at the end of the frame.
    void release();

    /// The full-screen card, the countdown and a banner strip: active while on the screen.
    const GameObject& card() const { return *m_card; }
    const GameObject& countdown() const { return *m_countdown; }
    const GameObject& bannerStrip(BannerPosition position) const;
    const UIButton& closeButton() const { return *m_close; }
    const UIButton& skipButton() const { return *m_skip; }

protected:
    void onDetached() override;

private:
    void build();
    void buildCard(GameObject& root);
    void buildCountdown(GameObject& root);
    static void takeKeys(GameObject& screen, UIButton& button);
    void showCard(const LocalAdvertising::Overlay& overlay);
    void showCountdown(const LocalAdvertising::Overlay& overlay);

    LocalAdvertising* m_ads;
    GameObject* m_card = nullptr;
    GameObject* m_countdown = nullptr;
    GameObject* m_bottomStrip = nullptr;
    GameObject* m_topStrip = nullptr;
    UIButton* m_close = nullptr;
    UIButton* m_skip = nullptr;
    UIText* m_cardHint = nullptr;
    UIText* m_seconds = nullptr;
    UIProgressBar* m_progress = nullptr;
};
