#pragma once

#include "../player/PlayerWorld.hpp"

#include "support/MusicTestKit.hpp"
#include "templates/ObjectTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <string_view>

namespace objectstest {

using playertest::FRAME;

/// The hero's world with the level objects' templates and the level screens, so that items pay.
struct ObjectsWorld : playertest::PlayerWorld {
    playertest::Screens screens;
    PlayerController* player = nullptr;
    float headSpeed = 0;

    ObjectsWorld() {
        engine.services().audio = std::make_unique<HeadlessAudio>();
        defineObjectTemplates();
    }
    /// The one-shot effects playing, oldest first.
    std::vector<std::string> effects() { return testsupport::playingEffects(*engine.services().audio); }

    /// The hero floating still at `at`, with `lifes`; `head` gives him the upward speed `up`.
    PlayerController& heroWith(int lifes, float up = 1, Vec3 at = {-20, 3, 0}) {
        player = &hero(at);
        player->lifes = lifes;
        player->rigid->setGravityScale(0);
        player->rigid->setVelocity({0, 0});
        headSpeed = up;
        return *player;
    }
    /// The hero's head, moving up at the speed given to `heroWith`, as it strikes a block.
    Collider2D& head() const {
        player->rigid->setVelocity({0, headSpeed});
        return heroPart("PlayerHead");
    }
    /// The collider of the hero's child tagged `tag` ("PlayerHead", "PlayerFeet").
    static Collider2D& heroPart(std::string_view tag) {
        return *GameObject::findWithTag(tag)->getComponent<BoxCollider2D>();
    }
    template <class T> T& place(std::string_view prefab, Vec3 at = {0, 0, 0}) {
        GameObject* object = Templates::instantiate(prefab, at);
        frames(1);
        return *object->getComponent<T>();
    }
    static int count(std::string_view tag) {
        return static_cast<int>(GameObject::findGameObjectsWithTag(tag).size());
    }
    template <class T> static int countOf() {
        int n = 0;
        for (GameObject* object : GameObject::findGameObjectsWithTag("Untagged"))
            n += object->getComponent<T>() ? 1 : 0;
        return n;
    }
};

} // namespace objectstest
