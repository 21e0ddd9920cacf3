#pragma once

#include "app/CommandLine.hpp"

#include <memory>

class AutoplayBot;
class Engine;
class LevelResult;
class FrontEnd;
class HeadlessFrontEnd;
class SdlFrontEnd;
class TrackedFrontEnd;

/// One run of the game: the engine with its services and front end, the first scene, the frame
/// loop, and the result line at exit.
class GameRun {
public:
    explicit GameRun(const CommandLine& line);
    ~GameRun();

    /// Plays until the window closes, Escape quits from the menu, or `--frames` ran out; returns the
    /// process exit code: 1 when the run could not start, the level could not be built or a file could
    /// not be written (the result line is printed all the same), else 0. A window in a browser plays
    /// on after this returns 0 and ends the program itself, so the run must outlive the call.
    int run();

private:
    bool setUp();
    void installServices();
    bool installFrontEnd();
    void startFirstScene();
    /// --lang, else English headless, else the options' choice or the system's language.
    void chooseLanguage() const;
    /// Prints the result line and writes the files; the exit code.
    int finish();
    void printResult() const;
    /// Writes the --screenshot and --record files; false when one could not be written (it says why).
    bool writeFiles() const;

    CommandLine m_line;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<HeadlessFrontEnd> m_headless;
    std::unique_ptr<SdlFrontEnd> m_window;
    std::unique_ptr<AutoplayBot> m_bot;
    std::unique_ptr<TrackedFrontEnd> m_tracked;
    FrontEnd* m_frontEnd = nullptr;
    LevelResult* m_result = nullptr;
};
