// The product-analytics wrapper over the SDK's in-order recorder.

#include "services/analytics/wrappers/ProductAnalyticsWrapper.h"
#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/services/EngineLogHook.h"
#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "services/logging/D.h"
#include "support/engine/HeadlessEngine.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Analytics::HeadlessProductAnalytics;
using Zelk::Analytics::AnalyticsParameters;
using Zelk::Analytics::AnalyticsValue;
using Zelk::Analytics::Wrappers::ProductAnalyticsSettings;

// The recorder, also noting which thread reported each error.
class ThreadNotingSdk final : public HeadlessProductAnalytics {
public:
    // Notes the calling thread, then forwards to the recorder, so the error still becomes an entry
    // that Kinds() can list. The base class's Reset() has no knowledge of errorThreads, so ids
    // from before a reset remain and tests read the newest one with back().
    void ReportError(const std::string& name, const std::string& text) override {
        errorThreads.push_back(std::this_thread::get_id());
        HeadlessProductAnalytics::ReportError(name, text);
    }
    std::vector<std::thread::id> errorThreads;
};

// A bare encoder that carries nothing but a type name, enough to see it registered as an
// "encoder:<name>" entry.
class Encoder final : public Zelk::Analytics::Wrappers::IProductAnalyticsJsonEncoder {
public:
    explicit Encoder(std::string name) : _name(std::move(name)) {}
    std::string TypeName() const override { return _name; }

private:
    std::string _name;
};

// Everything the wrapper needs, wired to headless parts. Members are built in declaration order
// and destroyed in reverse, so each one must follow those it is built from. The wrapper is made
// later by Make(), which lets a test change settings, crashes and stored consent first.
struct WrapperFixture {
    explicit WrapperFixture(bool debugBuild = false, std::optional<int> consent = std::nullopt)
        : application(Platform::Engine::ApplicationSettings{"1.0.0", debugBuild, {}, 30}), preferences(folder.Path()),
          logHook(engine.loop) {
        // Written straight to the store under the provider's key, before any wrapper exists.
        // Without a value the key stays unset, which is a different case from a stored refusal.
        if (consent) preferences.SetInt(Zelk::Analytics::Gdpr::GdprLocalProvider::Key, *consent);
    }

    // Builds the wrapper from the fixture's current state and keeps ownership; the returned
    // reference is valid until the next Make() or a reset of the pointer. Initialize() is left to
    // the test, as some tests use the wrapper without it.
    ProductAnalyticsWrapper& Make(std::vector<Zelk::Analytics::Wrappers::IProductAnalyticsJsonEncoder*> encoders = {}) {
        wrapper = std::make_unique<ProductAnalyticsWrapper>(ProductAnalyticsWrapperNeeds{
            settings, sdk, preferences, application, engine.host, logHook, crashes, std::move(encoders)});
        return *wrapper;
    }

    // Flattens the recorder into one comparable list: kind "error" with name "Crash" gives
    // "error:Crash", while an entry without a name, such as "activate", gives its kind alone.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& entry : sdk.Entries())
            kinds.push_back(entry.kind + (entry.name.empty() ? "" : ":" + entry.name));
        return kinds;
    }
    // Needs at least one recorded entry, as back() on an empty list is undefined.
    const HeadlessProductAnalytics::Entry& Last() const { return sdk.Entries().back(); }

    // Must precede the preferences, which are built from its path.
    Support::Engine::TempFolder folder;
    // Before the engine: the pause listener on the engine's scene unsubscribes from it last.
    Platform::Engine::Application application;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::PreferenceStore preferences;
    // Built from the engine's loop, so it has to come after the engine.
    Platform::Services::EngineLogHook logHook;
    Platform::Services::CrashReportStore crashes;
    ProductAnalyticsSettings settings;
    ThreadNotingSdk sdk;
    // Declared last so that it is destroyed first, while the SDK, the hook and the stores it was
    // given still exist.
    std::unique_ptr<ProductAnalyticsWrapper> wrapper;
};

