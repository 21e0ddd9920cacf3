#include "platform/input/KeyBindings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

struct BindCase {
    const char* what;
    Key key;
    std::size_t slot;
    const char* name;
    Names keysAfter; ///< of `key`
    Key other;       ///< another key to look at
    Names otherAfter;
    Key swappedFrom; ///< Key::Count: no swap
};
} // namespace

TEST(KeyBindings, BindingAKeyPlacesItAndSwapsItWithTheActionOfItsGroupThatHadIt) {
    const BindCase cases[] = {
        {"a free key", Key::Space, 0, "W", {"W"}, Key::Z, {"Z"}, Key::Count},
        {"a second key", Key::Space, 1, "W", {"Space", "W"}, Key::Z, {"Z"}, Key::Count},
        {"run's key for jump", Key::Space, 0, "Z", {"Z"}, Key::Z, {"Space"}, Key::Z},
        {"run's key in jump's empty place", Key::Space, 1, "Z", {"Space", "Z"}, Key::Z, {}, Key::Z},
        {"pause's key for back, another group",
         Key::Back,
         0,
         "P",
         {"P"},
         Key::Escape,
         {"Escape"},
         Key::Count},
        {"escape for confirm, taken from back",
         Key::Return,
         0,
         "Escape",
         {"Escape", "Keypad Enter"},
         Key::Back,
         {"Return"},
         Key::Back},
        {"the key it has, to the other place",
         Key::Return,
         1,
         "Return",
         {"Keypad Enter", "Return"},
         Key::Back,
         {"Escape"},
         Key::Count},
    };
    for (const BindCase& c : cases) {
        KeyBindings bindings;
        auto swap = bindings.bindKey(c.key, c.slot, c.name);
        ASSERT_TRUE(swap) << c.what;
        EXPECT_EQ(bindings.of(c.key).keys, c.keysAfter) << c.what;
        EXPECT_EQ(bindings.of(c.other).keys, c.otherAfter) << c.what;
        EXPECT_EQ(swap->from, c.swappedFrom) << c.what;
    }
}

TEST(KeyBindings, FixedKeysAndPlacesBeyondTheSecondAreNeverBound) {
    KeyBindings bindings;
    EXPECT_FALSE(bindings.bindKey(Key::Space, 0, "F11"));
    EXPECT_FALSE(bindings.bindKey(Key::Space, 0, "F3"));
    EXPECT_FALSE(bindings.bindKey(Key::Space, 2, "W"));
    EXPECT_FALSE(bindings.bindKey(Key::Space, 0, ""));
    EXPECT_EQ(bindings.of(Key::Space).keys, Names{"Space"});
    bindings.set(Key::Z, {{"F11", "Space", "X", "Y"}, {}});
    EXPECT_EQ(bindings.of(Key::Z).keys, (Names{"X", "Y"})) << "a saved binding loses fixed keys and jump's";
}

TEST(KeyBindings, APadButtonIsTheActionsOnlyOneAndSwapsWithinItsGroup) {
    KeyBindings bindings;
    auto swap = bindings.bindButton(Key::Space, PadButton::West);
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->from, Key::Z);
    EXPECT_EQ(bindings.of(Key::Space).buttons, std::vector<PadButton>{PadButton::West});
    EXPECT_EQ(bindings.of(Key::Z).buttons, (std::vector<PadButton>{PadButton::South, PadButton::East}));
    EXPECT_EQ(bindings.keysOf(PadButton::East), (std::vector<Key>{Key::Z, Key::Back}))
        << "east runs in play and goes back in the menus";
}

TEST(KeyBindings, TheDefaultsAreTheKeysTheGameAlwaysHad) {
    const KeyBindings bindings;
    const std::pair<const char*, std::vector<Key>> keys[] = {
        {"Left", {Key::Left}},
        {"Right", {Key::Right}},
        {"Up", {Key::Up}},
        {"Down", {Key::Down}},
        {"Space", {Key::Space}},
        {"Z", {Key::Z}},
        {"Return", {Key::Return}},
        {"Keypad Enter", {Key::Return}},
        {"Escape", {Key::Escape, Key::Back}},
        {"X", {}},
    };
    for (const auto& [name, expected] : keys)
        EXPECT_EQ(bindings.keysOf(name), expected) << name;
}
