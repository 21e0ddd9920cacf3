#pragma once

#include "platform/ads/AdSlot.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The video advertising service (one per `Advertising`): started with a game identifier and the
/// names of its placements, it keeps a video ready per placement by itself (loading again after each
/// show) and reports how each shown video ended.
class VideoAdService {
public:
    using ResultCallback = std::function<void(AdOutcome)>;

    explicit VideoAdService(Advertising& advertising);
    ~VideoAdService();

    /// Starts the service and begins loading each placement. Placements named again are ignored.
    void start(const std::string& gameId, const std::vector<std::string>& placements);
    /// True when `placement` has a video ready.
    bool isReady(const std::string& placement) const;
    /// Shows the ready video of `placement`; `done` gets how it ended (Failed at once, during the next
    /// update, when none is ready or the placement is unknown).
    void show(const std::string& placement, ResultCallback done);

private:
    struct Placement;

    Advertising& m_advertising;
    std::map<std::string, std::unique_ptr<Placement>> m_placements;
};
