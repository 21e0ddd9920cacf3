#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>
#include <vector>

class RectTransform;

/// The ending after the final level: the credits roll up the screen on real time (the game stays
/// frozen under them) and end in the menu, by running out, by their menu button or by Escape.
class CreditsRoll : public Behaviour {
public:
    /// Canvas units per real second the lines move up.
    static constexpr float SPEED = 70;

    CreditsRoll();

    /// The credits, a line each: headings start with "# ", an empty line is a gap.
    static const std::vector<std::string>& lines();

    /// The column of lines that moves; its top starts at the screen's bottom edge.
    RectTransform* column = nullptr;
    /// Height of the column, in canvas units.
    float columnHeight = 0;
    /// Receives "GoToMenu" at the end: the level screens' controller.
    GameObject* controller = nullptr;

    /// Ends the credits now: the menu opens. Also callable by the name "EndCredits".
    void EndCredits();
    /// Real seconds the whole roll takes, from the first line entering to the last leaving.
    float rollSeconds() const;

    void onEnable() override;
    void update() override;

private:
    float m_shownFor = 0;
    bool m_ended = false;
};
