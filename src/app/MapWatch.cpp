#include "app/MapWatch.hpp"

#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "platform/ui/UIText.hpp"

namespace {
constexpr Vec2 MESSAGE_SIZE{1100, 160};
constexpr float MESSAGE_FONT_SIZE = 24;
const Color MESSAGE_COLOUR{1, 0.85f, 0.3f, 1};

const MapLoader* mapLoader() {
    const GameObject* object = GameObject::find("Map");
    return object ? object->getComponent<MapLoader>() : nullptr;
}

const TmxMap* playedMap() {
    const MapLoader* loader = mapLoader();
    return loader ? loader->TiledMap.get() : nullptr;
}
} // namespace

MapWatch& MapWatch::create(std::filesystem::path file) {
    GameObject& object = GameObject::create("MapWatch");
    dontDestroyOnLoad(&object);
    auto& watch = object.addComponent<MapWatch>();
    watch.m_file = std::filesystem::absolute(file).lexically_normal();
    watch.m_stamps = watch.stampsOf(nullptr);
    return watch;
}

void MapWatch::lateUpdate() {
    // A new scene took the message with the old one.
    if (Engine::instance().scenes().loadCount() != m_messageScene) m_message = nullptr;
    placeHero();
    // Only a level being played is reloaded, not the menu a player went back to.
    if (!mapLoader()) return;
    const TmxMap* map = playedMap();
    // The files a map names are known once it is read; a first look takes their times as they are.
    if (map && m_stamps.size() == 1) m_stamps = stampsOf(map);
    if (Time::realtimeSinceStartup() < m_nextLook) return;
    m_nextLook = Time::realtimeSinceStartup() + LOOK_SECONDS;
    lookAtFiles();
}

MapWatch::Stamps MapWatch::stampsOf(const TmxMap* map) const {
    Stamps stamps;
    auto stamp = [&](const std::string& path) {
        std::error_code error;
        stamps[path] = std::filesystem::last_write_time(path, error);
    };
    stamp(m_file.string());
    if (!map) return stamps;
    for (const TmxTilesetRef& ref : map->tilesets())
        if (!ref.tileset->sourcePath.empty()) stamp(ref.tileset->sourcePath);
    for (const TmxLayer* layer : map->allLayers())
        if (layer->kind == TmxLayer::Kind::Objects)
            for (const TmxObject& object : static_cast<const TmxObjectLayer*>(layer)->objects)
                if (!object.templatePath.empty()) stamp(object.templatePath);
    return stamps;
}

void MapWatch::lookAtFiles() {
    Stamps now = stampsOf(playedMap());
    // Also a file that a broken save named and that is gone again.
    bool saved = false;
    for (const auto& [path, time] : now) {
        auto known = m_stamps.find(path);
        saved = saved || known == m_stamps.end() || known->second != time;
    }
    if (!saved) return;
    m_stamps = std::move(now);
    TmxLoadResult read = TmxMap::loadFile(m_file);
    if (!read) {
        m_problem = read.error;
        Log::debug("--watch: " + m_problem + "; the last good map plays on");
        showProblem();
        return;
    }
    m_stamps = stampsOf(read.map.get());
    reload();
}

void MapWatch::reload() {
    GameManager& game = GameManager::Instance();
    m_problem.clear();
    m_heroAt.reset();
    if (game.player && !game.checkpointReached) m_heroAt = game.player->transform().position();
    ++m_reloads;
    Log::debug("--watch: " + m_file.string() + " saved; the level starts again");
    SceneManager& scenes = Engine::instance().scenes();
    m_reloadScene = scenes.loadCount() + 1;
    scenes.loadScene(scenes.activeScene().name());
}

void MapWatch::placeHero() {
    GameManager& game = GameManager::Instance();
    if (!m_heroAt || !game.player || Engine::instance().scenes().loadCount() < m_reloadScene) return;
    game.player->transform().setPosition(*m_heroAt);
    m_heroAt.reset();
}

void MapWatch::showProblem() {
    GameMenusController* screens = GameManager::Instance().gameMenusController;
    if (!screens || !screens->GUIS) return;
    if (!m_message) {
        m_messageScene = Engine::instance().scenes().loadCount();
        m_message = &GameSceneWidgets::label("MapWatchProblem", *screens->GUIS,
                                             {{0.5f, 1}, {0, -120}, MESSAGE_SIZE, {0.5f, 1}},
                                             {MESSAGE_FONT_SIZE, MESSAGE_COLOUR, TextAlign::Center});
        m_message->setWrap(true);
    }
    m_message->setText("Not reloaded, the last good map plays on:\n" + m_problem);
}
