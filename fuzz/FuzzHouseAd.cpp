// A house-advertisement server's answer, read as the game reads one, and the same bytes checked and
// decoded as a downloaded picture. An accepted answer must be exactly of the protocol's shape and
// give a store identifier that can only form a picture address inside its folder.
#include "ads/HouseAdProtocol.hpp"

#include "platform/render/Image.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const std::string QUERY_PAGE = "http://127.0.0.1:8000/Vantoria/default.php?";
const std::string PICTURE_FOLDER = "http://127.0.0.1:8000/Vantoria/Android_PNG/Landscape/";

void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "fuzz: %s: %s\n", what, HouseAdProtocol::forLog(input).c_str());
    std::abort();
}

void checkAnswer(std::string_view text) {
    std::string error;
    const auto answer = HouseAdProtocol::parse(text, error);
    if (!answer) {
        if (error.empty()) fail("a refused answer says nothing", text);
        return;
    }
    if (text.size() > HouseAdProtocol::MAX_ANSWER_BYTES) fail("an oversized answer was read", text);
    if (!text.starts_with("API_DATA_BEGIN|")) fail("an answer without the begin marker was read", text);
    if (!HouseAdProtocol::isPlainStoreId(answer->storeAppID)) fail("a hostile store id was read", text);
    if (answer->frames.empty() || answer->frames.size() != answer->adsShowed.size())
        fail("the numbers do not match their texts", text);
    for (int shown : answer->adsShowed)
        if (shown < 0) fail("a negative number was read", text);
    const std::string address =
        HouseAdProtocol::pictureAddress(QUERY_PAGE, answer->storeAppID, ScreenOrientation::LandscapeLeft);
    if (address != PICTURE_FOLDER + answer->storeAppID + ".png") fail("the picture lies elsewhere", text);
}

void checkPicture(const std::vector<std::uint8_t>& bytes) {
    if (!HouseAdProtocol::checkPicture(bytes).empty()) return;
    std::string error;
    if (!Image::decodePng(bytes, error) && error.empty()) fail("a refused picture says nothing", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    checkPicture(std::vector<std::uint8_t>(data, data + size));
    const std::string logged =
        HouseAdProtocol::forLog(std::string_view(reinterpret_cast<const char*>(data), size));
    for (char c : logged)
        if (c < 0x20 || c > 0x7e) fail("a log line carries an unprintable character", logged);
    return 0;
}
