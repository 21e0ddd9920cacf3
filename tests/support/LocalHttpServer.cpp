/*
 * Accepts connections on one thread and answers each on a thread of its own. A connection thread
 * collects the request head, takes the target from its first line, copies the matching reply under
 * the mutex, waits out its delay, sends it and closes. Routes and the request log are shared
 * between the test and these threads, so they are touched only under that mutex. Waits for input
 * and delays are cut into short steps that look at the stop flag, which lets the destructor join
 * every thread.
 */
#include "support/LocalHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <cstdio>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

/// How often blocked loops look whether the server is shutting down.
constexpr int STOP_CHECK_MS = 10;
/// A request head longer than this is cut off; tests send short ones.
constexpr std::size_t MAX_REQUEST_HEAD = 16384;

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Port 0 asks the system for a free port. The socket is only bound here; it accepts nothing until
// listen is called. SOCK_CLOEXEC keeps it from leaking into programs that a test starts.
int boundSocket(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(port);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
    return fd;
}

// Needed after binding to port 0, because only the socket itself knows which port was chosen.
int portOf(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// Waits at most one step. True can also mean that the peer hung up or an error is pending, which
// the following accept or recv then reports.
bool readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, STOP_CHECK_MS) > 0;
}

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error; otherwise SIGPIPE would end the whole test process.
        ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return; // the client gave up; nothing to do
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string head(const LocalHttpServer::Reply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    // The connection is announced as closing because serve answers a single request and then
    // closes it.
    text += "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    text += reply.chunked ? "Transfer-Encoding: chunked\r\n"
                          : "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

// Each piece is preceded by its size in hexadecimal. A body of 5000 bytes becomes "1000" with 4096
// bytes and "388" with 904, then the zero-size chunk that marks the end. An empty body is that end
// mark alone.
std::string chunks(std::string_view body) {
    constexpr std::size_t CHUNK = 4096;
    std::string text;
    for (std::size_t at = 0; at < body.size(); at += CHUNK) {
        std::string_view piece = body.substr(at, CHUNK);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        text += size;
        text += piece;
        text += "\r\n";
    }
    return text + "0\r\n\r\n";
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    m_listener = boundSocket(0);
    listen(m_listener, 64);
    m_port = portOf(m_listener);
    // Started last, since the loop uses the listener at once. Clients that connect before the
    // first accept wait in the listen queue.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    m_stopping = true;
    // The acceptor goes first: it alone adds connection threads, so the list is stable for the
    // loop below. The mutex must not be held while joining, because a connection thread may still
    // need it for its reply. The listener is closed last, when nobody polls it any more.
    m_acceptor.join();
    for (std::thread& connection : m_connections)
        connection.join();
    close(m_listener);
}

void LocalHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(m_mutex);
    // Replaces an earlier reply for the same path, and may be called while the server is
    // answering.
    m_routes[path] = std::move(reply);
}

void LocalHttpServer::redirect(const std::string& path, const std::string& target) {
    Reply reply;
    reply.status = 302;
    reply.headers = {{"Location", target}};
    route(path, std::move(reply));
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int LocalHttpServer::closedPort() {
    int fd = boundSocket(0);
    int port = portOf(fd);
    close(fd);
    return port;
}

void LocalHttpServer::acceptLoop() {
    while (!m_stopping) {
        if (!readable(m_listener)) continue;
        int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(m_mutex);
        // The new thread owns the connection and closes it. Finished threads stay in the list
        // until the destructor joins them.
        m_connections.emplace_back([this, connection] { serve(connection); });
    }
}

void LocalHttpServer::serve(int connection) {
    std::string request;
    // The head can arrive in several pieces, so the blank line that ends it is searched in all the
    // text so far. The loop also ends at the size limit, when the client closes, and on shutdown.
    while (!m_stopping && request.find("\r\n\r\n") == std::string::npos &&
           request.size() < MAX_REQUEST_HEAD) {
        if (!readable(connection)) continue;
        char buffer[2048];
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // Without a space, find returns npos and adding 1 wraps to 0, which stands for "no target"
    // below. For "GET /a?x=1 HTTP/1.1" start is 4 and the next space is at 10, so the target is
    // the 6 characters "/a?x=1".
    std::size_t start = request.find(' ') + 1;
    std::string target = start ? request.substr(start, request.find(' ', start) - start) : "";
    Reply reply = replyFor(target);
    // The delay comes before the first byte of the head. If the server stops meanwhile, the
    // connection closes without an answer.
    if (waitFor(reply.delay))
        sendAll(connection, head(reply) + (reply.chunked ? chunks(reply.body) : reply.body));
    close(connection);
}

LocalHttpServer::Reply LocalHttpServer::replyFor(const std::string& target) {
    std::lock_guard lock(m_mutex);
    m_requests.push_back(target);
    // The log keeps the full target, but the lookup drops the query: "/a?x=1" finds the route
    // "/a". The reply is returned as a copy, so the mutex is free during the delay and the
    // sending.
    auto found = m_routes.find(target.substr(0, target.find('?')));
    if (found != m_routes.end()) return found->second;
    Reply missing;
    missing.status = 404;
    missing.body = "no route for " + target;
    return missing;
}

// Sleeps in small steps, so a long delay does not hold up the destructor. A zero delay skips the
// loop and returns true unless the server is stopping.
bool LocalHttpServer::waitFor(std::chrono::milliseconds delay) const {
    auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
        if (m_stopping) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(STOP_CHECK_MS));
    }
    return !m_stopping;
}

} // namespace testsupport
