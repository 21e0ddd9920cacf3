#include "scenes/MenuSceneUI.hpp"

#include "config/Catalog.hpp"
#include "config/Profiles.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/MenuScene.hpp"
#include "scenes/MenuWidgets.hpp"
#include "scenes/OptionsScreen.hpp"
#include "scenes/ProfilesScreen.hpp"
#include "screens/CookiesGUIController.hpp"
#include "screens/MenuEffect.hpp"
#include "screens/OpenUrl.hpp"
#include "screens/OptionsGUIController.hpp"
#include "screens/ProfilesGUIController.hpp"
#include "screens/StartGame.hpp"
#include "screens/click.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/render/AnimationClip.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIClip.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <string>
#include <vector>

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Color OVERLAY{0.03f, 0.04f, 0.12f, 0.88f};
constexpr Vec2 LOGO_SIZE{672, 216};
constexpr float LOGO_Y = 190;
constexpr Vec2 PLAY_SIZE{300, 100};
constexpr float PLAY_Y = -10;
constexpr float PLAY_FONT = 46;
constexpr float ICON_ROW_Y = -150;
constexpr float ICON_SIZE = 88;
constexpr float ICON_SPACING = 120;
constexpr Vec2 PAGE_WINDOW{1216, 704};
constexpr float BACK_BUTTON_SIZE = 80;
/// The strip along the bottom that the menu's banner covers (56 units and a margin): nothing to
/// press or focus lies there.
constexpr float BANNER_CLEARANCE = 64;
constexpr Vec2 COOKIES_PANEL{860, 470};
constexpr UIPlace PROFILE_PLACE{{0, 1}, {24, -20}, {300, 64}, {0, 1}};
constexpr float PROFILE_SWATCH = 34;
/// Room the colour takes at the left of the player's button.
constexpr float PROFILE_SWATCH_ROOM = 60;

/// Where the title's twinkles sit around the logo, from the canvas centre.
constexpr Vec2 TWINKLES[] = {{-330, 270}, {-250, 120}, {300, 285}, {345, 130}, {30, 300}};
constexpr float TWINKLE_SIZE = 40;

struct IconEntry {
    const char* name;
    const char* icon;
    const char* message;
};

/// The round buttons under the title's play button, centred as a row however many there are.
const IconEntry TITLE_ICONS[] = {
    {"SoundButton", "ui_icon_sound_on", "MuteSounds"},
    {"RateButton", "ui_icon_rate", "RateButton"},
    {"OptionsButton", "ui_icon_options", "ShowOptionsGUI"},
};

/// A twinkle's one cycle at speed 1: it grows in, flickers through its frames and fades; the menu
/// effect slows it to 3 to 10 seconds.
AnimationClip twinkleClip() {
    const Sprite* frames[] = {SpriteAtlas::find("ui_sparkle_0"), SpriteAtlas::find("ui_sparkle_1"),
                              SpriteAtlas::find("ui_sparkle_2"), SpriteAtlas::find("ui_sparkle_3")};
    // Alpha is 0 at both ends, so a cycle starts and ends unseen. It is back at 0 from 0.7 on,
    // which leaves a pause: a cycle slowed to 10 seconds shows the twinkle for 7 and rests for 3.
    return AnimationClip(1, true)
        .sprite(
            "",
            {{0, frames[0]}, {0.15f, frames[1]}, {0.3f, frames[2]}, {0.45f, frames[3]}, {0.6f, frames[0]}})
        .scale("", {{0, {0.4f, 0.4f, 1}}, {0.3f, {1.2f, 1.2f, 1}}, {0.6f, {0.4f, 0.4f, 1}}})
        .alpha("", {{0, 0}, {0.2f, 1}, {0.5f, 1}, {0.7f, 0}, {1, 0}});
}

void twinkle(GameObject& screen, int index, Vec2 at) {
    UIImage& image = W::image("MenuEffect" + std::to_string(index), screen, "ui_sparkle_0",
                              {{0.5f, 0.5f}, at, {TWINKLE_SIZE, TWINKLE_SIZE}});
    // A decoration must not catch clicks meant for the elements it overlaps.
    image.setRaycastTarget(false);
    auto& animator = image.gameObject().addComponent<Animator>();
    animator.addState("Idle", AnimationClip());
    animator.addState("Menu_Effect", twinkleClip());
    image.gameObject().addComponent<MenuEffect>();
}

UIImage& background(GameObject& screen, const std::string& picture) {
    UIImage& image = W::filling("Background", screen)
                         .gameObject()
                         .addComponent<UIImage>(SpriteAtlas::picture("backgrounds/" + picture));
    image.setRaycastTarget(false);
    return image;
}

