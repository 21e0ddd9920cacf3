#include "platform/ui/UIFocusNavigator.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIClip.hpp"
#include "platform/ui/UIFocusFrame.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
/// Navigators that are live, in the order they were enabled; the last one listens.
std::vector<UIFocusNavigator*> g_live;
// Set by a handled arrow, Return or Space and cleared by a pointer press; the back keys leave it
// as it is.
bool g_keysInUse = false;
/// The frame in which a navigator last acted on a key.
unsigned long long g_actedFrame = std::numeric_limits<unsigned long long>::max();
/// How much a step sideways counts against a step in the wanted direction when choosing.
constexpr float SIDEWAYS_WEIGHT = 2;
/// Buttons nearer than this in the wanted direction are beside the focus, not beyond it.
constexpr float MIN_STEP = 1;

bool anyPress(const std::vector<PointerEvent>& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const PointerEvent& e) { return e.type == PointerEvent::Type::Press; });
}

Vec2 centreOf(const UIButton& button) {
    const RectTransform* rect = button.gameObject().getComponent<RectTransform>();
    return rect ? rect->canvasRect().center() : Vec2{};
}

bool rangesOverlap(float aStart, float aLength, float bStart, float bLength) {
    return aStart < bStart + bLength && bStart < aStart + aLength;
}

/// Read past a modal screen's hold: only the listening navigator acts on it.
bool pressed(Key key) {
    return Engine::instance().input().pressed(key);
}
} // namespace

void UIFocusNavigator::setFirstSelected(UIButton* button) {
    m_first = button ? &button->gameObject() : nullptr;
}

void UIFocusNavigator::onBack(std::function<void()> action) {
    m_back = std::move(action);
}

void UIFocusNavigator::onBack(GameObject& target, std::string name) {
    GameObject* to = &target;
    m_back = [to, name = std::move(name)] { to->sendMessage(name); };
}

void UIFocusNavigator::setModal(bool modal) {
    m_modal = modal;
    holdKeys(modal && enabled() && gameObject().activeInHierarchy());
}

void UIFocusNavigator::focus(UIButton& button) {
    // This checks only that the button belongs to this screen, not that it can take the focus now;
    // `focused` makes that check later and may move on to another button.
    if (find(&button.gameObject())) place(&button);
}

UIButton* UIFocusNavigator::focused() {
    if (UIButton* current = find(m_focus); current && isFocusable(*current)) return current;
    // Until a button has been placed, `m_focusPlace` holds no meaningful point to search from.
    UIButton* next = m_placed ? nearestTo(m_focusPlace) : nullptr;
    if (!next) {
        UIButton* first = find(m_first);
        next = first && isFocusable(*first) ? first : topLeft();
    }
    // Losing the focus to a slide or a hidden button keeps the place it was put at.
    const Vec2 place = m_focusPlace;
    // `place` records the centre of the substitute button, so the earlier point is put back
    // afterwards. If a button at (100, 100) slides away and one at (300, 100) takes over, a later
    // loss again searches from (100, 100), not from the substitute.
    const bool placed = m_placed;
    this->place(next);
    if (placed) m_focusPlace = place;
    return next;
}

std::vector<UIButton*> UIFocusNavigator::focusableButtons() const {
    std::vector<UIButton*> out;
    for (UIButton* button : gameObject().getComponentsInChildren<UIButton>())
        if (isFocusable(*button)) out.push_back(button);
    return out;
}

bool UIFocusNavigator::frameShown() const {
    return m_overlay && m_overlay->activeSelf();
}

UIFocusNavigator* UIFocusNavigator::listening() {
    const auto modal = std::find_if(g_live.rbegin(), g_live.rend(),
                                    [](const UIFocusNavigator* live) { return live->m_modal; });
    if (modal != g_live.rend()) return *modal;
    return g_live.empty() ? nullptr : g_live.back();
}

bool UIFocusNavigator::keysInUse() {
    return g_keysInUse;
}