// Either source is enough to turn sending on. Stored consent 2 or 3 does it with the setting off,
// and the setting does it in spite of a stored 1; no stored value, 1 or the unknown 7 leave it off
// when the setting is off too.
TEST(ProductAnalyticsWrapper, ActivatesWithStatisticsSendingFromTheSettingOrTheStoredConsent) {
    struct Case {
        std::optional<int> consent;
        bool setting;
        bool sending;
    };
    for (const Case c : {Case{std::nullopt, false, false}, Case{1, false, false}, Case{2, false, true},
                         Case{3, false, true}, Case{1, true, true}, Case{7, false, false}}) {
        Platform::LogCapture quiet; // the damaged status logs
        WrapperFixture fixture(false, c.consent);
        fixture.settings.StatisticsSending = c.setting;
        fixture.settings.AndroidKey = "key";
        fixture.settings.SessionTimeoutSec = 25;
        fixture.settings.LocationTracking = true;
        fixture.Make().Initialize();
        // With no encoders passed to Make(), activation is the very first entry.
        const auto& activation = fixture.sdk.Entries().front();
        ASSERT_EQ(activation.kind, "activate");
        // On a failure the message names the case, with -1 standing for no stored consent.
        EXPECT_EQ(activation.data["statisticsSending"], c.sending) << c.consent.value_or(-1) << " " << c.setting;
        EXPECT_EQ(activation.data["sessionTimeout"], 25);
        // The setting was switched on above, so false here shows that activation does not simply
        // copy it.
        EXPECT_EQ(activation.data["locationTracking"], false);
        EXPECT_EQ(activation.data["hasKey"], true);
    }
}

// Consent given after the start is passed on as a "statistics" entry of its own, and no second
// activation is needed.
TEST(ProductAnalyticsWrapper, WithoutConsentSendingStartsOffUntilAllowed) {
    WrapperFixture fixture(false, 1);
    ProductAnalyticsWrapper& wrapper = fixture.Make();
    wrapper.Initialize();
    EXPECT_EQ(fixture.sdk.Entries().front().data["statisticsSending"], false);
    wrapper.AllowStatisticsSending(true);
    EXPECT_EQ(fixture.Last().kind, "statistics");
    EXPECT_EQ(fixture.Last().data["enabled"], true);
}

// Fixes the start order: encoders in the order given, activation, the stored crashes, then the
// resume. The Debug event comes last and appears in a development build alone.
TEST(ProductAnalyticsWrapper, InitializeActivatesSendsCrashesResumesAndLogsDebugInADevelopmentBuild) {
    for (const bool debug : {true, false}) {
        WrapperFixture fixture(debug);
        fixture.settings.ExceptionsReporting = true;
        // Time 0 must print as the epoch. The second time lies 12272 seconds (3:24:32) before
        // 2026-01-01T00:00:00Z, which gives 20:35:28 on the last day of 2025.
        fixture.crashes.Add({0, "first"});
        fixture.crashes.Add({1767213328, "second"});
        Encoder a("Vector3"), b("Color");
        fixture.Make({&a, &b}).Initialize();
        std::vector<std::string> expected = {"encoder:Vector3", "encoder:Color", "activate",
                                             "error:Crash",     "error:Crash",   "resume"};
        if (debug) expected.emplace_back("event:Debug");
        EXPECT_EQ(fixture.Kinds(), expected);
        // Two encoders and the activation take entries 0 to 2, so the crashes sit at 3 and 4 in
        // the order they were added.
        EXPECT_EQ(fixture.sdk.Entries()[3].data["text"], "Time: 1970-01-01T00:00:00Z\nText: first");
        EXPECT_EQ(fixture.sdk.Entries()[4].data["text"], "Time: 2025-12-31T20:35:28Z\nText: second");
        // Sent reports leave the store, so another start would not send them again.
        EXPECT_TRUE(fixture.crashes.Reports().empty());
        const auto* listener = fixture.engine.host.PersistentScene().FindRoot([](const auto& root) {
            // Both the name and the behaviour must match, so an object that merely shares the name
            // does not pass. The root's type is deduced in this generic lambda, which is why the
            // call needs the template keyword.
            return root.Name() == ProductAnalyticsWrapper::PauseListenerName &&
                   root.template GetBehaviour<ProductAnalyticsWrapper::PauseListenerBehaviour>() != nullptr;
        });
        EXPECT_NE(listener, nullptr) << "kept across scene changes";
    }
}

