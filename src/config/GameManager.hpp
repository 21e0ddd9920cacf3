#pragma once

#include "config/Enums.hpp"
#include "platform/core/Math.hpp"

#include <memory>
#include <vector>

class AdsController;
class AudioClip;
class GameMenusController;
class GameMusicManager;
class GameObject;
class PlayerController;
struct Sprite;

/// The one record that every part of a running game shares. Created on first use and kept for the
/// whole process, so it outlives scene loads: the level chosen in the menu reaches the level loader
/// this way, and the checkpoint reached before a death reaches the hero built after the reload.
/// Floats are world units; only the main thread uses it.
class GameManager {
public:
    static GameManager& Instance();

    /// Clears the attempt: `gameStarted`, `mapBoundsMin`, `score` and `checkpointReached`, nothing else.
    void Reset();

    /// Stores the checkpoint snapshot taken when the hero touches a checkpoint at `position`. The view
    /// limits and the score are taken from this record; `musicClip` replaces the stored clip only when
    /// one is playing (not null).
    void storeCheckpoint(Vec2 position, bool exitedBonus, bool isSwimming, float movementVelocity,
                         std::vector<const Sprite*> backgroundSprites,
                         std::shared_ptr<const AudioClip> musicClip);

    /// Forgets every reference into the scene being unloaded (the hero, the level screens, the labels,
    /// the music manager, the menu overlay), so that none is used stale before its owner stores it again.
    /// The advertising controller, the pictures (atlas sprites) and the music clip outlive scenes and
    /// are kept.
    void clearSceneReferences();

    /// Puts every field back to its first-use default (tests and tools that start over in one process).
    static void restoreDefaults();

    float mapBoundsMin = 0;
    float mapBoundsMax = 0;
    float bonusMapPosition = 0;
    float mapWidth = 0;
    float cameraWidth = 0;

    Enums::BonusLevelType BonusLevelType = Enums::BonusLevelType::Underground;
    Vec2 bonusFallPosition{0, 0};
    Vec2 bonusSpawnPosition{0, 0};
    Vec2 bonusCloudsSpawn{0, 0};

    int CurrentLevel = 1;
    bool gameStarted = false;
    bool canSlideWorlds = true;
    bool firstStart = true;

    bool checkpointReached = false;
    /// Game time at which play began after the start banner, for the level's best time; -1 when this
    /// attempt began at a checkpoint, which times no whole run.
    double playStartedAt = -1;
    Vec2 checkpointPosition{0, 0};
    float checkpointMaxMapBounds = 0;
    float checkpointMinMapBounds = 0;
    bool checkpointExitedBonus = false;
    bool checkpointIsSwimming = false;
    float checkpointMovementVelocity = 0;
    std::vector<const Sprite*> checkpointBackgroundSprites;
    int scoreCheckpoint = 0;
    std::shared_ptr<const AudioClip> audioClipCheckpoint;

    int maxScore = 0;
    int score = 0;
    int coins = 0;

    // Not owned: each owner stores itself when it starts in its scene (the ads controller lives on).
    GameObject* player = nullptr;
    PlayerController* playerController = nullptr;
    GameObject* GameGUICanvas = nullptr;
    GameMenusController* gameMenusController = nullptr;
    GameObject* gameCoinsObject = nullptr;
    GameObject* storeCoinsObject = nullptr;
    GameMusicManager* MusicManager = nullptr;
    AdsController* adsController = nullptr;
    GameObject* loadingGUIMenu = nullptr;
    const Sprite* menusBackSprite = nullptr;

    GameManager(const GameManager&) = delete;

private:
    GameManager() = default;
    GameManager& operator=(const GameManager&) = default;
};
