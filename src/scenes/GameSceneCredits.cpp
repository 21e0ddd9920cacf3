#include "scenes/GameSceneCredits.hpp"

#include "scenes/GameSceneWidgets.hpp"
#include "screens/CreditsRoll.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIClip.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
using W = GameSceneWidgets;

constexpr Color BACKDROP{0.03f, 0.04f, 0.12f, 0.96f};
constexpr Color HEADING_COLOR{1, 0.84f, 0.22f, 1};
constexpr float LINE_WIDTH = 1000;
constexpr float HEADING_SIZE = 44;
constexpr float LINE_SIZE = 30;
constexpr float GAP = 40;

/// The lines one under the other from the column's top; returns the column's height.
float layLines(GameObject& column) {
    float y = 0;
    int index = 0;
    for (const std::string& line : CreditsRoll::lines()) {
        const bool heading = line.starts_with("# ");
        const float height = line.empty() ? GAP : (heading ? HEADING_SIZE : LINE_SIZE) * 1.5f;
        if (!line.empty()) {
            UILabelStyle style{heading ? HEADING_SIZE : LINE_SIZE, heading ? HEADING_COLOR : Color::white(),
                               TextAlign::Center};
            W::label("Line" + std::to_string(index), column,
                     {{0.5f, 1}, {0, -y}, {LINE_WIDTH, height}, {0.5f, 1}}, style)
                .setText(heading ? line.substr(2) : line);
        }
        y += height;
        ++index;
    }
    return y;
}
} // namespace

CreditsRoll& GameSceneCredits::build(GameObject& guis, GameObject& controller) {
    RectTransform& screen = W::filling("CreditsGUI", guis);
    screen.gameObject().addComponent<UIImage>().setColor(BACKDROP);
    // The column hangs from the screen's bottom edge and rises through it.
    RectTransform& column =
        W::element("Lines", screen.gameObject(), {{0.5f, 0}, {0, 0}, {LINE_WIDTH, 0}, {0.5f, 1}});
    auto& roll = screen.gameObject().addComponent<CreditsRoll>();
    roll.column = &column;
    roll.columnHeight = layLines(column.gameObject());
    column.setSizeDelta({LINE_WIDTH, roll.columnHeight});
    roll.controller = &controller;

    UIButton& menu = W::iconButton("MenuButton", screen.gameObject(), "ui_icon_menu", {0, 0},
                                   screen.gameObject(), "EndCredits");
    RectTransform& corner = *menu.gameObject().getComponent<RectTransform>();
    corner.setAnchors({1, 0}, {1, 0});
    corner.setPivot({1, 0});
    corner.setAnchoredPosition({-24, 24});
    W::keys(screen.gameObject(), &menu).onBack(screen.gameObject(), "EndCredits");
    screen.gameObject().setActive(false);
    return roll;
}
