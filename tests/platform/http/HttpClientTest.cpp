// The HTTP client against the loopback server: round trips, every kind of failure, the blocking
// look-up, cancelling, https with and without the test's certificate, redirects and downloads.
#include "platform/http/HttpClient.h"

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include "support/engine/HeadlessEngine.h"
#include "support/engine/TempFolder.h"
#include "support/http/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace HttpClientTest {
namespace {

using Platform::Http::EHttpError;
using Platform::Http::HttpClient;
using Platform::Http::HttpHandle;
using Support::Http::LoopbackServer;
using Support::Http::ScriptedAnswer;
using namespace std::chrono_literals;

struct ClientFixture {
    explicit ClientFixture(Platform::Http::HttpSettings settings = {})
        : client(engine.loop, engine.network, std::move(settings)) {}

    // Frames until the handle is done, for at most the wall-clock limit.
    void RunUntilDone(const HttpHandle& handle, std::chrono::milliseconds limit = 5000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!handle.IsDone() && std::chrono::steady_clock::now() < end) {
            engine.loop.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
    }

    Support::Engine::HeadlessEngine engine;
    HttpClient client;
};

ScriptedAnswer Text(std::string body, int status = 200) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

TEST(HttpClient, GetsTheBodyStatusAndHeaders) {
    LoopbackServer server;
    ScriptedAnswer answer = Text("{\"time\":1767225600}");
    answer.headers = {{"X-Clock", "server"}};
    server.Answer("/time", answer);
    ClientFixture fixture;
    Platform::Http::HttpRequest request;
    request.url = server.Url("/time?zone=utc&n=1");
    request.headers = {{"X-Game", "Varnholt"}};
    HttpHandle handle = fixture.client.Send(request);
    fixture.RunUntilDone(handle);
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    EXPECT_EQ(handle.StatusCode(), 200);
    EXPECT_EQ(handle.Result().body, "{\"time\":1767225600}");
    EXPECT_EQ(handle.Result().Header("x-clock"), "server");
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/time");
    EXPECT_EQ(received[0].query, (Support::Http::Pairs{{"n", "1"}, {"zone", "utc"}}));
    bool named = false;
    for (const auto& [name, value] : received[0].headers) named = named || (name == "X-Game" && value == "Varnholt");
    EXPECT_TRUE(named);
}

TEST(HttpClient, PostsFormsAndMultipartPartsInTheCallersOrder) {
    LoopbackServer server;
    server.Answer("/sheet", Text("ok"));
    server.Answer("/upload", Text("stored"));
    ClientFixture fixture;
    HttpHandle form = fixture.client.PostForm(
        server.Url("/sheet"), {{"action", "GetTableMapped"}, {"type", "Items & Tools"}, {"ssid", "Zoë"}});
    fixture.RunUntilDone(form);
    ASSERT_TRUE(form.Succeeded()) << form.Error();
    const std::string bytes("\x00\x01\xff\r\n--x", 8);
    HttpHandle multipart = fixture.client.PostMultipart(
        server.Url("/upload"),
        {{"user", "42", {}, {}}, {"data", bytes, "save.bin", "application/octet-stream"}, {"note", "ümlaut", {}, {}}});
    fixture.RunUntilDone(multipart);
    ASSERT_TRUE(multipart.Succeeded()) << multipart.Error();
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].form,
              (Support::Http::Pairs{{"action", "GetTableMapped"}, {"type", "Items & Tools"}, {"ssid", "Zoë"}}));
    ASSERT_EQ(received[1].parts.size(), 3u);
    EXPECT_EQ(received[1].parts[0].name, "user");
    EXPECT_EQ(received[1].parts[0].value, "42");
    EXPECT_EQ(received[1].parts[1].name, "data");
    EXPECT_EQ(received[1].parts[1].fileName, "save.bin");
    EXPECT_EQ(received[1].parts[1].value, bytes);
    EXPECT_EQ(received[1].parts[2].value, "ümlaut");
}

