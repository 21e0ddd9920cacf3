#include "scenes/Scenes.hpp"

#include "scenes/GameScene.hpp"
#include "scenes/MenuScene.hpp"

#include "platform/core/SceneManager.hpp"

void Scenes::registerAll(SceneManager& scenes) {
    GameScene::registerWith(scenes);
    MenuScene::registerWith(scenes);
}

std::string Scenes::first(bool playLevel) {
    return playLevel ? GameScene::NAME : MenuScene::NAME;
}
