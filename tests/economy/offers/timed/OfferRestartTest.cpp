/*
 * Carries offer progress over a simulated restart: one world is configured and played, its offers
 * are turned into a save, and a second world with the same configuration receives it. The second
 * world must be configured before the save is applied, because the save restores progress onto
 * offers that already exist. The controller of the second world is then asked for the next offer,
 * to show that the restored queue is really used.
 */
#include "economy/offers/timed/OfferController.h"

#include "economy/offers/timed/OfferWorld.h"
#include "persistence/saves/records/OfferProcessors.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TimedOfferTests {
namespace {

// The offers as the factory makes them at every start, from the same configuration.
void Configure(OfferWorld& world) {
    world.Offer({.Id = "A", .Order = 0, .Refuse = EOfferRefuseCondition::ShowWithTime, .ShowCount = 3});
    world.Offer({.Id = "B", .Order = 1});
    world.Offer({.Id = "C", .Order = 2});
}

TEST(OfferRestartTest, TheCurrentOfferItsTimesShowingsAndTheQueuesComeBack) {
    OfferWorld before;
    Configure(before);
    before.clock.now = 7000;
    OffersEntity* started = before.controller.StartNextOffer(EOfferGroup::Regular);
    ASSERT_NE(started, nullptr);
    // Differs from the configured 3, so a 2 in the second world can only have come from the save.
    started->ReplaceShowRemain(2);
    const Saves::OfferSave save = Saves::MakeOfferSave(before.offers);

    OfferWorld after;
    Configure(after);
    Saves::ApplyOfferSave(save, after.offers);
    OffersEntity& a = after.Get("A");
    EXPECT_TRUE(a.isCurrentOffer());
    // Started at 7000 with the default duration of 100, hence 7100. The second world's clock is
    // not set, so the end time is restored and not worked out again.
    EXPECT_EQ(a.offerEndTime().Timestamp, 7100);
    EXPECT_EQ(a.showRemain().Count, 2);
    EXPECT_EQ(after.Queue(EOfferGroup::Regular), (std::vector<std::string>{"B", "C"}));
    // The restored queue goes on where it stopped, not from a refill.
    OffersEntity* next = after.controller.StartNextOffer(EOfferGroup::Regular);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->offerId().Value.ToString(), "B");
}

TEST(OfferRestartTest, AQueuedIdTheConfigurationNoLongerHasIsDroppedForTheNextOne) {
    OfferWorld before;
    Configure(before);
    before.Offer({.Id = "Retired", .Order = -1});
    before.controller.PreparingToStartNextOffer(EOfferGroup::Regular);
    // A and B are left out on purpose: a refilled queue would offer A first, so getting C proves
    // that the saved queue was continued past the unknown id.
    before.SetQueue(EOfferGroup::Regular, {"Retired", "C"});
    const Saves::OfferSave save = Saves::MakeOfferSave(before.offers);

    OfferWorld after;
    Configure(after);
    Saves::ApplyOfferSave(save, after.offers);
    // Capturing starts after the save is applied, so the one error counted belongs to the dropped
    // id met while preparing.
    Platform::LogCapture log;
    OffersEntity* prepared = after.controller.PreparingToStartNextOffer(EOfferGroup::Regular);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->offerId().Value.ToString(), "C");
    EXPECT_TRUE(prepared->isReadyToStart());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
} // namespace TimedOfferTests