TEST(HttpClient, EachFailureCompletesOnAFrameStepWithItsKind) {
    LoopbackServer server;
    server.Answer("/missing", Text("no such sheet", 404));
    server.Answer("/broken", Text("boom", 500));
    ScriptedAnswer late = Text("late");
    late.delay = 1500ms;
    server.Answer("/late", late);
    ScriptedAnswer slow = Text(std::string(200, 's'));
    slow.slowChunk = 10;
    slow.slowPause = 100ms;
    server.Answer("/slow", slow);
    server.Answer("/large", Text(std::string(4096, 'L')));
    ScriptedAnswer cut = Text(std::string(1000, 'c'));
    cut.cutOff = true;
    server.Answer("/cut", cut);
    struct Case {
        const char* what;
        std::string url;
        double timeout;
        bool reachable;
        EHttpError kind;
        int status;
    };
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/";
    const Case cases[] = {
        {"404", server.Url("/missing"), 5.0, true, EHttpError::Protocol, 404},
        {"500", server.Url("/broken"), 5.0, true, EHttpError::Protocol, 500},
        {"refused port", closed, 5.0, true, EHttpError::Connection, 0},
        {"not reachable", server.Url("/missing"), 5.0, false, EHttpError::Connection, 0},
        {"bad address", "http://", 5.0, true, EHttpError::Connection, 0},
        {"late answer", server.Url("/late"), 0.3, true, EHttpError::Timeout, 0},
        {"slow body", server.Url("/slow"), 0.5, true, EHttpError::Timeout, 0},
        {"over the cap", server.Url("/large"), 5.0, true, EHttpError::Data, 0},
        {"cut off", server.Url("/cut"), 5.0, true, EHttpError::Data, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Http::HttpSettings settings;
        settings.maxResponseBytes = 1024;
        ClientFixture fixture(settings);
        fixture.engine.network.Set(c.reachable ? Platform::Engine::ENetworkReachability::LocalNetwork
                                               : Platform::Engine::ENetworkReachability::None);
        HttpHandle handle = fixture.client.Get(c.url, c.timeout);
        EXPECT_FALSE(handle.IsDone()) << "done only at a frame step";
        fixture.RunUntilDone(handle);
        ASSERT_TRUE(handle.IsDone());
        EXPECT_TRUE(handle.Failed());
        EXPECT_EQ(handle.ErrorKind(), c.kind) << Platform::Http::ToString(handle.ErrorKind()) << ": " << handle.Error();
        EXPECT_EQ(handle.StatusCode(), c.status);
        EXPECT_FALSE(handle.Error().empty());
        if (c.status == 404) {
            EXPECT_EQ(handle.Response().body, "no such sheet");
        }
    }
}

TEST(HttpClient, AnAwaitingTaskResumesOnce) {
    LoopbackServer server;
    server.Answer("/once", Text("once"));
    ClientFixture fixture;
    Platform::Tasks::MainThreadScheduler scheduler(fixture.engine.time);
    fixture.engine.loop.OnUpdate().Subscribe([&] { scheduler.Update(); });
    HttpHandle handle = fixture.client.Get(server.Url("/once"));
    int resumed = 0;
    const auto await = [&]() -> Platform::Tasks::Task<> {
        co_await scheduler.Wait(handle);
        ++resumed;
    };
    auto task = await();
    fixture.RunUntilDone(handle);
    fixture.engine.loop.RunFrames(5);
    EXPECT_EQ(resumed, 1);
}

TEST(HttpClient, TheBlockingGetAnswersInTimeAndKeepsItsLimit) {
    LoopbackServer server;
    server.Answer("/consent", Text("1"));
    ScriptedAnswer late = Text("late");
    late.delay = 1500ms;
    server.Answer("/late", late);
    ClientFixture fixture;
    const auto answer = fixture.client.BlockingGet(server.Url("/consent"), 7.0);
    EXPECT_EQ(answer.error, EHttpError::None);
    EXPECT_EQ(answer.body, "1");
    const auto start = std::chrono::steady_clock::now();
    const auto timedOut = fixture.client.BlockingGet(server.Url("/late"), 0.3);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(timedOut.error, EHttpError::Timeout);
    EXPECT_LT(took, 300ms + 400ms);
}

TEST(HttpClient, TheBlockingGetsOwnCapRefusesALargerBody) {
    LoopbackServer server;
    server.Answer("/big", Text(std::string(2048, 'b')));
    ClientFixture fixture;
    EXPECT_EQ(fixture.client.BlockingGet(server.Url("/big"), 7.0, 1024).error, EHttpError::Data);
    const auto within = fixture.client.BlockingGet(server.Url("/big"), 7.0, 4096);
    EXPECT_EQ(within.error, EHttpError::None);
    EXPECT_EQ(within.body.size(), 2048u);
}

TEST(HttpClient, CancelledOrReleasedExchangesDeliverNothingAfter) {
    LoopbackServer server;
    ScriptedAnswer slow = Text(std::string(100, 's'));
    slow.slowChunk = 10;
    slow.slowPause = 100ms;
    server.Answer("/slow", slow);
    {
        ClientFixture fixture;
        HttpHandle cancelled = fixture.client.Get(server.Url("/slow"));
        HttpHandle released = fixture.client.Get(server.Url("/slow"));
        fixture.engine.loop.RunFrames(3);
        std::this_thread::sleep_for(150ms);
        cancelled.Cancel();
        released.Release();
        fixture.engine.loop.RunFrame();
        ASSERT_TRUE(cancelled.IsDone());
        EXPECT_EQ(cancelled.ErrorKind(), EHttpError::Cancelled);
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (fixture.client.PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
            fixture.engine.loop.RunFrame();
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(fixture.client.PendingCount(), 0u);
        EXPECT_EQ(cancelled.ErrorKind(), EHttpError::Cancelled) << "the late answer is dropped";
        // The client goes with an exchange in flight: it stops and waits for its thread.
        fixture.client.Get(server.Url("/slow"));
    }
    SUCCEED();
}

TEST(HttpClient, HttpsTrustsTheTestCertificateOnlyFromItsStore) {
    LoopbackServer server(true);
    server.Answer("/secure", Text("secret"));
    {
        ClientFixture untrusting;
        HttpHandle refused = untrusting.client.Get(server.Url("/secure"));
        untrusting.RunUntilDone(refused);
        EXPECT_EQ(refused.ErrorKind(), EHttpError::Connection) << refused.Error();
    }
    Platform::Http::HttpSettings settings;
    settings.certificateAuthorities = server.CertificateFile().string();
    ClientFixture trusting(settings);
    HttpHandle accepted = trusting.client.Get(server.Url("/secure"));
    trusting.RunUntilDone(accepted);
    ASSERT_TRUE(accepted.Succeeded()) << accepted.Error();
    EXPECT_EQ(accepted.Result().body, "secret");
}

TEST(HttpClient, FollowsRedirectsButNeverFromHttpsToHttp) {
    LoopbackServer plain;
    LoopbackServer secure(true);
    plain.Answer("/target", Text("arrived"));
    ScriptedAnswer moved = Text("", 302);
    moved.headers = {{"Location", "/target"}};
    plain.Answer("/moved", moved);
    ScriptedAnswer loop = Text("", 302);
    loop.headers = {{"Location", "/loop"}};
    plain.Answer("/loop", loop);
    ScriptedAnswer downgrade = Text("", 302);
    downgrade.headers = {{"Location", plain.Url("/target")}};
    secure.Answer("/down", downgrade);
    Platform::Http::HttpSettings settings;
    settings.certificateAuthorities = secure.CertificateFile().string();
    ClientFixture fixture(settings);
    HttpHandle followed = fixture.client.Get(plain.Url("/moved"));
    HttpHandle looping = fixture.client.Get(plain.Url("/loop"));
    HttpHandle refused = fixture.client.Get(secure.Url("/down"));
    fixture.RunUntilDone(followed);
    fixture.RunUntilDone(looping);
    fixture.RunUntilDone(refused);
    ASSERT_TRUE(followed.Succeeded()) << followed.Error();
    EXPECT_EQ(followed.Result().body, "arrived");
    EXPECT_EQ(looping.ErrorKind(), EHttpError::Protocol);
    EXPECT_EQ(refused.ErrorKind(), EHttpError::Protocol);
    EXPECT_EQ(refused.Error(), "refused a redirect from https to http");
}

TEST(HttpClient, DownloadsIntoTheDataFolderWithProgress) {
    LoopbackServer server;
    server.Answer("/bundle", Text(std::string(3000, 'b')));
    const Support::Engine::TempFolder folder;
    Platform::Http::HttpSettings settings;
    settings.dataFolder = folder.Path();
    ClientFixture fixture(settings);
    std::filesystem::create_directories(folder.Path() / "bundles");
    HttpHandle download = fixture.client.Download(server.Url("/bundle"), "bundles/items.bin");
    fixture.RunUntilDone(download);
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(download.ReceivedBytes(), 3000);
    EXPECT_EQ(download.ExpectedBytes(), 3000);
    EXPECT_EQ(download.PercentComplete(), 1.0f);
    std::ifstream file(folder.Path() / "bundles/items.bin");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), std::string(3000, 'b'));
    HttpHandle escaping = fixture.client.Download(server.Url("/bundle"), "../outside.bin");
    fixture.RunUntilDone(escaping);
    EXPECT_EQ(escaping.ErrorKind(), EHttpError::Data);
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.bin"));
}

} // namespace

} // namespace HttpClientTest
