#include "platform/net/CurlWebRequests.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace {

/// How long the worker sleeps in one wait when nothing happens; a new request wakes it at once.
constexpr int IDLE_WAIT_MS = 1000;

/// Hosts never reached through a proxy: the machine itself.
constexpr const char* LOOPBACK_HOSTS = "localhost,127.0.0.1,::1";

/// The user's no-proxy list with the loopback hosts added.
std::string noProxyHosts() {
    // The lower-case variable wins whenever it is set, even if it is empty; the upper-case one is
    // read only when the first is missing.
    const char* user = std::getenv("no_proxy");
    if (!user) user = std::getenv("NO_PROXY");
    return user && *user ? std::string(user) + "," + LOOPBACK_HOSTS : LOOPBACK_HOSTS;
}

void initCurlOnce() {
    // Global initialisation is shared by the whole process, so several services, even on different
    // threads, run it once between them and wait until it is complete.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// A request waiting for the worker to start it.
struct Submitted {
    WebRequests::RequestId id = 0;
    std::string url;
    std::size_t maxBytes = 0;
};

/// One running transfer and what it has received so far.
struct Transfer {
    WebRequests::RequestId id = 0;
    std::string url;
    std::size_t maxBody = 0;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    // Curl writes its message here during the transfer, so the struct must keep its address; the
    // worker holds it by `unique_ptr` for that reason.
    char detail[CURL_ERROR_SIZE] = {};
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // A body of exactly `maxBody` bytes still passes. Returning 0 for a non-empty block makes curl
    // fail with a general write error, so the flag records the real reason for `describeFailure`.
    if (transfer->body.size() + bytes > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string describeFailure(const Transfer& transfer, CURLcode code, const WebLimits& limits) {
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "answer is larger than the limit of " + std::to_string(transfer.maxBody) + " bytes";
    if (code == CURLE_TOO_MANY_REDIRECTS)
        return "more than " + std::to_string(limits.maxRedirects) + " redirects";
    std::string detail = transfer.detail[0] ? transfer.detail : curl_easy_strerror(code);
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return "redirected to an address that is not http or https (" + detail + ")";
    return detail;
}

WebResponse finish(Transfer& transfer, CURLcode code, const WebLimits& limits) {
    WebResponse response;
    response.url = transfer.url;
    // Read before the result is judged, so a transfer that failed midway still reports the status
    // it had received.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = describeFailure(transfer, code, limits);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.text = std::move(transfer.body);
    }
    return response;
}

} // namespace

/// The thread that runs every transfer through one curl multi handle.
class CurlWebRequests::Worker {
public:
    // The thread starts last, after the multi handle exists, because `run` uses that handle
    // immediately.
    explicit Worker(WebLimits limits) : m_limits(limits), m_noProxy(noProxyHosts()) {
        initCurlOnce();
        m_multi = curl_multi_init();
        m_thread = std::thread([this] { run(); });
    }

    // The order matters: set the flag, wake the worker from its wait, and join it. After that no
    // other thread uses the handles, so the remaining transfers can be removed before the multi
    // handle they belong to is freed.
    ~Worker() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (auto& transfer : m_running)
            drop(*transfer);
        curl_multi_cleanup(m_multi);
    }

    void submit(RequestId id, std::string url, std::size_t maxBytes) {
        {
            std::lock_guard lock(m_mutex);
            m_submitted.push_back({id, std::move(url), std::min(maxBytes, m_limits.maxBodyBytes)});
        }
        curl_multi_wakeup(m_multi);
    }

    void cancel(RequestId id) {
        {
            std::lock_guard lock(m_mutex);
            m_cancelled.push_back(id);
        }
        curl_multi_wakeup(m_multi);
    }

    /// Hands a result to the next poll without any transfer (a refused address).
    void finishAtOnce(RequestId id, WebResponse response) {
        std::lock_guard lock(m_mutex);
        m_finished.emplace_back(id, std::move(response));
    }

    std::vector<std::pair<RequestId, WebResponse>> takeFinished() {
        std::lock_guard lock(m_mutex);
        // Leaves an empty list behind and releases the lock on return, so callbacks run without
        // holding up the worker.
        return std::exchange(m_finished, {});
    }

private:
    void run() {
        while (takeWork()) {
            int running = 0;
            curl_multi_perform(m_multi, &running);
            collectDone();
            // A wakeup sent before this wait begins is remembered and ends it at once, so work
            // submitted after `takeWork` released the lock does not sit out the full second.
            curl_multi_poll(m_multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
    }

    /// Starts submitted transfers and drops cancelled ones; false once the service is going away.
    bool takeWork() {
        std::vector<Submitted> submitted;
        std::vector<RequestId> cancelled;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) return false;
            submitted.swap(m_submitted);
            cancelled.swap(m_cancelled);
        }
        for (Submitted& request : submitted)
            begin(request);
        for (RequestId id : cancelled) {
            auto found =
                std::find_if(m_running.begin(), m_running.end(), [id](auto& t) { return t->id == id; });
            if (found == m_running.end()) continue;
            drop(**found);
            m_running.erase(found);
        }
        return true;
    }

    void begin(Submitted& request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = request.id;
        transfer->url = std::move(request.url);
        transfer->maxBody = request.maxBytes;
        transfer->easy = curl_easy_init();
        configure(*transfer);
        curl_multi_add_handle(m_multi, transfer->easy);
        m_running.push_back(std::move(transfer));
    }

    void configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.detail);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(m_limits.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_limits.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(m_limits.totalTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.maxBody));
        curl_easy_setopt(easy, CURLOPT_NOPROXY, m_noProxy.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Hopland");
    }

    void collectDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Must come before `drop`: removing the handle invalidates `message`, and the status
            // is read from the easy handle.
            WebResponse response = finish(*transfer, message->data.result, m_limits);
            {
                std::lock_guard lock(m_mutex);
                m_finished.emplace_back(transfer->id, std::move(response));
            }
            // The handle goes before the `Transfer` is erased, since it holds pointers to the
            // struct's address text, body and error buffer.
            drop(*transfer);
            std::erase_if(m_running, [transfer](auto& t) { return t.get() == transfer; });
        }
    }

    void drop(Transfer& transfer) {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(m_multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
    }

    const WebLimits m_limits;
    const std::string m_noProxy;
    CURLM* m_multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_running; // worker thread only

    std::mutex m_mutex; // guards the four below
    bool m_stopping = false;
    std::vector<Submitted> m_submitted;
    std::vector<RequestId> m_cancelled;
    std::vector<std::pair<RequestId, WebResponse>> m_finished;

    std::thread m_thread;
};

