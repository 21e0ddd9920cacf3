#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

/// What became of one web request; handed to its callback on the game thread.
struct WebResponse {
    std::string url;                 ///< the address that was asked for
    bool ok = false;                 ///< a 2xx answer arrived whole, within every limit
    long status = 0;                 ///< HTTP status of the last answer; 0 when none arrived
    std::string error;               ///< what went wrong, "" when ok (for example "HTTP 404")
    std::string text;                ///< the body of a text request
    std::vector<std::uint8_t> bytes; ///< the body of a bytes request (a picture file, for example)
};

/// Limits every request runs under.
struct WebLimits {
    std::chrono::milliseconds connectTimeout{10000}; ///< to reach the server
    std::chrono::milliseconds totalTimeout{30000};   ///< for the whole request, redirects included
    std::size_t maxBodyBytes = 8u << 20;             ///< a longer body fails the request
    int maxRedirects = 5;                            ///< a longer chain of redirects fails it
};

/// Fetches http and https addresses off the game thread. Results wait until the engine calls `poll`
/// (once a frame), which runs the callbacks on the game thread, so a callback may touch game objects
/// freely and never runs inside `getText`/`getBytes`. Other schemes fail without a connection.
/// Failures are not logged here: the caller knows what one means and says it in one line.
class WebRequests {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const WebResponse&)>;

    virtual ~WebRequests() = default;

    /// No limit of the request's own: only the service's `WebLimits::maxBodyBytes`.
    static constexpr std::size_t ANY_SIZE = std::numeric_limits<std::size_t>::max();

    /// Starts fetching `url`; `done` gets the body in `WebResponse::text`. A body longer than
    /// `maxBytes` (or than the service's limit, when that is smaller) fails the request, and reading
    /// stops there.
    virtual RequestId getText(std::string url, Callback done, std::size_t maxBytes = ANY_SIZE) = 0;
    /// Starts fetching `url`; `done` gets the body in `WebResponse::bytes`. `maxBytes` as for `getText`.
    virtual RequestId getBytes(std::string url, Callback done, std::size_t maxBytes = ANY_SIZE) = 0;
    /// Drops a request: its callback will not run. Unknown or finished ids are ignored.
    virtual void cancel(RequestId id) = 0;
    /// Runs the callbacks of every request that has finished since the last call, in finishing order.
    virtual void poll() = 0;

    /// True for an address whose scheme is http or https, in any case: the only ones fetched.
    static bool isFetchable(const std::string& url);
};
