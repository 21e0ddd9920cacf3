#include "scenes/GameSceneUI.hpp"

#include "config/Catalog.hpp"
#include "config/StaticStrings.hpp"
#include "screens/StoreGUIController.hpp"
#include "scenes/GameSceneControls.hpp"
#include "scenes/GameSceneCredits.hpp"
#include "scenes/GameSceneStore.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/CreditsRoll.hpp"
#include "scenes/OptionsScreen.hpp"
#include "screens/AnimateStartGame.hpp"
#include "screens/GameMenusController.hpp"
#include "screens/LoadingCanvas.hpp"
#include "screens/OptionsGUIController.hpp"

#include "platform/render/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Color HIGHSCORE_COLOR{1, 0.62f, 0.18f, 1};
constexpr Color HURRY_UP_COLOR{1, 0.55f, 0.12f, 1};
constexpr Color BANNER_BAND{0.05f, 0.07f, 0.2f, 0.82f};
constexpr float HUD_FONT = 28;
constexpr float TITLE_FONT = 54;
constexpr Vec2 HUD_LABEL_SIZE{220, 76};
constexpr float HUD_TOP = -12;
/// The banner's pictures are drawn at the canvas width, so their height follows their shape.
constexpr float BANNER_HEIGHT = 150;
constexpr float BANNER_GAP = 75;          ///< half the height of the band between the two pictures
constexpr float BANNER_OUTSIDE = 360;     ///< just beyond the canvas's top and bottom edges
constexpr float BANNER_BAND_OVERLAP = 16; ///< the band reaches under the pictures' rims

// Returns the address so that a screen can be switched off and stored in one expression. Its
// contents may still be added afterwards.
GameObject* hidden(GameObject& object) {
    object.setActive(false);
    return &object;
}

/// A two-line label of the top bar with an optional icon to its left, `anchorX` across the screen.
GameObject* hudLabel(const char* name, GameObject& hud, float anchorX, const char* icon) {
    // Without an icon the text starts at 24. With one, the icon covers 24 to 60 and the text moves
    // to 70, which leaves a gap of 10.
    float x = 24;
    if (icon) {
        W::image(std::string(name) + "Icon", hud, icon, {{anchorX, 1}, {x, -32}, {36, 36}, {0, 1}});
        x += 46;
    }
    UILabelStyle style{HUD_FONT, Color::white(), TextAlign::Left};
    return &W::label(name, hud, {{anchorX, 1}, {x, HUD_TOP}, HUD_LABEL_SIZE, {0, 1}}, style).gameObject();
}

void buildHud(GameMenusController& menus, GameObject& guis, GameObject& controller) {
    GameObject& hud = W::filling("MainGUI", guis).gameObject();
    menus.MainGUI = &hud;
    menus.ScoreText = hudLabel("ScoreText", hud, 0, nullptr);
    menus.CoinsText = hudLabel("CoinsText", hud, 0.3f, "ui_coin");
    menus.TimeText = hudLabel("TimeText", hud, 0.55f, "ui_clock");
    UIImage& pause = W::image("PauseButton", hud, "ui_pause", {{1, 1}, {-20, -14}, {80, 80}, {1, 1}});
    pause.gameObject().addComponent<UIButton>().onClick(controller, "PauseGame");
    // Both buttons hang from the top-right corner by their own right edge. Pause reaches from -20
    // to -100, so -112 leaves 12 units between them.
    UIImage& store = W::image("StoreButton", hud, "ui_icon_store", {{1, 1}, {-112, -14}, {80, 80}, {1, 1}});
    store.gameObject().addComponent<UIButton>().onClick(controller, "ShowStoreGUI");
    // The controls are children of the heads-up display, so hiding `MainGUI` hides them as well.
    menus.ControlsGUI = &GameSceneControls::build(hud);
}

void buildHurryUp(GameMenusController& menus, GameObject& guis) {
    // Anchored at 70% of the screen height, which keeps the warning above the middle of the level.
    RectTransform& banner = W::element("HurryUpGUI", guis, {{0.5f, 0.7f}, {0, 0}, {720, 110}});
    menus.HurryUpGUI = &banner.gameObject();
    UILabelStyle style{68, HURRY_UP_COLOR, TextAlign::Center};
    menus.HurryUpText =
        &W::label("HurryUpText", banner.gameObject(), {{0.5f, 0.5f}, {0, 0}, {720, 110}}, style).gameObject();
}

