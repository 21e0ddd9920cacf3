#include "platform/net/CurlWebRequests.hpp"

#include "support/CapturedLog.hpp"
#include "support/LocalHttpServer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

using ::testing::HasSubstr;
using testsupport::CapturedLog;
using testsupport::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

/// Short limits so that the failing cases stay quick.
WebLimits testLimits() {
    WebLimits limits;
    limits.connectTimeout = 500ms;
    // Far below the 3000 ms delay of the slow route, so that route has to time out.
    limits.totalTimeout = 500ms;
    // This is 65536 bytes, while the two huge routes send 102400.
    limits.maxBodyBytes = 64 * 1024;
    limits.maxRedirects = 3;
    return limits;
}

/// Bytes of a small PNG-looking file, NULs included.
const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20);

class WebRequestsTest : public ::testing::Test {
protected:
    WebRequestsTest() {
        server.route("/hello.txt", {.body = "API_DATA_BEGIN|app;3-1-2|API_DATA_END\n"});
        server.route("/pic.png", {.contentType = "image/png", .body = PNG_BYTES});
        server.route("/slow", {.body = "late", .delay = 3000ms});
        server.route("/huge", {.body = std::string(100 * 1024, 'x')});
        // A chunked reply does not announce its length, so the limit has to be applied to the
        // bytes as they arrive.
        server.route("/huge-chunked", {.body = std::string(100 * 1024, 'x'), .chunked = true});
        server.route("/broken", {.status = 500, .body = "oops"});
        // Each hop leads to the one below it, so /hop/3 needs three redirects to reach /hop/0,
        // exactly the limit, while /hop/6 needs six and fails.
        for (int hop = 1; hop <= 6; ++hop)
            server.redirect("/hop/" + std::to_string(hop), "/hop/" + std::to_string(hop - 1));
        server.route("/hop/0", {.body = "arrived"});
        server.redirect("/to-file", "file:///etc/passwd");
    }

    /// Polls until the request's callback ran or 3 s passed; the response it got, if any.
    std::optional<WebResponse> fetch(const std::string& url, bool bytes = false,
                                     std::size_t maxBytes = WebRequests::ANY_SIZE) {
        std::optional<WebResponse> result;
        auto done = [&](const WebResponse& response) { result = response; };
        bytes ? web.getBytes(url, done, maxBytes) : web.getText(url, done, maxBytes);
        auto until = std::chrono::steady_clock::now() + 3s;
        while (!result && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(2ms);
            web.poll();
        }
        return result;
    }

    // The server is declared first and so destroyed last: the client drops its requests while the
    // server still exists.
    LocalHttpServer server;
    CurlWebRequests web{testLimits()};
};

} // namespace

TEST_F(WebRequestsTest, TextRequestGetsTheBodyAsText) {
    auto response = fetch(server.url("/hello.txt?os=android&calling_app=android"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok) << response->error;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(response->text, "API_DATA_BEGIN|app;3-1-2|API_DATA_END\n");
    EXPECT_TRUE(response->bytes.empty());
    // The server sees one request, with its query string unchanged.
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/hello.txt?os=android&calling_app=android"});
}

TEST_F(WebRequestsTest, BytesRequestGetsTheFileByteForByte) {
    auto response = fetch(server.url("/pic.png"), true);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok) << response->error;
    // Built from a range and not from a C string, because the data contains NUL bytes that would
    // cut it short.
    EXPECT_EQ(std::string(response->bytes.begin(), response->bytes.end()), PNG_BYTES);
    EXPECT_EQ(response->text, "");
}

