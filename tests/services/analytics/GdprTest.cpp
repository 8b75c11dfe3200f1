// The consent decision over the loopback geo service: what a first start stores, what a failed
// look-up leaves, and how the stored outcome is read back.

#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "platform/http/HttpClient.h"
#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "services/analytics/gdpr/GdprProvider.h"
#include "services/analytics/gdpr/GdprWebProvider.h"
#include "support/engine/HeadlessEngine.h"
#include "support/engine/TempFolder.h"
#include "support/http/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace GdprTest {
namespace {

using namespace std::chrono_literals;
using Support::Http::LoopbackServer;
using Support::Http::ScriptedAnswer;
using Zelk::Analytics::Gdpr::GdprLocalProvider;
using Zelk::Analytics::Gdpr::GdprProvider;
using Zelk::Analytics::Gdpr::GdprWebProvider;
using Zelk::Analytics::Gdpr::GeoServiceSettings;

// The path the web provider adds to the base address. Scripted answers must be registered under
// exactly this path; without one the server replies 404.
constexpr const char* GeoPath = "/geodb/api/geo";

ScriptedAnswer Json(std::string body, int status = 200) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = std::move(body);
    return answer;
}

// One install: a preference file in a folder of its own, a geo service on the loopback and the
// game's web client. Each Start is a new run over the same folder.
struct Install {
    // The client is built from the engine's loop and network, so the engine must stay declared
    // before it.
    Install() : http(engine.loop, engine.network, Platform::Http::HttpSettings{}) {
        settings.BaseUrl = server.Url("");
        // Short enough to keep the time-out cases quick, and well below the 1500 ms of the late
        // answer.
        settings.TimeoutMilliseconds = 400;
    }

    // Replaces the objects of the run before, so a reference from an earlier Start is dead after
    // the next one. Changes to the settings or the stored status must be made before the call,
    // because Initialize already reads the store and may ask the service.
    GdprProvider& Start() {
        preferences = std::make_unique<Platform::Engine::PreferenceStore>(folder.Path());
        web = std::make_unique<GdprWebProvider>(GdprWebProvider{http, settings});
        provider = std::make_unique<GdprProvider>(GdprProvider{*preferences, *web});
        provider->Initialize();
        return *provider;
    }

    // What the file on disk holds, read as a new run would.
    std::optional<int> Stored() const {
        // A new store over the same folder sees only what was saved, so a status that was set but
        // never written to disk counts as not stored.
        const Platform::Engine::PreferenceStore reread(folder.Path());
        if (!reread.HasKey(GdprLocalProvider::Key)) return std::nullopt;
        return reread.GetInt(GdprLocalProvider::Key);
    }

    // Plays the part of an earlier run and must come before Start. It returns nothing because
    // ASSERT_TRUE can only be used in a void function; a failure there ends this function, not the
    // whole test.
    void Store(int status) {
        Platform::Engine::PreferenceStore store(folder.Path());
        store.SetInt(GdprLocalProvider::Key, status);
        ASSERT_TRUE(store.Save());
    }

    // Counts over all runs of this install, so tests with several starts compare running totals.
    std::size_t Requests() const { return server.Received().size(); }

    Support::Engine::TempFolder folder;
    LoopbackServer server;
    Support::Engine::HeadlessEngine engine;
    Platform::Http::HttpClient http;
    GeoServiceSettings settings;
    // The provider is built from the two objects above it; declared last, it is destroyed before
    // them.
    std::unique_ptr<Platform::Engine::PreferenceStore> preferences;
    std::unique_ptr<GdprWebProvider> web;
    std::unique_ptr<GdprProvider> provider;
};

struct FirstStartCase {
    const char* name;
    std::optional<ScriptedAnswer> answer; // none: the path answers 404
    std::optional<int> stored;            // after the start; none: nothing stored
    bool isGdpr;
    bool allowed;
};

// The body would allow analytics if it were read, so a client that waited too long would store 3
// and fail the case.
ScriptedAnswer Late() {
    ScriptedAnswer answer = Json(R"({"gdpr":false})");
    answer.delay = 1500ms;
    return answer;
}

ScriptedAnswer SlowBody() {
    // Headers at once, then a body that trickles past the time-out.
    ScriptedAnswer answer = Json(R"({"country":"DE","gdpr":false,"padding":"..............."})");
    // Nearly 60 characters in pieces of four, 100 ms apart, take about a second and a half. Each
    // pause is far below the 400 ms limit, so a limit that began anew with each piece would never
    // strike; it has to cover the whole answer.
    answer.slowChunk = 4;
    answer.slowPause = 100ms;
    return answer;
}

