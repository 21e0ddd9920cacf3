#include "app/LevelResult.hpp"

#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "level/MapLoader.hpp"
#include "player/PlayerController.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/UIText.hpp"

#include <cstdio>

namespace {
constexpr Vec2 MESSAGE_PANEL{960, 300};
constexpr Vec2 MESSAGE_TEXT{880, 240};
constexpr float MESSAGE_FONT_SIZE = 30;
/// Long enough to read the message before the run ends.
constexpr float MESSAGE_SECONDS = 5;
const char* const MENU_SCENE = "MenuScene";
} // namespace

LevelResult& LevelResult::create(bool backToMenu) {
    GameObject& object = GameObject::create("LevelResult");
    dontDestroyOnLoad(&object);
    auto& result = object.addComponent<LevelResult>();
    result.m_backToMenu = backToMenu;
    return result;
}

void LevelResult::lateUpdate() {
    // The hero comes before the screens: a new scene load first sets the outcome back to "quit",
    // then a screen that is showing may overwrite it in the same frame.
    observeLoader();
    observeHero();
    observeScreens();
}

void LevelResult::observeLoader() {
    const GameObject* map = GameObject::find("Map");
    const MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
    // The loader keeps its error for as long as the scene lives, so the load count marks which
    // load has been reported. Without it every frame would build another message and start another
    // countdown.
    const unsigned long long attempt = Engine::instance().scenes().loadCount();
    if (!loader || loader->loadError().empty() || attempt == m_errorAttempt) return;
    m_errorAttempt = attempt;
    m_loadError = loader->loadError();
    showLoadError();
    startRoutine(leaveAfterTheMessage());
}

void LevelResult::showLoadError() {
    GameMenusController* screens = GameManager::Instance().gameMenusController;
    if (!screens || !screens->GUIS) return;
    // The level will not start: no banner, no display, the world stands still behind the message.
    if (screens->GetReadyGUI) screens->GetReadyGUI->setActive(false);
    if (screens->MainGUI) screens->MainGUI->setActive(false);
    if (screens->LoadingGUI) screens->LoadingGUI->setActive(false);
    Time::setTimeScale(0);
    const UIScreen message = GameSceneWidgets::dimmedScreen("LoadErrorGUI", *screens->GUIS, MESSAGE_PANEL);
    UIText& text = GameSceneWidgets::label("Text", message.panel, {{0.5f, 0.5f}, {0, 0}, MESSAGE_TEXT},
                                           {MESSAGE_FONT_SIZE, Color::white(), TextAlign::Center});
    text.setWrap(true);
    text.setText(
        Catalog::fill("Level {} cannot be played.", std::to_string(GameManager::Instance().CurrentLevel)) +
        "\n" + m_loadError);
}

Routine LevelResult::leaveAfterTheMessage() {
    // Scaled time stands still once the message is up, so the wait has to run on real seconds.
    co_await WaitRealSeconds{MESSAGE_SECONDS};
    if (m_backToMenu) {
        // The attempt's score and checkpoint flag are cleared before the menu loads, since that
        // record outlives the scene.
        GameManager::Instance().Reset();
        Engine::instance().scenes().loadScene(MENU_SCENE);
    } else {
        Engine::instance().requestQuit();
    }
}

void LevelResult::observeHero() {
    GameManager& game = GameManager::Instance();
    PlayerController* hero = game.playerController;
    if (!hero || !game.player) return;
    // A new scene is a new attempt: what the previous one ended in no longer holds.
    const unsigned long long attempt = Engine::instance().scenes().loadCount();
    if (attempt != m_attempt) {
        m_attempt = attempt;
        m_outcome = "quit";
    }
    // A finished level's figures are its result; the ending's way to the menu clears the game state.
    if (m_outcome == "finished") return;
    m_played = true;
    m_level = game.CurrentLevel;
    m_score = game.score;
    m_coins = game.coins;
    m_lifes = hero->lifes;
    m_time = hero->time;
    const Vec3 position = game.player->transform().position();
    m_x = position.x;
    m_y = position.y;
}

void LevelResult::observeScreens() {
    const GameMenusController* screens = GameManager::Instance().gameMenusController;
    if (!screens || !m_played) return;
    if (screens->LevelFinishGUI && screens->LevelFinishGUI->activeInHierarchy()) {
        m_outcome = "finished";
        return;
    }
    if (!screens->TimeoutGUI || !screens->TimeoutGUI->activeInHierarchy()) return;
    const UIText* title = screens->TimeoutText ? screens->TimeoutText->getComponent<UIText>() : nullptr;
    m_outcome = title && title->text() == Catalog::text(StaticStrings::gameOverText) ? "died" : "timeout";
}

std::string LevelResult::line(unsigned long long frames) const {
    char text[256];
    // A line longer than the buffer would be cut at 255 characters, not written past its end.
    std::snprintf(text, sizeof text,
                  "result level=%d outcome=%s score=%d coins=%d lifes=%d time=%d frames=%llu x=%.2f y=%.2f",
                  m_level, m_outcome.c_str(), m_score, m_coins, m_lifes, m_time, frames, m_x, m_y);
    return text;
}