/// A small text link in the bottom-right corner, above the banner, that opens `address`.
void link(GameObject& screen, const std::string& caption, const std::string& address) {
    UIText& text = W::label("PrivacyLink", screen, {{1, 0}, {-24, BANNER_CLEARANCE}, {240, 40}, {1, 0}},
                            {24, Color::white(), TextAlign::Right});
    text.setText(Catalog::text(caption));
    text.setOutline(2, {0.16f, 0.2f, 0.4f, 1});
    text.setRaycastTarget(true);
    GameObject& object = text.gameObject();
    object.addComponent<OpenUrl>().Rate = address;
    auto& button = object.addComponent<UIButton>();
    button.onClick(object, "RateButton");
    MenuWidgets::clicks(button, MenuWidgets::MENU_SOUNDS);
}

/// The player in use, at the title's top-left corner: their colour and name; it opens the players.
void profileButton(GameObject& screen, GameObject& controller) {
    const Profiles profiles;
    const int current = profiles.current();
    UIButton& button = W::textButton("ProfileButton", screen, profiles.name(current), PROFILE_PLACE,
                                     controller, "ShowProfilesGUI");
    GameObject& caption = button.gameObject().transform().find("Caption")->gameObject();
    RectTransform* captionRect = caption.getComponent<RectTransform>();
    captionRect->setAnchoredPosition({PROFILE_SWATCH_ROOM / 2, captionRect->anchoredPosition().y});
    RectTransform& swatch =
        W::element("Swatch", button.gameObject(),
                   {{0, 0.5f}, {PROFILE_SWATCH_ROOM / 2, 3}, {PROFILE_SWATCH, PROFILE_SWATCH}});
    UIImage& colour = swatch.gameObject().addComponent<UIImage>();
    colour.setColor(ProfilesGUIController::COLORS[static_cast<std::size_t>(profiles.color(current))]);
    colour.setRaycastTarget(false);
}

GameObject& titleScreen(StartGame& menu, GameObject& canvas) {
    GameObject& controller = menu.gameObject();
    GameObject& screen = W::filling("MenuGUI", canvas).gameObject();
    background(screen, "title.png");
    W::image("Logo", screen, "ui_logo", {{0.5f, 0.5f}, {0, LOGO_Y}, LOGO_SIZE}).setRaycastTarget(false);
    int index = 0;
    for (Vec2 at : TWINKLES)
        twinkle(screen, index++, at);

    UIButton& play = MenuWidgets::textButton("PlayButton", screen, {{0.5f, 0.5f}, {0, PLAY_Y}, PLAY_SIZE},
                                             controller, "ShowLevelSelectGUI");
    play.gameObject().getComponentInChildren<UIText>()->setFontSize(PLAY_FONT);
    play.gameObject().getComponentInChildren<UIText>()->setText(Catalog::text("PLAY"));
    play.gameObject().addComponent<click>();
    play.onClick(play.gameObject(), "clickToshow");

    const float count = static_cast<float>(std::size(TITLE_ICONS));
    float x = -ICON_SPACING * (count - 1) / 2;
    for (const IconEntry& entry : TITLE_ICONS) {
        UIButton& button = MenuWidgets::pictureButton(entry.name, screen, entry.icon,
                                                      {{0.5f, 0.5f}, {x, ICON_ROW_Y}, {ICON_SIZE, ICON_SIZE}},
                                                      controller, entry.message);
        if (std::string(entry.name) == "SoundButton") menu.SoundButton = &button.gameObject();
        x += ICON_SPACING;
    }
    menu.soundSprites = {SpriteAtlas::find("ui_icon_sound_on"), SpriteAtlas::find("ui_icon_sound_off")};
    link(screen, "Privacy policy", StaticStrings::cookiesPolicyUrl);
    profileButton(screen, controller);

    W::keys(screen, &play).onBack([] { Engine::instance().requestQuit(); });
    return screen;
}

