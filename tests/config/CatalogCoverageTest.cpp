#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/ProfilePreferences.hpp"
#include "config/Profiles.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MenuScene.hpp"
#include "scenes/Scenes.hpp"
#include "screens/ControlsGUIController.hpp"
#include "screens/GameMenusController.hpp"
#include "screens/LevelButton.hpp"
#include "screens/OptionsGUIController.hpp"
#include "screens/ProfilesGUIController.hpp"
#include "screens/StartGame.hpp"
#include "screens/StoreGUIController.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Templates.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIText.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace {

/// Room a text may take beyond its box, in canvas units: the outline and the font's side bearings.
constexpr float OVERFLOW_SLACK = 8;
/// The jump's row on the controls screen.
constexpr std::size_t JUMP = 3;

/// Words of the catalogs' languages: two letters or more, ASCII or accented (UTF-8 lead bytes 0xC3
/// to 0xC5). Signs such as "−" and single letters such as a key's "Z" are no words to translate.
bool hasWords(const std::string& text) {
    int run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool accented = c >= 0xC3 && c <= 0xC5;
        run = std::isalpha(c) || accented ? run + 1 : 0;
        if (accented) ++i;
        if (run >= 2) return true;
    }
    return false;
}

/// A player's name is the player's own, in every language (with the name field's cursor, too).
bool isPlayersName(std::string text) {
    if (text.ends_with('_')) text.pop_back();
    const auto& names = Profiles::suggestedNames();
    return std::find(names.begin(), names.end(), text) != names.end();
}

std::string pathOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return (parent ? pathOf(parent->gameObject()) + "/" : std::string()) + object.name();
}

/// Every screen of the menu and of a level, opened one by one in one language; what each label
/// showed, by the label's place in the scene, and the labels that did not fit their boxes.
class ScreenWalk {
public:
    explicit ScreenWalk(const std::string& language) {
        Random::seed(1);
        engine.services().audio = std::make_unique<HeadlessAudio>();
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.services().preferences =
            std::make_unique<ProfilePreferences>(std::make_unique<SqlitePreferences>(dir / "prefs.db"), 1);
        engine.setFrontEnd(&screen);
        Assets::setDirectory(testsupport::assetsDir());
        GameManager::restoreDefaults();
        defineAllTemplates();
        Scenes::registerAll(engine.scenes());
        Catalog::setLanguage(language);
        Catalog::clearMissing();
    }
    ~ScreenWalk() {
        engine.setFrontEnd(nullptr);
        Catalog::setLanguage("en");
        Assets::setDirectory({});
        GameManager::restoreDefaults();
    }

    void walk() {
        walkTheMenu();
        walkALevel();
    }

    std::map<std::string, std::string> shown;
    std::set<std::string> overflowing;

private:
    void walkTheMenu() {
        load(MenuScene::NAME);
        note();
        auto* menu = GameObject::find(LevelButton::MENU_CONTROLLER)->getComponent<StartGame>();
        menu->CookiesGUI->setActive(false);
        menu->ShowOptionsGUI();
        frames(1);
        note();
        walkTheControls(*menu->OptionsGUI->getComponent<OptionsGUIController>());
        walkThePlayers(*menu);
        menu = GameObject::find(LevelButton::MENU_CONTROLLER)->getComponent<StartGame>();
        menu->ProfilesGUI->setActive(false);
        menu->ShowLevelSelectGUI();
        frames(1);
        note();
        Templates::instantiate("rateGUIPrefab", {0, 0, 0}, GameObject::find("MenuCanvas"));
        frames(1);
        note();
    }

    /// The controls, a place waiting for a key, and the key taken from another action.
    void walkTheControls(OptionsGUIController& options) {
        options.ShowControls();
        frames(1);
        note();
        auto& controls = *options.ControlsGUI->getComponent<ControlsGUIController>();
        controls.Choose(JUMP, 0);
        frames(1);
        note();
        engine.input().capture({"Z", std::nullopt});
        frames(1);
        note();
        controls.Defaults();
        controls.CloseControls();
        options.CloseOptions();
        frames(1);
    }

    /// The players, the name screen of a new one, the list with two, and the delete question.
    void walkThePlayers(StartGame& menu) {
        menu.ShowProfilesGUI();
        frames(1);
        note();
        auto* profiles = menu.ProfilesGUI->getComponent<ProfilesGUIController>();
        profiles->Play(2);
        frames(1);
        note();
        profiles->PickName(3);
        profiles->PickColor(4);
        profiles->SaveName();
        frames(2);
        profiles = GameObject::find(LevelButton::MENU_CONTROLLER)
                       ->getComponent<StartGame>()
                       ->ProfilesGUI->getComponent<ProfilesGUIController>();
        note();
        profiles->AskDelete(2);
        frames(1);
        note();
        profiles->CancelDelete();
    }

