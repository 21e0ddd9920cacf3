/*
 * Checks when AdsRewarded pays its coins, with scripted advertising deciding whether a video loads
 * and how it ends, and the saved coins showing the effect.
 */
#include "ads/AdsRewarded.hpp"

#include "AdsWorld.hpp"
#include "config/StaticStrings.hpp"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class AdsRewardedTest : public AdsWorld {
protected:
    // The two frames let the component start and request its first video, so a test can show one
    // as soon as this returns.
    AdsRewarded& create() {
        AdsRewarded& rewarded = GameObject::create("AdsRewarded").addComponent<AdsRewarded>(settings);
        run(2);
        return rewarded;
    }
};

TEST_F(AdsRewardedTest, TheRewardIsPaidAndSavedWhenTheVideoStarts) {
    SavedProgress().setCoins(40);
    AdsRewarded& rewarded = create();
    rewarded.ShowRewardVideo();
    ASSERT_NE(ads().shown(), nullptr);
    EXPECT_EQ(ads().shown()->kind(), AdKind::RewardedVideo);
    EXPECT_EQ(savedCoins(), 40 + StaticStrings::StorePriceCoinsRewardForWatchVideo);

    // Skipping pays nothing more and takes nothing back; the next video is requested on close.
    ads().endShown(AdOutcome::Skipped);
    run(2);
    EXPECT_EQ(savedCoins(), 40 + StaticStrings::StorePriceCoinsRewardForWatchVideo);
    // One load from create() and one after the close make two.
    EXPECT_EQ(ads().loadCount(AdKind::RewardedVideo), 2);
}

TEST_F(AdsRewardedTest, WithoutALoadedVideoItOnlyLogs) {
    // The failure has to be scripted before create(), since the first request goes out during the
    // frames that create() runs.
    ads().scriptLoads(AdKind::RewardedVideo, false);
    SavedProgress().setCoins(40);
    AdsRewarded& rewarded = create();
    rewarded.ShowRewardVideo();
    EXPECT_EQ(ads().shown(), nullptr);
    EXPECT_EQ(savedCoins(), 40);
    EXPECT_THAT(log.text(), HasSubstr("Video failed to show."));
}

} // namespace
