#pragma once

#include "PlayerWorld.hpp"

#include "audio/GameMusicManager.hpp"
#include "level/GameBackground.hpp"
#include "objects/Baloon_Bonus_Block.hpp"
#include "support/MusicTestKit.hpp"
#include "templates/ObjectTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

#include <string>
#include <vector>

namespace playertest {

constexpr float PIPE_SECONDS = 1.5f;
constexpr float PIPE_DEPTH = 4;
constexpr float BALOON_RIDE_SECONDS = 2;
constexpr float BALOON_RIDE_HEIGHT = 14;
/// A frame's slack on each measured length (a tween ends in the frame its time is reached).
constexpr float SLACK = 2 * FRAME;

/// The main course: the entrance pipe and the pipe he comes back up out of, tops 2 above the ground.
constexpr Vec2 ENTRANCE{10, GROUND_TOP + 2};
constexpr Vec2 SPAWN{30, GROUND_TOP + 2};
/// The bonus area from x 100 to the map's end; the hero arrives high above its exit pipe.
constexpr float BONUS_AREA = 100;
constexpr float MAP_WIDTH = 150;
constexpr Vec2 EXIT{121, GROUND_TOP + 2};
constexpr Vec2 FALL{121, 2};
/// After the clouds the hero is put back on the main course here.
constexpr Vec2 CLOUDS_SPAWN{20, GROUND_TOP};

/// The hero's world with a main course and a bonus area on one ground, the pipe markers from their
/// templates, the music manager with its tracks and the camera's background with a picture pair for
/// each place.
struct BonusAreaWorld : PlayerWorld {
    /// The sound service comes before the music manager, whose player takes it when created.
    bool hasAudio = withHeadlessAudio(engine);
    GameMusicManager& music = testsupport::makeMusicManager();
    GameBackground& background = cameraObject.addComponent<GameBackground>();
    Sprite mainPictures[2];
    Sprite undergroundPictures[2];
    Sprite cloudsPictures[2];
    Sprite waterPictures[2];

    explicit BonusAreaWorld(Enums::BonusLevelType type = Enums::BonusLevelType::Water) {
        defineObjectTemplates();
        music.baloonClip = testsupport::madeUpClip("baloon", 1);
        GameManager& game = GameManager::Instance();
        game.CurrentLevel = 1;
        game.BonusLevelType = type;
        game.bonusMapPosition = BONUS_AREA;
        game.mapBoundsMax = BONUS_AREA;
        game.mapWidth = MAP_WIDTH;
        game.bonusFallPosition = FALL;
        game.bonusSpawnPosition = SPAWN;
        game.bonusCloudsSpawn = CLOUDS_SPAWN;
        background.world1 = {&mainPictures[0], &mainPictures[1]};
        background.bonus1 = {&undergroundPictures[0], &undergroundPictures[1]};
        background.bonus2 = {&cloudsPictures[0], &cloudsPictures[1]};
        background.bonus3 = {&waterPictures[0], &waterPictures[1]};
        flatGround(-50, 250);
        pipe(ENTRANCE, "bonusEnterPrefab");
        pipe(SPAWN, "");
        pipe(EXIT, "bonusExitPrefab");
    }

    static bool withHeadlessAudio(Engine& engine) {
        engine.services().audio = std::make_unique<HeadlessAudio>();
        return true;
    }
    void pipe(Vec2 top, const std::string& marker) {
        solid(top.x - 1, top.y, 2, 2);
        if (!marker.empty()) Templates::instantiate(marker, {top.x, top.y, 0});
    }
    /// The hero standing still on the entrance pipe, `offset` from its middle.
    PlayerController& heroOnEntrance(float offset = 0) {
        PlayerController& player = hero({ENTRANCE.x + offset, ENTRANCE.y + 0.5f, 0});
        EXPECT_TRUE(runUntil([&] { return standsStill(player); }));
        return player;
    }
    static bool standsStill(const PlayerController& player) {
        return player.feetContact > 0 && player.GetXVelocity() == 0 && player.GetYVelocity() == 0;
    }
    void squat() {
        press(Key::Down);
        release(Key::Down);
    }
    /// Down the entrance, until he has arrived in the bonus area; false when he never did.
    bool enterBonusArea(PlayerController& player) {
        squat();
        return runUntil([&] { return !player.isEnteringBonus; });
    }
    /// From his arrival down to the exit pipe and into it, until he is put under the main-course pipe.
    bool takeExitPipe(PlayerController& player) {
        if (!runUntil([&] { return standsStill(player); })) return false;
        squat();
        return runUntil([&] { return player.exitedBonus; });
    }
    /// A balloon out of a block that has glided into its waiting place `at` and can now be touched.
    GameObject& waitingBaloon(Vec2 at) {
        GameObject* baloon = Templates::instantiate("baloon", {at.x, BALOON_RIDE_HEIGHT, 0});
        baloon->getComponent<Baloon_Bonus_Block>()->start(at.y - 6);
        return *baloon;
    }
    /// A balloon waiting just above the hero standing on the ground, until it has taken him; false
    /// when it never did.
    bool grabBaloon(PlayerController& player, GameObject*& baloon) {
        baloon = &waitingBaloon(at(player).xy() + Vec2{0.5f, 2});
        return runUntil([&] { return player.isEnteringBonus; }, 3);
    }
    std::vector<const Sprite*> picturesShown() const { return background.GetSprites(); }
    std::string musicPlaying() { return testsupport::playingMusic(*engine.services().audio); }
    std::vector<std::string> effects() { return testsupport::playingEffects(*engine.services().audio); }
    float cameraX() const { return cameraObject.transform().position().x; }
};

inline bool drawnInPipe(const PlayerController& hero) {
    return hero.render->sortingLayerName() == "Default" && hero.render->sortingOrder() == -1000;
}

inline bool drawnNormally(const PlayerController& hero) {
    return hero.render->sortingLayerName() == "Player" && hero.render->sortingOrder() == 1;
}

} // namespace playertest
