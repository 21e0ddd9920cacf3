#include "platform/input/InputTrack.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/RegularFile.hpp"

#include <algorithm>
#include <sstream>

namespace {
struct KeyName {
    Key key;
    const char* name;
};
/// Keys by the action they are, whatever keyboard key or button the player bound to them.
constexpr KeyName KEY_NAMES[] = {{Key::Left, "left"},    {Key::Right, "right"},    {Key::Up, "up"},
                                 {Key::Down, "squat"},   {Key::Space, "jump"},     {Key::Z, "run"},
                                 {Key::Escape, "pause"}, {Key::Return, "confirm"}, {Key::Back, "back"}};
/// The names tracks were written with before the keys could be bound: the default keys'.
constexpr KeyName OLD_KEY_NAMES[] = {
    {Key::Down, "down"}, {Key::Space, "space"}, {Key::Z, "z"}, {Key::Escape, "escape"}};

std::optional<PointerEvent::Type> pointerTypeFromName(const std::string& name) {
    if (name == "press") return PointerEvent::Type::Press;
    if (name == "drag") return PointerEvent::Type::Drag;
    if (name == "release") return PointerEvent::Type::Release;
    return std::nullopt;
}

const char* pointerTypeName(PointerEvent::Type type) {
    switch (type) {
    case PointerEvent::Type::Press:
        return "press";
    case PointerEvent::Type::Drag:
        return "drag";
    case PointerEvent::Type::Release:
        return "release";
    }
    return "press";
}

} // namespace

const char* InputTrack::keyName(Key key) {
    for (const auto& k : KEY_NAMES)
        if (k.key == key) return k.name;
    return "?";
}

std::optional<Key> InputTrack::keyFromName(const std::string& name) {
    for (const auto& k : KEY_NAMES)
        if (name == k.name) return k.key;
    for (const auto& k : OLD_KEY_NAMES)
        if (name == k.name) return k.key;
    return std::nullopt;
}

std::optional<InputTrack> InputTrack::parse(const std::string& text, const std::string& source,
                                            std::string& error) {
    InputTrack track;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        error = source + ":" + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        long long frame = 0;
        std::string verb;
        if (!(words >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number");
        }
        if (frame < 0) return fail("frame numbers start at 0");
        if (!(words >> verb)) return fail("expected down, up, press, drag or release after the frame");
        Event event;
        event.frame = static_cast<unsigned long long>(frame);
        if (verb == "down" || verb == "up") {
            std::string name;
            words >> name;
            auto key = keyFromName(name);
            if (!key)
                return fail("unknown key '" + name +
                            "' (left, right, up, squat, jump, run, pause, confirm, back)");
            event.isKey = true;
            event.key = *key;
            event.down = verb == "down";
        } else if (auto type = pointerTypeFromName(verb)) {
            event.isKey = false;
            event.pointer.type = *type;
            if (!(words >> event.pointer.x >> event.pointer.y >> event.pointer.finger))
                return fail("expected <x> <y> <finger> after '" + verb + "'");
        } else {
            return fail("unknown event '" + verb + "'");
        }
        std::string extra;
        if (words >> extra) return fail("unexpected '" + extra + "' at the end of the line");
        track.m_events.push_back(event);
    }
    // Events of one frame keep file order; frames may be written out of order.
    std::stable_sort(track.m_events.begin(), track.m_events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return track;
}

std::optional<InputTrack> InputTrack::load(const std::string& path, std::string& error) {
    RegularFile file = RegularFile::read(path);
    if (!file) {
        error = path + ": input track " + file.reason();
        return std::nullopt;
    }
    return parse(file.takeText(), path, error);
}

// Expects rising frame numbers. With events at frames 3, 5 and 5, a first call for frame 5 passes
// over the one at 3 and delivers both others in order; a later call for frame 4 does nothing.
// Events of skipped frames are dropped, not delivered late.
void InputTrack::apply(unsigned long long frame, Input& input) {
    while (m_next < m_events.size() && m_events[m_next].frame <= frame) {
        const Event& e = m_events[m_next++];
        if (e.frame < frame) continue;
        if (e.isKey)
            input.setKey(e.key, e.down);
        else
            input.addPointerEvent(e.pointer);
    }
}

std::string InputTrack::toText() const {
    std::ostringstream out;
    out << "# hopland input v2\n";
    for (const Event& e : m_events) {
        out << e.frame << ' ';
        if (e.isKey)
            out << (e.down ? "down " : "up ") << keyName(e.key);
        else
            out << pointerTypeName(e.pointer.type) << ' ' << NumberText::shortestText(e.pointer.x) << ' '
                << NumberText::shortestText(e.pointer.y) << ' ' << e.pointer.finger;
        out << '\n';
    }
    return out.str();
}

bool InputTrack::save(const std::string& path) const {
    // An empty reason means the file was written.
    if (std::string reason = RegularFile::write(path, toText()); !reason.empty()) {
        Log::debug(path + ": the input track " + reason);
        return false;
    }
    return true;
}
