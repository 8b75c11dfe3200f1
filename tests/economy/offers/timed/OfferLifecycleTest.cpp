/*
 * Runs the offer systems frame by frame to check what follows when an offer ends by time, refusal
 * or purchase. A test starts an offer, replaces its state or moves the clock, and lets a frame
 * pass so the systems react; they count showings, end or block the offer and prepare the group's
 * next one. The systems run in the binding order of the gameplay scene or of the map, and in two
 * cases that order changes the result. Setting the queue first fixes which offer comes next.
 */
#include "economy/offers/timed/OfferLifecycleSystems.h"

#include "economy/offers/timed/OfferWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TimedOfferTests {
namespace {

// Every case runs in both scenes' binding orders.
class OfferLifecycleTest : public ::testing::TestWithParam<Scene>, protected OfferWorld {
protected:
    // Binds the systems before any offer exists, in the order of the scene this run is for.
    OfferLifecycleTest() { Bind(GetParam()); }

    // Started as the controller starts it, with the frame's reactions done.
    OffersEntity& Started(const OfferRow& row) {
        OffersEntity& offer = Offer(row);
        controller.StartOffer(OfferId(row.Id));
        Frame();
        return offer;
    }

    // Sets the state as a purchase or refusal would and lets exactly one frame react to it.
    void End(OffersEntity& offer, EOfferState state) {
        offer.ReplaceOfferState(state);
        Frame();
    }
};

// Started at 1000 for 60 seconds, the offer ends at 1060: at 1059 it is still available, and at
// 1060 itself it is refused.
TEST_P(OfferLifecycleTest, ATimeOfferIsRefusedAtItsEndSecondAndNotBefore) {
    clock.now = 1000;
    OffersEntity& offer = Started({.Id = "A", .Duration = 60});
    Offer({.Id = "B", .Order = 1});
    clock.now = 1059;
    Frame();
    EXPECT_EQ(offer.offerState().State, EOfferState::Available);
    EXPECT_TRUE(offer.isCurrentOffer());
    clock.now = 1060;
    Frame();
    EXPECT_EQ(offer.offerState().State, EOfferState::Refused);
    // The end reaction runs before the time check in both scenes: it sees the refusal next frame.
    Frame();
    EXPECT_FALSE(offer.isCurrentOffer());
    // The refilled queue cycles through the group: the ended offer comes first again.
    EXPECT_TRUE(offer.isReadyToStart());
    EXPECT_EQ(Queue(EOfferGroup::Regular), std::vector<std::string>{"B"});
}

TEST_P(OfferLifecycleTest, ATimeOfferRefusedByAWindowEndsAndTheTimeCheckSkipsIt) {
    clock.now = 1000;
    OffersEntity& offer = Started({.Id = "A", .Duration = 60});
    Offer({.Id = "B", .Order = 1});
    // Fixes B as the next offer. With an empty queue the refill would bring the ended A back
    // first, as in the case above.
    SetQueue(EOfferGroup::Regular, {"B"});
    End(offer, EOfferState::Refused);
    EXPECT_FALSE(offer.isCurrentOffer());
    EXPECT_TRUE(Get("B").isReadyToStart());
    // Far past A's end time of 1060, so the time check would act if it still looked at A.
    clock.now = 2000;
    Frame();
    // No longer current: the time check leaves its state alone and nothing more is prepared.
    EXPECT_EQ(offer.offerState().State, EOfferState::Refused);
    EXPECT_FALSE(offer.isReadyToStart());
    EXPECT_FALSE(offer.isBlocked());
}

// Refusals use up showings but keep the offer current: 3 goes to 2, then 1. The second step sets
// Refused over Refused and must still count, so the reaction follows each replacement, not a
// changed value.
TEST_P(OfferLifecycleTest, AShowOfferCountsEachEndAndEndsWhenBought) {
    OffersEntity& offer = Started({.Id = "A", .Refuse = EOfferRefuseCondition::Show, .ShowCount = 3});
    struct Step {
        EOfferState state;
        int remain;
        bool current;
        bool blocked;
    };
    const Step steps[] = {
        {EOfferState::Refused, 2, true, false},
        {EOfferState::Refused, 1, true, false},
        {EOfferState::Bought, 0, false, true},
    };
    for (const Step& step : steps) {
        End(offer, step.state);
        EXPECT_EQ(offer.showRemain().Count, step.remain);
        EXPECT_EQ(offer.isCurrentOffer(), step.current) << step.remain;
        EXPECT_EQ(offer.isBlocked(), step.blocked) << step.remain;
    }
}

// The purchase ends the offer with 3 - 1 = 2 showings left. Both scenes agree on that, but their
// system order decides whether the block is still there after the frame: on the map it stays.
TEST_P(OfferLifecycleTest, ABoughtShowOfferWithShowingsLeftIsUnblockedOnlyInTheGameplayScene) {
    OffersEntity& offer = Started({.Id = "A", .Refuse = EOfferRefuseCondition::Show, .ShowCount = 3});
    End(offer, EOfferState::Bought);
    EXPECT_EQ(offer.showRemain().Count, 2);
    EXPECT_FALSE(offer.isCurrentOffer());
    EXPECT_EQ(offer.isBlocked(), GetParam() == Scene::Map) << NameOf(GetParam());
}

// The bought offer is blocked although it is repurchasable. The block covers its own group only,
// and B also loses its ready mark, so a prepared offer cannot start afterwards.
TEST_P(OfferLifecycleTest, ANecrodogPurchaseBlocksTheGroupAndCancelsItsPreparedOffer) {
    OffersEntity& bought = Started({.Id = "A", .Group = EOfferGroup::Necrodog, .Repurchasable = true});
    OffersEntity& ready = Offer({.Id = "B", .Group = EOfferGroup::Necrodog, .Order = 1});
    OffersEntity& other = Offer({.Id = "C", .Group = EOfferGroup::Regular});
    ready.isReadyToStart(true);
    End(bought, EOfferState::Bought);
    EXPECT_TRUE(bought.isBlocked());
    EXPECT_TRUE(ready.isBlocked());
    EXPECT_FALSE(ready.isReadyToStart());
    EXPECT_FALSE(other.isBlocked());
}

// One end takes two ids from the queue: B is prepared and stays ready, then C is taken and
// started.
TEST_P(OfferLifecycleTest, AnEndedCoinsOfferStartsTheNextOneAtOnce) {
    const OfferRow coins{.Id = "A", .Group = EOfferGroup::Coins, .Refuse = EOfferRefuseCondition::Show};
    OffersEntity& a = Started(coins);
    Offer({.Id = "B", .Group = EOfferGroup::Coins, .Order = 1, .Refuse = EOfferRefuseCondition::Show});
    Offer({.Id = "C", .Group = EOfferGroup::Coins, .Order = 2, .Refuse = EOfferRefuseCondition::Show});
    SetQueue(EOfferGroup::Coins, {"B", "C"});
    End(a, EOfferState::Refused);
    EXPECT_TRUE(Get("B").isReadyToStart());
    EXPECT_FALSE(Get("B").isCurrentOffer());
    EXPECT_TRUE(Get("C").isCurrentOffer());
}

// Preparing takes B and empties the queue, so the start that follows has to refill it. B becomes
// current, which removes the ready mark it had just been given.
TEST_P(OfferLifecycleTest, WithOnlyTheNextCoinsOfferQueuedItIsPreparedAndStartedAtOnce) {
    OffersEntity& a = Started({.Id = "A", .Group = EOfferGroup::Coins, .Refuse = EOfferRefuseCondition::Show});
    OffersEntity& b =
        Offer({.Id = "B", .Group = EOfferGroup::Coins, .Order = 1, .Refuse = EOfferRefuseCondition::Show});
    SetQueue(EOfferGroup::Coins, {"B"});
    End(a, EOfferState::Refused);
    // The empty queue refilled: A is blocked, so B alone may show, and it starts.
    EXPECT_TRUE(b.isCurrentOffer());
    EXPECT_FALSE(b.isReadyToStart());
}

// Unlike a Show offer, this one stops being current at the first refusal, though 2 - 1 = 1 showing
// is left. It is not blocked, so as the only offer of its group it is prepared again at once.
TEST_P(OfferLifecycleTest, AShowWithTimeOfferEndsAtEachEvent) {
    OffersEntity& offer =
        Started({.Id = "A", .Refuse = EOfferRefuseCondition::ShowWithTime, .ShowCount = 2, .Repurchasable = true});
    End(offer, EOfferState::Refused);
    EXPECT_EQ(offer.showRemain().Count, 1);
    EXPECT_FALSE(offer.isBlocked());
    EXPECT_FALSE(offer.isCurrentOffer());
    EXPECT_TRUE(offer.isReadyToStart());
}

// In the gameplay scene the offer is already blocked when the queue is refilled, so it is not
// marked ready there.
TEST_P(OfferLifecycleTest, OnTheMapTheLastShowingRefillsTheQueueWithTheEndedOffer) {
    OffersEntity& offer = Started({.Id = "A", .Refuse = EOfferRefuseCondition::ShowWithTime, .Repurchasable = true});
    End(offer, EOfferState::Refused);
    EXPECT_TRUE(offer.isBlocked());
    // The map prepares the group's next before the showing is counted and the offer blocked.
    EXPECT_EQ(offer.isReadyToStart(), GetParam() == Scene::Map) << NameOf(GetParam());
}

// Each case runs once per scene, and the scene's name becomes part of the test's name, so a
// failure tells which binding order it belongs to.
INSTANTIATE_TEST_SUITE_P(BothScenes, OfferLifecycleTest, ::testing::Values(Scene::Gameplay, Scene::Map),
                         [](const ::testing::TestParamInfo<Scene>& param) { return NameOf(param.param); });

} // namespace
} // namespace TimedOfferTests
