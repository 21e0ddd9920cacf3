#include "platform/ads/LocalAdOverlay.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIProgressBar.hpp"
#include "platform/ui/UIText.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// An alpha of 0.6 leaves the game partly visible behind the card, whereas the video backdrop at
// 0.94 nearly hides it.
constexpr Color CARD_BACKDROP{0, 0, 0, 0.6f};
constexpr Color VIDEO_BACKDROP{0.04f, 0.06f, 0.14f, 0.94f};
constexpr Color INK{0.16f, 0.2f, 0.4f, 1};           ///< text on the cream panel
constexpr Color FAINT_INK{0.16f, 0.2f, 0.4f, 0.55f}; ///< small print on the panel
constexpr Color FAINT_WHITE{1, 1, 1, 0.6f};
constexpr Color STRIP{0.13f, 0.17f, 0.36f, 1};
constexpr Color BADGE{1, 0.8f, 0.2f, 1};
constexpr Vec2 CARD_PANEL_SIZE{640, 400};
constexpr float PANEL_BORDER = 24;  ///< ui_panel's slice
constexpr float BUTTON_BORDER = 16; ///< ui_button's slice
constexpr float BAR_BORDER = 8;     ///< ui_bar_back's and ui_bar_fill's slice

/// An element of fixed size whose pivot is its anchor point of the parent, `position` away from it.
RectTransform& placed(const char* name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rect = RectTransform::create(name, &parent);
    // With both anchors on one point, the size delta is the real size. Sharing that point with the
    // pivot turns the position into an inset: anchor {1, 1} with position {-14, -14} puts the top
    // right corner 14 units inside the parent's.
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

/// An element covering its parent.
RectTransform& stretched(const char* name, GameObject& parent) {
    RectTransform& rect = RectTransform::create(name, &parent);
    // Anchors on opposite corners make the element follow its parent's size. The delta is added to
    // that size, so zero fits exactly.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    return rect;
}

/// A strip across the whole width of the parent, along its bottom (edge 0) or top (edge 1).
RectTransform& strip(const char* name, GameObject& parent, float edge, float height) {
    RectTransform& rect = RectTransform::create(name, &parent);
    // The anchors span the width at a single height, so the delta's x is extra width and its y is
    // the full height. The pivot lies on the same edge, which keeps the strip inside the parent.
    rect.setAnchors({0, edge}, {1, edge});
    rect.setPivot({0.5f, edge});
    rect.setSizeDelta({0, height});
    return rect;
}

UIImage& fill(RectTransform& rect, Color color) {
    UIImage& image = rect.gameObject().addComponent<UIImage>();
    image.setColor(color);
    return image;
}

UIImage& sliced(RectTransform& rect, const char* sprite, float border) {
    // Slicing keeps the corners at their own size while the middle stretches, so one sprite can
    // serve elements of different sizes. The border has to agree with the sprite's artwork.
    UIImage& image = rect.gameObject().addComponent<UIImage>(SpriteAtlas::find(sprite));
    image.setSliced({border, border, border, border});
    return image;
}

std::function<std::string(const std::string&)>& words() {
    static std::function<std::string(const std::string&)> lookUp = [](const std::string& english) {
        return english;
    };
    return lookUp;
}

UIText& label(RectTransform& rect, const std::string& text, float size, Color color,
              TextAlign align = TextAlign::Center) {
    UIText& label = rect.gameObject().addComponent<UIText>(text.empty() ? text : words()(text));
    label.setFontSize(size);
    label.setColor(color);
    label.setAlignment(align);
    label.setVerticalAlignment(TextVerticalAlign::Middle);
    return label;
}

/// A banner: "Ad" badge and house line on a dark strip, letting presses through to the game.
GameObject& makeBannerStrip(const char* name, GameObject& root, float edge) {
    RectTransform& rect = strip(name, root, edge, LocalAdOverlay::BANNER_HEIGHT);
    fill(rect, STRIP).setRaycastTarget(false);
    // Wide enough for the word in every language ("Anzeige", "Anúncio").
    RectTransform& badge = placed("Badge", rect.gameObject(), {0, 0.5f}, {12, 0}, {96, 28});
    fill(badge, BADGE).setRaycastTarget(false);
    label(stretched("Label", badge.gameObject()), "Ad", 18, INK);
    label(stretched("Line", rect.gameObject()), "Hopland  -  hop, stomp and collect across 80 levels!", 24,
          Color::white())
        .setShadow({0, 2});
    rect.gameObject().setActive(false);
    return rect.gameObject();
}
} // namespace