TEST_F(WebRequestsTest, RedirectsAreFollowedUpToTheLimit) {
    auto response = fetch(server.url("/hop/3"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok) << response->error;
    EXPECT_EQ(response->text, "arrived");
}

TEST_F(WebRequestsTest, EachFailureIsReportedWithWhatWentWrongAndLeftToTheCallerToLog) {
    struct Case {
        std::string url;
        long status;
        const char* error;
    };
    const Case cases[] = {
        {server.url("/nothing-here"), 404, "HTTP 404"},
        {server.url("/broken"), 500, "HTTP 500"},
        {server.url("/slow"), 0, "timed out"},
        {server.url("/huge"), 200, "larger than the limit of 65536 bytes"},
        {server.url("/huge-chunked"), 200, "larger than the limit of 65536 bytes"},
        {server.url("/hop/6"), 302, "more than 3 redirects"},
        {server.url("/to-file"), 302, "not http or https"},
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/", 0, "onnect"},
        {"file:///etc/passwd", 0, "only http and https addresses are fetched"},
        {"ftp://127.0.0.1/x", 0, "only http and https addresses are fetched"},
        {"no address at all", 0, "only http and https addresses are fetched"},
    };
    for (const Case& c : cases) {
        CapturedLog log;
        auto response = fetch(c.url);
        ASSERT_TRUE(response) << c.url;
        EXPECT_FALSE(response->ok) << c.url;
        EXPECT_EQ(response->status, c.status) << c.url;
        EXPECT_THAT(response->error, HasSubstr(c.error)) << c.url;
        EXPECT_EQ(response->text, "") << c.url;
        EXPECT_TRUE(log.lines().empty()) << c.url << ": the caller says what a failure means";
    }
}

TEST_F(WebRequestsTest, ARequestsOwnLimitStopsTheReadingThereBelowTheServicesLimit) {
    server.route("/exact", {.body = std::string(1000, 'x')});
    for (bool bytes : {false, true}) {
        for (const char* path : {"/huge", "/huge-chunked"}) {
            auto response = fetch(server.url(path), bytes, 1000);
            ASSERT_TRUE(response) << path;
            EXPECT_FALSE(response->ok) << path;
            EXPECT_THAT(response->error, HasSubstr("larger than the limit of 1000 bytes")) << path;
        }
        auto exact = fetch(server.url("/exact"), bytes, 1000);
        ASSERT_TRUE(exact);
        EXPECT_TRUE(exact->ok) << exact->error;
    }
    auto above = fetch(server.url("/huge"), false, 1 << 20);
    ASSERT_TRUE(above);
    EXPECT_THAT(above->error, HasSubstr("larger than the limit of 65536 bytes"))
        << "the service's own limit holds";
}

TEST_F(WebRequestsTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
    std::thread::id ranOn;
    int calls = 0;
    // This address is refused without any network traffic, yet its callback must still wait for
    // poll and not run inside getText.
    web.getText("file:///refused", [&](const WebResponse&) { ++calls, ranOn = std::this_thread::get_id(); });
    web.getText(server.url("/hello.txt"), [&](const WebResponse&) { ++calls; });
    // Gives the local request time to finish, so the zero count shows that results are held back
    // until poll. Both requests still count as pending.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(web.pending(), 2u);
    auto until = std::chrono::steady_clock::now() + 3s;
    while (calls < 2 && std::chrono::steady_clock::now() < until)
        web.poll();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(web.pending(), 0u);
}

TEST_F(WebRequestsTest, ACancelledRequestNeverCallsBack) {
    bool called = false;
    auto id = web.getText(server.url("/slow"), [&](const WebResponse&) { called = true; });
    web.cancel(id);
    // fetch polls the same service, which would also deliver the cancelled request if it were
    // still known.
    auto other = fetch(server.url("/hello.txt"));
    ASSERT_TRUE(other);
    // By now the slow request would have passed its 500 ms limit, so a timeout callback would show
    // up in the next poll.
    std::this_thread::sleep_for(600ms);
    web.poll();
    EXPECT_FALSE(called);
}

TEST(WebRequests, DestroyingTheServiceAbortsRunningRequestsWithoutCallbacks) {
    LocalHttpServer server;
    server.route("/slow", {.body = "late", .delay = 3000ms});
    bool called = false;
    auto started = std::chrono::steady_clock::now();
    {
        // The inner block destroys the service while the reply is still being delayed. Finishing
        // in under 2 s shows that the destructor did not wait for the 3000 ms reply.
        CurlWebRequests web;
        web.getText(server.url("/slow"), [&](const WebResponse&) { called = true; });
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(called);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}
