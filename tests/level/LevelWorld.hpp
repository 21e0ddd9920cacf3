#pragma once

#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"
#include "templates/EnemyTemplates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/LevelTemplates.hpp"
#include "templates/ObjectTemplates.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace leveltest {

/// One object of a map's object layer, in tiles (y down from the map's top), with properties "1", "2";
/// a point when it has no size.
struct MapObject {
    MapObject(float x_, float y_, float width_ = 0, float height_ = 0, std::string p1_ = "",
              std::string p2_ = "")
        : x(x_), y(y_), width(width_), height(height_), p1(std::move(p1_)), p2(std::move(p2_)) {}
    float x, y, width, height;
    std::string p1, p2;
};

struct ObjectLayer {
    std::string name;
    std::vector<MapObject> objects;
};

/// A map document of 32-pixel tiles holding only object layers.
inline std::string mapText(int width, const std::vector<ObjectLayer>& layers) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
        "renderorder=\"right-down\" width=\"" +
        std::to_string(width) + "\" height=\"14\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n";
    int id = 1;
    for (const ObjectLayer& layer : layers) {
        text += " <objectgroup id=\"" + std::to_string(id++) + "\" name=\"" + layer.name + "\">\n";
        for (const MapObject& o : layer.objects) {
            auto px = [](float tiles) { return std::to_string(tiles * 32); };
            bool point = o.width == 0 && o.height == 0;
            text +=
                "  <object id=\"" + std::to_string(id++) + "\" x=\"" + px(o.x) + "\" y=\"" + px(o.y) + "\"";
            if (!point) text += " width=\"" + px(o.width) + "\" height=\"" + px(o.height) + "\"";
            text += ">\n";
            if (point) text += "   <point/>\n";
            text += "   <properties>\n";
            text += "    <property name=\"1\" value=\"" + o.p1 + "\"/>\n";
            text += "    <property name=\"2\" value=\"" + o.p2 + "\"/>\n";
            text += "   </properties>\n  </object>\n";
        }
        text += " </objectgroup>\n";
    }
    return text + "</map>\n";
}

/// A headless game world with the level's templates, a camera of half height 7 and a level loader
/// whose maps are written into a temp folder. A stand-in hero (tagged "Player") keeps the hero's own
/// template out of these tests.
struct LevelWorld {
    testsupport::CapturedLog log;
    testsupport::TempDir dir;
    Engine engine;
    GameObject& cameraObject = GameObject::create("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
    GameObject& loaderObject = GameObject::create("Map");
    MapLoader& loader = loaderObject.addComponent<MapLoader>();

    LevelWorld() {
        GameManager::restoreDefaults();
        cameraObject.setTag("MainCamera");
        camera.setOrthographicSize(7);
        defineGameLayers();
        defineLevelTemplates();
        defineEnemyTemplates();
        defineObjectTemplates();
        Templates::define("playerPrefab", [](GameObject& root) { root.setTag("Player"); });
        loader.MapsPath = dir.path().string();
    }
    ~LevelWorld() { GameManager::restoreDefaults(); }

    /// Writes the map as level 1's and runs the frame in which the loader starts.
    void play(const std::string& text) {
        testsupport::writeFile(dir / "level01.tmx", text);
        loader.Maps = {"level01.tmx"};
        engine.runFrame(1 / 60.0f);
    }
    void play(int width, const std::vector<ObjectLayer>& layers) { play(mapText(width, layers)); }

    static std::vector<GameObject*> tagged(const std::string& tag) {
        return GameObject::findGameObjectsWithTag(tag);
    }
    static GameObject* named(const std::string& name) { return GameObject::find(name); }
    static Vec3 at(const GameObject* object) {
        return object ? object->transform().position() : Vec3{-999, -999, -999};
    }
};

} // namespace leveltest
