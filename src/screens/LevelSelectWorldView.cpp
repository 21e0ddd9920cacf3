#include "screens/LevelSelectWorldView.hpp"

#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "screens/LevelButton.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <algorithm>
#include <string>

LevelSelectWorldView::LevelSelectWorldView() {
    callable("NextWorld", [this] { NextWorld(); });
    callable("PrevWorld", [this] { PrevWorld(); });
    callable("ApplySlide", [this](const MessageArg& value) { ApplySlide(messageFloat(value)); });
    callable("enableCanSlideWorlds", [this] { enableCanSlideWorlds(); });
}

Vec2 LevelSelectWorldView::buttonPosition(int column, int row) {
    // Rows go downwards, so y shrinks: column 2, row 1 gives x = -170 + 170 = 0 and y = 127.5 - 85
    // = 42.5.
    return {FIRST_BUTTON.x + BUTTON_SPACING * static_cast<float>(column),
            FIRST_BUTTON.y - BUTTON_SPACING * static_cast<float>(row)};
}

void LevelSelectWorldView::Init(int index) {
    showBackground(index);
    if (auto* rect = gameObject().getComponent<RectTransform>())
        rect->setAnchoredPosition({static_cast<float>(index) * PAGE_WIDTH, 0});
    showWorldTitle(index);
    createButtons(index);
    if (index == 0 && prevButton) prevButton->setActive(false);
    // Page indexes start at 0, hence the minus one: 100 levels would make page 4 the last.
    if (index == StaticStrings::LevelsCount / LEVELS_PER_WORLD - 1 && nextButton)
        nextButton->setActive(false);
}

void LevelSelectWorldView::showBackground(int index) {
    UIImage* image = BackgroundObject ? BackgroundObject->getComponent<UIImage>() : nullptr;
    if (!image || backgroundSprites.empty()) return;
    const std::size_t last = backgroundSprites.size() - 1;
    // Worlds beyond the last picture reuse it: with 3 pictures, index 5 shows picture 2.
    image->setSprite(backgroundSprites[std::min(static_cast<std::size_t>(index), last)]);
}

void LevelSelectWorldView::createButtons(int index) {
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Levels run on across the pages: index 1, row 2, column 3 gives 20 + 10 + 3 + 1 = 34.
            const int level = LEVELS_PER_WORLD * index + COLUMNS * row + column + 1;
            // Numbers only rise from here, so the whole grid is finished, not just this row.
            if (level > StaticStrings::LevelsCount) return;
            GameObject* object = Templates::instantiate(buttonPrefab, {0, 0, 0}, &gameObject());
            LevelButton* button = object ? object->getComponent<LevelButton>() : nullptr;
            if (!button) return;
            // Has to precede InitButton, which reads the flag when deciding whether the level is
            // locked.
            button->unlockAllLevels = unlockAllLevels;
            button->InitButton(level, buttonPosition(column, row));
        }
    }
}

void LevelSelectWorldView::NextWorld() {
    slide(1);
}

void LevelSelectWorldView::PrevWorld() {
    slide(-1);
}

void LevelSelectWorldView::slide(float pages) {
    GameManager& game = GameManager::Instance();
    RectTransform* rect = container();
    if (!game.canSlideWorlds || !rect) return;
    // Stays false until the tween's completion calls enableCanSlideWorlds; a second slide
    // meanwhile would start from a half-way offset and leave the pages misaligned.
    game.canSlideWorlds = false;
    const float from = rect->offsetMin().x;
    // The page width is scaled to match the offsets: from 0 at scale 0.5, one page forward ends at
    // -400.
    const float to = from - PAGE_WIDTH * rect->gameObject().transform().localScale().x * pages;
    Tween::value(gameObject(), from, to, SLIDE_SECONDS)
        .ease(Ease::easeInOutExpo)
        .onUpdate("ApplySlide")
        .onComplete("enableCanSlideWorlds");
}

void LevelSelectWorldView::ApplySlide(float value) {
    RectTransform* rect = container();
    if (!rect) return;
    // Both edges get the same x, so the container moves without changing width; the vertical
    // offsets are kept.
    rect->setOffsetMin({value, rect->offsetMin().y});
    rect->setOffsetMax({value, rect->offsetMax().y});
}

void LevelSelectWorldView::enableCanSlideWorlds() {
    GameManager::Instance().canSlideWorlds = true;
}

void LevelSelectWorldView::showWorldTitle(int index) {
    UIText* label = worldTitle ? worldTitle->getComponent<UIText>() : nullptr;
    if (!label) return;
    std::string title = Catalog::text("World") + " " + std::to_string(index + 1);
    if (index < static_cast<int>(worldNames.size()))
        title += " - " + Catalog::text(worldNames[static_cast<std::size_t>(index)]);
    label->setText(title);
}

RectTransform* LevelSelectWorldView::container() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}
