#pragma once

#include <string>
#include <utility>

/// A sound ready to play. Clips are shared: players hold them by shared pointer, so a clip lives as
/// long as some player or owner still has it. Implementations derive from it to keep their samples.
class AudioClip {
public:
    AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The clip's name: its file name without the folder, as logs and tests show it.
    const std::string& name() const { return m_name; }
    /// Length in seconds.
    float length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};
