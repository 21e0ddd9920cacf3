/*
 * Assembles the objects of a playable level and answers which levels have a map. `build`,
 * registered under the scene's name, creates the in-level screens, the music object, the camera
 * with two background layers and last the map loader with its list of files. The screens receive
 * `levelHasMap` as a callback.
 */
#include "scenes/GameScene.hpp"

#include "audio/GameAudio.hpp"
#include "config/StaticStrings.hpp"
#include "level/BackgroundSpriteMove.hpp"
#include "level/CameraFollowPlayer.hpp"
#include "level/GameBackground.hpp"
#include "level/MapLoader.hpp"
#include "scenes/GameSceneUI.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/core/Assets.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Half of what the camera shows from top to bottom, so the view is 14 world units tall.
constexpr float CAMERA_HALF_HEIGHT = 7;
constexpr float CAMERA_Z = -10;

// The far picture comes first and the near one second; `chooseBackgroundPictures` relies on these
// positions when it takes entries 0 and 1.
std::vector<const Sprite*> pictures(const std::string& place) {
    return {SpriteAtlas::picture("backgrounds/" + place + "_far.png"),
            SpriteAtlas::picture("backgrounds/" + place + "_near.png")};
}

void chooseBackgroundPictures(GameBackground& background) {
    background.world1 = pictures("world1");
    background.world2 = pictures("world2");
    background.world3 = pictures("world3");
    background.world4 = pictures("world4");
    background.castle = pictures("castle");
    background.bonus1 = pictures("underground");
    background.bonus2 = pictures("clouds");
    background.bonus3 = pictures("water");
    // `mainCamera` builds its two layers from these sprites, so they must be set before any layer
    // is made.
    background.back1 = background.world1[0];
    background.back2 = background.world1[1];
}

GameObject& picture(GameObject& layer, const char* name, const Sprite* sprite, float x, int order) {
    GameObject& object = GameObject::create(name, &layer);
    object.transform().setLocalPosition({x, 0, 0});
    auto& renderer = object.addComponent<SpriteRenderer>(sprite);
    renderer.setSortingLayerName("Background");
    renderer.setSortingOrder(order);
    return object;
}

// A layer hangs under the camera and holds two pictures that leapfrog each other.
GameObject& backgroundLayer(GameObject& camera, const char* name, const Sprite* sprite, bool isForeground,
                            int order) {
    GameObject& layer = GameObject::create(name, &camera);
    // Cancels the camera's own z: -10 + 10 puts the pictures at world z 0 while they still follow
    // the camera.
    layer.transform().setLocalPosition({0, 0, -CAMERA_Z});
    const float width = sprite->size().x;
    // The second picture starts one picture width to the right, less the overlap, so that no gap
    // shows at the seam.
    GameObject& first = picture(layer, "Picture1", sprite, 0, order);
    GameObject& second =
        picture(layer, "Picture2", sprite, width - BackgroundSpriteMove::SEAM_OVERLAP, order);
    // Each picture needs the other as its partner, so both must exist before either is linked.
    auto link = [&](GameObject& self, GameObject& partner) {
        auto& move = self.addComponent<BackgroundSpriteMove>();
        move.secondBack = &partner;
        move.BackgroundObject = &camera;
        move.isForeground = isForeground;
    };
    link(first, second);
    link(second, first);
    return layer;
}

GameObject& mainCamera() {
    GameObject& camera = GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, CAMERA_Z});
    camera.addComponent<Camera>().setOrthographicSize(CAMERA_HALF_HEIGHT);
    auto& background = camera.addComponent<GameBackground>();
    chooseBackgroundPictures(background);
    auto& follow = camera.addComponent<CameraFollowPlayer>();
    follow.followObject = true;
    follow.background1 = &backgroundLayer(camera, "Background1", background.back1, true, 0);
    follow.background2 = &backgroundLayer(camera, "Background2", background.back2, false, 1);
    return camera;
}

void musicManager() {
    GameObject& object = GameObject::create("GameMusicManager");
    GameAudio::addMusicManager(object);
    GameAudio::addSoundsManager(object);
}

void levelLoader() {
    GameObject& map = GameObject::create("Map");
    map.addComponent<MapLoader>().Maps = GameScene::levelMaps();
}

} // namespace

std::vector<std::string> GameScene::levelMaps() {
    std::vector<std::string> maps;
    for (int level = 1; level <= StaticStrings::LevelsCount; ++level) {
        char name[32];
        // Level numbers are padded to two digits: level 3 becomes maps/level03.tmx.
        std::snprintf(name, sizeof name, "maps/level%02d.tmx", level);
        maps.emplace_back(name);
    }
    return maps;
}

// A map given on the command line stands for every level.
bool GameScene::levelHasMap(int level) {
    if (!MapLoader::overriddenMapFile().empty()) return true;
    const std::vector<std::string> maps = levelMaps();
    // Levels count from 1 and entries from 0, so level 0 or one past the last must be turned away
    // before the index is formed.
    if (level < 1 || level > static_cast<int>(maps.size())) return false;
    std::error_code error;
    // With the error code passed in, a file that cannot be examined gives false instead of an
    // exception.
    return std::filesystem::is_regular_file(Assets::path(maps[static_cast<std::size_t>(level - 1)]), error);
}

void GameScene::registerWith(SceneManager& scenes) {
    scenes.registerScene(NAME, build);
}

void GameScene::build(Scene&) {
    GameSceneUI::build().levelHasMap = levelHasMap;
    musicManager();
    mainCamera();
    levelLoader();
}