LocalAdOverlay& LocalAdOverlay::create(LocalAdvertising& ads) {
    GameObject& root = GameObject::create("LocalAdOverlay");
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    LocalAdOverlay& overlay = root.addComponent<LocalAdOverlay>(ads);
    // Building needs the game object, so it waits until the component has been attached.
    overlay.build();
    // The overlay is not tied to one scene; release is what removes it.
    dontDestroyOnLoad(&root);
    return overlay;
}

void LocalAdOverlay::build() {
    GameObject& root = gameObject();
    m_bottomStrip = &makeBannerStrip("BannerBottom", root, 0);
    m_topStrip = &makeBannerStrip("BannerTop", root, 1);
    buildCard(root);
    buildCountdown(root);
}

void LocalAdOverlay::buildCard(GameObject& root) {
    RectTransform& card = stretched("Card", root);
    fill(card, CARD_BACKDROP);
    RectTransform& panelRect = placed("Panel", card.gameObject(), {0.5f, 0.5f}, {}, CARD_PANEL_SIZE);
    sliced(panelRect, "ui_panel", PANEL_BORDER);
    GameObject& panel = panelRect.gameObject();
    label(placed("Caption", panel, {0, 1}, {28, -22}, {300, 28}), "Advertisement", 20, FAINT_INK,
          TextAlign::Left);
    placed("Logo", panel, {0.5f, 1}, {0, -62}, {448, 144})
        .gameObject()
        .addComponent<UIImage>(SpriteAtlas::find("ui_logo"));
    label(placed("Tagline", panel, {0.5f, 1}, {0, -222}, {540, 84}),
          "Hop, stomp and collect coins across 80 levels of meadows, deserts, snow and castles!", 28, INK)
        .setWrap(true);
    m_cardHint = &label(placed("Hint", panel, {0.5f, 0}, {0, 22}, {540, 24}), "", 18, FAINT_INK);

    RectTransform& close = placed("CloseButton", panel, {1, 1}, {-14, -14}, {56, 56});
    close.gameObject().addComponent<UIImage>(SpriteAtlas::find("ui_icon_close"));
    m_close = &close.gameObject().addComponent<UIButton>();
    m_close->onClick([this] {
        if (m_ads) m_ads->pressClose();
    });
    m_card = &card.gameObject();
    takeKeys(*m_card, *m_close);
    m_card->setActive(false);
}