// Log lines of level Exception become error entries when reporting is on, and they are handed to
// the SDK from the main loop whatever thread wrote them. The thread running the test plays the
// main thread.
TEST(ProductAnalyticsWrapper, ExceptionsOnlyWhenReportingIsOnAndFromAnyThreadOnTheMainThread) {
    for (const bool reporting : {false, true}) {
        WrapperFixture fixture;
        fixture.settings.ExceptionsReporting = reporting;
        fixture.crashes.Add({5, "old"});
        fixture.Make().Initialize();
        // Drops what Initialize() recorded, including the "old" crash when reporting is on, so
        // that later entries can come from the log alone.
        fixture.sdk.Reset();
        {
            Platform::LogCapture quiet;
            std::thread worker([] {
                Platform::LogSink::Instance().Write(Platform::ELogLevel::Exception, "worker failed");
                // The lower level must produce no entry: the list checked below holds just the
                // exception.
                Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, "only an error");
            });
            // After the join both lines have certainly been written, so an empty recorder proves
            // that the report waits for a frame and is not merely late.
            worker.join();
            EXPECT_TRUE(fixture.sdk.Entries().empty()) << "not before the main thread's next frame";
            // Runs the frame on this thread, which delivers the waiting report.
            fixture.engine.loop.RunFrame();
        }
        if (!reporting) {
            EXPECT_TRUE(fixture.sdk.Entries().empty());
            // With reporting off, Initialize() neither sends nor removes the stored crash.
            EXPECT_EQ(fixture.crashes.Reports().size(), 1u) << "crash reports stay untouched";
            continue;
        }
        ASSERT_EQ(fixture.Kinds(), std::vector<std::string>{"error:worker failed"});
        // The newest id is compared because the "old" crash already added one during Initialize().
        EXPECT_EQ(fixture.sdk.errorThreads.back(), std::this_thread::get_id());
        // From here on an exception in the log must reach nothing, even after a further frame: the
        // count stays at the one entry from the worker.
        fixture.wrapper->Dispose();
        Platform::LogCapture quiet;
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Exception, "after dispose");
        fixture.engine.loop.RunFrame();
        EXPECT_EQ(fixture.sdk.Entries().size(), 1u);
    }
}

// The wrapper keeps its own paused state and reports changes of it alone. After Initialize() it
// counts as running, so the first false is ignored, the first true gives "pause" and the repeated
// true gives nothing.
TEST(ProductAnalyticsWrapper, PausesAndResumesTheSessionOnlyOnAChange) {
    WrapperFixture fixture;
    ProductAnalyticsWrapper& wrapper = fixture.Make();
    wrapper.Initialize();
    fixture.sdk.Reset();
    wrapper.OnApplicationPause(false);
    wrapper.OnApplicationPause(true);
    wrapper.OnApplicationPause(true);
    fixture.application.SetPaused(false); // no change: the application fires nothing
    EXPECT_EQ(fixture.Kinds(), std::vector<std::string>{"pause"});
    fixture.application.SetPaused(true);  // already paused for the wrapper
    fixture.application.SetPaused(false); // through the listener
    EXPECT_EQ(fixture.Kinds(), (std::vector<std::string>{"pause", "resume"}));
    // Destroys the wrapper, so the local reference must not be used after this line.
    fixture.wrapper.reset();
    fixture.application.SetPaused(true); // the listener outlives its wrapper and reports nothing
    EXPECT_EQ(fixture.sdk.Entries().size(), 2u);
}

