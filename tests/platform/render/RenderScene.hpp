#pragma once

#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rendertest {

constexpr int WIDTH = 1216;
constexpr int HEIGHT = 704;

constexpr Rgba BLACK{0, 0, 0, 255};
constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba GREEN{0, 255, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rgba YELLOW{255, 255, 0, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

/// True when every colour channel is within `tolerance` of the expected one (frames are opaque).
inline bool close(Rgba actual, Rgba expected, int tolerance = 2) {
    auto within = [&](int a, int e) { return std::abs(a - e) <= tolerance; };
    return within(actual.r, expected.r) && within(actual.g, expected.g) && within(actual.b, expected.b);
}

/// `close`, with the colours in the failure message.
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 2) {
    if (!close(actual, expected, tolerance))
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

/// A headless engine drawing at 1216 × 704 through a main camera at the origin (half height 7, black
/// background), with helpers to make one-colour or patterned sprites and read pixels by world position.
class RenderScene {
public:
    RenderScene() : frontEnd(WIDTH, HEIGHT, true) {
        engine.setFrontEnd(&frontEnd);
        GameObject& object = GameObject::create("Main Camera");
        object.setTag("MainCamera");
        object.transform().setPosition({0, 0, -10});
        camera = &object.addComponent<Camera>();
        camera->setOrthographicSize(7);
        camera->setBackgroundColor(Color::black());
    }

    Renderer2D& renderer() { return *frontEnd.renderer(); }

    /// A sprite showing `image`, registered under `name`.
    const Sprite* sprite(const std::string& name, const Image& image, Vec2 pivot = {0.5f, 0.5f}) {
        renderer().createTexture("test/" + name, image);
        Sprite s;
        s.name = name;
        s.texture = "test/" + name;
        s.rect = {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
        s.pivot = pivot;
        return SpriteAtlas::add(s);
    }

    /// A square of `pixels` pixels in one colour.
    const Sprite* solid(const std::string& name, Rgba color, int pixels = 32) {
        return sprite(name, Image(pixels, pixels, color));
    }

    SpriteRenderer& place(const Sprite* sprite, Vec3 position, const std::string& name = "Sprite") {
        GameObject& object = GameObject::create(name);
        object.transform().setPosition(position);
        return object.addComponent<SpriteRenderer>(sprite);
    }

    /// Runs one frame and returns what it drew.
    Image frame() {
        engine.runFrame(1 / 60.0f);
        return frontEnd.lastFrame();
    }

    /// The pixel where the camera shows a world point.
    Rgba at(const Image& frame, Vec2 world) const {
        const Vec2 p = camera->worldToScreenPoint({world.x, world.y, 0}, {WIDTH, HEIGHT});
        return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Engine engine;
    HeadlessFrontEnd frontEnd;
    Camera* camera = nullptr;
};

/// A 64 × 64 picture in four colours: red top-left, green top-right, blue bottom-left, yellow bottom-right.
inline Image quadrants() {
    Image image(64, 64);
    image.fill(0, 0, 32, 32, RED);
    image.fill(32, 0, 32, 32, GREEN);
    image.fill(0, 32, 32, 32, BLUE);
    image.fill(32, 32, 32, 32, YELLOW);
    return image;
}

} // namespace rendertest