// Valid JSON with about 70 KB of filler. It would be stored as 3 if it were parsed, so only its
// size can make the look-up fail.
ScriptedAnswer Oversized() { return Json(R"({"gdpr":false,"padding":")" + std::string(70 * 1024, 'x') + R"("})"); }

// An answer stores 1 when the law applies and 3 when it does not, and a missing or null "gdpr"
// member counts as false. Any failure stores nothing and is treated as if the law applied, so
// analytics stay off until consent. The case "ServerError" has a good body, which shows that the
// status is checked as well.
const FirstStartCase FirstStarts[] = {
    {"ConsentLaw", Json(R"({"country":"DE","gdpr":true})"), 1, true, false},
    {"NoConsentLaw", Json(R"({"country":"US","gdpr":false})"), 3, false, true},
    {"NoGdprMember", Json(R"({"country":"US","city":"Austin"})"), 3, false, true},
    {"NullMembers", Json(R"({"country":null,"gdpr":null})"), 3, false, true},
    {"TimeOut", Late(), std::nullopt, true, false},
    {"SlowBody", SlowBody(), std::nullopt, true, false},
    {"BodyOverTheCap", Oversized(), std::nullopt, true, false},
    {"BadJson", Json("{\"gdpr\": tru"), std::nullopt, true, false},
    {"NotAnObject", Json("[true]"), std::nullopt, true, false},
    {"WrongType", Json(R"({"gdpr":"yes"})"), std::nullopt, true, false},
    {"BadStatus", std::nullopt, std::nullopt, true, false},
    {"ServerError", Json(R"({"gdpr":false})", 500), std::nullopt, true, false},
};

class GdprFirstStart : public testing::TestWithParam<FirstStartCase> {};

