#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

/// Watches the level being played, frame by frame, for the result line a run prints at exit:
/// `result level=N outcome=finished|died|timeout|quit score=S coins=C lifes=L time=T frames=K x=X y=Y`.
/// Lives among the persistent objects, so it sees every attempt of the run.
class LevelResult : public Behaviour {
public:
    /// Creates the watcher as a persistent object. With `backToMenu` a level that cannot be built goes
    /// back to the menu after its message instead of ending the run.
    static LevelResult& create(bool backToMenu);

    void lateUpdate() override;

    /// True once a hero has been seen.
    bool played() const { return m_played; }
    /// Why a level of this run could not be built ("" while all is well). Such a level is named on screen;
    /// a few seconds later the run goes back to the menu or, when it started in the level, ends.
    const std::string& loadError() const { return m_loadError; }
    /// The line, without a newline; `frames` is the number of frames the run played.
    std::string line(unsigned long long frames) const;

private:
    void observeHero();
    void observeScreens();
    void observeLoader();
    void showLoadError();
    Routine leaveAfterTheMessage();

    bool m_played = false;
    std::string m_outcome = "quit";
    std::string m_loadError;
    bool m_backToMenu = false;
    unsigned long long m_errorAttempt = 0; ///< the scene load whose level could not be built
    int m_level = 0;
    int m_score = 0;
    int m_coins = 0;
    int m_lifes = 0;
    int m_time = 0;
    float m_x = 0;
    float m_y = 0;
    unsigned long long m_attempt = 0; ///< the scene load in which the hero was last seen
};
