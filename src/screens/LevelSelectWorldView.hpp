#pragma once

#include "config/StaticStrings.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <string>
#include <vector>

class GameObject;
class RectTransform;
struct Sprite;

/// One world's page of the level selection: its background and its 4 × 5 level buttons. The pages
/// sit side by side in one container, which its previous and next controls slide by a page.
class LevelSelectWorldView : public Behaviour {
public:
    static constexpr int LEVELS_PER_WORLD = 20;
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 4;
    /// Width of a page in the container's own units.
    static constexpr float PAGE_WIDTH = 800;
    /// Place of the top-left button on its page and the distance between neighbours, page units.
    static constexpr Vec2 FIRST_BUTTON{-170, 127.5f};
    static constexpr float BUTTON_SPACING = 85;
    static constexpr float SLIDE_SECONDS = 0.4f;

    LevelSelectWorldView();

    /// Template of a level button.
    std::string buttonPrefab;
    std::vector<const Sprite*> backgroundSprites;
    GameObject* BackgroundObject = nullptr;
    GameObject* prevButton = nullptr;
    GameObject* nextButton = nullptr;
    /// The label over the buttons: "World", the world's number and its name from `worldNames`.
    GameObject* worldTitle = nullptr;
    std::vector<std::string> worldNames;
    /// Passed to every level button; the configuration's unless changed (tests).
    bool unlockAllLevels = StaticStrings::UnlockAllLevels;

    void Init(int index);
    void NextWorld();
    void PrevWorld();
    /// Sets both horizontal edge offsets of the container to `value`.
    void ApplySlide(float value);
    void enableCanSlideWorlds();

    /// Where the button of column `column` and row `row` sits on its page.
    static Vec2 buttonPosition(int column, int row);

private:
    void showBackground(int index);
    void showWorldTitle(int index);
    void createButtons(int index);
    void slide(float pages);
    RectTransform* container() const;
};
