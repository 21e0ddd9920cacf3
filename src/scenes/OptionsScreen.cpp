#include "scenes/OptionsScreen.hpp"

#include "config/StaticStrings.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/OptionsGUIController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIProgressBar.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UIText.hpp"

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Color QUESTION_DIM{0.03f, 0.04f, 0.12f, 0.7f};
constexpr Vec2 PANEL_SIZE{780, 580};
constexpr float NAME_X = -350;  ///< left edge of the setting names, from the panel's middle
constexpr float SLIDER_X = 110; ///< middle of the sliders
constexpr float SWITCH_X = 200; ///< middle of the switches, clear of the longest name
constexpr float VALUE_X = 330;  ///< middle of the percent labels
constexpr Vec2 SLIDER_SIZE{300, 28};
constexpr Vec2 KNOB_SIZE{40, 40};
constexpr Vec2 SWITCH_SIZE{180, 64};
constexpr Vec2 WIDE_BUTTON_SIZE{300, 68};
/// Edge widths of the bar pictures, in their pixels.
constexpr SliceBorder BAR_BORDER{8, 8, 8, 8};

void settingName(GameObject& panel, const char* name, const std::string& text, float y) {
    W::label(name, panel, {{0.5f, 0.5f}, {NAME_X, y}, {320, 60}, {0, 0.5f}},
             {32, Color::white(), TextAlign::Left})
        .setText(text);
}

UISlider& volumeRow(GameObject& panel, const char* name, const std::string& text, float y,
                    GameObject*& value) {
    settingName(panel, name, text, y);
    UIImage& track = W::image(std::string(name) + "Slider", panel, "ui_bar_back",
                              {{0.5f, 0.5f}, {SLIDER_X, y}, SLIDER_SIZE});
    track.setSliced(BAR_BORDER);
    RectTransform& fill = W::filling("Fill", track.gameObject());
    fill.gameObject().addComponent<UIImage>(SpriteAtlas::find("ui_bar_fill")).setSliced(BAR_BORDER);
    auto& bar = track.gameObject().addComponent<UIProgressBar>();
    bar.setFill(&fill);
    UIImage& knob = W::image("Knob", track.gameObject(), "ui_coin", {{0, 0.5f}, {0, 0}, KNOB_SIZE});
    auto& slider = track.gameObject().addComponent<UISlider>();
    slider.setBar(&bar);
    slider.setKnob(knob.gameObject().getComponent<RectTransform>());
    value = &W::label(std::string(name) + "Value", panel, {{0.5f, 0.5f}, {VALUE_X, y}, {110, 60}},
                      {30, TITLE_COLOR, TextAlign::Center})
                 .gameObject();
    return slider;
}

GameObject& switchRow(GameObject& panel, const char* name, const std::string& text, float y,
                      GameObject& options, const char* operation) {
    settingName(panel, name, text, y);
    UIButton& button = W::textButton(std::string(name) + "Switch", panel, "",
                                     {{0.5f, 0.5f}, {SWITCH_X, y}, SWITCH_SIZE}, options, operation);
    return button.gameObject().transform().find("Caption")->gameObject();
}

GameObject& question(GameObject& screen) {
    GameObject& confirm = W::filling("ConfirmGUI", screen).gameObject();
    confirm.addComponent<UIImage>().setColor(QUESTION_DIM);
    UIImage& panel = W::image("Panel", confirm, "ui_panel", {{0.5f, 0.5f}, {0, 0}, {600, 300}});
    panel.setSliced({24, 24, 24, 24});
    UIText& text = W::label("Question", panel.gameObject(), {{0.5f, 0.5f}, {0, 50}, {540, 120}},
                            {34, Color::white(), TextAlign::Center});
    text.setText(StaticStrings::resetProgressQuestionText);
    W::textButton("YesButton", panel.gameObject(), StaticStrings::yesText,
                  {{0.5f, 0.5f}, {-120, -80}, {200, 68}}, screen, "ResetProgress");
    W::textButton("NoButton", panel.gameObject(), StaticStrings::noText,
                  {{0.5f, 0.5f}, {120, -80}, {200, 68}}, screen, "CancelResetProgress");
    confirm.setActive(false);
    return confirm;
}
} // namespace

OptionsGUIController& OptionsScreen::build(GameObject& parent, GameObject* returnScreen) {
    UIScreen screen = W::dimmedScreen("OptionsGUI", parent, PANEL_SIZE);
    GameObject& panel = screen.panel;
    GameObject& self = screen.screen;
    W::label("Title", panel, {{0.5f, 0.5f}, {0, 220}, {600, 80}}, {54, TITLE_COLOR, TextAlign::Center})
        .setText(StaticStrings::optionsText);

    auto& options = self.addComponent<OptionsGUIController>();
    options.MusicSlider = &volumeRow(panel, "Music", StaticStrings::musicVolumeText, 125, options.MusicValue);
    options.EffectsSlider =
        &volumeRow(panel, "Effects", StaticStrings::effectsVolumeText, 45, options.EffectsValue);
    options.FullScreenValue =
        &switchRow(panel, "FullScreen", StaticStrings::fullScreenText, -40, self, "ToggleFullScreen");
    options.ControlsValue = &switchRow(panel, "Controls", StaticStrings::onScreenControlsText, -120, self,
                                       "ToggleOnScreenControls");
    W::textButton("ResetButton", panel, StaticStrings::resetProgressText,
                  {{0.5f, 0.5f}, {-170, -215}, WIDE_BUTTON_SIZE}, self, "AskResetProgress");
    W::textButton("BackButton", panel, StaticStrings::backText, {{0.5f, 0.5f}, {170, -215}, WIDE_BUTTON_SIZE},
                  self, "CloseOptions");
    options.ConfirmGUI = &question(self);
    options.returnScreen = returnScreen;
    self.setActive(false);
    return options;
}