TEST_P(GdprFirstStart, StoresOnlyAnAnswerAndAsksForConsentOtherwise) {
    const FirstStartCase& c = GetParam();
    Install install;
    if (c.answer) install.server.Answer(GeoPath, *c.answer);
    Platform::LogCapture log;
    const auto begun = std::chrono::steady_clock::now();
    GdprProvider& provider = install.Start();
    // Generous: a hang would take the whole body's trickle or more.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 400ms + 1500ms);
    // True after a failed look-up too: the start completes with the cautious answer instead of
    // staying unfinished.
    EXPECT_TRUE(provider.Initialized());
    EXPECT_EQ(provider.IsGdpr(), c.isGdpr);
    EXPECT_EQ(provider.AnalyticsAllowed(), c.allowed);
    EXPECT_EQ(install.Stored(), c.stored);
    // One request even on failure; there is no second try within the same start.
    EXPECT_EQ(install.Requests(), 1u);
    std::size_t told = 0;
    // A failed look-up must be logged exactly once and a successful one not at all.
    for (const auto& line : log.Lines()) told += line.text.find("GdprProvider") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, c.stored ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, GdprFirstStart, testing::ValuesIn(FirstStarts),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(GdprProvider, AFailedLookUpIsAskedAgainAtTheNextStartAndItsAnswerKept) {
    Install install;
    // An unreadable answer leaves the store empty, and the empty store is what makes the next
    // start ask again.
    install.server.Answer(GeoPath, Json("not json"));
    install.Start();
    EXPECT_EQ(install.Stored(), std::nullopt);
    install.server.Answer(GeoPath, Json(R"({"gdpr":true})"));
    GdprProvider& second = install.Start();
    EXPECT_EQ(install.Requests(), 2u);
    EXPECT_EQ(install.Stored(), 1);
    EXPECT_TRUE(second.IsGdpr());
    install.Start();
    EXPECT_EQ(install.Requests(), 2u) << "a stored answer is never asked again";
}

TEST(GdprProvider, StoredStatusesAreReadWithoutALookUp) {
    struct Case {
        int stored;
        bool isGdpr;
        bool allowed;
        bool localAllowed;
    };
    // The three valid statuses: 1 means the law applies and consent is open, 2 that it applies and
    // consent was given, 3 that it does not apply. Analytics are off only for 1.
    for (const Case c : {Case{1, true, false, false}, Case{2, true, true, true}, Case{3, false, true, true}}) {
        Install install;
        install.Store(c.stored);
        GdprProvider& provider = install.Start();
        EXPECT_TRUE(provider.Initialized());
        EXPECT_EQ(provider.IsGdpr(), c.isGdpr) << c.stored;
        EXPECT_EQ(provider.AnalyticsAllowed(), c.allowed) << c.stored;
        EXPECT_EQ(GdprLocalProvider(*install.preferences).AnalyticsIsAllowed(), c.localAllowed) << c.stored;
        EXPECT_EQ(install.Requests(), 0u);
    }
}

TEST(GdprProvider, ApplyStoresTheConsentAndTheLocalReaderThenAllows) {
    Install install;
    install.Store(1);
    GdprProvider& provider = install.Start();
    EXPECT_FALSE(GdprLocalProvider(*install.preferences).AnalyticsIsAllowed());
    // Moves the status from 1 to 2. The law still applies, so IsGdpr stays true and only the
    // permission changes.
    provider.Apply();
    EXPECT_TRUE(provider.IsGdpr());
    EXPECT_TRUE(provider.AnalyticsAllowed());
    EXPECT_EQ(install.Stored(), 2) << "flushed to disk at once";
    EXPECT_TRUE(GdprLocalProvider(*install.preferences).AnalyticsIsAllowed());
}

TEST(GdprProvider, AStatusOutOfRangeIsLoggedReadAsNoneAndOverwrittenByTheAnswer) {
    // One value above the valid range of 1 to 3 and one below it.
    for (const int damaged : {7, -1}) {
        Install install;
        install.Store(damaged);
        Platform::LogCapture log;
        // The temporary store lives until the end of the whole statement, long enough for the
        // reader to use it. This read logs the first error; the one inside Start logs the second.
        EXPECT_FALSE(GdprLocalProvider(Platform::Engine::PreferenceStore(install.folder.Path())).AnalyticsIsAllowed());
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        install.server.Answer(GeoPath, Json(R"({"gdpr":false})"));
        GdprProvider& provider = install.Start();
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
        EXPECT_TRUE(provider.Initialized());
        EXPECT_EQ(install.Requests(), 1u);
        EXPECT_EQ(install.Stored(), 3);
    }
}

TEST(GdprProvider, OfflineOrWithoutAnAddressTheLookUpFailsAtOnce) {
    Install offline;
    offline.server.Answer(GeoPath, Json(R"({"gdpr":false})"));
    // The server has an answer ready, so zero requests show that the network state is checked
    // before anything is sent.
    offline.engine.network.Set(Platform::Engine::ENetworkReachability::None);
    EXPECT_TRUE(offline.Start().IsGdpr());
    EXPECT_EQ(offline.Requests(), 0u);
    EXPECT_EQ(offline.Stored(), std::nullopt);

    Install unset;
    unset.settings.BaseUrl.clear();
    EXPECT_FALSE(unset.Start().AnalyticsAllowed());
    EXPECT_EQ(unset.Requests(), 0u);
    EXPECT_EQ(unset.web->Geo().country, "") << "no service known: no country, no failure";
}

TEST(GdprWebProvider, GetGdprIsFalseOnFailureAndGeoIsKeptOnlyAfterASuccess) {
    Install install;
    // No answer is registered yet, so this look-up ends in a 404 and no geo data is kept from it.
    install.Start();
    GdprWebProvider& web = *install.web;
    EXPECT_EQ(web.Url(), install.server.Url(GeoPath));
    install.server.Answer(GeoPath, Json("garbage"));
    // False here means that the look-up failed, not that no law applies. Geo reports the same
    // failure by throwing, so a caller who must tell the two apart cannot rely on GetGdpr alone.
    EXPECT_FALSE(web.GetGdpr());
    EXPECT_THROW(web.Geo(), Platform::Exception);
    install.server.Answer(GeoPath, Json(R"({"country":"FR","gdpr":true})"));
    EXPECT_TRUE(web.GetGdpr());
    EXPECT_EQ(web.Geo().country, "FR");
    install.server.Answer(GeoPath, Json(R"({"country":"US","gdpr":false})"));
    // The server now says "US", but Geo returns the result of its first success without asking
    // again, while GetGdpr fetches the new answer.
    EXPECT_EQ(web.Geo().country, "FR") << "kept for the run";
    EXPECT_FALSE(web.GetGdpr()) << "GetGdpr always asks";
}

TEST(GdprWebProvider, TheBaseAddressTakesThePathWithoutADoubleSlash) {
    Install install;
    // The base ends in a slash and the path begins with one; the expected address has a single
    // slash between them.
    install.settings.BaseUrl = "http://geo.test/";
    install.Start();
    EXPECT_EQ(install.web->Url(), "http://geo.test/geodb/api/geo");
}

} // namespace

} // namespace GdprTest
