#include "ads/AdMobObjectController.hpp"

#include "scenes/GameSceneWidgets.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
/// Above the game's canvases, below the advertising service's own overlay.
constexpr int PANEL_SORT_ORDER = 9000;
constexpr Color BACKDROP{0, 0, 0, 0.7f};
constexpr Color INK{0.16f, 0.2f, 0.4f, 1};
constexpr Color FAINT_INK{0.16f, 0.2f, 0.4f, 0.55f};
constexpr Vec2 CARD_SIZE{880, 540};
/// Lifted so that a banner along the bottom leaves the card whole.
constexpr Vec2 CARD_POSITION{0, 24};
// Fits the card's height of 540: the picture spans 50 to 430 below the top edge, and the install
// button, 76 high and 24 above the bottom, spans 440 to 516.
constexpr Vec2 PICTURE_SIZE{820, 380};
constexpr Vec2 INSTALL_SIZE{260, 76};
constexpr float PANEL_BORDER = 24;
constexpr float BUTTON_BORDER = 16;

/// An element whose pivot is its anchor point of the parent, `position` away from it.
RectTransform& placed(const char* name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    // The anchor is passed twice, the second time as the pivot. With {0.5, 1} and {0, -18}, the
    // element's top edge hangs 18 below the parent's top.
    return GameSceneWidgets::element(name, parent, {anchor, position, size, anchor});
}

UIText& label(RectTransform& rect, std::string text, float size, Color color) {
    UIText& label = rect.gameObject().addComponent<UIText>(std::move(text));
    label.setFontSize(size);
    label.setColor(color);
    label.setAlignment(TextAlign::Center);
    label.setVerticalAlignment(TextVerticalAlign::Middle);
    return label;
}
} // namespace

void AdMobObjectController::buildPanel() {
    if (m_canvas) return;
    GameObject& root = GameObject::create("HouseAdCanvas", &gameObject());
    root.addComponent<Canvas>().setSortOrder(PANEL_SORT_ORDER);
    m_canvas = &root;

    RectTransform& backdrop = GameSceneWidgets::filling("HouseAdPanel", root);
    backdrop.gameObject().addComponent<UIImage>().setColor(BACKDROP);
    loadingPanel = &backdrop.gameObject();

    RectTransform& card = placed("HouseAd", *loadingPanel, {0.5f, 0.5f}, CARD_POSITION, CARD_SIZE);
    card.gameObject()
        .addComponent<UIImage>(SpriteAtlas::find("ui_panel"))
        .setSliced({PANEL_BORDER, PANEL_BORDER, PANEL_BORDER, PANEL_BORDER});
    admobAdsObject = &card.gameObject();
    label(placed("Caption", *admobAdsObject, {0.5f, 1}, {0, -18}, {400, 28}), "Advertisement", 20, FAINT_INK);
    placed("Picture", *admobAdsObject, {0.5f, 1}, {0, -50}, PICTURE_SIZE);

    RectTransform& install = placed("InstallButton", *admobAdsObject, {0.5f, 0}, {0, 24}, INSTALL_SIZE);
    install.gameObject()
        .addComponent<UIImage>(SpriteAtlas::find("ui_button"))
        .setSliced({BUTTON_BORDER, BUTTON_BORDER, BUTTON_BORDER, BUTTON_BORDER});
    label(GameSceneWidgets::filling("Label", install.gameObject()), "Install", 34, Color::white())
        .setOutline(2, INK);
    m_install = &install.gameObject().addComponent<UIButton>();
    m_install->onClick([this] { openAppStore(); });

    RectTransform& close = placed("CloseButton", *admobAdsObject, {1, 1}, {-14, -14}, {56, 56});
    close.gameObject().addComponent<UIImage>(SpriteAtlas::find("ui_icon_close"));
    m_close = &close.gameObject().addComponent<UIButton>();
    m_close->onClick([this] { closeAd(); });

    // Over the menu it owns the keys: nothing reaches the title beneath, Escape only closes it.
    UIFocusNavigator& keys = loadingPanel->addComponent<UIFocusNavigator>();
    keys.setModal(true);
    keys.setFirstSelected(m_close);
    keys.onBack([this] { closeAd(); });
    loadingPanel->setActive(false);
}
