// Rewarded videos over the mediation SDK, driven through the fake SDK: how a showing ends, the
// sound, the impressions and their handlers (also from another thread), and starting the SDK.

#include "economy/adverts/MediationRewarded.h"
#include "creatures/sound/AudioControllers.h"
#include "economy/adverts/AdNetworkSettings.h"
#include "economy/adverts/AdvertSettings.h"
#include "economy/adverts/AdvertisePaidHandlers.h"
#include "economy/adverts/MediationAdvertise.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"
#include "support/ads/FakeMediation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Advertising::EShowResult;
using Advertising::Mediation::MediationRewarded;

// The main mixer with its master level, in decibels.
std::shared_ptr<Platform::Audio::AudioMixer> MainMixer() {
    auto mixer = Platform::Audio::AudioMixer::Create("Main");
    // The level can be read and set by name only after it is exposed; the controller and the tests
    // both go through this name.
    mixer->ExposeParameter("MasterVolume", "Master");
    return mixer;
}

float Master(const Platform::Audio::AudioMixer& mixer) {
    // No test expects 1000, so a read that failed to fill the value would show up as a mismatch.
    float decibels = 1000.0f;
    (void)mixer.GetFloat("MasterVolume", decibels);
    return decibels;
}

// Both recorders write to one shared list, so the list shows the order of calls across handlers as
// well as within each.
class RecordingHandler final : public Advertising::IRewardedAdvertisePaidHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void OnAdvertisePaid(const std::string& adNetwork, double revenue, const std::string& currencyCode) override {
        // std::to_string prints a double with six decimals, which is why 0.5 is expected as
        // 0.500000.
        _calls.push_back(_name + " " + adNetwork + " " + std::to_string(revenue) + " " + currencyCode);
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class Rewarded : public ::testing::Test {
protected:
    // The level is neither silent nor 0, so a restore to some default would be told apart from a
    // restore to the earlier level. Subscribe comes before the event, or the availability would go
    // unheard and Show would fail at once.
    Rewarded() {
        (void)mainMixer->SetFloat("MasterVolume", -10.0f);
        rewarded.Subscribe();
        sdk.RaiseAvailabilityChanged(true);
    }

    Advertising::IAds::ShowCallback Record() {
        return [this](EShowResult result) { heard.push_back(result); };
    }

    // The SDK, the mixer and the handlers are declared before rewarded, which refers to them and
    // so has to be destroyed first.
    Support::Ads::FakeMediation sdk;
    std::shared_ptr<Platform::Audio::AudioMixer> mainMixer = MainMixer();
    Audio::Controllers::MainAudioMixerController mixer{{*mainMixer}};
    std::vector<std::string> paid;
    RecordingHandler first{"first", paid};
    RecordingHandler second{"second", paid};
    MediationRewarded rewarded{{sdk, mixer, {&first, &second}}};
    std::vector<EShowResult> heard;
};

TEST_F(Rewarded, AShowingEndsOnTheFrameAfterItsResult) {
    struct Case {
        const char* name;
        // The events are pointers to member functions, each called below on the fake SDK in the
        // order listed.
        std::vector<std::function<void(Support::Ads::FakeMediation&)>> events;
        EShowResult result;
    };
    using S = Support::Ads::FakeMediation;
    const Case cases[] = {
        {"reward before the close", {&S::RaiseOpened, &S::RaiseRewarded, &S::RaiseClosed}, EShowResult::Finished},
        {"reward after the close", {&S::RaiseOpened, &S::RaiseClosed, &S::RaiseRewarded}, EShowResult::Finished},
        {"a failure without the close", {&S::RaiseShowFailed}, EShowResult::Failed},
        {"a close with no result", {&S::RaiseOpened, &S::RaiseEnded, &S::RaiseClosed}, EShowResult::Skipped},
    };
    // All cases run on the same object, so a reward or a close left over from one showing would
    // spoil the result of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        rewarded.Show(Record());
        EXPECT_EQ(Master(*mainMixer), Platform::Audio::SilentDecibels);
        // A tick with no event yet must not end the showing.
        rewarded.Tick();
        EXPECT_TRUE(heard.empty());
        for (const auto& raise : c.events) raise(sdk);
        // The events merely note what happened. The callback waits for the next Tick, so it does
        // not run inside an SDK event.
        EXPECT_TRUE(heard.empty());
        rewarded.Tick();
        EXPECT_EQ(heard, std::vector<EShowResult>{c.result});
        // The level from before the showing is back, not a fixed one.
        EXPECT_EQ(Master(*mainMixer), -10.0f);
        EXPECT_FALSE(rewarded.InProgress());
        // The result has been delivered, so a further tick must not repeat it.
        rewarded.Tick();
        EXPECT_EQ(heard.size(), 1u);
    }
}

