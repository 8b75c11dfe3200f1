// The store column's frame with the gameplay scene's eight buttons and an offer's clock allocates
// nothing once each text has been written once, and still writes the clock every frame.

#include "support/core/CountingScope.h"
#include "support/ui/hud/paid/PaidColumnScene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using Ui::Hud::EHudPaidButton;

TEST(HudPaidAllocation, TheColumnsFrameAllocatesNothingOnceWarm) {
    PaidScene::PaidColumnScene column;
    Ui::Hud::HudPaidButtonsPanel& panel = column.Panel();
    Ui::Hud::HudPaidButtonsPanelView& view = column.View();
    const std::int64_t start = column.clock.now;
    for (int i = 0; i < 3; ++i) {
        column.clock.now = start + i;
        panel.Tick();
    }
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        for (int i = 3; i < 200; ++i) {
            column.clock.now = start + i;
            panel.Tick();
        }
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(view.GetButton(EHudPaidButton::Offer).Text->Text(), "00:56:41");
    EXPECT_TRUE(view.GetButton(EHudPaidButton::Offer).IsActive());
    // One shown per group: the shop, the subscription, the offer, the play-time reward (none
    // received yet), the VIP chest, the advert crate (free, an advert ready); no backpack offer.
    for (EHudPaidButton type : {EHudPaidButton::Shop, EHudPaidButton::Subscription, EHudPaidButton::PlayTimeReward,
                                EHudPaidButton::ChestVip, EHudPaidButton::AdContainer})
        EXPECT_TRUE(view.GetButton(type).IsActive()) << ToString(type);
    for (EHudPaidButton type :
         {EHudPaidButton::MutantAttack, EHudPaidButton::PurchaseGift, EHudPaidButton::BackpackOffer})
        EXPECT_FALSE(view.GetButton(type).IsActive()) << ToString(type);
}

} // namespace
