#include "scenes/ProfilesScreen.hpp"

#include "config/Catalog.hpp"
#include "config/Profiles.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/ProfilesGUIController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Color QUESTION_DIM{0.03f, 0.04f, 0.12f, 0.7f};
constexpr Vec2 PANEL_SIZE{940, 520};
constexpr Vec2 NAME_PANEL_SIZE{940, 610};
constexpr float ROW_Y[ProfilesGUIController::ROWS] = {110, 10, -90};
constexpr float SWATCH_X = -420;
constexpr Vec2 SWATCH_SIZE{44, 44};
constexpr float NAME_X = -385; ///< left edge of the names
constexpr Vec2 NAME_SIZE{210, 56};
/// The row's buttons: play or create, rename, delete.
constexpr float ROW_BUTTON_X[] = {-50, 175, 370};
constexpr Vec2 ROW_BUTTON_SIZE[] = {{230, 60}, {200, 60}, {170, 60}};
constexpr float ROW_BUTTON_FONT = 24;
constexpr Vec2 WIDE_BUTTON_SIZE{260, 64};
/// The name screen's list of names: columns across, rows down.
constexpr int NAME_COLUMNS = 4;
constexpr float NAME_COLUMN_SPACING = 220;
constexpr float NAME_ROW_SPACING = 60;
constexpr float NAMES_TOP = 55;
constexpr Vec2 NAME_BUTTON_SIZE{200, 52};
constexpr float COLORS_Y = -150;
constexpr float COLOR_SPACING = 100;
constexpr Vec2 COLOR_SIZE{72, 72};

UIPlace at(float x, float y, Vec2 size) {
    return {{0.5f, 0.5f}, {x, y}, size};
}

GameObject& swatch(const std::string& name, GameObject& parent, const UIPlace& place) {
    RectTransform& element = W::element(name, parent, place);
    element.gameObject().addComponent<UIImage>().setRaycastTarget(false);
    return element.gameObject();
}

UIButton& smallButton(const std::string& name, GameObject& panel, const std::string& caption,
                      const UIPlace& place, GameObject& screen, const std::string& operation) {
    UIButton& button = W::textButton(name, panel, caption, place, screen, operation);
    button.gameObject().transform().find("Caption")->gameObject().getComponent<UIText>()->setFontSize(
        ROW_BUTTON_FONT);
    return button;
}

UIButton* profileRows(GameObject& panel, GameObject& screen, ProfilesGUIController& profiles) {
    UIButton* first = nullptr;
    for (int i = 0; i < ProfilesGUIController::ROWS; ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = ROW_Y[i];
        ProfilesGUIController::Row& row = profiles.Rows[static_cast<std::size_t>(i)];
        row.Swatch = &swatch("Swatch" + n, panel, at(SWATCH_X, y, SWATCH_SIZE));
        row.Name = &W::label("Name" + n, panel, {{0.5f, 0.5f}, {NAME_X, y}, NAME_SIZE, {0, 0.5f}},
                             {30, Color::white(), TextAlign::Left})
                        .gameObject();
        UIButton& play = smallButton("Play" + n, panel, "", at(ROW_BUTTON_X[0], y, ROW_BUTTON_SIZE[0]),
                                     screen, "Play" + n);
        row.PlayCaption = &play.gameObject().transform().find("Caption")->gameObject();
        row.RenameButton = &smallButton("Rename" + n, panel, Catalog::text(StaticStrings::renameText),
                                        at(ROW_BUTTON_X[1], y, ROW_BUTTON_SIZE[1]), screen, "Rename" + n)
                                .gameObject();
        row.DeleteButton = &smallButton("Delete" + n, panel, Catalog::text(StaticStrings::deleteText),
                                        at(ROW_BUTTON_X[2], y, ROW_BUTTON_SIZE[2]), screen, "AskDelete" + n)
                                .gameObject();
        if (!first) first = &play;
    }
    return first;
}

