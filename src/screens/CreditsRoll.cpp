#include "screens/CreditsRoll.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

CreditsRoll::CreditsRoll() {
    callable("EndCredits", [this] { EndCredits(); });
}

const std::vector<std::string>& CreditsRoll::lines() {
    static const std::vector<std::string> credits = {
        "# HOPLAND",
        "Thank you for playing!",
        "You hopped across all 80 levels:",
        "meadows, deserts, snow and castles.",
        "",
        "# Game design and programming",
        "The Hopland team",
        "",
        "# Levels",
        "Drawn in the Tiled map editor",
        "",
        "# Pictures",
        "Painted pixel by pixel by our own art tools",
        "",
        "# Music and sounds",
        "Synthesized by our own sound tools",
        "",
        "# Built with",
        "SDL2, Box2D, SQLite, curl, pugixml,",
        "zlib, zstd and Clipper",
        "",
        "",
        "# The End",
        "See you on the next adventure!",
    };
    return credits;
}

void CreditsRoll::onEnable() {
    m_shownFor = 0;
    m_ended = false;
    if (column) column->setAnchoredPosition({0, 0});
}

void CreditsRoll::update() {
    if (m_ended || !column) return;
    m_shownFor += Time::unscaledDeltaTime();
    column->setAnchoredPosition({0, m_shownFor * SPEED});
    if (m_shownFor >= rollSeconds()) EndCredits();
}

float CreditsRoll::rollSeconds() const {
    return (columnHeight + Canvas::REFERENCE_SIZE.y) / SPEED;
}

void CreditsRoll::EndCredits() {
    if (m_ended) return;
    m_ended = true;
    if (controller) controller->sendMessage("GoToMenu");
}
