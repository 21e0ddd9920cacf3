#include "scenes/OptionsScreen.hpp"

#include "config/Catalog.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/ControlsScreen.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/ControlsGUIController.hpp"
#include "screens/OptionsGUIController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIProgressBar.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UIText.hpp"

#include <string>
#include <utility>

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Color QUESTION_DIM{0.03f, 0.04f, 0.12f, 0.7f};
constexpr Vec2 PANEL_SIZE{880, 580};
/// The panel's height beside its rows: the title above, the buttons below.
constexpr float PANEL_TOP_AND_BOTTOM = 236;
constexpr float ROW_HEIGHT = 64;
constexpr float TITLE_BELOW_TOP = 62;
constexpr float FIRST_ROW_BELOW_TOP = 142;
constexpr float BUTTONS_ABOVE_BOTTOM = 62;
/// Places across the panel, from its middle.
constexpr float NAME_X = -400;  ///< left edge of the setting names
constexpr float MINUS_X = -25;  ///< the volume-down buttons
constexpr float SLIDER_X = 125; ///< the sliders
/// The switches line up with the volume-down buttons on the left, so that the focus walks down the
/// rows one by one.
constexpr float SWITCH_X = 60;
constexpr float PLUS_X = 275;  ///< the volume-up buttons
constexpr float VALUE_X = 370; ///< the percent labels
/// Small enough for the longest setting's name beside its switch.
constexpr float NAME_FONT = 26;
constexpr Vec2 SLIDER_SIZE{230, 28};
constexpr Vec2 KNOB_SIZE{40, 40};
constexpr Vec2 STEP_BUTTON_SIZE{60, 56};
constexpr Vec2 SWITCH_SIZE{230, 56};
constexpr Vec2 WIDE_BUTTON_SIZE{260, 68};
constexpr float BUTTON_SPACING = 280;
constexpr Vec2 QUESTION_BUTTON_SIZE{200, 68};
/// Edge widths of the pictures, in their pixels.
constexpr SliceBorder BAR_BORDER{8, 8, 8, 8};
constexpr SliceBorder PANEL_BORDER{24, 24, 24, 24};

UIPlace at(float x, float y, Vec2 size) {
    return {{0.5f, 0.5f}, {x, y}, size};
}

void settingName(GameObject& panel, const std::string& name, const std::string& text, float y) {
    W::label(name, panel, {{0.5f, 0.5f}, {NAME_X, y}, {340, 60}, {0, 0.5f}},
             {NAME_FONT, Color::white(), TextAlign::Left})
        .setText(text);
}

UISlider& slider(GameObject& panel, const std::string& name, float y) {
    UIImage& track = W::image(name + "Slider", panel, "ui_bar_back", at(SLIDER_X, y, SLIDER_SIZE));
    track.setSliced(BAR_BORDER);
    RectTransform& fill = W::filling("Fill", track.gameObject());
    fill.gameObject().addComponent<UIImage>(SpriteAtlas::find("ui_bar_fill")).setSliced(BAR_BORDER);
    auto& bar = track.gameObject().addComponent<UIProgressBar>();
    bar.setFill(&fill);
    // Anchored at the middle of the track's left edge, so its x is the distance from the start of
    // the track.
    UIImage& knob = W::image("Knob", track.gameObject(), "ui_coin", {{0, 0.5f}, {0, 0}, KNOB_SIZE});
    auto& result = track.gameObject().addComponent<UISlider>();
    result.setBar(&bar);
    result.setKnob(knob.gameObject().getComponent<RectTransform>());
    return result;
}

/// A volume: its name, a step down, the slider, a step up (the steps serve keys and pads) and the
/// percent. Returns the step-down button.
UIButton& volumeRow(GameObject& panel, const std::string& name, const std::string& text, float y,
                    GameObject& options, UISlider*& sliderOut, GameObject*& value) {
    settingName(panel, name, text, y);
    // `name` serves both the object and the message: "Music" gives the message "MusicDown", which
    // the controller has to answer. A new row needs matching methods there.
    UIButton& down = W::textButton(name + "Down", panel, "\u2212", at(MINUS_X, y, STEP_BUTTON_SIZE), options,
                                   name + "Down");
    // Both out parameters refer to the controller's own pointer fields, so this assignment
    // connects the row to it.
    sliderOut = &slider(panel, name, y);
    W::textButton(name + "Up", panel, "+", at(PLUS_X, y, STEP_BUTTON_SIZE), options, name + "Up");
    value = &W::label(name + "Value", panel, at(VALUE_X, y, {110, 60}), {30, TITLE_COLOR, TextAlign::Center})
                 .gameObject();
    return down;
}