GameObject& title(GameObject& panel, float y) {
    UILabelStyle style{TITLE_FONT, TITLE_COLOR, TextAlign::Center};
    return W::label("Title", panel, {{0.5f, 0.5f}, {0, y}, {600, 80}}, style).gameObject();
}

void buildPause(GameMenusController& menus, GameObject& guis, GameObject& controller) {
    UIScreen pause = W::dimmedScreen("PauseGUI", guis, {600, 430});
    menus.PauseGUI = hidden(pause.screen);
    menus.PauseText = &title(pause.panel, 135);
    UIButton& resume =
        W::iconButton("ResumeButton", pause.panel, "ui_icon_play", {-130, 25}, controller, "ResumeGame");
    W::iconButton("RestartButton", pause.panel, "ui_icon_restart", {0, 25}, controller, "RestartLevel");
    W::iconButton("MenuButton", pause.panel, "ui_icon_menu", {130, 25}, controller, "GoToMenu");
    W::textButton("StoreButton", pause.panel, Catalog::text(StaticStrings::storeButtonText),
                  {{0.5f, 0.5f}, {-135, -120}, {240, 68}}, controller, "ShowStoreGUI");
    W::textButton("OptionsButton", pause.panel, Catalog::text(StaticStrings::optionsButtonText),
                  {{0.5f, 0.5f}, {135, -120}, {240, 68}}, controller, "ShowOptionsGUI");
    W::keys(pause.screen, &resume).onBack(controller, "ResumeGame");
}

void buildTimeout(GameMenusController& menus, GameObject& guis, GameObject& controller) {
    UIScreen timeout = W::dimmedScreen("TimeoutGUI", guis, {540, 330});
    menus.TimeoutGUI = hidden(timeout.screen);
    menus.TimeoutText = &title(timeout.panel, 80);
    UIButton& restart = W::iconButton("RestartButton", timeout.panel, "ui_icon_restart", {-80, -55},
                                      controller, "RestartLevel");
    W::iconButton("MenuButton", timeout.panel, "ui_icon_menu", {80, -55}, controller, "GoToMenu");
    // Nothing on this screen resumes play, so the back key does what the menu button does.
    W::keys(timeout.screen, &restart).onBack(controller, "GoToMenu");
}

void buildLevelFinishStars(GameMenusController& menus, GameObject& panel) {
    // Left, middle and right. The middle star is larger (112 against 96) and sits 16 units higher,
    // which gives the row its arch.
    const UIPlace places[] = {{{0.5f, 0.5f}, {-124, 88}, {96, 96}},
                              {{0.5f, 0.5f}, {0, 104}, {112, 112}},
                              {{0.5f, 0.5f}, {124, 88}, {96, 96}}};
    for (int i = 0; i < 3; ++i) {
        // Every finished level earns at least one star, so the first is won from the start.
        const char* sprite = i == 0 ? "ui_star_on" : "ui_star_off";
        // Pushed from left to right, so entry i of the list is the star named after i.
        menus.LevelFinishStars.push_back(
            &W::image("Star" + std::to_string(i), panel, sprite, places[i]).gameObject());
    }
    // Lets the controller turn on the two stars that start switched off.
    menus.StarEnabledSprite = SpriteAtlas::find("ui_star_on");
}

/// The buttons are children of the screen itself, found there by name when the count-up ends.
GameObject& levelFinishButton(const char* name, GameObject& screen, const char* icon, float x,
                              GameObject& controller, const char* operation) {
    UIButton& button = W::iconButton(name, screen, icon, {x, -196}, controller, operation);
    // Stays unusable until the count-up is over, so that a press cannot leave the screen halfway
    // through it.
    button.setInteractable(false);
    return button.gameObject();
}

