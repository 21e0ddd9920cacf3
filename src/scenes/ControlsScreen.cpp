#include "scenes/ControlsScreen.hpp"

#include "config/Catalog.hpp"
#include "config/ControlBindings.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/ControlsGUIController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
using W = GameSceneWidgets;

constexpr Color TITLE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Color HEADING_COLOR{1, 0.84f, 0.22f, 1};
constexpr float PANEL_WIDTH = 980;
/// The panel's height beside its rows: the title and headings above, the hint and buttons below.
constexpr float PANEL_TOP_AND_BOTTOM = 250;
constexpr float ROW_HEIGHT = 52;
constexpr float TITLE_BELOW_TOP = 52;
constexpr float HEADINGS_BELOW_TOP = 106;
constexpr float FIRST_ROW_BELOW_TOP = 150;
constexpr float HINT_ABOVE_BOTTOM = 110;
constexpr float BUTTONS_ABOVE_BOTTOM = 50;
/// Places across the panel, from its middle.
constexpr float NAME_X = -460; ///< left edge of the action names
constexpr float SLOT_X[ControlsGUIController::SLOTS] = {-20, 205, 395};
constexpr Vec2 KEY_SIZE{210, 46};
constexpr Vec2 PAD_SIZE{150, 46};
constexpr float SLOT_FONT = 22;
constexpr Vec2 WIDE_BUTTON_SIZE{280, 60};

UIPlace at(float x, float y, Vec2 size) {
    return {{0.5f, 0.5f}, {x, y}, size};
}

GameObject& slot(GameObject& panel, const std::string& name, float x, float y, Vec2 size, GameObject& screen,
                 const std::string& operation) {
    UIButton& button = W::textButton(name, panel, "", at(x, y, size), screen, operation);
    GameObject& caption = button.gameObject().transform().find("Caption")->gameObject();
    caption.getComponent<UIText>()->setFontSize(SLOT_FONT);
    return caption;
}

void headings(GameObject& panel, float y) {
    const UILabelStyle style{24, HEADING_COLOR, TextAlign::Center};
    W::label("KeysHeading", panel, at((SLOT_X[0] + SLOT_X[1]) / 2, y, {440, 40}), style)
        .setText(Catalog::text(StaticStrings::keysColumnText));
    W::label("PadHeading", panel, at(SLOT_X[2], y, {PAD_SIZE.x, 40}), style)
        .setText(Catalog::text(StaticStrings::padColumnText));
}
} // namespace

ControlsGUIController& ControlsScreen::build(GameObject& parent, GameObject* returnScreen) {
    const auto& actions = ControlBindings::actions();
    const Vec2 panelSize{PANEL_WIDTH, PANEL_TOP_AND_BOTTOM + actions.size() * ROW_HEIGHT};
    UIScreen screen = W::dimmedScreen("ControlsGUI", parent, panelSize);
    GameObject& panel = screen.panel;
    GameObject& self = screen.screen;
    const float top = panelSize.y / 2;
    const float bottom = -panelSize.y / 2;
    W::label("Title", panel, at(0, top - TITLE_BELOW_TOP, {600, 70}), {46, TITLE_COLOR, TextAlign::Center})
        .setText(Catalog::text(StaticStrings::controlsText));
    headings(panel, top - HEADINGS_BELOW_TOP);

    auto& controls = self.addComponent<ControlsGUIController>();
    for (std::size_t action = 0; action < actions.size(); ++action) {
        const float y = top - FIRST_ROW_BELOW_TOP - action * ROW_HEIGHT;
        const std::string row = actions[action].prefsName;
        W::label(row + "Name", panel, {{0.5f, 0.5f}, {NAME_X, y}, {330, 46}, {0, 0.5f}},
                 {26, Color::white(), TextAlign::Left})
            .setText(Catalog::text(actions[action].name));
        std::array<GameObject*, ControlsGUIController::SLOTS> captions{};
        for (std::size_t place = 0; place < ControlsGUIController::SLOTS; ++place)
            captions[place] = &slot(panel, row + "Slot" + std::to_string(place), SLOT_X[place], y,
                                    place == ControlsGUIController::PAD_SLOT ? PAD_SIZE : KEY_SIZE, self,
                                    "Choose" + std::to_string(action) + "_" + std::to_string(place));
        controls.Slots.push_back(captions);
    }
    UIText& hint = W::label("Hint", panel, at(0, bottom + HINT_ABOVE_BOTTOM, {PANEL_WIDTH - 60, 40}),
                            {24, Color::white(), TextAlign::Center});
    controls.Hint = &hint.gameObject();
    W::textButton("DefaultsButton", panel, Catalog::text(StaticStrings::defaultsText),
                  at(-170, bottom + BUTTONS_ABOVE_BOTTOM, WIDE_BUTTON_SIZE), self, "Defaults");
    UIButton& back =
        W::textButton("BackButton", panel, Catalog::text(StaticStrings::backText),
                      at(170, bottom + BUTTONS_ABOVE_BOTTOM, WIDE_BUTTON_SIZE), self, "CloseControls");
    controls.returnScreen = returnScreen;
    W::keys(self, &back).onBack(self, "CloseControls");
    self.setActive(false);
    return controls;
}