/// An on/off setting; returns the label of its switch.
GameObject& switchRow(GameObject& panel, const std::string& name, const std::string& text, float y,
                      GameObject& options, const char* operation) {
    settingName(panel, name, text, y);
    UIButton& button =
        W::textButton(name + "Switch", panel, "", at(SWITCH_X, y, SWITCH_SIZE), options, operation);
    // This depends on `textButton` naming its label "Caption"; the two have to stay the same.
    return button.gameObject().transform().find("Caption")->gameObject();
}

GameObject& question(GameObject& screen) {
    GameObject& confirm = W::filling("ConfirmGUI", screen).gameObject();
    confirm.addComponent<UIImage>().setColor(QUESTION_DIM);
    UIImage& panel = W::image("Panel", confirm, "ui_panel", at(0, 0, {600, 300}));
    panel.setSliced(PANEL_BORDER);
    W::label("Question", panel.gameObject(), at(0, 50, {540, 120}), {34, Color::white(), TextAlign::Center})
        .setText(Catalog::text(StaticStrings::resetProgressQuestionText));
    W::textButton("YesButton", panel.gameObject(), Catalog::text(StaticStrings::yesText),
                  at(-120, -80, QUESTION_BUTTON_SIZE), screen, "ResetProgress");
    UIButton& no = W::textButton("NoButton", panel.gameObject(), Catalog::text(StaticStrings::noText),
                                 at(120, -80, QUESTION_BUTTON_SIZE), screen, "CancelResetProgress");
    // Erasing takes a deliberate move: the focus starts on keeping the progress.
    W::keys(confirm, &no).onBack(screen, "CancelResetProgress");
    confirm.setActive(false);
    return confirm;
}
} // namespace

OptionsGUIController& OptionsScreen::build(GameObject& parent, GameObject* returnScreen, bool withLanguage) {
    const float rows = withLanguage ? 7 : 6;
    const Vec2 panelSize{PANEL_SIZE.x, PANEL_TOP_AND_BOTTOM + rows * ROW_HEIGHT};
    UIScreen screen = W::dimmedScreen("OptionsGUI", parent, panelSize);
    GameObject& panel = screen.panel;
    GameObject& self = screen.screen;
    const float top = panelSize.y / 2;
    W::label("Title", panel, at(0, top - TITLE_BELOW_TOP, {600, 80}), {54, TITLE_COLOR, TextAlign::Center})
        .setText(Catalog::text(StaticStrings::optionsText));

    auto& options = self.addComponent<OptionsGUIController>();
    float y = top - FIRST_ROW_BELOW_TOP;
    auto nextRow = [&y] { return std::exchange(y, y - ROW_HEIGHT); };
    UIButton& first = volumeRow(panel, "Music", Catalog::text(StaticStrings::musicVolumeText), nextRow(),
                                self, options.MusicSlider, options.MusicValue);
    volumeRow(panel, "Effects", Catalog::text(StaticStrings::effectsVolumeText), nextRow(), self,
              options.EffectsSlider, options.EffectsValue);
    options.FullScreenValue = &switchRow(panel, "FullScreen", Catalog::text(StaticStrings::fullScreenText),
                                         nextRow(), self, "ToggleFullScreen");
    options.ControlsValue = &switchRow(panel, "Controls", Catalog::text(StaticStrings::onScreenControlsText),
                                       nextRow(), self, "ToggleOnScreenControls");
    if (withLanguage)
        options.LanguageValue = &switchRow(panel, "Language", Catalog::text(StaticStrings::languageText),
                                           nextRow(), self, "NextLanguage");
    options.GameSpeedValue = &switchRow(panel, "GameSpeed", Catalog::text(StaticStrings::gameSpeedText),
                                        nextRow(), self, "NextGameSpeed");
    options.KeepPowerValue = &switchRow(panel, "KeepPower", Catalog::text(StaticStrings::keepPowerText),
                                        nextRow(), self, "ToggleKeepPower");
    const float bottom = -panelSize.y / 2 + BUTTONS_ABOVE_BOTTOM;
    W::textButton("ControlsButton", panel, Catalog::text(StaticStrings::controlsButtonText),
                  at(-BUTTON_SPACING, bottom, WIDE_BUTTON_SIZE), self, "ShowControls");
    W::textButton("ResetButton", panel, Catalog::text(StaticStrings::resetProgressText),
                  at(0, bottom, WIDE_BUTTON_SIZE), self, "AskResetProgress");
    W::textButton("BackButton", panel, Catalog::text(StaticStrings::backText),
                  at(BUTTON_SPACING, bottom, WIDE_BUTTON_SIZE), self, "CloseOptions");
    options.ControlsGUI = &ControlsScreen::build(parent, &self).gameObject();
    options.ConfirmGUI = &question(self);
    options.returnScreen = returnScreen;
    W::keys(self, &first).onBack(self, "Back");
    self.setActive(false);
    return options;
}
