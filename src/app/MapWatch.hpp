#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class TmxMap;
class UIText;

/// `--map FILE --watch`: looks at the map file and the tile sets and templates it uses twice a second;
/// when one was saved, reads the map again and, if it reads, plays it from the hero's last checkpoint
/// or, without one, from where he stood. A save that does not read is named on screen and the last
/// good map plays on. Lives among the persistent objects, so it sees every scene of the run.
class MapWatch : public Behaviour {
public:
    /// Seconds of real time between two looks at the files.
    static constexpr double LOOK_SECONDS = 0.5;

    /// Creates the watcher of `file` as a persistent object.
    static MapWatch& create(std::filesystem::path file);

    void lateUpdate() override;

    /// The message of the last save that did not read; "" after one that did.
    const std::string& problem() const { return m_problem; }
    /// Times the map was reloaded after a save.
    int reloads() const { return m_reloads; }

private:
    using Stamps = std::map<std::string, std::filesystem::file_time_type>;

    /// The file's own time and those of the tile sets and templates of `map`.
    Stamps stampsOf(const TmxMap* map) const;
    void lookAtFiles();
    void reload();
    void showProblem();
    /// Puts a hero built by a reload where the hero before it stood, unless a checkpoint places him.
    void placeHero();

    std::filesystem::path m_file;
    Stamps m_stamps;
    double m_nextLook = 0;
    std::string m_problem;
    int m_reloads = 0;
    /// Where the hero stood when a save was reloaded, until the new hero is there to take it.
    std::optional<Vec3> m_heroAt;
    unsigned long long m_reloadScene = 0;
    UIText* m_message = nullptr;
    unsigned long long m_messageScene = 0;
};
