/*
 * Drives the offer controller directly, without frames, on offers and a player set up by
 * OfferWorld. The tests go from the show test, which decides whether an offer may enter a group's
 * queue, to the queue's filling and order, and then to preparing or starting what leaves it.
 * Preparing marks an offer ready, while starting makes it current, sets its end time and takes the
 * mark away. Queues and offer flags are shared state, so the order of calls within a test matters.
 */
#include "economy/offers/timed/OfferController.h"

#include "economy/offers/timed/OfferWorld.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TimedOfferTests {
namespace {

// OfferWorld is a base, so test bodies use its controller, player, clock and helpers by plain
// name, and each test gets a fresh world.
class OfferControllerTest : public ::testing::Test, protected OfferWorld {};

// Keeps only error lines, in the order logged, so other log output cannot disturb the counts.
std::vector<std::string> ErrorsOf(const Platform::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == Platform::ELogLevel::Error) errors.push_back(line.text);
    return errors;
}

// The range is half open: with bounds 10 and 20, a gear of 10 and 19 shows, 9 and 20 does not. Two
// offers whose ranges meet at 20 therefore never both match.
TEST_F(OfferControllerTest, TheShowTestTakesTheLowerGearBoundAndNotTheUpper) {
    struct Case {
        int gear;
        bool shows;
    };
    Offer({.Id = "A", .Minimum = 10.0f, .Maximum = 20.0f});
    for (const Case& c : {Case{9, false}, Case{10, true}, Case{19, true}, Case{20, false}}) {
        SCOPED_TRACE("gear " + std::to_string(c.gear));
        player->ReplaceMaxGearScore(c.gear);
        EXPECT_EQ(controller.CanShowOffer(OfferId("A")), c.shows);
    }
}

// All on the offer's side accepts either player cohort here; a named cohort must be equal to the
// player's.
TEST_F(OfferControllerTest, TheShowTestMatchesTheCohortOrAll) {
    struct Case {
        EShopCohortType offer;
        EShopCohortType player;
        bool shows;
    };
    const Case cases[] = {
        {EShopCohortType::All, EShopCohortType::Default, true},
        {EShopCohortType::All, EShopCohortType::Lootbox, true},
        {EShopCohortType::Lootbox, EShopCohortType::Default, false},
        {EShopCohortType::Lootbox, EShopCohortType::Lootbox, true},
    };
    OffersEntity& offer = Offer({.Id = "A"});
    for (const Case& c : cases) {
        offer.ReplaceShopCohort(c.offer);
        player->ReplaceShopCohort(c.player);
        EXPECT_EQ(controller.CanShowOffer(OfferId("A")), c.shows)
            << static_cast<int>(c.offer) << " for " << static_cast<int>(c.player);
    }
}

// Blocked and current are each enough to refuse. The ready mark stays on for the Bought and
// Refused checks, so neither it nor an ended state keeps an offer from showing again. An unknown
// id gives false.
TEST_F(OfferControllerTest, BlockedOrCurrentOffersDoNotShowButEndedOrReadyOnesDo) {
    OffersEntity& offer = Offer({.Id = "A"});
    offer.isBlocked(true);
    EXPECT_FALSE(controller.CanShowOffer(OfferId("A")));
    offer.isBlocked(false);
    offer.isCurrentOffer(true);
    EXPECT_FALSE(controller.CanShowOffer(OfferId("A")));
    offer.isCurrentOffer(false);
    offer.isReadyToStart(true);
    offer.ReplaceOfferState(EOfferState::Bought);
    EXPECT_TRUE(controller.CanShowOffer(OfferId("A")));
    offer.ReplaceOfferState(EOfferState::Refused);
    EXPECT_TRUE(controller.CanShowOffer(OfferId("A")));
    EXPECT_FALSE(controller.CanShowOffer(OfferId("Nowhere")));
}

// The first start fills the empty queue as One, Two, TwoToo and takes One. Two and TwoToo share
// order 2 and keep the order in which they were made. The Coins queue stays empty because only the
// asked group is filled.
TEST_F(OfferControllerTest, TheQueueFollowsOrderAndThenConfigurationOrder) {
    Offer({.Id = "Two", .Order = 2});
    Offer({.Id = "One", .Order = 1});
    Offer({.Id = "TwoToo", .Order = 2});
    Offer({.Id = "Coins", .Group = EOfferGroup::Coins});
    OffersEntity* started = controller.StartNextOffer(EOfferGroup::Regular);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->offerId().Value.ToString(), "One");
    EXPECT_EQ(Queue(EOfferGroup::Regular), (std::vector<std::string>{"Two", "TwoToo"}));
    EXPECT_TRUE(Queue(EOfferGroup::Coins).empty());
}

