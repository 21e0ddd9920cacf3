#pragma once

#include "app/AutoplayBossFight.hpp"
#include "app/BotBonus.hpp"
#include "app/BotHazards.hpp"
#include "app/BotLanding.hpp"
#include "app/BotNovice.hpp"
#include "app/BotPowerUps.hpp"

#include "platform/core/FrontEnd.hpp"
#include "platform/input/Input.hpp"

#include <optional>

class GameObject;

/// `--bot`: steers the hero as a player in a hurry would, through the same keys a player presses:
/// right and Z held all the way, a held (high) jump from the ground when a pit, a wall or an enemy comes
/// up or he stops getting further; caught in the air on an edge, where he can neither fall nor jump, he backs
/// off to the left for a moment. Near a live boss `AutoplayBossFight` steers instead; in a castle without the
/// fire power, `BotPowerUps`; before a hazard `BotHazards`, coming down `BotLanding`, and at the doors of
/// the bonus area `BotBonus`. Wraps the front end
/// and adds its keys after the front end's own.
class AutoplayBot : public FrontEnd {
public:
    explicit AutoplayBot(FrontEnd& inner) : m_inner(inner) {}
    /// A novice's bot: its keys reach the game as late as `BotNovice` makes them.
    AutoplayBot(FrontEnd& inner, std::uint64_t noviceSeed) : m_inner(inner), m_novice(noviceSeed) {}

    void pollEvents(Engine& engine) override;
    void render(Engine& engine) override { m_inner.render(engine); }

private:
    void steer(Input& input, const GameObject& hero);
    void backOff(Input& input);
    void jumpIfBlocked(Input& input, const GameObject& hero, bool standing, int stuck);
    static void run(Input& input);

    FrontEnd& m_inner;
    std::optional<BotNovice> m_novice;
    Input m_wanted; ///< a novice's bot steers these keys; he presses them late
    AutoplayBossFight m_bossFight;
    BotHazards m_hazards;
    BotLanding m_landing;
    BotPowerUps m_powerUps;
    BotBonus m_bonus;
    int m_frame = 0; ///< frames of play steered so far
    float m_furthest = 0;
    float m_lastX = 0; ///< where he was a frame ago: a jump further is a move to or from the bonus area
    int m_lastProgress = 0;
    int m_jumpFrame = 0;
    bool m_jumpHeld = false;
    bool m_backingOff = false;
};