    void walkALevel() {
        GameManager::Instance().CurrentLevel = 1;
        load(GameScene::NAME);
        // The loading panel, then the start banner.
        for (int frame = 0; frame < 60; frame += 6) {
            frames(6);
            note();
        }
        GameMenusController& menus = *GameManager::Instance().gameMenusController;
        for (int frame = 0; frame < 300 && !GameManager::Instance().gameStarted; ++frame)
            frames(1);
        menus.ShowHurryUpText();
        frames(1);
        note();
        menus.PauseGame();
        frames(1);
        note();
        menus.ShowOptionsGUI();
        frames(1);
        note();
        menus.OptionsGUI->setActive(false);
        menus.ShowStoreGUI();
        frames(1);
        note();
        if (auto* store = menus.StoreGUI ? menus.StoreGUI->getComponent<StoreGUIController>() : nullptr) {
            store->BuyLollipop();
            frames(1);
            note();
        }
        menus.ResumeGame();
        for (auto show : {&GameMenusController::TimeoutShow, &GameMenusController::GameOverShow}) {
            (menus.*show)();
            frames(1);
            note();
        }
        for (bool gameComplete : {false, true}) {
            menus.LevelFinishShow(gameComplete);
            menus.UpdateLevelFinishScoreText(1200);
            menus.ShowLevelFinishHighScoreText();
            menus.UpdateLevelFinishBestTimeText(Catalog::text(StaticStrings::newBestTimeText) + "\n1:05.3");
            frames(1);
            note();
        }
    }

    void load(const char* scene) {
        engine.scenes().loadScene(scene);
        engine.runFrame(0);
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.runFrame(1.0f / 60);
    }
    /// Notes every label that shows now, and whether it fits.
    void note() {
        for (GameObject* root : engine.scenes().activeScene().rootObjects())
            for (UIText* label : root->getComponentsInChildren<UIText>())
                noteLabel(*label);
    }
    void noteLabel(UIText& label) {
        if (!hasWords(label.text()) || isPlayersName(label.text())) return;
        const std::string path = pathOf(label.gameObject());
        shown[path] = label.text();
        const RectTransform* box = label.gameObject().getComponent<RectTransform>();
        if (!box) return;
        const Rect rect = box->rect();
        const Vec2 size = label.measure(*screen.renderer(), rect.width);
        if (size.x > rect.width + OVERFLOW_SLACK || size.y > rect.height + OVERFLOW_SLACK)
            overflowing.insert(path + " \"" + label.text() + "\" " + std::to_string(int(size.x)) + "x" +
                               std::to_string(int(size.y)) + " in " + std::to_string(int(rect.width)) + "x" +
                               std::to_string(int(rect.height)));
    }

    testsupport::CapturedLog log;
    testsupport::TempDir dir;
    HeadlessFrontEnd screen{1216, 704, true};
    Engine engine;
};

/// What the screens showed in one language.
struct Walked {
    std::map<std::string, std::string> shown;
    std::set<std::string> overflowing;
    std::vector<std::string> missing;
};

Walked walkIn(const std::string& language) {
    ScreenWalk walk(language);
    walk.walk();
    return {walk.shown, walk.overflowing, Catalog::missing()};
}

} // namespace

TEST(CatalogCoverage, EveryTextOfEveryScreenIsWrittenInEveryLanguageAndFitsItsBox) {
    const Walked english = walkIn("en");
    ASSERT_GT(english.shown.size(), 40u) << "the walk opened the screens";
    EXPECT_TRUE(english.overflowing.empty()) << ::testing::PrintToString(english.overflowing);
    for (const std::string& language : Catalog::languages()) {
        if (language == "en") continue;
        const Walked walk = walkIn(language);
        EXPECT_TRUE(walk.missing.empty()) << language << " lacks " << ::testing::PrintToString(walk.missing);
        EXPECT_TRUE(walk.overflowing.empty())
            << language << ": " << ::testing::PrintToString(walk.overflowing);
        // A label that reads as in English must be a text the language writes the same way.
        Catalog::setLanguage(language);
        for (const auto& [path, text] : walk.shown) {
            auto englishText = english.shown.find(path);
            if (englishText == english.shown.end() || englishText->second != text) continue;
            EXPECT_TRUE(Catalog::has(text, language) && Catalog::text(text) == text)
                << language << " shows \"" << text << "\" at " << path << " untranslated";
        }
        Catalog::setLanguage("en");
    }
}
