#pragma once

#include <functional>
#include <string>
#include <vector>

class Advertising;

/// The kinds of advertisement the game shows.
enum class AdKind { Interstitial, Banner, ServiceInterstitial, RewardedVideo, Video };

/// How a shown advertisement ended: watched or closed normally, skipped by the player, or failed.
enum class AdOutcome { Finished, Skipped, Failed };

/// The edge of the screen a banner sits on, across its whole width.
enum class BannerPosition { Bottom, Top };

/// What the game tells the service when it asks for an advertisement; the game sends empty ones.
struct AdRequest {
    std::vector<std::string> keywords;
};

/// The life of one advertisement, the same for every kind: empty, loading, loaded, showing, and
/// empty again once it ends. The unit classes ask (`load`, `show`, `hide`); the `Advertising`
/// implementation answers (`loadSucceeded`, ...). Answers take effect, and their hooks run, during
/// the next `Advertising::update`, on the game thread. A slot whose `Advertising` is gone stays empty.
class AdSlot {
public:
    enum class State { Empty, Loading, Loaded, Showing };

    AdSlot(Advertising& host, AdKind kind, std::string unitId);
    ~AdSlot();
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    AdKind kind() const { return m_kind; }
    /// The unit, location or placement identifier the game configured.
    const std::string& unitId() const { return m_unitId; }
    void setUnitId(std::string unitId) { m_unitId = std::move(unitId); }
    /// Banners only: where the banner sits.
    BannerPosition position() const { return m_position; }
    void setPosition(BannerPosition position) { m_position = position; }
    State state() const { return m_state; }

    // Asked by the unit classes --------------------------------------------------------------------
    /// Starts loading when empty; ignored otherwise.
    void load();
    /// Starts showing a loaded advertisement; false (and nothing happens) when none is loaded.
    bool show();
    /// Takes a showing banner off the screen; it stays loaded. Ignored otherwise.
    void hide();

    // Answered by the implementation ---------------------------------------------------------------
    void loadSucceeded();
    void loadFailed(std::string message);
    /// The advertisement is on the screen.
    void opened();
    /// The advertisement left the screen; the slot is empty again.
    void ended(AdOutcome outcome);

    /// Runs `change` during the next `Advertising::update`; dropped when the slot goes first.
    void later(std::function<void()> change);

    // Hooks of the unit class that owns the slot, run during `Advertising::update` -----------------
    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onLoadFailed;
    std::function<void()> onOpened;
    std::function<void(AdOutcome)> onEnded;

private:
    friend class Advertising;

    Advertising* m_host;
    AdKind m_kind;
    std::string m_unitId;
    BannerPosition m_position = BannerPosition::Bottom;
    State m_state = State::Empty;
};
