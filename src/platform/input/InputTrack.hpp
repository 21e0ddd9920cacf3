#pragma once

#include "platform/input/Input.hpp"

#include <optional>
#include <string>
#include <vector>

/// A recorded input track: keys, named by their action, and pointer events per frame, as text.
///
///     # hopland input v2
///     <frame> down|up left|right|up|squat|jump|run|pause|confirm|back
///     <frame> press|drag|release <x> <y> <finger>      (canvas coordinates)
///
/// Tracks of version 1 named the default keys instead: down, space, z and escape are read as squat,
/// jump, run and pause.
/// `<frame>` counts from 0 at the first frame of the run; events of one frame apply in file order.
class InputTrack {
public:
    struct Event {
        unsigned long long frame = 0;
        bool isKey = true;
        Key key = Key::Space;
        bool down = true;
        PointerEvent pointer;
    };

    /// Parses a track; on failure returns nothing and sets `error` to "<source>:<line>: <what>".
    static std::optional<InputTrack> parse(const std::string& text, const std::string& source,
                                           std::string& error);
    /// Reads and parses a track file; a file that is not a regular one, or is larger than
    /// `RegularFile::DEFAULT_SIZE_LIMIT`, is refused with "<path>: input track <why>".
    static std::optional<InputTrack> load(const std::string& path, std::string& error);

    /// Applies the events of `frame` to the input (keys) and its pointer queue.
    void apply(unsigned long long frame, Input& input);
    /// Frame number of the last event (0 for an empty track).
    unsigned long long lastFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }
    const std::vector<Event>& events() const { return m_events; }

    /// Appends an event (recording).
    void add(const Event& event) { m_events.push_back(event); }
    /// The track as text in the format above.
    std::string toText() const;
    /// Writes the track; returns false (and logs) when the file cannot be written.
    bool save(const std::string& path) const;

    /// Name of a key in the track format, and back.
    static const char* keyName(Key key);
    static std::optional<Key> keyFromName(const std::string& name);

private:
    std::vector<Event> m_events;
    size_t m_next = 0;
};
