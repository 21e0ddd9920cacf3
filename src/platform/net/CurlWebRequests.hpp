#pragma once

#include "platform/net/WebRequests.hpp"

#include <memory>
#include <unordered_map>

/// Web requests through libcurl on one worker thread that runs every transfer at once. Destroying the
/// service aborts what is still running; those callbacks never run.
class CurlWebRequests final : public WebRequests {
public:
    explicit CurlWebRequests(WebLimits limits = {});
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    RequestId getText(std::string url, Callback done, std::size_t maxBytes = ANY_SIZE) override;
    RequestId getBytes(std::string url, Callback done, std::size_t maxBytes = ANY_SIZE) override;
    void cancel(RequestId id) override;
    void poll() override;

    /// Requests started and not yet delivered or cancelled.
    std::size_t pending() const { return m_callbacks.size(); }

private:
    class Worker;
    struct Waiting {
        bool bytes;
        Callback done;
    };

    RequestId start(std::string url, bool bytes, Callback done, std::size_t maxBytes);

    std::unique_ptr<Worker> m_worker;
    std::unordered_map<RequestId, Waiting> m_callbacks;
    RequestId m_nextId = 1;
};
