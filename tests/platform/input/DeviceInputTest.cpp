#include "platform/core/Behaviour.hpp"
#include "platform/input/DeviceInput.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/core/GameObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using T = DeviceEvent::Type;

/// A front end whose devices are a list of events per frame, read at the input step like real ones.
class ScriptedDevices : public FrontEnd {
public:
    // The |= still applies every event after one has asked for full screen, and it keeps the flag
    // set until a test clears it. Clearing the list stops the events from being applied again in
    // the next frame.
    void pollEvents(Engine& engine) override {
        for (const DeviceEvent& e : next)
            fullScreenAsked |= input.apply(e, engine);
        next.clear();
    }
    void render(Engine&) override {}

    DeviceInput input;
    std::vector<DeviceEvent> next;
    bool fullScreenAsked = false;
};

DeviceEvent keyEvent(T type, const char* name, bool repeat = false, bool alt = false) {
    DeviceEvent e;
    e.type = type;
    e.keyName = name;
    e.repeat = repeat;
    e.alt = alt;
    return e;
}
DeviceEvent padButton(T type, PadButton button, int pad = 0) {
    DeviceEvent e;
    e.type = type;
    e.button = button;
    e.pad = pad;
    return e;
}
DeviceEvent stick(float x, float y, int pad = 0) {
    DeviceEvent e;
    e.type = T::PadStick;
    e.x = x;
    e.y = y;
    e.pad = pad;
    return e;
}
DeviceEvent pointer(T type, std::int64_t id, float x, float y) {
    DeviceEvent e;
    e.type = type;
    e.pointer = id;
    e.x = x;
    e.y = y;
    return e;
}
DeviceEvent windowEvent(T type) {
    DeviceEvent e;
    e.type = type;
    return e;
}

/// Notes what the keyboard reads in each frame update, and the pause and focus events.
class KeyWatcher : public Behaviour {
public:
    // Adds one entry per frame, even when nothing happens, so an idle frame shows up as an empty
    // string and the position in the list is the frame number.
    void update() override {
        seen.push_back(std::string(Input::getKeyDown(Key::Space) ? "down " : "") +
                       (Input::getKey(Key::Space) ? "held " : "") +
                       (Input::getKeyUp(Key::Space) ? "up" : ""));
    }
    void onApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    std::vector<std::string> seen;
    std::vector<std::string> events;
};

// The engine is declared first because the watcher is created as a game object while the members
// initialise. The front end is attached in the constructor body, once all the members exist.
struct Rig {
    Engine engine;
    ScriptedDevices devices;
    KeyWatcher& watcher = GameObject::create("Watcher").addComponent<KeyWatcher>();
    Rig() { engine.setFrontEnd(&devices); }
    // Replaces the event list and does not add to it. Called without events it runs an idle frame,
    // in which keys pressed earlier stay held.
    void frame(std::vector<DeviceEvent> events = {}) {
        devices.next = std::move(events);
        engine.runFrame(1 / 60.0f);
    }
    const Input& input() { return engine.input(); }
};
} // namespace

TEST(DeviceInput, KeyEdgesLastOneFrameAndTheHoldLastsUntilRelease) {
    Rig r;
    r.frame({keyEvent(T::KeyDown, "Space")});
    r.frame({keyEvent(T::KeyDown, "Space", true)});
    r.frame();
    r.frame({keyEvent(T::KeyUp, "Space")});
    r.frame();
    r.frame({keyEvent(T::KeyDown, "Space"), keyEvent(T::KeyUp, "Space")});
    EXPECT_EQ(r.watcher.seen,
              (std::vector<std::string>{"down held ", "held ", "held ", "up", "", "down up"}));
}

TEST(DeviceInput, KeyStaysHeldWhileAnyOfItsSourcesHoldsIt) {
    Rig r;
    r.frame({keyEvent(T::KeyDown, "Space"), padButton(T::PadButtonDown, PadButton::South)});
    r.frame({keyEvent(T::KeyUp, "Space")});
    EXPECT_TRUE(r.input().held(Key::Space));
    EXPECT_FALSE(r.input().released(Key::Space));
    r.frame({padButton(T::PadButtonUp, PadButton::South)});
    EXPECT_TRUE(r.input().released(Key::Space));
    EXPECT_FALSE(r.input().held(Key::Space));
}

