/*
 * Puts together a small side-scrolling level in code. The camera and its background layers come
 * first, then the map and the actors, then the hero, and after that the follow behaviour, which
 * needs references to the hero and to both layers. Building only places objects and attaches
 * behaviours; what moves or reacts later is left to the `Sandbox` components, which get their
 * ranges and targets as constructor arguments.
 */
#include "scenes/SandboxScene.hpp"

#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"
#include "scenes/sandbox/SandboxBurster.hpp"
#include "scenes/sandbox/SandboxCanvas.hpp"
#include "scenes/sandbox/SandboxFollowCamera.hpp"
#include "scenes/sandbox/SandboxFrameCycle.hpp"
#include "scenes/sandbox/SandboxHero.hpp"
#include "scenes/sandbox/SandboxHud.hpp"
#include "scenes/sandbox/SandboxMap.hpp"
#include "scenes/sandbox/SandboxPatrol.hpp"
#include "scenes/sandbox/SandboxRing.hpp"

namespace {
// The camera starts at height 0, so the view then covers -7 to 7, and the ground's top at -5
// leaves 2 units of ground in sight.
constexpr float HALF_VIEW_HEIGHT = 7;
constexpr float GROUND_TOP = -5;

SpriteRenderer& spriteObject(const std::string& name, const std::string& sprite, Vec3 at,
                             GameObject* parent = nullptr) {
    GameObject& object = GameObject::create(name, parent);
    object.transform().setPosition(at);
    return object.addComponent<SpriteRenderer>(SpriteAtlas::find(sprite));
}

// Two pictures side by side under the camera; the camera's follow step scrolls them.
GameObject& backgroundLayer(GameObject& camera, const std::string& picture, int order) {
    GameObject& layer = GameObject::create(picture, &camera);
    // The camera stands at z -10, so a local z of 10 puts the layer at world z 0 with the rest of
    // the scene.
    layer.transform().setLocalPosition({0, 0, 10});
    for (int i = 0; i < 2; ++i) {
        // Both halves start at the same spot with the same picture; setting them side by side is
        // left to the follow step.
        GameObject& half = GameObject::create(picture, &layer);
        auto& r = half.addComponent<SpriteRenderer>(SpriteAtlas::picture("backgrounds/" + picture + ".png"));
        r.setSortingLayerName("Background");
        r.setSortingOrder(order);
    }
    return layer;
}

void buildMap() {
    GameObject& map = GameObject::create("Map");
    TmxReaderSettings settings;
    settings.mapsPath = "maps";
    // The map is placed at the view's top edge, 7 units up, rather than at height 0.
    TmxMapBuilder::load(SandboxMap::document(), "sandbox.tmx", map, {0, HALF_VIEW_HEIGHT}, settings, {});
}

void buildActors() {
    for (float x : {9.5f, 10.5f, 11.5f, 31.5f, 32.5f, 33.5f}) {
        SpriteRenderer& coin = spriteObject("Coin", "item_coin_0", {x, 0.75f, 0});
        // The cycle takes the picture name without its frame number: "item_coin" for the coin that
        // starts as item_coin_0.
        coin.gameObject().addComponent<SandboxFrameCycle>("item_coin", 4, 8.0f);
    }
    SpriteRenderer& snail = spriteObject("Snail", "enemy_snail_walk_0", {38, GROUND_TOP + 0.5f, 0});
    snail.gameObject().addComponent<SandboxFrameCycle>("enemy_snail_walk", 2, 4.0f);
    // The first two numbers enclose the start: 38 lies between 34 and 44, as the worm's 6 does
    // between 2 and 12.
    snail.gameObject().addComponent<SandboxPatrol>(34.0f, 44.0f, 1.5f);
    SpriteRenderer& worm = spriteObject("Worm", "enemy_worm_walk_0", {6, GROUND_TOP + 0.5f, 0});
    worm.gameObject().addComponent<SandboxFrameCycle>("enemy_worm_walk", 4, 6.0f);
    worm.gameObject().addComponent<SandboxPatrol>(2.0f, 12.0f, 1.0f);

    GameObject& ring = GameObject::create("Ring");
    ring.transform().setPosition({22, 0, 0});
    auto& arm = ring.addComponent<LineRenderer>();
    arm.setWidth(0.15f);
    arm.setTint({0.35f, 0.25f, 0.2f, 1});
    spriteObject("Hub", "platform_ring_hub", {22, 0, 0}).setSortingOrder(1);
    // A separate object and not a child of the ring, so it is passed to `SandboxRing` by
    // reference; it starts on the hub, at the ring's centre.
    SpriteRenderer& platform = spriteObject("RingPlatform", "platform_ring", {22, 0, 0});
    ring.addComponent<SandboxRing>(platform.gameObject(), 3.0f, 40.0f);

    GameObject& block = GameObject::create("BurstingBlock");
    block.transform().setPosition({15.5f, 1.5f, 0});
    auto& particles = GameObject::create("Burst", &block).addComponent<ParticleSystem>();
    particles.setColor({1, 0.8f, 0.2f, 1});
    particles.setBurstCount(16);
    particles.setSize(0.2f);
    auto& label = GameObject::create("Label", &block).addComponent<TextMesh>();
    label.setText("2500");
    label.setFontSize(0.75f);
    label.setOutline(0.06f);
    label.setTint({1, 1, 0.6f, 1});
    label.setSortingLayerName("Foreground");
    // Added last, when the block already has its particle and label children.
    block.addComponent<SandboxBurster>();

    spriteObject("Pole", "finish_pole", {46, GROUND_TOP, 0});
    spriteObject("Flag", "finish_flag_0", {46.2f, 4.5f, 0})
        .gameObject()
        .addComponent<SandboxFrameCycle>("finish_flag", 4, 6.0f);
}
} // namespace

void SandboxScene::registerWith(SceneManager& scenes) {
    scenes.registerScene(NAME, &SandboxScene::build);
}

void SandboxScene::build(Scene&) {
    GameObject& cameraObject = GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(HALF_VIEW_HEIGHT);
    GameObject& farLayer = backgroundLayer(cameraObject, "world1_far", 0);
    GameObject& nearLayer = backgroundLayer(cameraObject, "world1_near", 1);

    buildMap();
    buildActors();

    SpriteRenderer& hero = spriteObject("Hero", "hero_big_idle_0", {4, SandboxHero::GROUND_Y, 0});
    // Higher than the orders set on the actors, so that the hero is drawn in front of them within
    // the same layer.
    hero.setSortingOrder(10);
    hero.gameObject().addComponent<SandboxFrameCycle>("hero_big_idle", 1, 10.0f);
    hero.gameObject().addComponent<SandboxHero>();
    cameraObject.addComponent<SandboxFollowCamera>(hero.gameObject(), farLayer, nearLayer);
    GameObject::create("Hud").addComponent<SandboxHud>();
    SandboxCanvas::build();
}
