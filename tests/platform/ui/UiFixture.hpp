#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

/// What the handlers and receivers of one test saw, in order. Declare it before the engine.
using Journal = std::vector<std::string>;

/// The headless front end plus fingers scripted by the test: events queued now reach the engine in
/// the next frame's input step, as a device's would.
class ScriptedScreen : public FrontEnd {
public:
    explicit ScriptedScreen(bool render, int width = 1216, int height = 704)
        : m_screen(width, height, render) {}

    void press(int finger, Vec2 at) { queue(PointerEvent::Type::Press, finger, at); }
    void drag(int finger, Vec2 at) { queue(PointerEvent::Type::Drag, finger, at); }
    void release(int finger, Vec2 at) { queue(PointerEvent::Type::Release, finger, at); }
    /// A key going down (or up) in the next frame.
    void key(Key key, bool down = true) { m_keys.push_back({key, down}); }

    void pollEvents(Engine& engine) override {
        for (const PointerEvent& e : m_queued)
            engine.input().addPointerEvent(e);
        m_queued.clear();
        for (auto [key, down] : m_keys)
            engine.input().setKey(key, down);
        m_keys.clear();
    }
    void render(Engine& engine) override { m_screen.render(engine); }
    HeadlessFrontEnd& headless() { return m_screen; }
    const HeadlessFrontEnd& headless() const { return m_screen; }

private:
    void queue(PointerEvent::Type type, int finger, Vec2 at) {
        m_queued.push_back({type, at.x, at.y, finger});
    }

    HeadlessFrontEnd m_screen;
    std::vector<PointerEvent> m_queued;
    std::vector<std::pair<Key, bool>> m_keys;
};

/// A pointer handler that writes "<label>.<event>" into the journal; with `withLocal`, the local
/// position too, rounded: "pad.down(-50,0)".
class Recorder : public Behaviour, public PointerHandler {
public:
    Recorder(Journal& journal, std::string label, bool withLocal = false)
        : m_journal(journal), m_label(std::move(label)), m_withLocal(withLocal) {}

    void onPointerDown(const PointerData& p) override { note("down", p); }
    void onDrag(const PointerData& p) override { note("drag", p); }
    void onPointerEnter(const PointerData& p) override { note("enter", p); }
    void onPointerExit(const PointerData& p) override { note("exit", p); }
    void onPointerUp(const PointerData& p) override { note("up", p); }
    void onPointerClick(const PointerData& p) override { note("click", p); }

private:
    void note(const char* what, const PointerData& p) {
        std::ostringstream line;
        line << m_label << "." << what;
        if (m_withLocal)
            line << "(" << std::lround(p.localPosition.x) << "," << std::lround(p.localPosition.y) << ")";
        m_journal.push_back(line.str());
    }

    Journal& m_journal;
    std::string m_label;
    bool m_withLocal;
};

/// A behaviour whose named operations write "<label>.<operation>" into the journal.
class Receiver : public Behaviour {
public:
    Receiver(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    Receiver& operation(const std::string& name) {
        callable(name, [this, name] { m_journal.push_back(m_label + "." + name); });
        return *this;
    }

private:
    Journal& m_journal;
    std::string m_label;
};

/// Placement of a test element: anchors, pivot, anchored position and size.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
};

/// An engine, a scripted screen (1216 × 704 unless chosen, drawn only when asked) and one canvas.
/// Frames are 1/8 s.
struct UiWorld {
    static constexpr float EIGHTH = 0.125f;

    explicit UiWorld(bool render = false, int width = 1216, int height = 704)
        : screen(render, width, height) {
        engine.setFrontEnd(&screen);
    }

    Journal journal;
    Engine engine;
    ScriptedScreen screen;
    Canvas& canvas = GameObject::create("Canvas").addComponent<Canvas>();

    RectTransform& element(const std::string& name, const Placement& at, RectTransform* parent = nullptr) {
        RectTransform& rect = RectTransform::create(name, &(parent ? *parent : canvas).gameObject());
        rect.setAnchors(at.anchorMin, at.anchorMax);
        rect.setPivot(at.pivot);
        rect.setAnchoredPosition(at.position);
        rect.setSizeDelta(at.size);
        return rect;
    }
    /// An element of `at` with a plain image of `color`.
    RectTransform& panel(const std::string& name, const Placement& at, Color color,
                         RectTransform* parent = nullptr) {
        RectTransform& rect = element(name, at, parent);
        rect.gameObject().addComponent<UIImage>().setColor(color);
        return rect;
    }
    void run(int frames = 1) { engine.runFrames(frames, EIGHTH); }
    /// The last frame drawn.
    Image frame() const { return screen.headless().lastFrame(); }
    /// Everything journalled since the last call.
    Journal take() {
        Journal out;
        out.swap(journal);
        return out;
    }
};

inline void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
