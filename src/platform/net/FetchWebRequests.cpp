#include "platform/net/FetchWebRequests.hpp"

#include <emscripten.h>

#include <algorithm>
#include <utility>

namespace {

// Requests live in the page's script until the game's poll takes their results, one at a time, so
// that no callback into the game runs outside its frame.
// clang-format off: the script is JavaScript, not C++.
EM_JS(void, startFetch, (double id, const char* urlText, double maxBytes, double timeoutMs), {
    var state = Module['hoplandFetch'] || (Module['hoplandFetch'] = {running : {}, finished : []});
    var url = UTF8ToString(urlText);
    var abort = new AbortController();
    var request = {id : id, abort : abort, cancelled : false};
    state.running[id] = request;
    function finish(status, error, body) {
        if (request.cancelled) return;
        clearTimeout(request.timer);
        delete state.running[id];
        state.finished.push({id : id, status : status, error : error, body : body});
    }
    var limitError = 'answer is larger than the limit of ' + maxBytes + ' bytes';
    request.timer = setTimeout(
        function() {
            request.timedOut = true;
            abort.abort();
        },
        timeoutMs);
    fetch(url, {signal : abort.signal, credentials : 'omit', redirect : 'follow'})
        .then(function(response) {
            var declared = Number(response.headers.get('Content-Length'));
            if (declared > maxBytes) {
                abort.abort();
                return finish(response.status, limitError, null);
            }
            if (!response.ok) {
                abort.abort();
                return finish(response.status, 'HTTP ' + response.status, null);
            }
            var reader = response.body.getReader();
            var parts = [];
            var length = 0;
            function read() {
                return reader.read().then(function(chunk) {
                    if (chunk.done) {
                        var body = new Uint8Array(length);
                        var at = 0;
                        parts.forEach(function(part) {
                            body.set(part, at);
                            at += part.length;
                        });
                        // clang-format on
                        return finish(response.status, "", body);
                    }
                    length += chunk.value.length;
                    if (length > maxBytes) {
                        abort.abort();
                        return finish(response.status, limitError, null);
                    }
                    parts.push(chunk.value);
                    return read();
                });
            }
            return read();
        })
        .catch(function(e) {
            finish(0, request.timedOut ? 'timed out after ' + timeoutMs + ' ms' : String(e && e.message || e),
                   null);
        });
});

// clang-format off: the script is JavaScript, not C++.
EM_JS(void, cancelFetch, (double id), {
    var state = Module['hoplandFetch'];
    var request = state && state.running[id];
    if (!request) return;
    request.cancelled = true;
    clearTimeout(request.timer);
    request.abort.abort();
    delete state.running[id];
});
// clang-format on

// clang-format off: the script is JavaScript, not C++.
EM_JS(double, finishedFetchId, (), {
    var state = Module['hoplandFetch'];
    return state && state.finished.length ? state.finished[0].id : 0;
});
// clang-format on

// clang-format off: the script is JavaScript, not C++.
EM_JS(int, finishedFetchStatus, (), { return Module['hoplandFetch'].finished[0].status; });

EM_JS(int, finishedFetchErrorSize, (),
      { return lengthBytesUTF8(Module['hoplandFetch'].finished[0].error) + 1; });

EM_JS(void, copyFinishedFetchError, (char* out, int size),
      { stringToUTF8(Module['hoplandFetch'].finished[0].error, out, size); });

EM_JS(int, finishedFetchBodySize, (), {
    var body = Module['hoplandFetch'].finished[0].body;
    return body ? body.length : 0;
});
// clang-format on

// clang-format off: the script is JavaScript, not C++.
EM_JS(void, copyFinishedFetchBody, (char* out), {
    var body = Module['hoplandFetch'].finished[0].body;
    if (body) HEAPU8.set(body, out);
});
// clang-format on

// clang-format off: the script is JavaScript, not C++.
EM_JS(void, dropFinishedFetch, (), { Module['hoplandFetch'].finished.shift(); });

} // namespace

FetchWebRequests::FetchWebRequests(WebLimits limits) : m_limits(limits) {}

FetchWebRequests::~FetchWebRequests() {
    for (const auto& [id, waiting] : m_callbacks)
        cancelFetch(double(id));
}

WebRequests::RequestId FetchWebRequests::getText(std::string url, Callback done, std::size_t maxBytes) {
    return start(std::move(url), false, std::move(done), maxBytes);
}

WebRequests::RequestId FetchWebRequests::getBytes(std::string url, Callback done, std::size_t maxBytes) {
    return start(std::move(url), true, std::move(done), maxBytes);
}

WebRequests::RequestId FetchWebRequests::start(std::string url, bool bytes, Callback done,
                                               std::size_t maxBytes) {
    static RequestId nextId = 1;
    // Ids are unique across services: the page's table of requests is one for the whole page.
    RequestId id = nextId++;
    if (isFetchable(url)) {
        startFetch(double(id), url.c_str(), double(std::min(maxBytes, m_limits.maxBodyBytes)),
                   double(m_limits.totalTimeout.count()));
    } else {
        WebResponse refused;
        refused.url = url;
        refused.error = "only http and https addresses are fetched";
        m_refused.emplace_back(id, std::move(refused));
    }
    m_callbacks.emplace(id, Waiting{std::move(url), bytes, std::move(done)});
    return id;
}

void FetchWebRequests::cancel(RequestId id) {
    if (m_callbacks.erase(id)) cancelFetch(double(id));
}

WebResponse FetchWebRequests::takeResponse(const Waiting& waiting) {
    WebResponse response;
    response.url = waiting.url;
    response.status = finishedFetchStatus();
    std::string error(std::size_t(finishedFetchErrorSize()), '\0');
    copyFinishedFetchError(error.data(), int(error.size()));
    error.resize(error.size() - 1);
    std::string body(std::size_t(finishedFetchBodySize()), '\0');
    copyFinishedFetchBody(body.data());
    response.ok = error.empty();
    response.error = std::move(error);
    if (waiting.bytes)
        response.bytes.assign(body.begin(), body.end());
    else
        response.text = std::move(body);
    return response;
}

void FetchWebRequests::poll() {
    std::vector<std::pair<RequestId, WebResponse>> finished = std::exchange(m_refused, {});
    for (RequestId id; (id = RequestId(finishedFetchId())) != 0; dropFinishedFetch()) {
        auto found = m_callbacks.find(id);
        if (found != m_callbacks.end()) finished.emplace_back(id, takeResponse(found->second));
    }
    for (auto& [id, response] : finished) {
        auto found = m_callbacks.find(id);
        if (found == m_callbacks.end()) continue;
        Waiting waiting = std::move(found->second);
        m_callbacks.erase(found);
        if (waiting.done) waiting.done(response);
    }
}
