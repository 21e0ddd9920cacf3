#include "templates/MenuTemplates.hpp"

#include "config/StaticStrings.hpp"
#include "scenes/MenuWidgets.hpp"
#include "screens/LevelButton.hpp"
#include "screens/LevelSelectWorldView.hpp"
#include "screens/RateGUIController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
/// Sizes on a page, in page units (the container scales the pages to the screen).
constexpr Vec2 WORLD_PAGE_SIZE{LevelSelectWorldView::PAGE_WIDTH, 463};
constexpr Vec2 LEVEL_BUTTON_SIZE{70, 70};
constexpr float LEVEL_NUMBER_FONT = 30;
constexpr Vec2 CASTLE_SIZE{44, 44};
constexpr Vec2 STARS_SIZE{60, 20};
constexpr float STARS_Y = -33;
constexpr Vec2 BEST_TIME_SIZE{70, 16};
/// Across the top of the button, above its number: below the stars the next row covers it.
constexpr float BEST_TIME_Y = 26;
constexpr float BEST_TIME_FONT = 13;
constexpr float WORLD_ARROW_X = 345;
constexpr Vec2 WORLD_ARROW_SIZE{58, 58};
constexpr float WORLD_TITLE_Y = 192;
constexpr Vec2 WORLD_TITLE_SIZE{400, 44};
constexpr float WORLD_TITLE_FONT = 30;
// A fixed list, unlike the backgrounds, which are counted from LevelsCount; adding a world means
// adding its name here by hand.
const char* const WORLD_NAMES[] = {"Meadow", "Desert", "Snow", "Volcano"};

constexpr Vec2 RATE_PANEL{620, 360};
constexpr Vec2 RATE_BUTTON{170, 64};
// Distance between button middles, not edges: 170-wide buttons leave 20 between them, and the row
// of three is 2 * 190 + 170 = 550 wide, inside the 620 panel.
constexpr float RATE_BUTTON_GAP = 190;

void buildLevelButton(GameObject& root) {
    auto& rect = root.addComponent<RectTransform>();
    rect.setSizeDelta(LEVEL_BUTTON_SIZE);
    root.addComponent<UIImage>(SpriteAtlas::find("ui_level_button"));
    auto& level = root.addComponent<LevelButton>();
    auto& button = root.addComponent<UIButton>();
    button.onClick(root, "LoadLevel");
    MenuWidgets::clicks(button, MenuWidgets::MENU_SOUNDS);

    level.textObject = &W::label("Text", root, {{0.5f, 0.5f}, {0, 3}, LEVEL_BUTTON_SIZE},
                                 {LEVEL_NUMBER_FONT, Color::white(), TextAlign::Center})
                            .gameObject();
    level.castleImage =
        &W::image("Castle", root, "ui_castle_mark", {{0.5f, 0.5f}, {0, 3}, CASTLE_SIZE}).gameObject();
    level.castleImage->setActive(false);
    level.stars =
        &W::image("Stars", root, "ui_stars_1", {{0.5f, 0.5f}, {0, STARS_Y}, STARS_SIZE}).gameObject();
    level.stars->getComponent<UIImage>()->setRaycastTarget(false);
    level.bestTime = &W::label("BestTime", root, {{0.5f, 0.5f}, {0, BEST_TIME_Y}, BEST_TIME_SIZE},
                               {BEST_TIME_FONT, Color::white(), TextAlign::Center})
                          .gameObject();
    level.bestTime->setActive(false);
    level.lockedSprite = SpriteAtlas::find("ui_level_locked");
    for (int i = 0; i < 3; ++i)
        level.starsSprites[static_cast<std::size_t>(i)] =
            SpriteAtlas::find("ui_stars_" + std::to_string(i + 1));
}

UIText& worldTitle(GameObject& page) {
    return W::label("WorldTitle", page, {{0.5f, 0.5f}, {0, WORLD_TITLE_Y}, WORLD_TITLE_SIZE},
                    {WORLD_TITLE_FONT, TITLE_COLOR, TextAlign::Center});
}

void buildWorldPage(GameObject& root) {
    auto& rect = root.addComponent<RectTransform>();
    rect.setSizeDelta(WORLD_PAGE_SIZE);
    auto& view = root.addComponent<LevelSelectWorldView>();
    view.buttonPrefab = "levelButtonPrefab";
    const int worlds = (StaticStrings::LevelsCount + LevelSelectWorldView::LEVELS_PER_WORLD - 1) /
                       LevelSelectWorldView::LEVELS_PER_WORLD;
    for (int world = 1; world <= worlds; ++world)
        view.backgroundSprites.push_back(
            SpriteAtlas::picture("backgrounds/menu_world" + std::to_string(world) + ".png"));
    RectTransform& background = W::filling("Background", root);
    background.gameObject().addComponent<UIImage>().setRaycastTarget(false);
    view.BackgroundObject = &background.gameObject();
    view.worldTitle = &worldTitle(root).gameObject();
    view.worldNames.assign(std::begin(WORLD_NAMES), std::end(WORLD_NAMES));
    view.prevButton =
        &MenuWidgets::pictureButton("PrevButton", root, "ui_icon_prev_world",
                                    {{0.5f, 0.5f}, {-WORLD_ARROW_X, 0}, WORLD_ARROW_SIZE}, root, "PrevWorld")
             .gameObject();
    view.nextButton =
        &MenuWidgets::pictureButton("NextButton", root, "ui_icon_next_world",
                                    {{0.5f, 0.5f}, {WORLD_ARROW_X, 0}, WORLD_ARROW_SIZE}, root, "NextWorld")
             .gameObject();
}

UIButton& rateButton(const char* name, GameObject& panel, float x, GameObject& dialog, const char* message) {
    return MenuWidgets::textButton(name, panel, {{0.5f, 0.5f}, {x, -100}, RATE_BUTTON}, dialog, message,
                                   MenuWidgets::GAME_SOUNDS);
}

void buildRateDialog(GameObject& root) {
    auto& rect = root.addComponent<RectTransform>();
    // Anchored to the parent's opposite corners with no extra size, the root covers the parent
    // whatever its dimensions.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    UIScreen screen = W::dimmedScreen("Screen", root, RATE_PANEL);
    auto& rate = root.addComponent<RateGUIController>();
    rate.gui = &root;
    W::image("Stars", screen.panel, "ui_stars_3", {{0.5f, 0.5f}, {0, 110}, {216, 72}});
    rate.text =
        &MenuWidgets::panelText("Text", screen.panel, {{0.5f, 0.5f}, {0, 25}, {560, 100}}, 34).gameObject();
    UIButton& ok = rateButton("OkButton", screen.panel, -RATE_BUTTON_GAP, root, "OpenStore");
    rate.okButton = &ok.gameObject();
    rate.laterButton = &rateButton("LaterButton", screen.panel, 0, root, "LaterShow").gameObject();
    rate.neverButton =
        &rateButton("NeverButton", screen.panel, RATE_BUTTON_GAP, root, "NeverShow").gameObject();
    // The back key sends the same message as the Later button, so backing out never counts as a
    // refusal.
    W::keys(root, &ok).onBack(root, "LaterShow");
}
} // namespace

void defineMenuTemplates() {
    Templates::define("levelButtonPrefab", buildLevelButton);
    Templates::define("levelSelectWorldView", buildWorldPage);
    Templates::define("rateGUIPrefab", buildRateDialog);
}
