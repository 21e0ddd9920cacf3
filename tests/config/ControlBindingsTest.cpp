#include "config/ControlBindings.hpp"

#include "support/TestPaths.hpp"

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

#include <memory>

TEST(ControlBindings, ABindingIsSavedAppliedAtOnceAndReadBackByTheNextRunAndDefaultsComeBack) {
    testsupport::TempDir dir;
    {
        Engine engine;
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        ControlBindings controls;
        auto swap = controls.bindKey(Key::Space, 0, "Z");
        ASSERT_TRUE(swap);
        EXPECT_EQ(swap->from, Key::Z);
        controls.bindButton(Key::Escape, PadButton::North);
        EXPECT_EQ(engine.input().bindings().keysOf("Z"), std::vector<Key>{Key::Space}) << "applied at once";
        auto& store = *engine.services().preferences;
        EXPECT_EQ(store.getString("KEYS_JUMP_1"), "Z");
        EXPECT_EQ(store.getString("KEYS_JUMP_2"), "");
        EXPECT_EQ(store.getString("KEYS_RUN_1"), "Space");
        EXPECT_EQ(store.getString("BUTTONS_PAUSE"), "North");
        EXPECT_EQ(store.getString("BUTTONS_RUN"), "West East");
    }
    Engine engine;
    engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
    ControlBindings controls;
    controls.applySaved();
    const KeyBindings& bindings = engine.input().bindings();
    EXPECT_EQ(bindings.keysOf("Z"), std::vector<Key>{Key::Space});
    EXPECT_EQ(bindings.keysOf("Space"), std::vector<Key>{Key::Z});
    EXPECT_EQ(bindings.keysOf(PadButton::North), std::vector<Key>{Key::Escape});
    EXPECT_EQ(bindings.keysOf(PadButton::Start), std::vector<Key>{});

    controls.restoreDefaults();
    EXPECT_EQ(engine.input().bindings().keysOf("Space"), std::vector<Key>{Key::Space});
    EXPECT_EQ(ControlBindings().saved().keysOf(PadButton::Start), std::vector<Key>{Key::Escape});
}

TEST(ControlBindings, AStoreWithoutBindingsOrWithUnknownButtonsKeepsTheDefaults) {
    testsupport::TempDir dir;
    Engine engine;
    engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
    engine.services().preferences->setString("KEYS_JUMP_1", "W");
    engine.services().preferences->setString("BUTTONS_JUMP", "Trigger South");
    const KeyBindings bindings = ControlBindings().saved();
    EXPECT_EQ(bindings.of(Key::Space).keys, std::vector<std::string>{"W"});
    EXPECT_EQ(bindings.of(Key::Space).buttons, std::vector<PadButton>{PadButton::South});
    EXPECT_EQ(bindings.of(Key::Z).keys, std::vector<std::string>{"Z"});
}