CurlWebRequests::CurlWebRequests(WebLimits limits) : m_worker(std::make_unique<Worker>(limits)) {}

CurlWebRequests::~CurlWebRequests() = default;

WebRequests::RequestId CurlWebRequests::getText(std::string url, Callback done, std::size_t maxBytes) {
    return start(std::move(url), false, std::move(done), maxBytes);
}

WebRequests::RequestId CurlWebRequests::getBytes(std::string url, Callback done, std::size_t maxBytes) {
    return start(std::move(url), true, std::move(done), maxBytes);
}

WebRequests::RequestId CurlWebRequests::start(std::string url, bool bytes, Callback done,
                                              std::size_t maxBytes) {
    RequestId id = m_nextId++;
    m_callbacks.emplace(id, Waiting{bytes, std::move(done)});
    if (isFetchable(url)) {
        m_worker->submit(id, std::move(url), maxBytes);
    } else {
        WebResponse refused;
        refused.url = std::move(url);
        refused.error = "only http and https addresses are fetched";
        m_worker->finishAtOnce(id, std::move(refused));
    }
    return id;
}

void CurlWebRequests::cancel(RequestId id) {
    // Erasing the callback is what guarantees silence: the worker may have finished the request
    // already, and `poll` then finds no entry for it.
    if (m_callbacks.erase(id)) m_worker->cancel(id);
}

void CurlWebRequests::poll() {
    for (auto& [id, response] : m_worker->takeFinished()) {
        auto found = m_callbacks.find(id);
        if (found == m_callbacks.end()) continue;
        Waiting waiting = std::move(found->second);
        m_callbacks.erase(found);
        if (waiting.bytes) {
            response.bytes.assign(response.text.begin(), response.text.end());
            response.text.clear();
        }
        if (waiting.done) waiting.done(response);
    }
}