void UIFocusNavigator::awake() {
    m_overlay = &GameObject::create("FocusOverlay", &gameObject());
    m_overlay->addComponent<Canvas>().setSortOrder(FRAME_CANVAS_ORDER);
    RectTransform& frame = RectTransform::create("FocusFrame", m_overlay);
    // Anchors and pivot at the top-left corner make the anchored position an offset from that
    // corner, which `lateUpdate` relies on.
    frame.setAnchors({0, 1}, {0, 1});
    frame.setPivot({0, 1});
    m_frame = &frame.gameObject().addComponent<UIFocusFrame>();
    m_overlay->setActive(false);
}

void UIFocusNavigator::onEnable() {
    g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
    g_live.push_back(this);
    m_enabledFrame = Time::frameCount();
    holdKeys(m_modal);
}

void UIFocusNavigator::onDisable() {
    g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
    holdKeys(false);
}

void UIFocusNavigator::update() {
    // This comes before the listening check, so a press counts even for a navigator that does not
    // listen, and before the keys, so an arrow pressed in the same frame shows the focus instead
    // of moving it.
    if (anyPress(Engine::instance().input().pointerEvents())) g_keysInUse = false;
    if (listening() != this) return;
    const unsigned long long frame = Time::frameCount();
    // The acted frame is shared because an action can make another navigator the listener, whose
    // own `update` may still run in this frame and would see the same key down.
    if (frame == m_enabledFrame || frame == g_actedFrame) return;
    // No member is touched after `handleKeys`, since the action it ran may have removed this
    // screen.
    if (handleKeys()) g_actedFrame = frame;
}

void UIFocusNavigator::lateUpdate() {
    UIButton* button = listening() == this && g_keysInUse ? focused() : nullptr;
    showFrame(button != nullptr);
    if (!button) return;
    // A button returned by `focused` has passed `isFocusable`, which requires a RectTransform, so
    // the pointer needs no check.
    const Rect r = button->gameObject().getComponent<RectTransform>()->canvasRect();
    auto& rect = *m_frame->gameObject().getComponent<RectTransform>();
    // Canvas rectangles measure y downward and anchored positions upward: a button whose top is at
    // 120 puts the frame at -120.
    rect.setAnchoredPosition({r.x, -r.y});
    rect.setSizeDelta({r.width, r.height});
}

bool UIFocusNavigator::handleKeys() {
    struct Step {
        Key key;
        Direction direction;
    };
    static constexpr Step STEPS[] = {{Key::Left, Direction::Left},
                                     {Key::Right, Direction::Right},
                                     {Key::Up, Direction::Up},
                                     {Key::Down, Direction::Down}};
    for (const Step& step : STEPS) {
        if (!pressed(step.key)) continue;
        // The first key only shows where the focus is.
        if (g_keysInUse) move(step.direction);
        g_keysInUse = true;
        return true;
    }
    if (pressed(Key::Return) || pressed(Key::Space)) {
        g_keysInUse = true;
        if (UIButton* button = focused()) button->click();
        return true;
    }
    if ((pressed(Key::Escape) || pressed(Key::Back)) && m_back) {
        // A copy: the action may remove this screen.
        const auto back = m_back;
        back();
        return true;
    }
    return false;
}

