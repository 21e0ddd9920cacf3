#pragma once

#include "platform/net/WebRequests.hpp"

#include <unordered_map>

/// Web requests through the browser's fetch. The body is read as it arrives and the request aborted
/// once it passes the size limit or the total time runs out. The browser itself follows redirects
/// (up to its own limit, 20 in the common browsers, whatever `maxRedirects` says), refuses redirects
/// away from http and https, and has no separate connection time: `totalTimeout` bounds it all. A
/// server on another origin than the page must allow the page's origin (CORS).
class FetchWebRequests final : public WebRequests {
public:
    explicit FetchWebRequests(WebLimits limits = {});
    ~FetchWebRequests() override;
    FetchWebRequests(const FetchWebRequests&) = delete;
    FetchWebRequests& operator=(const FetchWebRequests&) = delete;

    RequestId getText(std::string url, Callback done, std::size_t maxBytes = ANY_SIZE) override;
    RequestId getBytes(std::string url, Callback done, std::size_t maxBytes = ANY_SIZE) override;
    void cancel(RequestId id) override;
    void poll() override;

private:
    struct Waiting {
        std::string url;
        bool bytes;
        Callback done;
    };

    RequestId start(std::string url, bool bytes, Callback done, std::size_t maxBytes);
    WebResponse takeResponse(const Waiting& waiting);

    WebLimits m_limits;
    std::unordered_map<RequestId, Waiting> m_callbacks;
    std::vector<std::pair<RequestId, WebResponse>> m_refused;
};
