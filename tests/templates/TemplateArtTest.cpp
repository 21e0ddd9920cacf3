#include "templates/AllTemplates.hpp"

#include "support/CapturedLog.hpp"

#include "platform/core/Engine.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Templates.hpp"

#include <gtest/gtest.h>

// Every picture and sound a template asks for must exist: a missing name would show the magenta
// checker (or stay silent) in the game.
TEST(TemplateArt, EveryTemplateFindsItsSpritesAndPictures) {
    Engine engine;
    engine.services().audio = std::make_unique<HeadlessAudio>();
    defineAllTemplates();
    const auto names = Templates::names();
    ASSERT_GT(names.size(), 50u);
    testsupport::CapturedLog log;
    for (const auto& name : names) {
        GameObject* object = Templates::instantiate(name, {0, 0, 0});
        EXPECT_NE(object, nullptr) << name;
    }
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("is not in any sheet"), std::string::npos) << line;
        EXPECT_EQ(line.find("drawing a checker instead"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot load clip"), std::string::npos) << line;
    }
}
