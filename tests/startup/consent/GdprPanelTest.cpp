// The splash's consent step: when it waits for the player, what accepting does, and that the
// advert and attribution services start once either way.

#include "startup/consent/GdprPanel.h"
#include "economy/adverts/IAds.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/IAttributionInitializer.h"
#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "services/analytics/gdpr/GdprProvider.h"
#include "services/analytics/gdpr/GdprWebProvider.h"
#include "startup/consent/GdprConsent.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashScreenTemplate.h"
#include "support/ads/FakeMediation.h"
#include "support/engine/HeadlessEngine.h"
#include "support/engine/TempFolder.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ui::Windows::GdprPanel;

// Counts the starts of the advert service.
class CountingAds final : public Advertising::ANotImplementedAds {
public:
    // Nothing is ever ready or available, so no advert can play a part in these tests.
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return false; }
    bool IsAvailableRewarded() const override { return false; }
    // A count rather than a flag, so that a second start would show.
    void Initialize() override { ++initialized; }
    void ShowInterstitial() override {}
    void RequestInterstitial() override {}
    // The callback is dropped without being called.
    void ShowRewarded(ShowCallback) override {}
    int initialized = 0;
};

// Counts the starts of the attribution SDK.
class CountingAttributionInitializer final : public Ecs::Analytics::IAttributionInitializer {
public:
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

// One start with the cover the game builds, over a preference file whose stored status the test
// chooses; no geo service is reachable (an empty address), so a first start asks for consent.
struct ConsentFixture {
    // An empty stored value leaves the preference key unwritten, as on a first start. The
    // initializers follow the order of the member declarations, with panel last because it is
    // built from nearly everything above it.
    explicit ConsentFixture(std::optional<int> stored)
        : http(engine.loop, engine.network, Platform::Http::HttpSettings{}),
          preferences(folder.Path()), web{http, geo}, provider{preferences, web}, compound({&sent}),
          analytics(compound, engine.time), panel{links, provider, compound, analytics, ads, attribution, browser} {
        // Set after the panel was constructed, yet the links test sees these addresses opened, so
        // the panel reads them later than its construction.
        links.Terms = "https://varnholt.example/terms";
        links.Policy = "https://varnholt.example/privacy";
        // Written before the provider initializes, so that it starts from the status the test
        // chose.
        if (stored) preferences.SetInt(Zelk::Analytics::Gdpr::GdprLocalProvider::Key, *stored);
        provider.Initialize();
        engine.host.AddScene("Main");
        Platform::Engine::SceneObject& cover = engine.host.CreateObject("Splash");
        view = &Zelk::SplashScreenTemplate::Build(cover, engine.loop);
        // Counts how often the panel lets the start go on. The callback captures this, so the
        // fixture must not be moved or copied.
        panel.Initialize(view->GdprView(), [this] { ++continued; });
    }

    Ui::Windows::GdprPanelView& View() const { return *view->GdprView(); }
    bool Shown() const { return View().Owner().ActiveSelf(); }
    // rfind with position 0 can match only at the very start of the text, so this counts calls
    // that begin with the prefix and not those that merely contain it.
    int FirstSessions() const {
        int count = 0;
        for (const auto& call : sent.calls) count += call.rfind("Log(FirstSession", 0) == 0 ? 1 : 0;
        return count;
    }

