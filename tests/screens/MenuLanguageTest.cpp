#include "screens/MenuFixture.hpp"

#include "config/Catalog.hpp"
#include "screens/OptionsGUIController.hpp"

namespace {
class MenuLanguage : public MenuFixture {
protected:
    ~MenuLanguage() override { Catalog::setLanguage("en"); }
    OptionsGUIController& options() { return *menu->OptionsGUI->getComponent<OptionsGUIController>(); }
    std::string playCaption() {
        Transform* play = menu->MenuGUI->transform().find("PlayButton");
        return textOf(play ? &play->gameObject() : nullptr);
    }
};
} // namespace

TEST_F(MenuLanguage, EachPressChoosesTheNextLanguageSavesItAndBuildsTheMenuAgainInItWithTheOptionsOpen) {
    openMenu();
    menu->ShowOptionsGUI();
    engine.runFrames(1);
    EXPECT_EQ(textOf(options().LanguageValue), "Automatic");

    const char* const expected[][3] = {{"en", "English", "PLAY"},    {"es", "Español", "JUGAR"},
                                       {"de", "Deutsch", "SPIELEN"}, {"fr", "Français", "JOUER"},
                                       {"pt", "Português", "JOGAR"}, {"", "Automatic", "PLAY"}};
    for (const auto& [code, name, play] : expected) {
        options().NextLanguage();
        engine.runFrames(2);
        menu = GameObject::find(LevelButton::MENU_CONTROLLER)->getComponent<StartGame>();
        EXPECT_EQ(prefs().getString("LANGUAGE", "?"), code);
        EXPECT_TRUE(shown(menu->OptionsGUI)) << "the options stay open for the next press";
        EXPECT_EQ(textOf(options().LanguageValue), name) << code;
        EXPECT_EQ(playCaption(), play) << code;
    }
}
