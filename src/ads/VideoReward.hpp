#pragma once

/// The coins a rewarded video pays, credited to the game state, saved and shown on the coin labels.
class VideoReward {
public:
    VideoReward() = delete;

    /// Adds `StorePriceCoinsRewardForWatchVideo` coins, saves them and rewrites the in-level and store
    /// coin labels of the current scene (a missing label is logged; the coins stay).
    static void pay();
};