TEST_F(Rewarded, ARewardWaitsForTheClose) {
    rewarded.Show(Record());
    sdk.RaiseRewarded();
    // The reward is known, but the video is still open: two ticks pass without a callback and with
    // the sound still off.
    rewarded.Tick();
    rewarded.Tick();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(mixer.IsMuted());
    sdk.RaiseClosed();
    rewarded.Tick();
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
}

TEST_F(Rewarded, NoVideoAvailableFailsAtOnceAndLeavesTheSound) {
    sdk.RaiseAvailabilityChanged(false);
    // Clears what the setup recorded, so the empty list below speaks for Show alone.
    sdk.ClearCalls();
    rewarded.Show(Record());
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Failed});
    EXPECT_FALSE(mixer.IsMuted());
    // With no video available the SDK is not asked to show, and the callback runs inside Show
    // without waiting for a tick.
    EXPECT_TRUE(sdk.Calls().empty());
}

TEST_F(Rewarded, ACallbackThatShowsAgainKeepsThatShowing) {
    // The second Show runs inside the Tick that ends the first. The state of the first showing
    // must be cleared before its callback is called, or the new showing would be wiped.
    rewarded.Show([this](EShowResult) { rewarded.Show(Record()); });
    sdk.RaiseShowFailed();
    rewarded.Tick();
    EXPECT_TRUE(rewarded.InProgress());
    EXPECT_TRUE(mixer.IsMuted());
    sdk.RaiseRewarded();
    sdk.RaiseClosed();
    rewarded.Tick();
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
    // The second showing began within the end of the first, and still the level returns to -10.
    // Had the silent level been remembered as the one to restore, the sound would stay off.
    EXPECT_EQ(Master(*mainMixer), -10.0f);
}

TEST_F(Rewarded, ImpressionsReachEveryHandlerInHandlerOrder) {
    sdk.RaiseImpression("NetA", 0.5);
    sdk.RaiseImpression("NetB", 0.25);
    // An impression without a revenue is dropped and reaches no handler.
    sdk.RaiseImpression("NetC", std::nullopt);
    rewarded.Tick();
    // The first handler gets all waiting impressions before the second gets any, so the order is
    // by handler and then by arrival.
    EXPECT_EQ(paid, (std::vector<std::string>{"first NetA 0.500000 USD", "first NetB 0.250000 USD",
                                              "second NetA 0.500000 USD", "second NetB 0.250000 USD"}));
    paid.clear();
    // The impressions were used up by the earlier tick, so this one hands nothing over again.
    rewarded.Tick();
    sdk.RaiseImpression("NetC", std::nullopt);
    rewarded.Tick();
    EXPECT_TRUE(paid.empty());
}

TEST_F(Rewarded, ImpressionsFromAnotherThreadAreAllHandedOver) {
    constexpr int Count = 2000;
    // Atomic because one thread writes it while the other polls it; a plain bool would be a data
    // race.
    std::atomic<bool> done{false};
    // Impressions are raised here while the main thread keeps ticking, so adding to the waiting
    // impressions and taking them out overlap.
    std::thread sdkThread([&] {
        for (int i = 0; i < Count; ++i) sdk.RaiseImpression("Net", 1.0);
        done = true;
    });
    while (!done) rewarded.Tick();
    sdkThread.join();
    // The loop may stop with impressions raised after its last tick, so one more tick, after the
    // join, collects the rest. Two handlers then make 2 * 2000 = 4000 calls.
    rewarded.Tick();
    EXPECT_EQ(paid.size(), 2u * Count);
}

TEST_F(Rewarded, DisposalDropsTheCallbackAndStopsListening) {
    rewarded.Show(Record());
    rewarded.Dispose();
    // One event would reach the handlers and the other the callback, so together they check that
    // neither path is still connected.
    sdk.RaiseImpression("Net", 1.0);
    sdk.RaiseShowFailed();
    rewarded.Tick();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(rewarded.InProgress());
}

