#include "scenes/Scenes.hpp"

#include "scenes/SandboxScene.hpp"

#include "platform/SceneManager.hpp"

void Scenes::registerAll(SceneManager& scenes) {
    SandboxScene::registerWith(scenes);
}

std::string Scenes::first() {
    return SandboxScene::NAME;
}
