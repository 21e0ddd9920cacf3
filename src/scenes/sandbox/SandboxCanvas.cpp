/*
 * Assembles a small panel of UI elements in code and then drives it with one behaviour on the
 * canvas object. The static build creates the elements from the outside in, since each one needs
 * its parent, and hands the bar and the button's label to the behaviour as references. From then
 * on update moves the bar and button clicks reach onPressed, while the slide-in is left to an
 * Animator on the panel.
 */
#include "scenes/sandbox/SandboxCanvas.hpp"

#include "platform/render/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIProgressBar.hpp"
#include "platform/ui/UIText.hpp"

#include <cmath>
#include <string>

namespace {
constexpr float BAR_SECONDS = 4;      ///< the bar fills once in this time
constexpr float SLIDE_SECONDS = 0.6f; ///< the panel's way in
constexpr Vec2 PANEL_AT{24, -84};     ///< from the canvas's top-left, under the coin counter
constexpr Vec2 TOP_LEFT{0, 1};

// Anchors and pivot all sit at the top-left corner, so the position gives the element's own
// top-left corner and negative y goes down. The title at {16, -16} starts 16 units right of and 16
// below the panel's corner. As the two anchors coincide, the size delta is the full size.
RectTransform& element(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    RectTransform& rect = RectTransform::create(name, &parent);
    rect.setAnchors(TOP_LEFT, TOP_LEFT);
    rect.setPivot(TOP_LEFT);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

UIImage& slicedImage(RectTransform& rect, const char* sprite, float border) {
    UIImage& image = rect.gameObject().addComponent<UIImage>(SpriteAtlas::find(sprite));
    image.setSliced({border, border, border, border});
    return image;
}

UIText& label(RectTransform& rect, std::string text, float size) {
    UIText& label = rect.gameObject().addComponent<UIText>(std::move(text));
    label.setFontSize(size);
    label.setAlignment(TextAlign::Center);
    label.setVerticalAlignment(TextVerticalAlign::Middle);
    label.setOutline(2);
    return label;
}

void slideIn(GameObject& panel) {
    Animator& animator = panel.addComponent<Animator>();
    animator.addState("SlideIn",
                      AnimationClip(SLIDE_SECONDS)
                          .anchoredPosition("", {{0, {-340, PANEL_AT.y}}, {SLIDE_SECONDS, PANEL_AT}}));
    // Real time keeps the panel sliding even when the game's time scale is 0.
    animator.setUpdateMode(Animator::UpdateMode::RealTime);
}
} // namespace

void SandboxCanvas::build() {
    GameObject& canvas = GameObject::create("SandboxCanvas");
    canvas.addComponent<Canvas>();

    RectTransform& panel = element("Panel", canvas, PANEL_AT, {300, 184});
    slicedImage(panel, "ui_panel", 24);
    slideIn(panel.gameObject());

    label(element("Title", panel.gameObject(), {16, -16}, {268, 48}), "Canvas UI\nanchored and sliced", 20);
    element("Star", panel.gameObject(), {16, -76}, {48, 48})
        .gameObject()
        .addComponent<UIImage>(SpriteAtlas::find("ui_star_on"));

    RectTransform& button = element("Button", panel.gameObject(), {76, -76}, {208, 48});
    slicedImage(button, "ui_button", 16);
    RectTransform& buttonText = element("Label", button.gameObject(), {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size delta stretch the label over the whole button,
    // so its centred text follows the button's size.
    buttonText.setAnchors({0, 0}, {1, 1});
    UIText& buttonLabel = label(buttonText, "Press me", 22);

    RectTransform& bar = element("Bar", panel.gameObject(), {16, -140}, {268, 24});
    slicedImage(bar, "ui_bar_back", 8);
    RectTransform& fill = element("Fill", bar.gameObject(), {0, 0}, {0, 0});
    // Both anchors lie on the bar's left edge and span its height, so the fill starts with no
    // width.
    fill.setAnchors({0, 0}, {0, 1});
    slicedImage(fill, "ui_bar_fill", 8);
    UIProgressBar& progress = bar.gameObject().addComponent<UIProgressBar>();
    progress.setFill(&fill);

    // Added last because the constructor takes references to the bar and the label, which must
    // exist by then. The click handler keeps a reference to this behaviour, so the behaviour must
    // live as long as the button can be clicked.
    auto& behaviour = canvas.addComponent<SandboxCanvas>(progress, buttonLabel);
    button.gameObject().addComponent<UIButton>().onClick([&behaviour] { behaviour.onPressed(); });
}

void SandboxCanvas::update() {
    // The remainder wraps the time into one fill: at 10 seconds, 10 mod 4 is 2, and 2 / 4 sets the
    // bar to 0.5.
    m_bar.setValue(std::fmod(static_cast<float>(Time::realtimeSinceStartup()), BAR_SECONDS) / BAR_SECONDS);
}

void SandboxCanvas::onPressed() {
    ++m_clicks;
    m_buttonLabel.setText("Pressed " + std::to_string(m_clicks));
}
