/*
 * Checks two reactions around timed offers: a pet's repeated follow command opening the pet offer,
 * and a VIP chest purchase setting a shared flag and reporting where it came from. The pet fixture
 * feeds a follow count to the system, runs it once, then reads the result from the deferred
 * message queue and the recorded statistics. The listener test needs no fixture: it stores
 * analytics values first, then reports purchases and compares the calls that reached the recording
 * provider.
 */
#include "economy/offers/timed/ChestVipPurchaseListener.h"
#include "economy/offers/timed/OfferLifecycleSystems.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/engine/Time.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TimedOfferTests {
namespace {

using Ecs::Offers::EOfferType;

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override {
        // The value is cut to an int, so an increment of 1.0 is kept as
        // "Offer.Pet.AutoOpen.ShowCount 1" and can be compared as plain text.
        increments.push_back(parameter + " " + std::to_string(static_cast<int>(value)));
    }
    std::vector<std::string> increments;
};

// Starts with everything an opening needs: a Dog record, a Dog in the game context and a current
// offer of type Pet. A test takes away one of these to see the opening stop.
class PetShowOfferTest : public ::testing::Test {
protected:
    PetShowOfferTest() {
        record = contexts.npc().CreateEntity();
        record->AddNpcId(Ecs::Npc::NpcIdConstant::Dog());
        pet = contexts.game().CreateEntity();
        pet->AddNpc(Ecs::Npc::NpcIdConstant::Dog());
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddOfferType(EOfferType::Pet);
        offer.isCurrentOffer(true);
    }

    std::size_t Waiting() {
        std::size_t count = 0;
        // Messages without an offer type are passed over, so zero here does not mean the queue is
        // empty.
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities())
            if (message->hasOfferType()) ++count;
        return count;
    }

    // The pet told to follow once more, and the system's reaction; a waiting window completes.
    void Follow(int count) {
        // The first follow has no count component to replace, so it is added; later ones overwrite
        // it.
        if (record->hasPetTakeCount())
            record->ReplacePetTakeCount(count);
        else
            record->AddPetTakeCount(count);
        system.Execute();
    }

    ::Contexts contexts;
    ::Shared::OffersContextProvider offers{contexts};
    Ecs::Npc::NpcContextProvider npcs{contexts};
    CountingStatistics statistics;
    NpcEntity* record = nullptr;
    GameEntity* pet = nullptr;
    // Built from the contexts, providers and statistics above it, so it has to stay declared after
    // them.
    Ecs::Offers::PetShowOfferSystem system{
        Ecs::Offers::PetShowOfferSystemNeeds{contexts.game(), offers, contexts.deferredMessage(), statistics}, npcs};
};

TEST_F(PetShowOfferTest, EveryOtherFollowOpensThePetOffer) {
    struct Case {
        int count;
        bool opens;
    };
    // Odd counts open and even ones do not: 1, 3 and 5 each leave one message and one increment, 2
    // and 4 leave neither.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true}}) {
        // A message left from the case before would hold back the next opening, so the queue is
        // emptied first.
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities()) message->Destroy();
        // The increments pile up over the cases, so each case is measured from the size before it.
        const std::size_t counted = statistics.increments.size();
        Follow(c.count);
        EXPECT_EQ(Waiting(), c.opens ? 1u : 0u) << c.count;
        EXPECT_EQ(statistics.increments.size(), counted + (c.opens ? 1u : 0u)) << c.count;
    }
    ASSERT_FALSE(statistics.increments.empty());
    EXPECT_EQ(statistics.increments[0], "Offer.Pet.AutoOpen.ShowCount 1");
}

TEST_F(PetShowOfferTest, TheMessageCarriesThePetTypeAndOpensByItself) {
    Follow(1);
    ASSERT_EQ(Waiting(), 1u);
    for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities()) {
        if (!message->hasOfferType()) continue;
        EXPECT_EQ(message->offerType().Type, EOfferType::Pet);
        EXPECT_TRUE(message->isAutoOpen());
        EXPECT_TRUE(message->isSelfSufficient());
        EXPECT_TRUE(message->hasWindowType());
    }
}

// The follows use 1, 3 and 5, counts that would open the offer, so the even-count rule can't be
// the reason nothing is counted.
TEST_F(PetShowOfferTest, AWaitingOfferMessageOrNoPetOrNoPetOfferCountsNothing) {
    DeferredMessageEntity* waiting = nullptr;
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        contexts.deferredMessage(), Ecs::DeferredMessage::EDeferredMessageType::Offer, waiting, false));
    Follow(1);
    EXPECT_TRUE(statistics.increments.empty());
    // Each obstacle is undone before the next one is set, so that only one is in force at a
    // follow.
    waiting->Destroy();

    pet->ReplaceNpc(Ecs::Npc::NpcId("Npc.Eva"));
    Follow(3);
    EXPECT_TRUE(statistics.increments.empty());

    pet->ReplaceNpc(Ecs::Npc::NpcIdConstant::Dog());
    for (OffersEntity* offer : contexts.offers().GetEntities()) offer->isCurrentOffer(false);
    Follow(5);
    EXPECT_TRUE(statistics.increments.empty());
    EXPECT_EQ(Waiting(), 0u);
}

// Product.Chest.Upgrade is a prefix of the VIP id yet changes nothing, so the id must match whole.
// The first VIP purchase uses up both stored values, which is why the second one logs nothing.
TEST(ChestVipPurchaseListenerTest, TheUpgradeSetsTheFlagAndSendsAStoredSourceOnce) {
    SharedContext shared;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Ecs::Offers::ChestVipPurchaseListener listener(shared, analytics);

    analytics.StoreValue("Offer.Chest.Vip", "ChestButton");
    analytics.StoreValue("Offer.Chest.Vip.Value", "Show");
    listener.OnProductPurchased(Trade::ProductId("Product.Chest.Upgrade"));
    EXPECT_FALSE(shared.isChestVip());
    EXPECT_TRUE(provider.calls.empty());

    listener.OnProductPurchased(Trade::ProductId("Product.Chest.Upgrade.Vip"));
    listener.OnProductPurchased(Trade::ProductId("Product.Chest.Upgrade.Vip"));
    EXPECT_TRUE(shared.isChestVip());
    EXPECT_EQ(provider.calls,
              std::vector<std::string>{"Log(PurchaseSource, {\"VIPChest\": {\"ChestButton\": \"Show\"}})"});
    EXPECT_FALSE(analytics.HasValue("Offer.Chest.Vip"));
    EXPECT_FALSE(analytics.HasValue("Offer.Chest.Vip.Value"));
}

} // namespace
} // namespace TimedOfferTests