TEST(DeviceInput, PadButtonsDriveTheGamesKeys) {
    // East is listed twice because it drives two keys at once, Z and Back. Z in turn has two
    // buttons, West and East.
    const std::pair<PadButton, Key> mapping[] = {
        {PadButton::DPadLeft, Key::Left}, {PadButton::DPadRight, Key::Right},
        {PadButton::DPadDown, Key::Down}, {PadButton::South, Key::Space},
        {PadButton::West, Key::Z},        {PadButton::East, Key::Z},
        {PadButton::East, Key::Back},     {PadButton::Start, Key::Escape},
    };
    for (auto [button, key] : mapping) {
        // A new rig for each pair keeps a key held by an earlier button from hiding a missing
        // press.
        Rig r;
        r.frame({padButton(T::PadButtonDown, button)});
        EXPECT_TRUE(r.input().pressed(key)) << static_cast<int>(button);
    }
    Rig r;
    r.frame({padButton(T::PadButtonDown, PadButton::West), padButton(T::PadButtonDown, PadButton::East)});
    // East alone now holds Z, so releasing West leaves it down.
    r.frame({padButton(T::PadButtonUp, PadButton::West)});
    EXPECT_TRUE(r.input().held(Key::Z));
    EXPECT_TRUE(r.input().held(Key::Back));
    r.frame({padButton(T::PadButtonUp, PadButton::East)});
    EXPECT_FALSE(r.input().held(Key::Back));
    Rig west;
    west.frame({padButton(T::PadButtonDown, PadButton::West)});
    EXPECT_FALSE(west.input().held(Key::Back)) << "only the east button goes back";
}

TEST(DeviceInput, StickPushesPastHalfWayAndLetsGoBelowAThird) {
    Rig r;
    // Pressing and releasing use different thresholds, so a stick resting near one of them does
    // not flicker. The value -0.4 does not press Left at first, but keeps it held once -0.6 has
    // pressed it; -0.2 lets go.
    r.frame({stick(-0.4f, 0)});
    EXPECT_FALSE(r.input().held(Key::Left));
    r.frame({stick(-0.6f, 0)});
    EXPECT_TRUE(r.input().pressed(Key::Left));
    r.frame({stick(-0.4f, 0)});
    EXPECT_TRUE(r.input().held(Key::Left));
    r.frame({stick(-0.2f, 0.7f)});
    EXPECT_TRUE(r.input().released(Key::Left));
    EXPECT_TRUE(r.input().pressed(Key::Down));
    // The axes are judged separately: Right is pressed while y stays at 0.7.
    r.frame({stick(0.9f, 0.7f)});
    EXPECT_TRUE(r.input().pressed(Key::Right));
}

TEST(DeviceInput, UnpluggedPadLetsGoOfItsKeys) {
    Rig r;
    // Right comes from a button and Down from the stick, both on pad 3. The removal event names
    // only the pad, so DeviceInput has to remember which keys that pad was holding.
    r.frame({padButton(T::PadButtonDown, PadButton::DPadRight, 3), stick(0, 0.9f, 3)});
    DeviceEvent removed;
    removed.type = T::PadRemoved;
    removed.pad = 3;
    r.frame({removed});
    EXPECT_TRUE(r.input().released(Key::Right));
    EXPECT_TRUE(r.input().released(Key::Down));
}

TEST(DeviceInput, F11AndAltEnterSwitchFullScreenWithoutConfirming) {
    Rig r;
    r.frame({keyEvent(T::KeyDown, "Return", false, true)});
    EXPECT_TRUE(r.devices.fullScreenAsked);
    EXPECT_FALSE(r.input().pressed(Key::Return));
    r.devices.fullScreenAsked = false;
    r.frame({keyEvent(T::KeyDown, "Return")});
    EXPECT_FALSE(r.devices.fullScreenAsked);
    EXPECT_TRUE(r.input().pressed(Key::Return));
    r.frame({keyEvent(T::KeyDown, "F11")});
    EXPECT_TRUE(r.devices.fullScreenAsked);
}