void LocalAdOverlay::buildCountdown(GameObject& root) {
    RectTransform& countdown = stretched("Countdown", root);
    fill(countdown, VIDEO_BACKDROP);
    GameObject& screen = countdown.gameObject();
    label(placed("Caption", screen, {0, 1}, {32, -24}, {400, 32}), "Advertisement", 22, FAINT_WHITE,
          TextAlign::Left);
    label(placed("Title", screen, {0.5f, 0.5f}, {0, 150}, {800, 40}), "Watch to the end for your reward", 30,
          Color::white());
    m_seconds = &label(placed("Seconds", screen, {0.5f, 0.5f}, {0, 10}, {400, 220}), "", 180, Color::white());
    m_seconds->setOutline(4, INK);

    RectTransform& bar = placed("Bar", screen, {0.5f, 0.5f}, {0, -130}, {480, 20});
    sliced(bar, "ui_bar_back", BAR_BORDER);
    RectTransform& barFill = stretched("Fill", bar.gameObject());
    sliced(barFill, "ui_bar_fill", BAR_BORDER);
    m_progress = &bar.gameObject().addComponent<UIProgressBar>();
    m_progress->setFill(&barFill);

    label(placed("Hint", screen, {0, 0}, {32, 28}, {600, 24}), "Skipping ends the video without the reward",
          18, FAINT_WHITE, TextAlign::Left);

    RectTransform& skip = placed("SkipButton", screen, {1, 0}, {-32, 32}, {200, 64});
    sliced(skip, "ui_button", BUTTON_BORDER);
    label(stretched("Label", skip.gameObject()), "Skip", 30, Color::white()).setOutline(2, INK);
    m_skip = &skip.gameObject().addComponent<UIButton>();
    m_skip->onClick([this] {
        if (m_ads) m_ads->pressSkip();
    });
    m_countdown = &screen;
    takeKeys(*m_countdown, *m_skip);
    m_countdown->setActive(false);
}

void LocalAdOverlay::takeKeys(GameObject& screen, UIButton& button) {
    UIFocusNavigator& keys = screen.addComponent<UIFocusNavigator>();
    keys.setModal(true);
    keys.setFirstSelected(&button);
    UIButton* press = &button;
    keys.onBack([press] { press->click(); });
}

void LocalAdOverlay::show(const LocalAdvertising::Overlay& overlay,
                          const std::vector<const AdSlot*>& banners) {
    using Kind = LocalAdvertising::Overlay::Kind;
    m_card->setActive(overlay.kind == Kind::Card);
    m_countdown->setActive(overlay.kind == Kind::Countdown);
    if (overlay.kind == Kind::Card) showCard(overlay);
    if (overlay.kind == Kind::Countdown) showCountdown(overlay);
    auto onEdge = [&banners](BannerPosition edge) {
        return std::any_of(banners.begin(), banners.end(),
                           [edge](const AdSlot* banner) { return banner->position() == edge; });
    };
    m_bottomStrip->setActive(onEdge(BannerPosition::Bottom));
    m_topStrip->setActive(onEdge(BannerPosition::Top));
}

void LocalAdOverlay::showCard(const LocalAdvertising::Overlay& overlay) {
    m_close->setInteractable(overlay.closeActive);
    if (overlay.closeActive) {
        m_cardHint->setText(words()("Close to go back to the game"));
        return;
    }
    std::string hint = words()("You can close this in {} s");
    if (const auto at = hint.find("{}"); at != std::string::npos)
        hint.replace(at, 2, std::to_string(static_cast<int>(std::ceil(overlay.closesIn))));
    m_cardHint->setText(hint);
}

void LocalAdOverlay::setWords(std::function<std::string(const std::string&)> lookUp) {
    words() = std::move(lookUp);
}

void LocalAdOverlay::showCountdown(const LocalAdvertising::Overlay& overlay) {
    m_seconds->setText(std::to_string(static_cast<int>(std::ceil(overlay.secondsLeft))));
    const float length = overlay.shownFor + overlay.secondsLeft;
    m_progress->setValue(length > 0 ? overlay.shownFor / length : 1);
}

void LocalAdOverlay::release() {
    // Cleared before the object is destroyed, so that onDetached does not report the loss to the
    // advertising object.
    m_ads = nullptr;
    // Hides the overlay at once, even if destruction takes effect later.
    gameObject().setActive(false);
    destroy(&gameObject());
}

const GameObject& LocalAdOverlay::bannerStrip(BannerPosition position) const {
    // Needs the strips to be built, since the pointers are followed unchecked.
    return position == BannerPosition::Top ? *m_topStrip : *m_bottomStrip;
}

void LocalAdOverlay::onDetached() {
    // Reached with a live pointer only when the overlay goes without release. The pointer is
    // cleared before the call, so screenGone is told once even if the call leads back here.
    if (m_ads) std::exchange(m_ads, nullptr)->screenGone();
}
