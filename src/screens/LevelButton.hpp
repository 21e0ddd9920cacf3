#pragma once

#include "config/StaticStrings.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <array>

class GameObject;
class UIText;
struct Sprite;

/// One level's button on a world page: the level number (or the castle picture on every tenth
/// level), the stars of its best score, or the locked picture. Pressing a playable one starts the level.
class LevelButton : public Behaviour {
public:
    /// Every tenth level is a castle level.
    static constexpr int CASTLE_EVERY = 10;
    /// The scene a level is played in.
    static constexpr const char* GAME_SCENE = "GameScene";
    /// The object whose sound source plays the menu music.
    static constexpr const char* MENU_CONTROLLER = "MenuController";

    LevelButton();

    GameObject* textObject = nullptr;
    GameObject* castleImage = nullptr;
    GameObject* stars = nullptr;
    /// The level's best time under the stars, hidden until there is one.
    GameObject* bestTime = nullptr;
    const Sprite* lockedSprite = nullptr;
    std::array<const Sprite*, 3> starsSprites{};
    UIText* text = nullptr;
    bool locked = false;
    int lvl = 0;
    /// Every level playable whatever the progress; the configuration's unless changed (tests).
    bool unlockAllLevels = StaticStrings::UnlockAllLevels;

    /// Shows level `level` at `position` on its page (the page's units), locked or playable by the
    /// saved progress.
    void InitButton(int level, Vec2 position);
    void LoadLevel();

private:
    void showPlayable(int earnedStars);
    void showLocked();
};