// Preparing fills the queue with A and B and takes A, which leaves B. C has the lowest order but
// comes too late: the queue is refilled only once it is empty.
TEST_F(OfferControllerTest, AQueueThatStillHoldsIdsIsNotRebuilt) {
    Offer({.Id = "A", .Order = 1});
    Offer({.Id = "B", .Order = 2});
    controller.PreparingToStartNextOffer(EOfferGroup::Regular);
    Get("B").isBlocked(true);
    Offer({.Id = "C", .Order = 0});
    // The blocked offer still starts: no second test when it leaves the queue.
    OffersEntity* started = controller.StartNextOffer(EOfferGroup::Regular);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->offerId().Value.ToString(), "B");
    EXPECT_TRUE(Get("A").isReadyToStart());
}

TEST_F(OfferControllerTest, AllBlockedGivesNoneEachTimeAndLeavesTheQueueEmpty) {
    Offer({.Id = "A"}).isBlocked(true);
    Offer({.Id = "B"}).isBlocked(true);
    // Called twice to show that a fruitless refill leaves nothing behind that would change the
    // next answer.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(controller.StartNextOffer(EOfferGroup::Regular), nullptr);
        EXPECT_EQ(controller.PreparingToStartNextOffer(EOfferGroup::Regular), nullptr);
        EXPECT_TRUE(Queue(EOfferGroup::Regular).empty());
    }
    EXPECT_EQ(controller.StartNextOffer(EOfferGroup::None), nullptr);
}

// The end time is counted from the start: 5000 + 300 = 5300. The old refusal is overwritten, or
// the offer would begin as already ended.
TEST_F(OfferControllerTest, StartingARefusedOfferMakesItAvailableWithANewEndTime) {
    OffersEntity& offer = Offer({.Id = "A", .Duration = 300});
    offer.ReplaceOfferState(EOfferState::Refused);
    offer.isReadyToStart(true);
    clock.now = 5000;
    EXPECT_EQ(controller.StartOffer(OfferId("A")), &offer);
    EXPECT_TRUE(offer.isCurrentOffer());
    EXPECT_FALSE(offer.isReadyToStart());
    EXPECT_EQ(offer.offerEndTime().Timestamp, 5300);
    EXPECT_EQ(offer.offerState().State, EOfferState::Available);
}

TEST_F(OfferControllerTest, StartingAnUnknownIdLogsItAndStartsNothing) {
    Offer({.Id = "A"});
    Platform::LogCapture log;
    EXPECT_EQ(controller.StartOffer(OfferId("Nowhere")), nullptr);
    const std::vector<std::string> errors = ErrorsOf(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
    EXPECT_FALSE(Get("A").isCurrentOffer());
}

// An id in the queue may have no offer any more. It costs one error and the search goes on within
// the same call.
TEST_F(OfferControllerTest, AStaleQueuedIdIsDroppedWithOneErrorAndTheNextTaken) {
    Offer({.Id = "Good"});
    SetQueue(EOfferGroup::Regular, {"Gone", "Good"});
    Platform::LogCapture log;
    OffersEntity* started = controller.StartNextOffer(EOfferGroup::Regular);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->offerId().Value.ToString(), "Good");
    ASSERT_EQ(ErrorsOf(log).size(), 1u);
    EXPECT_NE(ErrorsOf(log)[0].find("Gone"), std::string::npos);

    // Now nothing follows the stale id and the one real offer is blocked, so the refill is empty
    // and the answer is null. The same capture is still running, so the total is 2.
    SetQueue(EOfferGroup::Regular, {"Gone"});
    Get("Good").isBlocked(true);
    EXPECT_EQ(controller.PreparingToStartNextOffer(EOfferGroup::Regular), nullptr);
    EXPECT_EQ(ErrorsOf(log).size(), 2u);
}

// Marks are started per offer, across groups: A and B both become current, while C, without a
// mark, is left alone.
TEST_F(OfferControllerTest, ThePlayersCreationStartsTheOffersMarkedThen) {
    Offer({.Id = "A"}).isReadyToStart(true);
    Offer({.Id = "B", .Group = EOfferGroup::Coins}).isReadyToStart(true);
    Offer({.Id = "C"});
    Ecs::Offers::StartOffersSystem system(controller);
    system.OnCreatePlayer();
    EXPECT_TRUE(Get("A").isCurrentOffer());
    EXPECT_TRUE(Get("B").isCurrentOffer());
    EXPECT_FALSE(Get("C").isCurrentOffer());
    EXPECT_FALSE(Get("A").isReadyToStart());
}

} // namespace
} // namespace TimedOfferTests
