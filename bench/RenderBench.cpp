#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/render/ScreenDrawable.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
constexpr int WIDTH = 1216;
constexpr int HEIGHT = 704;
constexpr int MAP_WIDTH = 200; ///< tiles; the view shows about 25 of them
constexpr int MAP_HEIGHT = 14;
constexpr int SPRITES = 200;
constexpr int LABELS = 10;
constexpr int IMAGES = 6;

const char* const SPRITE_NAMES[] = {"item_coin_0", "enemy_snail_walk_0", "enemy_worm_walk_0", "block_break_0",
                                    "hero_big_idle_0"};
const char* const HUD_IMAGES[] = {"ui_coin",     "ui_clock",    "ui_pause",
                                  "ui_button_a", "ui_button_b", "ui_dpad_rest"};

/// A tile layer over the whole map, every cell filled with a tile of the world 1 set picked from `row`.
void tileLayer(int index, int row) {
    GameObject& object = GameObject::create("Layer " + std::to_string(index));
    object.transform().setPosition({0, 7, 0});
    auto& layer = object.addComponent<TileLayerRenderer>();
    TileBatch batch;
    batch.texturePath = "tilesets/world1.png";
    for (int y = 0; y < MAP_HEIGHT; ++y)
        for (int x = 0; x < MAP_WIDTH; ++x) {
            const int tile = row * 8 + (x + y) % 8;
            batch.quads.push_back({{float(x), -float(y + 1)},
                                   {1, 1},
                                   {float(tile % 8 * 32), float(tile / 8 * 32), 32, 32},
                                   {},
                                   -1});
        }
    layer.batches.push_back(std::move(batch));
    layer.localBounds = {0, -float(MAP_HEIGHT), float(MAP_WIDTH), float(MAP_HEIGHT)};
    layer.layerIndex = index;
}

/// The heads-up display: outlined labels (one changes twice a second, like the timer) and pictures.
class Hud : public ScreenDrawable {
public:
    void drawScreen(Renderer2D& r) override {
        TextStyle style;
        style.size = 28;
        style.outline = 2;
        for (int i = 0; i < LABELS; ++i) {
            const std::string text = i == 0 ? "TIME " + std::to_string(400 - m_frame++ / 30 % 400)
                                            : "SCORE 00" + std::to_string(1000 + i);
            r.drawText(text, {float(40 + i % 5 * 230), float(i < 5 ? 20 : 70), 220, 40}, style);
        }
        for (int i = 0; i < IMAGES; ++i) {
            const Sprite* s = SpriteAtlas::find(HUD_IMAGES[i]);
            Quad q;
            q.texture = r.loadTexture(s->texture);
            q.source = s->rect;
            // At their own size, as the canvas draws them on a screen of its reference size.
            q.dest = {float(40 + i * 180), float(HEIGHT) - s->rect.height - 20, s->rect.width,
                      s->rect.height};
            r.drawQuad(q);
        }
    }

private:
    int m_frame = 0;
};

void RenderFullLevelFrame(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    HeadlessFrontEnd frontEnd(WIDTH, HEIGHT, true);
    engine.setFrontEnd(&frontEnd);
    GameObject& cameraObject = GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(7);
    for (int layer = 0; layer < 3; ++layer)
        tileLayer(layer, layer);
    // The sprites ride with the camera, so that all of them stay in view.
    for (int i = 0; i < SPRITES; ++i) {
        GameObject& o = GameObject::create("Sprite", &cameraObject);
        o.transform().setLocalPosition({float(i % 25) - 12, float(i / 25) - 5.0f, 10});
        if (i % 3 == 0) o.transform().setLocalEulerAngles({0, 180, 0});
        o.addComponent<SpriteRenderer>(SpriteAtlas::find(SPRITE_NAMES[i % 5]));
    }
    Hud hud;
    float x = 30;
    engine.runFrames(3);
    for (auto _ : state) {
        // Scroll so that the view shows a new part of the layers every frame.
        x = x > MAP_WIDTH - 30 ? 30 : x + 0.1f;
        cameraObject.transform().setPosition({x, 0, -10});
        engine.runFrame(1 / 60.0f);
    }
    const RenderStats stats = frontEnd.renderer()->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
}
BENCHMARK(RenderFullLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