GameObject& nameScreen(GameObject& screen, ProfilesGUIController& profiles) {
    UIScreen names = W::dimmedScreen("NameGUI", screen, NAME_PANEL_SIZE);
    GameObject& panel = names.panel;
    const float top = NAME_PANEL_SIZE.y / 2;
    W::label("Title", panel, at(0, top - 45, {600, 70}), {46, TITLE_COLOR, TextAlign::Center})
        .setText(Catalog::text(StaticStrings::nameText));
    profiles.NameSwatch = &swatch("Swatch", panel, at(-230, top - 120, {56, 56}));
    profiles.NameField =
        &W::label("Field", panel, at(20, top - 120, {400, 70}), {44, Color::white(), TextAlign::Center})
             .gameObject();
    W::label("Hint", panel, at(0, top - 180, {880, 40}), {24, Color::white(), TextAlign::Center})
        .setText(Catalog::text(StaticStrings::typeOrPickNameText));
    const auto& suggested = Profiles::suggestedNames();
    for (std::size_t i = 0; i < suggested.size(); ++i) {
        const float x =
            (static_cast<float>(i % NAME_COLUMNS) - (NAME_COLUMNS - 1) / 2.0f) * NAME_COLUMN_SPACING;
        const float y = NAMES_TOP - static_cast<float>(i / NAME_COLUMNS) * NAME_ROW_SPACING;
        smallButton("Name" + std::to_string(i), panel, suggested[i], at(x, y, NAME_BUTTON_SIZE), screen,
                    "PickName" + std::to_string(i));
    }
    for (int color = 0; color < Profiles::COLORS; ++color) {
        const float x = (static_cast<float>(color) - (Profiles::COLORS - 1) / 2.0f) * COLOR_SPACING;
        RectTransform& face = W::element("Color" + std::to_string(color), panel, at(x, COLORS_Y, COLOR_SIZE));
        face.gameObject().addComponent<UIImage>().setColor(
            ProfilesGUIController::COLORS[static_cast<std::size_t>(color)]);
        face.gameObject().addComponent<UIButton>().onClick(screen, "PickColor" + std::to_string(color));
    }
    UIButton& ok = W::textButton("OkButton", panel, Catalog::text(StaticStrings::cookiesOkButton),
                                 at(-150, -top + 50, WIDE_BUTTON_SIZE), screen, "SaveName");
    W::textButton("BackButton", panel, Catalog::text(StaticStrings::backText),
                  at(150, -top + 50, WIDE_BUTTON_SIZE), screen, "CancelName");
    W::keys(names.screen, &ok).onBack(screen, "CancelName");
    names.screen.setActive(false);
    return names.screen;
}

GameObject& question(GameObject& screen, ProfilesGUIController& profiles) {
    GameObject& confirm = W::filling("ConfirmGUI", screen).gameObject();
    confirm.addComponent<UIImage>().setColor(QUESTION_DIM);
    UIImage& panel = W::image("Panel", confirm, "ui_panel", at(0, 0, {640, 300}));
    panel.setSliced({24, 24, 24, 24});
    UIText& text = W::label("Question", panel.gameObject(), at(0, 50, {580, 120}),
                            {32, Color::white(), TextAlign::Center});
    text.setWrap(true);
    profiles.Question = &text.gameObject();
    W::textButton("YesButton", panel.gameObject(), Catalog::text(StaticStrings::yesText),
                  at(-120, -80, {200, 68}), screen, "Delete");
    UIButton& no = W::textButton("NoButton", panel.gameObject(), Catalog::text(StaticStrings::noText),
                                 at(120, -80, {200, 68}), screen, "CancelDelete");
    // Deleting takes a deliberate move: the focus starts on keeping the player.
    W::keys(confirm, &no).onBack(screen, "CancelDelete");
    confirm.setActive(false);
    return confirm;
}
} // namespace

ProfilesGUIController& ProfilesScreen::build(GameObject& parent, GameObject* returnScreen) {
    UIScreen screen = W::dimmedScreen("ProfilesGUI", parent, PANEL_SIZE);
    GameObject& panel = screen.panel;
    GameObject& self = screen.screen;
    W::label("Title", panel, at(0, PANEL_SIZE.y / 2 - 55, {600, 80}), {50, TITLE_COLOR, TextAlign::Center})
        .setText(Catalog::text(StaticStrings::playersText));
    auto& profiles = self.addComponent<ProfilesGUIController>();
    UIButton* first = profileRows(panel, self, profiles);
    W::textButton("BackButton", panel, Catalog::text(StaticStrings::backText),
                  at(0, -PANEL_SIZE.y / 2 + 55, WIDE_BUTTON_SIZE), self, "CloseProfiles");
    profiles.NameGUI = &nameScreen(self, profiles);
    profiles.ConfirmGUI = &question(self, profiles);
    profiles.returnScreen = returnScreen;
    W::keys(self, first).onBack(self, "Back");
    self.setActive(false);
    return profiles;
}
