#include "platform/render/PngDecodeJob.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

std::vector<std::uint8_t> pngBytes(const Image& image, const testsupport::TempDir& dir) {
    std::string error;
    EXPECT_TRUE(image.savePng((dir / "picture.png").string(), error)) << error;
    const std::string file = testsupport::readFile(dir / "picture.png");
    return {file.begin(), file.end()};
}

/// Waits up to 5 s of wall time for the job, as frames would.
bool waitFor(const PngDecodeJob& job) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!job.finished() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return job.finished();
}

} // namespace

TEST(PngDecodeJob, GivesThePicturePixelForPixelOnceAndAFailureWithWhatIsWrong) {
    testsupport::TempDir dir;
    Image drawn(37, 21, {10, 200, 30, 255});
    drawn.fill(5, 3, 9, 7, {250, 20, 120, 128});
    PngDecodeJob job(pngBytes(drawn, dir));
    ASSERT_TRUE(waitFor(job));
    std::string error;
    std::optional<Image> image = job.take(error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width(), 37);
    ASSERT_EQ(image->height(), 21);
    for (auto [x, y] : {std::pair{0, 0}, {5, 3}, {13, 9}, {14, 10}, {36, 20}})
        EXPECT_EQ(image->pixel(x, y), drawn.pixel(x, y)) << x << "," << y;

    std::vector<std::uint8_t> broken = pngBytes(drawn, dir);
    broken.resize(40);
    PngDecodeJob failing(broken);
    ASSERT_TRUE(waitFor(failing));
    EXPECT_FALSE(failing.take(error));
    EXPECT_FALSE(error.empty());
}

TEST(PngDecodeJob, ADroppedJobLeavesItsDecodingBehindSafely) {
    testsupport::TempDir dir;
    const std::vector<std::uint8_t> bytes = pngBytes(Image(1024, 1024, {1, 2, 3, 255}), dir);
    for (int i = 0; i < 4; ++i)
        PngDecodeJob dropped(bytes);
    PngDecodeJob kept(bytes);
    ASSERT_TRUE(waitFor(kept));
    std::string error;
    EXPECT_TRUE(kept.take(error)) << error;
}