TEST(DeviceInput, MouseIsPointerZeroInCanvasUnitsAndDragsOnlyWhilePressed) {
    Rig r;
    r.frame({pointer(T::PointerMove, DeviceEvent::MOUSE, 0.1f, 0.1f),
             pointer(T::PointerDown, DeviceEvent::MOUSE, 0.5f, 0.25f),
             pointer(T::PointerMove, DeviceEvent::MOUSE, 0.75f, 0.5f),
             pointer(T::PointerUp, DeviceEvent::MOUSE, 1, 1),
             pointer(T::PointerMove, DeviceEvent::MOUSE, 0.2f, 0.2f)});
    const auto& events = r.input().pointerEvents();
    // Five events give three: the move before the press and the move after the release are
    // dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Press);
    // Positions arrive as fractions of the canvas: 0.5 * 1216 = 608 and 0.75 * 1216 = 912 across,
    // and 0.25 gives 176 in y.
    EXPECT_FLOAT_EQ(events[0].x, 608);
    EXPECT_FLOAT_EQ(events[0].y, 176);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Drag);
    EXPECT_FLOAT_EQ(events[1].x, 912);
    EXPECT_EQ(events[2].type, PointerEvent::Type::Release);
    for (const PointerEvent& e : events)
        EXPECT_EQ(e.finger, 0);
}

TEST(DeviceInput, FingersAreNumberedFromOneAndFreedNumbersAreReused) {
    Rig r;
    // Pointer 7001 becomes finger 1 and 42 becomes finger 2. When 7001 lifts, number 1 is free
    // again and goes to pointer 9. Pointer 555 moves without ever having pressed, so it gives no
    // event.
    r.frame({pointer(T::PointerDown, 7001, 0.1f, 0.9f), pointer(T::PointerDown, 42, 0.9f, 0.9f),
             pointer(T::PointerMove, 7001, 0.2f, 0.9f), pointer(T::PointerUp, 7001, 0.2f, 0.9f),
             pointer(T::PointerDown, 9, 0.5f, 0.5f), pointer(T::PointerMove, 555, 0.5f, 0.5f)});
    std::vector<std::pair<PointerEvent::Type, int>> seen;
    for (const PointerEvent& e : r.input().pointerEvents())
        seen.emplace_back(e.type, e.finger);
    using P = PointerEvent::Type;
    EXPECT_EQ(seen, (std::vector<std::pair<P, int>>{
                        {P::Press, 1}, {P::Press, 2}, {P::Drag, 1}, {P::Release, 1}, {P::Press, 1}}));
    // Pointer events last one frame, so an idle frame leaves the list empty.
    r.frame();
    EXPECT_TRUE(r.input().pointerEvents().empty());
}

TEST(DeviceInput, LosingFocusOrMinimisingPausesAndComingBackResumes) {
    Rig r;
    r.frame({windowEvent(T::FocusLost)});
    r.frame({windowEvent(T::Minimized)});
    r.frame({windowEvent(T::FocusGained)});
    r.frame({windowEvent(T::Restored)});
    // Losing focus and minimising together cause one pause, and coming back causes one resume;
    // neither is repeated for the second window event.
    EXPECT_EQ(r.watcher.events, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}

TEST(DeviceInput, ClosingTheWindowAsksTheEngineToQuit) {
    Rig r;
    r.frame({windowEvent(T::Quit)});
    // Quit sets a request that can be read after the frame; the frame itself still runs to its
    // end.
    EXPECT_TRUE(r.engine.quitRequested());
}

TEST(DeviceInput, KeysFollowTheBindingsAndACaptureTakesTheNextPressInsteadOfActing) {
    Rig r;
    r.engine.input().bindings().bindKey(Key::Space, 0, "W");
    r.frame({keyEvent(T::KeyDown, "Space")});
    EXPECT_FALSE(r.input().pressed(Key::Space)) << "Space was rebound away from the jump";
    r.frame({keyEvent(T::KeyDown, "W")});
    EXPECT_TRUE(r.input().pressed(Key::Space));
    r.frame({keyEvent(T::KeyUp, "W")});

    r.engine.input().startCapture();
    r.frame({keyEvent(T::KeyDown, "F11")});
    EXPECT_TRUE(r.devices.fullScreenAsked) << "the fixed keys act while a capture waits";
    EXPECT_TRUE(r.input().capturing());
    r.frame({keyEvent(T::KeyDown, "W")});
    EXPECT_FALSE(r.input().pressed(Key::Space)) << "the caught key does not act";
    auto caught = r.engine.input().takeCaptured();
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->keyName, "W");
    r.engine.input().startCapture();
    r.frame({padButton(T::PadButtonDown, PadButton::North)});
    caught = r.engine.input().takeCaptured();
    ASSERT_TRUE(caught && caught->button);
    EXPECT_EQ(*caught->button, PadButton::North);
}
