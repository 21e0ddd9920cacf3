#include "app/LevelResult.hpp"

#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "level/MapLoader.hpp"
#include "player/PlayerController.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/ui/UIText.hpp"

#include <cstdio>

LevelResult& LevelResult::create() {
    GameObject& object = GameObject::create("LevelResult");
    dontDestroyOnLoad(&object);
    return object.addComponent<LevelResult>();
}

void LevelResult::lateUpdate() {
    observeLoader();
    observeHero();
    observeScreens();
}

void LevelResult::observeLoader() {
    const GameObject* map = GameObject::find("Map");
    const MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
    if (!loader || loader->loadError().empty() || !m_loadError.empty()) return;
    m_loadError = loader->loadError();
    Engine::instance().requestQuit();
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
    m_outcome = title && title->text() == StaticStrings::gameOverText ? "died" : "timeout";
}

std::string LevelResult::line(unsigned long long frames) const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "result level=%d outcome=%s score=%d coins=%d lifes=%d time=%d frames=%llu x=%.2f y=%.2f",
                  m_level, m_outcome.c_str(), m_score, m_coins, m_lifes, m_time, frames, m_x, m_y);
    return text;
}