TEST(MediationAdvertise, InitializeStartsTheSdkOnceAndForwardsPauses) {
    Support::Ads::FakeMediation sdk;
    const std::shared_ptr<Platform::Audio::AudioMixer> mainMixer = MainMixer();
    Audio::Controllers::MainAudioMixerController mixer{{*mainMixer}};
    // The handler list may be empty; this test is about starting and forwarding.
    MediationRewarded rewarded{{sdk, mixer, {}}};
    const Advertising::Mediation::MediationAdvertise::Settings settings{"android-key", "ios-key"};
    // The engine's order: the application outlives the scenes and their behaviours.
    Platform::Engine::Application application({});
    Platform::Engine::SceneHost host;
    Advertising::Mediation::MediationAdvertise ads(sdk, rewarded, settings, host, application);

    EXPECT_FALSE(ads.IsReadyRewarded());
    ads.Initialize();
    // The second call must leave no trace: the SDK records a single start, with the Android key of
    // the two.
    ads.Initialize();
    EXPECT_EQ(sdk.Calls(), std::vector<std::string>{"Start android-key"});
    sdk.RaiseInitializationCompleted();
    sdk.RaiseAvailabilityChanged(true);
    EXPECT_TRUE(ads.IsReadyRewarded());
    EXPECT_TRUE(ads.IsAvailableRewarded());

    // The pause is set on the application, and the advert service passes both changes on to the
    // SDK.
    application.SetPaused(true);
    application.SetPaused(false);
    sdk.SetInterstitialReady(true);
    // A request first asks whether an interstitial is ready and loads one only if not. So this
    // call adds one entry to the record, and the one after SetInterstitialReady(false) adds two.
    ads.RequestInterstitial();
    sdk.SetInterstitialReady(false);
    ads.RequestInterstitial();
    EXPECT_EQ(sdk.Calls(),
              (std::vector<std::string>{"Start android-key", "Pause true", "Pause false", "IsInterstitialReady",
                                        "IsInterstitialReady", "LoadInterstitial"}));
    // Banners, the show listener and the offer wall are not supported here: calling them throws,
    // while the two queries below simply answer false.
    EXPECT_THROW(ads.ShowBanner(), Platform::Exception);
    EXPECT_THROW(ads.HideBanner(), Platform::Exception);
    EXPECT_THROW(ads.SetOnShowAd([](bool) {}), Platform::Exception);
    EXPECT_THROW(ads.ShowOfferWall([](EShowResult) {}), Platform::Exception);
    EXPECT_FALSE(ads.IsReadyOfferWall());
    EXPECT_FALSE(ads.IsShowing());
}

TEST(MediationAdvertise, TheRewardedIdFollowsTheBuildAndSettingsAreChecked) {
    const auto settings = Advertising::AdvertSettings::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "store" /
                                                            Advertising::AdvertSettings::FileName);
    // True selects the test id and false the Android one from the loaded settings.
    EXPECT_EQ(settings.AdNetwork->GetRewardedId(true), settings.AdNetwork->RewardedTestAndroid);
    EXPECT_EQ(settings.AdNetwork->GetRewardedId(false), settings.AdNetwork->Android.AdRewarded);
    EXPECT_FALSE(settings.Mediation->AppId().empty());
    // The document has the Android key but no iOS one, so reading has to stop at the missing
    // field.
    try {
        (void)Advertising::AdvertSettings::Read(nlohmann::json::parse(R"({"Mediation": {"Android": "a"}})"),
                                                "adverts.json");
        FAIL();
    } catch (const Platform::DataException& error) {
        // The message names the file given to Read and the dotted path of the field, so the wrong
        // entry can be found from the text alone.
        EXPECT_STREQ(error.what(), "adverts.json, field \"Mediation.Ios\": missing");
    }
}

TEST(AdvertisePaidHandlers, AttributionGetsTheMediationKindAndOneEmptyParameterSet) {
    // Keeps the address of each parameter set beside the printed call, because the test asks
    // whether the very same set is passed twice, not an equal one.
    struct Recorder final : Advertising::IAttributionAdRevenue {
        void LogAdRevenue(const std::string& network, int kind, double revenue, const std::string& currency,
                          const Parameters& extra) override {
            calls.push_back(network + " " + std::to_string(kind) + " " + std::to_string(revenue) + " " + currency);
            sets.push_back(&extra);
        }
        std::vector<std::string> calls;
        std::vector<const Parameters*> sets;
    } attribution;
    Advertising::AttributionRewardedAdvertisePaidHandler handler(attribution);
    handler.OnAdvertisePaid("Net", 0.5, "USD");
    handler.OnAdvertisePaid("Net", 0.25, "USD");
    EXPECT_EQ(attribution.calls, (std::vector<std::string>{"Net 1 0.500000 USD", "Net 1 0.250000 USD"}));
    // Equal pointers mean one set is reused for both calls. The next line reads through the stored
    // pointer, so the set must outlive the call it was passed to.
    EXPECT_EQ(attribution.sets[0], attribution.sets[1]);
    EXPECT_TRUE(attribution.sets[0]->empty());
}

} // namespace
