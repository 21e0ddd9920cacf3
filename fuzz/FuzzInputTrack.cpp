// An input track file, read as `hopland --input` reads one and replayed frame by frame. A track that
// reads is also written back, as `--record` writes, and must read again to the same events.
#include "FuzzWorkspace.hpp"

#include "platform/input/Input.hpp"
#include "platform/input/InputTrack.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

/// Applies the events frame by frame, visiting only the frames that have any (frame numbers may be huge).
void replay(InputTrack& track) {
    Input input;
    for (const InputTrack::Event& event : track.events()) {
        input.beginFrame();
        track.apply(event.frame, input);
    }
}

bool sameEvent(const InputTrack::Event& a, const InputTrack::Event& b) {
    if (a.frame != b.frame || a.isKey != b.isKey) return false;
    if (a.isKey) return a.key == b.key && a.down == b.down;
    return a.pointer.type == b.pointer.type && a.pointer.finger == b.pointer.finger;
}

/// Written and read back, the track has the same events, and writing it again gives the same text.
void roundTrip(const InputTrack& track) {
    std::string text = track.toText(), error;
    std::optional<InputTrack> again = InputTrack::parse(text, "written", error);
    if (!again) fail("a written track does not read", error);
    if (again->events().size() != track.events().size()) fail("a written track reads to other events", text);
    for (std::size_t i = 0; i < track.events().size(); ++i)
        if (!sameEvent(again->events()[i], track.events()[i]))
            fail("a written track reads to other events", text);
    if (again->toText() != text) fail("a track written twice reads differently", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    std::string error;
    std::optional<InputTrack> track =
        InputTrack::load(workspace.write("fuzz.track", data, size).string(), error);
    if (!track) return 0;
    replay(*track);
    roundTrip(*track);
    return 0;
}
