// The store's rewarded advert providers over a scripted advert service: readiness and its switch,
// the error popup, one pending callback, and a late result after the scene is gone.

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Advertising::EShowResult;
using Ecs::DeferredMessage::EDeferredMessageType;

// Ready when told; keeps every showing's callback for the test to end.
class ScriptedAds final : public Advertising::ANotImplementedAds {
public:
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return ready; }
    bool IsAvailableRewarded() const override { return available; }
    void Initialize() override {}
    void ShowInterstitial() override {}
    void RequestInterstitial() override {}
    // The callback is kept and not called, so a test decides when a showing ends, in which order,
    // and whether it ends at all.
    void ShowRewarded(ShowCallback callback) override { showings.push_back(std::move(callback)); }

    bool ready = true;
    bool available = true;
    std::vector<ShowCallback> showings;
};

// GetEntitiesWithType looks entities up through an index, which has to be set up before the first
// popup is created.
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

class AdvertiseProviders : public ::testing::Test {
protected:
    // Returns a copied list, so a caller may destroy the popups while walking it.
    std::vector<DeferredMessageEntity*> Popups() {
        return GetEntitiesWithType(deferred, EDeferredMessageType::PopupGeneric).ToVector();
    }

    ScriptedAds ads;
    IndexedDeferred deferred;
    // The two providers are chained: provider asks rewarded, which asks the service. They refer to
    // the members above them, so the declaration order matters.
    TradeImplementation::RewardedAdvertiseProvider rewarded{ads};
    TradeImplementation::AdvertiseProvider provider{{rewarded, deferred}};
    std::vector<EShowResult> heard;
    TradeImplementation::IRewardedAdvertise::ShowCallback Record() {
        return [this](EShowResult result) { heard.push_back(result); };
    }
};

TEST_F(AdvertiseProviders, NoVideoReadyFailsAtOnceWithTheErrorPopup) {
    ads.ready = false;
    std::vector<EShowResult> direct;
    // Asked directly, the inner provider reports the failure but queues no popup. The popup is the
    // outer provider's work.
    rewarded.Show([&](EShowResult result) { direct.push_back(result); });
    EXPECT_EQ(direct, std::vector<EShowResult>{EShowResult::Failed});
    EXPECT_TRUE(Popups().empty());

    provider.Show(Record());
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Failed});
    // The failure is decided before the service is asked to show anything.
    EXPECT_TRUE(ads.showings.empty());
    const auto popups = Popups();
    // An assert and not an expect, because the next line reads the first element.
    ASSERT_EQ(popups.size(), 1u);
    const Ui::Windows::PopupFillData& data = *popups[0]->popupFillData().Value;
    EXPECT_EQ(data.TopText, (Ui::Windows::PopupText{"Ui.Share.Error", false}));
    EXPECT_EQ(data.BottomText, (Ui::Windows::PopupText{"Ui.Share.AdNotReadyDescription", false}));
    EXPECT_EQ(data.DataButton.Key, "Ui.Buttons.Ok");
    EXPECT_TRUE(data.DataButton.IsPresent());
    EXPECT_EQ(data.DataButton.Type, Ui::Styles::EUiButtonType::Orange);
    EXPECT_EQ(data.DataButton.Icon, "");
    EXPECT_EQ(data.DataButton.Count, "");
    EXPECT_FALSE(data.PriceDataButton.IsPresent());
    EXPECT_FALSE(data.AdvertiseButtonData.IsPresent());
    EXPECT_TRUE(data.ShowCloseButton);
    ASSERT_TRUE(data.CloseAction);
    // Both actions must be callable although the popup has nothing to do beyond closing.
    EXPECT_NO_THROW(data.CloseAction());
    EXPECT_NO_THROW(data.DataButton.Action());
    EXPECT_EQ(data.CloseType, Ui::Organizers::ECloseType::Back);
}

TEST_F(AdvertiseProviders, TheSwitchTurnsReadinessOffButNotShowing) {
    EXPECT_TRUE(provider.IsReady());
    // The switch affects IsReady alone. Availability still comes from the service, and a showing
    // asked for anyway goes through.
    rewarded.Enable(false);
    EXPECT_FALSE(rewarded.IsReady());
    EXPECT_FALSE(provider.IsReady());
    EXPECT_TRUE(rewarded.IsAvailable());
    provider.Show(Record());
    ASSERT_EQ(ads.showings.size(), 1u);
    ads.showings[0](EShowResult::Finished);
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
}

TEST_F(AdvertiseProviders, OnlyNoneAndFailedQueueThePopup) {
    struct Case {
        EShowResult result;
        std::size_t popups;
    };
    const Case cases[] = {
        {EShowResult::Finished, 0}, {EShowResult::Skipped, 0}, {EShowResult::None, 1}, {EShowResult::Failed, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Advertising::ToString(c.result));
        // Popups of the case before are removed, so the count below belongs to this result.
        for (DeferredMessageEntity* popup : Popups()) popup->Destroy();
        heard.clear();
        ads.showings.clear();
        provider.Show(Record());
        ads.showings.at(0)(c.result);
        EXPECT_EQ(heard, std::vector<EShowResult>{c.result});
        EXPECT_EQ(Popups().size(), c.popups);
    }
    // 7 lies outside the known results, and it must throw instead of being taken for a success or
    // a failure.
    EXPECT_THROW(provider.OnResult(static_cast<EShowResult>(7)), Platform::Exception);
}

TEST_F(AdvertiseProviders, TwoShowsBeforeTheEndCallOnlyTheSecondOnce) {
    std::vector<EShowResult> first;
    provider.Show([&](EShowResult result) { first.push_back(result); });
    provider.Show(Record());
    ASSERT_EQ(ads.showings.size(), 2u);
    // The provider keeps one pending callback, and the second Show has replaced the first.
    // Whichever showing ends first reaches that callback and uses it up, so Finished is heard and
    // the later Skipped finds nobody to call.
    ads.showings[0](EShowResult::Finished);
    ads.showings[1](EShowResult::Skipped);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
}

TEST_F(AdvertiseProviders, ACallbackThatShowsAgainKeepsItsNewShowing) {
    // The callback starts a new showing from inside the result. The pending slot must be emptied
    // before the callback runs; emptied afterwards, it would lose the callback just stored.
    provider.Show([&](EShowResult) { provider.Show(Record()); });
    ads.showings.at(0)(EShowResult::Finished);
    ASSERT_EQ(ads.showings.size(), 2u);
    ads.showings[1](EShowResult::Finished);
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
}

TEST_F(AdvertiseProviders, ALateResultAfterDisposalReachesNothing) {
    // This provider lives on the heap so that it can be destroyed before its result comes, while
    // the inner provider and the service live on in the fixture.
    auto scene = std::make_unique<TradeImplementation::AdvertiseProvider>(
        TradeImplementation::AdvertiseProviderNeeds{rewarded, deferred});
    scene->Show(Record());
    scene->Dispose();
    scene.reset();
    // Failed is the telling result here: for a live provider it would both call back and queue a
    // popup.
    ads.showings.at(0)(EShowResult::Failed);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Popups().empty());
}

} // namespace
