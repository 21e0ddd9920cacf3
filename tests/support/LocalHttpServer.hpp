#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server on 127.0.0.1 with scripted answers, for tests that need a real network
/// peer. It listens on a free port chosen by the system and serves each connection on its own thread,
/// so a slow answer does not hold up the others. Paths without a route answer 404.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "text/plain";
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers{}; ///< extra headers, e.g. Location
        std::chrono::milliseconds delay{0};                         ///< wait before answering anything
        bool chunked = false; ///< send the body in chunks, without a Content-Length
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Answers requests for `path` (query string ignored) with `reply`.
    void route(const std::string& path, Reply reply);
    /// Answers `path` with a redirect to `target` (status 302).
    void redirect(const std::string& path, const std::string& target);

    int port() const { return m_port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path) const;
    /// The request targets (path and query) received so far, in arrival order.
    std::vector<std::string> requests() const;

    /// A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    void acceptLoop();
    void serve(int connection);
    Reply replyFor(const std::string& target);
    bool waitFor(std::chrono::milliseconds delay) const;

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_routes;
    std::vector<std::string> m_requests;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};

} // namespace testsupport
