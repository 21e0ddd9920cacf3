#include "ads/HouseAdProtocol.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const std::string API = "http://ads.example.org/Vantoria/default.php?";

// The closing newline belongs to the shape: the same text without it, or with a carriage return
// before it, is refused.
std::string wrapped(const std::string& fields) {
    return "API_DATA_BEGIN|" + fields + "|API_DATA_END\n";
}

TEST(HouseAdProtocol, TheQueryNamesTheSystemAndTheCaller) {
    EXPECT_EQ(HouseAdProtocol::request(API, "android"),
              "http://ads.example.org/Vantoria/default.php?os=android&calling_app=android");
}

TEST(HouseAdProtocol, ReadsTheStoreIdentifierAndTheNumbersOfTheSecondField) {
    std::string error;
    const auto answer = HouseAdProtocol::parse(wrapped("app;3-1-2"), error);
    ASSERT_TRUE(answer) << error;
    EXPECT_EQ(answer->storeAppID, "app");
    EXPECT_THAT(answer->frames, ElementsAre("3", "1", "2"));
    // The second field is split at the dashes and kept twice, as text in frames and as numbers in
    // adsShowed.
    EXPECT_THAT(answer->adsShowed, ElementsAre(3, 1, 2));

    // Fields after the second are skipped, and a second field without a dash gives a single
    // number.
    const auto more = HouseAdProtocol::parse(wrapped("org.example.Game_2;7;ignored;fields"), error);
    ASSERT_TRUE(more) << error;
    EXPECT_EQ(more->storeAppID, "org.example.Game_2");
    EXPECT_THAT(more->adsShowed, ElementsAre(7));
}

TEST(HouseAdProtocol, RefusesAnswersOfAnyOtherShapeAndSaysWhy) {
    struct Case {
        std::string answer;
        std::string why;
    };
    // The rows also pin down the order of the checks. Junk before the marker is a matter of shape,
    // not of a missing marker. One bar shared by both markers fails the shape, while the two bars
    // of wrapped("") pass it and fail for want of a second field. "3--2" has an empty middle part,
    // and 99999999999 does not fit a 32-bit int. In the last row 65536 spaces push the answer over
    // the limit, and the size is reported although the text after the newline would break the
    // shape too.
    const std::vector<Case> cases = {
        {"", "no API_DATA_BEGIN| marker"},
        {"<html>Server error</html>\n", "no API_DATA_BEGIN| marker"},
        {"app;3-1-2\n", "no API_DATA_BEGIN| marker"},
        {"API_DATA_BEGIN|app;3-1-2|API_DATA_END", "not of the shape"},
        {"API_DATA_BEGIN|app;3-1-2|API_DATA_END\r\n", "not of the shape"},
        {"API_DATA_BEGIN|app;3-1-2\n", "not of the shape"},
        {"junk API_DATA_BEGIN|app;3-1-2|API_DATA_END\n", "not of the shape"},
        {"API_DATA_BEGIN|API_DATA_END\n", "not of the shape"},
        {wrapped(""), "no second field"},
        {wrapped("app"), "no second field"},
        {wrapped("app;3-x-2"), "\"x\", which is not a whole number"},
        {wrapped("app;"), "\"\", which is not a whole number"},
        {wrapped("app;3--2"), "not a whole number"},
        {wrapped("app;99999999999"), "not a whole number"},
        {wrapped("app; 3"), "not a whole number"},
        {wrapped(";3"), "store identifier \"\""},
        {wrapped("../../etc/passwd;3"), "store identifier \"../../etc/passwd\" is not made of"},
        {wrapped("app?x=1;3"), "store identifier"},
        {wrapped("app/evil;3"), "store identifier"},
        {wrapped("a\x1b[2Jb;3"), "store identifier \"a?[2Jb\""},
        {wrapped(std::string(300, 'a') + ";3"), "store identifier"},
        {wrapped("app;3") + std::string(64 * 1024, ' '), "larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        // One answer holds an escape character and another is over 64 KiB, so the trace shows them
        // through forLog().
        SCOPED_TRACE(HouseAdProtocol::forLog(c.answer));
        std::string error;
        EXPECT_FALSE(HouseAdProtocol::parse(c.answer, error));
        EXPECT_THAT(error, HasSubstr(c.why));
    }
}

TEST(HouseAdProtocol, ThePictureLiesBesideTheQueryPageByOrientation) {
    EXPECT_EQ(HouseAdProtocol::pictureAddress(API, "app", ScreenOrientation::LandscapeLeft),
              "http://ads.example.org/Vantoria/Android_PNG/Landscape/app.png");
    EXPECT_EQ(HouseAdProtocol::pictureAddress(API, "app", ScreenOrientation::Portrait),
              "http://ads.example.org/Vantoria/Android_PNG/Portrait/app.png");
    // An address without a path gets the picture folder directly below the host.
    EXPECT_EQ(HouseAdProtocol::pictureAddress("https://ads.example.org?", "app", ScreenOrientation::Portrait),
              "https://ads.example.org/Android_PNG/Portrait/app.png");
    for (auto other : {ScreenOrientation::Unknown, ScreenOrientation::PortraitUpsideDown,
                       ScreenOrientation::LandscapeRight, ScreenOrientation::AutoRotation})
        EXPECT_EQ(HouseAdProtocol::pictureAddress(API, "app", other), "");
    // The identifier is checked here as well, so a caller that skipped parse() still cannot leave
    // the picture folder.
    EXPECT_EQ(HouseAdProtocol::pictureAddress(API, "../x", ScreenOrientation::LandscapeLeft), "");
}

TEST(HouseAdProtocol, APictureMustBeASmallEnoughPng) {
    auto png = [](std::uint32_t width, std::uint32_t height, std::size_t size) {
        std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (std::uint32_t side : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(std::uint8_t(side >> shift));
        bytes.resize(std::max(size, bytes.size()));
        return bytes;
    };
    EXPECT_EQ(HouseAdProtocol::checkPicture(png(800, 480, 1000)), "");
    EXPECT_THAT(HouseAdProtocol::checkPicture(png(800, 480, 4 * 1024 * 1024 + 1)), HasSubstr("larger than"));
    EXPECT_EQ(HouseAdProtocol::checkPicture(png(2048, 2048, 1000)), "");
    EXPECT_THAT(HouseAdProtocol::checkPicture(png(2049, 480, 1000)),
                HasSubstr("2049 x 480 pixels, more than 2048 a side"));
    EXPECT_THAT(HouseAdProtocol::checkPicture(png(4096, 4096, 1000)), HasSubstr("more than 2048 a side"));
    EXPECT_THAT(HouseAdProtocol::checkPicture(png(50000, 50000, 1000)), HasSubstr("more than 2048 a side"));
    EXPECT_THAT(HouseAdProtocol::checkPicture(png(0, 480, 1000)), HasSubstr("empty"));
    std::vector<std::uint8_t> jpeg = png(800, 480, 1000);
    jpeg[0] = 0xff;
    jpeg[1] = 0xd8;
    EXPECT_THAT(HouseAdProtocol::checkPicture(jpeg), HasSubstr("not a PNG"));
    EXPECT_THAT(HouseAdProtocol::checkPicture({}), HasSubstr("not a PNG"));
}

} // namespace
