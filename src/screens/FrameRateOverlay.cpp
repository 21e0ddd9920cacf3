#include "screens/FrameRateOverlay.hpp"

#include "scenes/GameSceneWidgets.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <cstdio>

namespace {
constexpr Vec2 PANEL_SIZE{210, 36};
constexpr Color BACKDROP{0, 0, 0, 0.55f};
/// Above the menu's banner, between the on-screen pad and buttons in play.
constexpr float BOTTOM = 64;
} // namespace

FrameRateOverlay& FrameRateOverlay::create(bool shown) {
    GameObject& object = GameObject::create("FrameRateOverlay");
    dontDestroyOnLoad(&object);
    object.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    auto& overlay = object.addComponent<FrameRateOverlay>();
    overlay.build(shown);
    return overlay;
}

void FrameRateOverlay::build(bool shown) {
    using W = GameSceneWidgets;
    RectTransform& panel =
        W::element("FrameRate", gameObject(), {{0.5f, 0}, {0, BOTTOM}, PANEL_SIZE, {0.5f, 0}});
    panel.gameObject().addComponent<UIImage>().setColor(BACKDROP);
    panel.gameObject().getComponent<UIImage>()->setRaycastTarget(false);
    m_label = &W::label("Figures", panel.gameObject(), {{0.5f, 0.5f}, {}, PANEL_SIZE}, {20, Color::white()});
    m_panel = &panel.gameObject();
    m_panel->setActive(shown);
}

bool FrameRateOverlay::shown() const {
    return m_panel->activeSelf();
}

const std::string& FrameRateOverlay::text() const {
    return m_label->text();
}

void FrameRateOverlay::update() {
    if (Input::getKeyDown(Key::F3)) m_panel->setActive(!m_panel->activeSelf());
    const double now = Time::realtimeSinceStartup();
    if (m_windowStart < 0) {
        m_windowStart = now;
        return;
    }
    ++m_frames;
    const double elapsed = now - m_windowStart;
    if (elapsed < WINDOW_SECONDS) return;
    char figures[48];
    std::snprintf(figures, sizeof figures, "%.0f fps  %.1f ms", m_frames / elapsed,
                  elapsed * 1000 / m_frames);
    m_label->setText(figures);
    m_windowStart = now;
    m_frames = 0;
}