void buildLevelFinish(GameMenusController& menus, GameObject& guis, GameObject& controller) {
    UIScreen finish = W::dimmedScreen("LevelFinishGUI", guis, {660, 540});
    menus.LevelFinishGUI = hidden(finish.screen);
    menus.LevelCompleteText = &title(finish.panel, 200);
    buildLevelFinishStars(menus, finish.panel);
    UILabelStyle score{36, Color::white(), TextAlign::Center};
    menus.ScoreLevelFinishText =
        &W::label("ScoreText", finish.panel, {{0.5f, 0.5f}, {-150, -24}, {300, 96}}, score).gameObject();
    UILabelStyle bestTime{30, Color::white(), TextAlign::Center};
    menus.BestTimeText =
        &W::label("BestTimeText", finish.panel, {{0.5f, 0.5f}, {150, -24}, {300, 96}}, bestTime).gameObject();
    UILabelStyle highscore{28, HIGHSCORE_COLOR, TextAlign::Center};
    menus.HighscoreText =
        &W::label("HighscoreText", finish.panel, {{0.5f, 0.5f}, {0, -102}, {600, 44}}, highscore)
             .gameObject();
    menus.levelCompleteRestartButton = &levelFinishButton("RestartButton", finish.screen, "ui_icon_restart",
                                                          -124, controller, "RestartLevel");
    menus.levelCompleteMenuButton =
        &levelFinishButton("MenuButton", finish.screen, "ui_icon_menu", 0, controller, "GoToMenu");
    menus.levelCompleteNextLevelButton = &levelFinishButton("NextLevelButton", finish.screen, "ui_icon_next",
                                                            124, controller, "LoadNextLevel");
    // The focus waits for the buttons to become usable, on the next level when there is one. There is
    // nothing to go back to.
    W::keys(finish.screen, menus.levelCompleteNextLevelButton->getComponent<UIButton>());
    // Over the finished level's buttons, with keys of its own; hidden until the screen offers it.
    menus.RateGUI = Templates::instantiate("rateGUIPrefab", {0, 0, 0}, &finish.screen);
}

GameObject& buildLoading(GameMenusController& menus, GameObject& guis) {
    RectTransform& panel = W::filling("LoadingGUI", guis);
    menus.LoadingGUI = &panel.gameObject();
    auto& loading = panel.gameObject().addComponent<LoadingCanvas>();
    RectTransform& background = W::filling("Background", panel.gameObject());
    // Starts without a sprite; LoadingCanvas is given this object together with the list of world
    // pictures below.
    background.gameObject().addComponent<UIImage>();
    loading.background = &background.gameObject();
    UILabelStyle caption{40, Color::white(), TextAlign::Right};
    // Anchor and pivot are both the bottom-right corner, so the caption keeps its distance from
    // that corner and its text grows to the left.
    loading.text =
        &W::label("Text", panel.gameObject(), {{1, 0}, {-36, 28}, {480, 64}, {1, 0}}, caption).gameObject();
    // Rounds up, so a last world with fewer levels still gets a picture: 10 levels at 4 per world
    // would give (10 + 3) / 4 = 3.
    int worlds =
        (StaticStrings::LevelsCount + LoadingCanvas::LEVELS_PER_WORLD - 1) / LoadingCanvas::LEVELS_PER_WORLD;
    // Worlds count from 1 in the file names but from 0 in the list, so entry 0 is the picture of
    // world 1.
    for (int world = 1; world <= worlds; ++world)
        loading.backgrounds.push_back(
            SpriteAtlas::picture("backgrounds/loading_world" + std::to_string(world) + ".png"));
    return panel.gameObject();
}

/// A picture of the banner, as wide as the canvas, standing on (top) or hanging from (bottom) its
/// anchored position.
RectTransform& bannerPicture(const char* name, GameObject& banner, const char* sprite, float pivotY,
                             float y) {
    RectTransform& rect = RectTransform::create(name, &banner);
    // The anchors span the full width at mid-height: a width delta of 0 means as wide as the
    // banner, and y is measured from the centre.
    rect.setAnchors({0, 0.5f}, {1, 0.5f});
    // Pivot 0 makes y the lower edge and pivot 1 the upper one. The top picture at y 75 covers 75
    // to 225; at 360 it lies wholly above a canvas that ends at 352.
    rect.setPivot({0.5f, pivotY});
    rect.setSizeDelta({0, BANNER_HEIGHT});
    rect.setAnchoredPosition({0, y});
    rect.gameObject().addComponent<UIImage>(SpriteAtlas::find(sprite));
    return rect;
}

