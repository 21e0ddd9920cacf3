#pragma once

/// What the house-ad client remembers for the whole process, whichever controller asks.
class AdMobObjectSingleton {
public:
    /// The one record, made on first use.
    static AdMobObjectSingleton& Instance();

    /// The house-ad panel has been shown in this process (it shows at most once).
    bool houseAdDisplayed = false;
    /// The server has been asked in this process (it is asked at most once).
    bool requested = false;

    /// Back to the first-use state (tests that start over in one process).
    static void restoreDefaults();

private:
    AdMobObjectSingleton() = default;
};