GameObject& levelSelection(StartGame& menu, GameObject& canvas) {
    GameObject& controller = menu.gameObject();
    GameObject& screen = W::filling("LevelSelectGUI", canvas).gameObject();
    // Beyond the pages (on a window wider than 19:11) the title does not show through.
    screen.addComponent<UIImage>().setColor(OVERLAY.withAlpha(1));
    RectTransform& window = W::element("Worlds", screen, {{0.5f, 0.5f}, {0, 0}, PAGE_WINDOW});
    window.gameObject().addComponent<UIClip>();
    RectTransform& container = W::filling("ButtonsGUI", window.gameObject());
    // Pages are laid out 800 units wide and scaled up to the window's 1216. Height is scaled as
    // well, so of the page's own units about 704 / 1.52 = 463 fit into the window, and the clip
    // cuts off what lies beyond.
    container.gameObject().transform().setLocalScale({MenuSceneUI::PAGE_SCALE, MenuSceneUI::PAGE_SCALE, 1});
    menu.ButtonsGUI = &container.gameObject();
    menu.levelSelectWorldView = "levelSelectWorldView";

    // A child of the screen and not of the window, so it is neither clipped nor scaled with the
    // pages.
    UIButton& back = MenuWidgets::pictureButton(
        "BackToMainScreen", screen, "ui_icon_menu",
        {{0, 1}, {20, -16}, {BACK_BUTTON_SIZE, BACK_BUTTON_SIZE}, {0, 1}}, controller, "ShowMainMenuGUI");
    menu.BackToMainScreen = &back.gameObject();
    // The container is still empty at this point, so there is no level button to name as the
    // first.
    W::keys(screen, nullptr).onBack(controller, "ShowMainMenuGUI");
    return screen;
}

UIButton& cookiesButton(const char* name, GameObject& panel, float x, GameObject& notice,
                        const char* message) {
    return MenuWidgets::textButton(name, panel, {{0.5f, 0.5f}, {x, -170}, {250, 68}}, notice, message);
}

GameObject& cookiesNotice(GameObject& canvas) {
    GameObject& root = W::filling("CookiesGUI", canvas).gameObject();
    UIScreen screen = W::dimmedScreen("Screen", root, COOKIES_PANEL);
    // The controller sits on the root, which is also the target of both buttons and of the back
    // key, and the object it gets as its `gui`. The dimmed screen is a child below it.
    auto& cookies = root.addComponent<CookiesGUIController>();
    cookies.gui = &root;
    cookies.TitleText = &W::label("Title", screen.panel, {{0.5f, 0.5f}, {0, 180}, {600, 64}},
                                  {46, TITLE_COLOR, TextAlign::Center})
                             .gameObject();
    cookies.messageText =
        &MenuWidgets::panelText("Message", screen.panel, {{0.5f, 0.5f}, {0, 30}, {760, 220}}, 27)
             .gameObject();
    cookies.readmoreButton =
        &cookiesButton("ReadMoreButton", screen.panel, -150, root, "OpenBrowserAndReadMore").gameObject();
    UIButton& ok = cookiesButton("OkButton", screen.panel, 150, root, "CloseDialog");
    cookies.okButton = &ok.gameObject();
    W::keys(root, &ok).onBack(root, "CloseDialog");
    return root;
}

GameObject& loadingOverlay(GameObject& canvas) {
    GameObject& overlay = W::filling("LoadingGUI", canvas).gameObject();
    overlay.addComponent<UIImage>().setColor(OVERLAY);
    W::label("Text", overlay, {{1, 0}, {-36, 28}, {480, 64}, {1, 0}}, {40, Color::white(), TextAlign::Right})
        .setText(Catalog::text(StaticStrings::loadingText));
    return overlay;
}
} // namespace

void MenuSceneUI::build(StartGame& menu) {
    Templates::instantiate(
        [&menu](GameObject& root) {
            root.addComponent<Canvas>();
            menu.MenuGUI = &titleScreen(menu, root);
            menu.LevelSelectGUI = &levelSelection(menu, root);
            // Shown by the menu's start, so that it takes the keys over the title.
            menu.LevelSelectGUI->setActive(false);
            OptionsGUIController& options = OptionsScreen::build(root, menu.MenuGUI, true);
            // The level pages show the saves as they were built: a fresh menu shows them erased.
            options.onProgressReset = [] { Engine::instance().scenes().loadScene(MenuScene::NAME); };
            // Every text of the menu is built again in the new language, the options open as they were.
            options.onLanguageChanged = [] {
                StartGame::reopenOptions = true;
                Engine::instance().scenes().loadScene(MenuScene::NAME);
            };
            menu.OptionsGUI = &options.gameObject();
            ProfilesGUIController& profiles = ProfilesScreen::build(root, menu.MenuGUI);
            // The title and the level pages show the player in use: a fresh menu shows the new one.
            profiles.onProfileChanged = [] {
                StartGame::reopenProfiles = true;
                Engine::instance().scenes().loadScene(MenuScene::NAME);
            };
            menu.ProfilesGUI = &profiles.gameObject();
            menu.CookiesGUI = &cookiesNotice(root);
            menu.LoadingGUI = &loadingOverlay(root);
            menu.LoadingGUI->setActive(false);
        },
        "MenuCanvas", {0, 0, 0});
}