/// The pictures close in from the edges, the band and its text fade in, hold, and everything leaves
/// again; `hide` starts play at the end. Runs on real time while the level stands still.
AnimationClip bannerClip() {
    // These are points in time, not durations: the pictures arrive at 0.35 s, stand still until
    // 1.75 s and are gone at 2.1 s, so they hold for 1.4 s.
    const float in = 0.35f, hold = 1.75f, out = 2.1f;
    // The paths name children of the banner, so renaming Top, Bottom, Band or Text there means
    // changing them here. The text swells from 0.6 to 1.08 of its size and settles at 1 by 0.6 s.
    // The band is clear again at 1.95 s, just before the pictures have left.
    return AnimationClip(out)
        .anchoredPosition("Top", {{0, {0, BANNER_OUTSIDE}},
                                  {in, {0, BANNER_GAP}},
                                  {hold, {0, BANNER_GAP}},
                                  {out, {0, BANNER_OUTSIDE}}})
        .anchoredPosition("Bottom", {{0, {0, -BANNER_OUTSIDE}},
                                     {in, {0, -BANNER_GAP}},
                                     {hold, {0, -BANNER_GAP}},
                                     {out, {0, -BANNER_OUTSIDE}}})
        .alpha("Band", {{0.2f, 0}, {0.45f, 1}, {hold - 0.05f, 1}, {out - 0.15f, 0}})
        .scale("Band/Text", {{0.3f, {0.6f, 0.6f, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {0.6f, {1, 1, 1}}})
        .event(out, "hide");
}

AnimateStartGame& buildStartBanner(GameMenusController& menus, GameObject& guis) {
    GameObject& banner = W::filling("GetReadyGUI", guis).gameObject();
    menus.GetReadyGUI = &banner;
    // Created before the two pictures, so that its upper and lower rims lie beneath them.
    RectTransform& band = RectTransform::create("Band", &banner);
    band.setAnchors({0, 0.5f}, {1, 0.5f});
    // 2 * (75 + 16) = 182 units tall: the band reaches 91 from the centre, 16 beyond the inner
    // edge of each picture at 75.
    band.setSizeDelta({0, 2 * (BANNER_GAP + BANNER_BAND_OVERLAP)});
    // Starts fully transparent, because the band would otherwise be visible before the clip raises
    // its alpha.
    band.gameObject().addComponent<UIImage>().setColor(BANNER_BAND.withAlpha(0));
    UILabelStyle style{52, TITLE_COLOR, TextAlign::Center};
    UIText& text = W::label("Text", band.gameObject(), {{0.5f, 0.5f}, {0, 0}, {900, 2 * BANNER_GAP}}, style);
    text.setColor(TITLE_COLOR.withAlpha(0));

    auto& animator = banner.addComponent<Animator>();
    // Idle has an empty clip, so the banner rests in the pose built here until `start` becomes
    // true and the Start clip plays.
    animator.addState("Idle", AnimationClip());
    animator.addState("Start", bannerClip());
    animator.addTransition("Idle", "start", true, "Start");
    animator.setUpdateMode(Animator::UpdateMode::RealTime);

    auto& start = banner.addComponent<AnimateStartGame>();
    // Both pictures begin at the clip's first positions, outside the canvas, so nothing jumps when
    // the clip starts.
    start.top = &bannerPicture("Top", banner, "ui_banner_top", 0, BANNER_OUTSIDE).gameObject();
    start.bottom = &bannerPicture("Bottom", banner, "ui_banner_bottom", 1, -BANNER_OUTSIDE).gameObject();
    // Copies the pointer as it is now, so `GUIS` must be stored before the banner is built.
    start.GUI = menus.GUIS;
    start.text = &text.gameObject();
    return start;
}
} // namespace

GameMenusController& GameSceneUI::build() {
    GameMenusController* menus = nullptr;
    Templates::instantiate(
        [&menus](GameObject& root) {
            root.addComponent<Canvas>();
            menus = &root.addComponent<GameMenusController>();
            GameObject& guis = W::filling("GUIS", root).gameObject();
            menus->GUIS = &guis;
            buildHud(*menus, guis, root);
            buildHurryUp(*menus, guis);
            buildPause(*menus, guis, root);
            buildTimeout(*menus, guis, root);
            buildLevelFinish(*menus, guis, root);
            menus->StoreGUI = &GameSceneStore::build(guis, root).gameObject();
            menus->OptionsGUI = &OptionsScreen::build(guis, menus->PauseGUI, false).gameObject();
            menus->CreditsGUI = &GameSceneCredits::build(guis, root).gameObject();
            // Built last, the loading panel covers the banner until the banner begins.
            AnimateStartGame& banner = buildStartBanner(*menus, guis);
            banner.loadingCanvas = &buildLoading(*menus, guis);
        },
        "GameCanvas", {0, 0, 0});
    return *menus;
}
