#include "ads/HouseAdProtocol.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {
constexpr std::string_view BEGIN_MARKER = "API_DATA_BEGIN|";
constexpr std::string_view END_MARKER = "|API_DATA_END";
constexpr std::size_t LOGGED_CHARACTERS = 80;

// Keeps empty parts, so "1--2" split at "-" gives an empty middle part, which `digitsNumber` then
// refuses.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<int> digitsNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The first character must be a digit because `std::from_chars` would accept a minus sign. A
    // value too large for an int is refused through `ec`, trailing text through `ptr`.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

/// The text between the markers of an answer that is exactly: begin marker, fields, end marker,
/// one line end.
std::optional<std::string_view> between(std::string_view text, std::string& error) {
    const bool lineEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    // One character at most is removed, so an answer ending in a carriage return and a line feed
    // no longer ends with the end marker and is refused.
    const std::string_view body = lineEnd ? text.substr(0, text.size() - 1) : text;
    // The length test matters because the markers can share their "|": API_DATA_BEGIN|API_DATA_END
    // passes both marker tests at 27 characters, but the markers need 28, and the subtraction
    // below would wrap around.
    if (!body.starts_with(BEGIN_MARKER) || !body.ends_with(END_MARKER) || !lineEnd ||
        body.size() < BEGIN_MARKER.size() + END_MARKER.size()) {
        error = "not of the shape API_DATA_BEGIN|...|API_DATA_END and one line end";
        return std::nullopt;
    }
    return body.substr(BEGIN_MARKER.size(), body.size() - BEGIN_MARKER.size() - END_MARKER.size());
}

} // namespace

std::string HouseAdProtocol::request(const std::string& apiUrl, const std::string& caller) {
    return apiUrl + "os=android&calling_app=" + caller;
}

std::optional<HouseAdProtocol::Answer> HouseAdProtocol::parse(std::string_view text, std::string& error) {
    if (text.size() > MAX_ANSWER_BYTES) {
        error = "the answer is larger than " + std::to_string(MAX_ANSWER_BYTES) + " bytes";
        return std::nullopt;
    }
    // Tested apart from the full shape, so that an answer of another kind altogether gets its own
    // message.
    if (text.find(BEGIN_MARKER) == std::string_view::npos) {
        error = "the answer carries no API_DATA_BEGIN| marker";
        return std::nullopt;
    }
    const std::optional<std::string_view> data = between(text, error);
    if (!data) return std::nullopt;
    // For the data "com.example.game;1-2-3" the identifier is com.example.game and the numbers are
    // 1, 2 and 3. Fields after the second are ignored.
    const std::vector<std::string> fields = split(*data, ';');
    if (fields.size() < 2) {
        error = "the answer has no second field";
        return std::nullopt;
    }
    if (!isPlainStoreId(fields[0])) {
        error = "the store identifier " + forLog(fields[0]) + " is not made of letters, digits, _ and . only";
        return std::nullopt;
    }
    Answer answer;
    answer.storeAppID = fields[0];
    answer.frames = split(fields[1], '-');
    // An empty field 1 still splits into one empty frame, so it is refused rather than read as an
    // empty list. One bad frame rejects the whole answer, and `frames` and `adsShowed` stay the
    // same length.
    for (const std::string& frame : answer.frames) {
        const std::optional<int> number = digitsNumber(frame);
        if (!number) {
            error = "field 1 holds " + forLog(frame) + ", which is not a whole number";
            return std::nullopt;
        }
        answer.adsShowed.push_back(*number);
    }
    return answer;
}

bool HouseAdProtocol::isPlainStoreId(std::string_view id) {
    // The cast matters: `std::isalnum` is undefined for a negative char, which a byte above 127
    // can be.
    return !id.empty() && id.size() <= MAX_STORE_ID_LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
}

std::string HouseAdProtocol::pictureAddress(const std::string& apiUrl, const std::string& storeAppID,
                                            ScreenOrientation orientation) {
    const char* folder = orientation == ScreenOrientation::LandscapeLeft ? "Landscape"
                         : orientation == ScreenOrientation::Portrait    ? "Portrait"
                                                                         : nullptr;
    // The identifier becomes a file name in the address; the check keeps out slashes, "?" and "#",
    // which would change the path.
    if (!folder || !isPlainStoreId(storeAppID)) return {};
    const std::size_t hostStart = apiUrl.find("://");
    if (hostStart == std::string::npos) return {};
    // The path ends at a query or fragment, so a slash inside the query is not mistaken for a
    // folder. Without either, the end of the text is used.
    const std::size_t pathEnd = std::min(apiUrl.find_first_of("?#", hostStart), apiUrl.size());
    const std::size_t slash = apiUrl.rfind('/', pathEnd - 1);
    // `hostStart + 2` is the second slash of "://", so only a slash after the host counts. A page
    // at /ads/query? gives a base ending in /ads/; an address with a bare host gets a "/" added.
    const std::string base = slash != std::string::npos && slash > hostStart + 2
                                 ? apiUrl.substr(0, slash + 1)
                                 : apiUrl.substr(0, pathEnd) + "/";
    return base + "Android_PNG/" + folder + "/" + storeAppID + ".png";
}

std::string HouseAdProtocol::checkPicture(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > MAX_PICTURE_BYTES)
        return "the picture is larger than " + std::to_string(MAX_PICTURE_BYTES) + " bytes";
    const std::string refused = PICTURE_LIMIT.check(bytes);
    return refused.empty() ? refused : "the picture: " + refused;
}

std::string HouseAdProtocol::forLog(std::string_view text) {
    std::string shown(text.substr(0, LOGGED_CHARACTERS));
    // This covers line breaks, so the quoted text stays on one log line. Bytes above 127 are
    // replaced whether char is signed or not: they are either below 0x20 or above 0x7e.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < 0x20 || c > 0x7e; }, '?');
    // The dots depend on the original length: 80 characters are shown whole, 81 are cut to 80 and
    // marked.
    return "\"" + shown + (text.size() > LOGGED_CHARACTERS ? "...\"" : "\"");
}