void UIFocusNavigator::move(Direction direction) {
    UIButton* from = focused();
    if (!from) return;
    const Rect here = from->gameObject().getComponent<RectTransform>()->canvasRect();
    const bool across = direction == Direction::Left || direction == Direction::Right;
    // Since y grows downward, Down counts as positive like Right, and `ahead` is then positive for
    // buttons on the wanted side.
    const float sign = direction == Direction::Right || direction == Direction::Down ? 1.0f : -1.0f;
    UIButton* best = nullptr;
    std::pair<bool, float> bestScore{true, std::numeric_limits<float>::max()};
    for (UIButton* button : focusableButtons()) {
        if (button == from) continue;
        const Rect there = button->gameObject().getComponent<RectTransform>()->canvasRect();
        const Vec2 d = there.center() - here.center();
        const float ahead = sign * (across ? d.x : d.y);
        if (ahead < MIN_STEP) continue;
        const float sideways = std::abs(across ? d.y : d.x);
        const bool inLine = across ? rangesOverlap(here.y, here.height, there.y, there.height)
                                   : rangesOverlap(here.x, here.width, there.x, there.width);
        const std::pair<bool, float> score{!inLine, ahead + SIDEWAYS_WEIGHT * sideways};
        // The strict comparison leaves a tie with the button that comes first in the list.
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    // Here the remembered place does move along, as the player chose the new button.
    if (best) place(best);
}

UIButton* UIFocusNavigator::find(const GameObject* object) const {
    if (!object) return nullptr;
    for (UIButton* button : gameObject().getComponentsInChildren<UIButton>(true))
        if (&button->gameObject() == object) return button;
    return nullptr;
}

UIButton* UIFocusNavigator::nearestTo(Vec2 point) const {
    UIButton* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (UIButton* button : focusableButtons()) {
        const Vec2 d = centreOf(*button) - point;
        // The squared distance orders the buttons just as the true one would, without a square
        // root.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = button;
        }
    }
    return best;
}

UIButton* UIFocusNavigator::topLeft() const {
    UIButton* best = nullptr;
    for (UIButton* button : focusableButtons()) {
        const Vec2 c = centreOf(*button);
        const Vec2 b = best ? centreOf(*best) : Vec2{};
        // Centres within `MIN_STEP` in height count as one row, where the smaller x wins: (50,
        // 100.5) replaces (200, 100), although it lies slightly lower.
        if (!best || c.y < b.y - MIN_STEP || (std::abs(c.y - b.y) <= MIN_STEP && c.x < b.x)) best = button;
    }
    return best;
}

void UIFocusNavigator::place(UIButton* button) {
    m_focus = button ? &button->gameObject() : nullptr;
    m_placed = button != nullptr;
    if (button) m_focusPlace = centreOf(*button);
}

bool UIFocusNavigator::isFocusable(const UIButton& button) const {
    const GameObject& object = button.gameObject();
    if (!button.interactable() || !object.activeInHierarchy()) return false;
    const RectTransform* rect = object.getComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return false;
    const Vec2 centre = rect->canvasRect().center();
    const Vec2 size = canvas->canvasSize();
    if (!Rect{0, 0, size.x, size.y}.contains(centre)) return false;
    // True while the walk is still below this navigator's object. Another navigator met there owns
    // the button; one on the button's own object does not count.
    bool belowRoot = true;
    for (const GameObject* up = &object; up; up = up->parent()) {
        // Cleared before the navigator test, so this navigator does not rule out its own buttons.
        // The walk goes on to the top because clips above the screen's root count too.
        if (up == &gameObject()) belowRoot = false;
        if (belowRoot && up != &object && up->getComponent<UIFocusNavigator>()) return false;
        const UIClip* clip = up->getComponent<UIClip>();
        const RectTransform* clipRect = up->getComponent<RectTransform>();
        if (clip && clip->enabled() && clipRect && !clipRect->canvasRect().contains(centre)) return false;
    }
    return true;
}

void UIFocusNavigator::showFrame(bool shown) {
    if (!m_overlay) return;
    if (m_overlay->activeSelf() != shown) m_overlay->setActive(shown);
    // A screen drawn above the frame's usual order (an advertisement) still shows its focus.
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    const Canvas* screen = rect ? rect->canvas() : nullptr;
    const int order = screen ? std::max(FRAME_CANVAS_ORDER, screen->sortOrder() + 1) : FRAME_CANVAS_ORDER;
    m_overlay->getComponent<Canvas>()->setSortOrder(order);
}

void UIFocusNavigator::holdKeys(bool hold) {
    if (hold == m_holding || !Engine::exists()) return;
    m_holding = hold;
    if (hold)
        Engine::instance().input().holdKeys();
    else
        Engine::instance().input().releaseKeys();
}