    // Declared first, so the folder exists before the preference store opens in it and is still
    // there when the store goes.
    Support::Engine::TempFolder folder;
    Support::Engine::HeadlessEngine engine;
    Platform::Http::HttpClient http;
    Zelk::Analytics::Gdpr::GeoServiceSettings geo;
    Platform::Engine::PreferenceStore preferences;
    Zelk::Analytics::Gdpr::GdprWebProvider web;
    Zelk::Analytics::Gdpr::GdprProvider provider;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::CompoundAnalyticsProvider compound;
    Zelk::Analytics::AnalyticsController analytics;
    Ui::Windows::OptionsLinks links;
    CountingAds ads;
    CountingAttributionInitializer attribution;
    Platform::Engine::HeadlessUrlOpener browser;
    // Declared after all the objects it was given, so it is destroyed before them.
    GdprPanel panel;
    // Points at a component of the cover, which the engine host owns. Once the cover has been
    // destroyed, View and Shown must not be called.
    Zelk::SplashScreenBehaviour* view = nullptr;
    int continued = 0;
};

TEST(GdprPanel, WithNoConsentToAskItNeverShowsStartsTheServicesOnceAndEndsEveryCall) {
    // Neither status asks the player; 2 is also what the file holds after the player has accepted.
    for (const int stored : {2, 3}) {
        ConsentFixture fixture(stored);
        EXPECT_FALSE(fixture.Shown());
        fixture.panel.TryShow();
        fixture.panel.TryShow();
        fixture.panel.TryShow();
        EXPECT_FALSE(fixture.Shown()) << stored;
        // Every call continues the start, three for three, while the services below start on the
        // first call only.
        EXPECT_EQ(fixture.continued, 3) << stored;
        EXPECT_EQ(fixture.ads.initialized, 1) << stored;
        EXPECT_EQ(fixture.attribution.initialized, 1) << stored;
        // The only analytics call is the permission to send, given once over three calls; no first
        // session is logged.
        EXPECT_EQ(fixture.sent.calls, std::vector<std::string>{"AllowStatisticsSending(true)"}) << stored;
        EXPECT_EQ(fixture.FirstSessions(), 0);
    }
}

TEST(GdprPanel, WhereConsentIsRequiredNothingStartsUntilThePlayerAccepts) {
    // Status 1 and no stored status at all lead to the same question.
    for (const std::optional<int> stored : {std::optional<int>{1}, std::optional<int>{}}) {
        ConsentFixture fixture(stored);
        fixture.panel.TryShow();
        fixture.panel.TryShow(); // the map scene loads while the player reads
        EXPECT_TRUE(fixture.Shown());
        // While the panel waits, neither call continues the start, starts a service or sends
        // analytics.
        EXPECT_EQ(fixture.continued, 0);
        EXPECT_EQ(fixture.ads.initialized, 0);
        EXPECT_EQ(fixture.attribution.initialized, 0);
        EXPECT_TRUE(fixture.sent.calls.empty());

        fixture.View().Accept->Click();
        fixture.View().Accept->Click(); // a second tap before the cover has gone
        EXPECT_FALSE(fixture.Shown());
        EXPECT_EQ(fixture.FirstSessions(), 1);
        ASSERT_FALSE(fixture.sent.calls.empty());
        // The consent data is the first thing sent and the permission the last, so the first
        // session is recorded before sending is allowed.
        EXPECT_NE(fixture.sent.calls.front().find("\"GDPR\": \"GDPR\""), std::string::npos)
            << fixture.sent.calls.front();
        EXPECT_EQ(fixture.sent.calls.back(), "AllowStatisticsSending(true)");
        // Two taps, one continuation: the second finds the consent already applied.
        EXPECT_EQ(fixture.continued, 1);
        EXPECT_EQ(fixture.ads.initialized, 1);
        EXPECT_EQ(fixture.attribution.initialized, 1);
        EXPECT_TRUE(fixture.provider.AnalyticsAllowed());
        // A fresh store over the same folder reads the file itself, so this proves that the status
        // was saved and not just held in memory.
        EXPECT_EQ(Platform::Engine::PreferenceStore(fixture.folder.Path()).GetInt("Gdpr.Status"), 2);

        // Consent is now known, so the call continues at once, raising the count from 1 to 2
        // without starting the services again.
        fixture.panel.TryShow(); // later in the run: straight on
        EXPECT_EQ(fixture.continued, 2);
        EXPECT_EQ(fixture.ads.initialized, 1);
        EXPECT_FALSE(fixture.Shown());
    }
}

TEST(GdprPanel, TheLinksOpenTheirPagesUntilTheConsentIsApplied) {
    ConsentFixture fixture(1);
    fixture.panel.TryShow();
    fixture.View().Terms->Click();
    fixture.View().Policy->Click();
    EXPECT_EQ(fixture.browser.Opened(),
              (std::vector<std::string>{"https://varnholt.example/terms", "https://varnholt.example/privacy"}));
    fixture.View().Accept->Click();
    fixture.View().Terms->Click();
    // Still two after a third click: accepting has disconnected the links.
    EXPECT_EQ(fixture.browser.Opened().size(), 2u);
}

TEST(GdprPanel, ACoverGoneFirstLeavesThePanelNothingToTouch) {
    ConsentFixture fixture(1);
    // Destroys the view's parent, and the view along with it.
    fixture.View().Owner().Parent()->Destroy();
    // A frame runs so that the destruction is carried out before the panel is used again.
    fixture.engine.loop.RunFrames(1);
    fixture.panel.TryShow(); // would show a view that is no more
    fixture.panel.Dispose(); // would let go of buttons that are no more
    // With its view gone the panel neither shows nor continues the start.
    EXPECT_EQ(fixture.continued, 0);
}

TEST(GdprConsent, TheAdvertConsentReachesTheMediationSdkAndTheConsentLawFlagNothing) {
    Support::Ads::FakeMediation mediation;
    Ui::Windows::GdprConsent::SetConsentForAllAds(mediation, true);
    // Called between the two consent calls, so any effect on the mediation would appear between
    // their entries.
    Ui::Windows::GdprConsent::SetGdpr(true);
    Ui::Windows::GdprConsent::SetConsentForAllAds(mediation, false);
    EXPECT_EQ(mediation.Calls(), (std::vector<std::string>{"Consent true", "Consent false"}));
}

} // namespace