// Store, TransactionID and Payload of the receipt's JSON end up in the receipt, transaction and
// payload fields. A field the receipt lacks becomes an empty string, as "{}" shows, while the
// quantity is 1 and the signature empty in both cases.
TEST(ProductAnalyticsWrapper, RevenueTakesTheReceiptsFieldsAndNeverLogsTheReceipt) {
    struct Case {
        const char* receipt;
        const char* store;
        const char* transaction;
        const char* payload;
    };
    for (const Case c :
         {Case{"{}", "", "", ""}, Case{R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"secret-token"})",
                                       "GooglePlay", "GPA.1", "secret-token"}}) {
        WrapperFixture fixture;
        Platform::LogCapture log;
        fixture.Make().Revenue("gems_100", 1.99, "USD", c.receipt);
        const auto& revenue = fixture.Last();
        EXPECT_EQ(revenue.kind, "revenue");
        EXPECT_EQ(revenue.name, "gems_100");
        EXPECT_EQ(revenue.data["price"], 1.99);
        EXPECT_EQ(revenue.data["currency"], "USD");
        EXPECT_EQ(revenue.data["quantity"], 1);
        EXPECT_EQ(revenue.data["receipt"], c.store);
        EXPECT_EQ(revenue.data["transaction"], c.transaction);
        EXPECT_EQ(revenue.data["payload"], c.payload);
        EXPECT_EQ(revenue.data["signature"], "");
        // Asserted because the next line takes the last log line, which must exist.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        const std::string& line = log.Lines().back().text;
        EXPECT_NE(line.find("ProductAnalyticsWrapper"), std::string::npos) << line;
        EXPECT_NE(line.find("currency: USD amount: 1.99 product: gems_100"), std::string::npos) << line;
        // The log may name currency, amount and product, but neither the payload nor the
        // transaction id. The second case gives these two checks their meaning, since the empty
        // receipt holds neither text.
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("GPA.1"), std::string::npos) << line;
    }
}

// The parse error is not swallowed, and the empty recorder shows that the receipt is read before
// anything goes to the SDK. Callers must be ready for the DataException.
TEST(ProductAnalyticsWrapper, AReceiptThatIsNotJsonReachesTheCallerAndNothingIsReported) {
    WrapperFixture fixture;
    Platform::LogCapture log;
    ProductAnalyticsWrapper& wrapper = fixture.Make();
    EXPECT_THROW(wrapper.Revenue("gems", 1.0, "USD", "{broken"), Platform::DataException);
    EXPECT_TRUE(fixture.sdk.Entries().empty());
}

// Parameters keep their types on the way to the SDK: text, number, flag and a nested map, which
// becomes a nested JSON object. Ad revenue uses the network as the entry's name.
TEST(ProductAnalyticsWrapper, EventsCarryNestedParametersAndAdRevenueItsNetwork) {
    WrapperFixture fixture;
    ProductAnalyticsWrapper& wrapper = fixture.Make();
    auto inner = std::make_shared<AnalyticsParameters>();
    inner->Set("Level", AnalyticsValue(std::int64_t{3}));
    AnalyticsParameters parameters;
    parameters.Set("Source", AnalyticsValue("Shop"));
    parameters.Set("Quest", AnalyticsValue(AnalyticsValue::Map(inner)));
    parameters.Set("Won", AnalyticsValue(true));
    wrapper.Log("Plain");
    wrapper.Log("Nested", parameters);
    wrapper.AdRevenue("Unity", 0.02, "EUR");
    EXPECT_EQ(fixture.Kinds(), (std::vector<std::string>{"event:Plain", "event:Nested", "ad revenue:Unity"}));
    // JSON objects compare by content, so the order of the keys plays no part here.
    EXPECT_EQ(fixture.sdk.Entries()[1].data,
              nlohmann::json::parse(R"({"Source":"Shop","Quest":{"Level":3},"Won":true})"));
    EXPECT_EQ(fixture.Last().data["amount"], 0.02);
    EXPECT_EQ(fixture.Last().data["currency"], "EUR");
}

// Works without a wrapper or an SDK. The text is the event name followed by one "key:value" line
// for each parameter, written at Error level though nothing has failed.
TEST(ProductAnalyticsWrapper, ShowDebugWritesTheEventAsTextToTheErrorLog) {
    Platform::LogCapture log;
    AnalyticsParameters parameters;
    parameters.Set("a", AnalyticsValue("1"));
    parameters.Set("b", AnalyticsValue("x"));
    ProductAnalyticsWrapper::ShowDebug("Shop.Open", parameters);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("Analytics: Shop.Open\na:1\nb:x"), std::string::npos);
}

} // namespace
