// A spinning reel's frames allocate nothing once it has started: its cells, strip and curve are
// taken when it starts, and each frame only moves them and waits for the next.

#include "ReelWorld.h"

#include "economy/offers/spinner/SlotMachineData.h"
#include "economy/offers/spinner/SlotMachinePanels.h"
#include "support/core/CountingScope.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SpinAllocation, ASpinningReelsFramesAllocateNothingAfterItsFirst) {
    SpinnerTests::ReelWorld world;
    auto& view = Ui::Offers::BuildHolderSlotMachinePanelView(world.canvas.CreateChild("HolderSlotMachinePanel"),
                                                             world.tweens, world.scheduler, world.time);
    Ui::Offers::SlotMachineData data;
    std::vector<Trade::LootBoxItem> items;
    for (int i = 0; i < 6; ++i) items.emplace_back(Trade::TradeItemId("Item." + std::to_string(i)), 1, 1.0f);
    // Two reels: neither sounds while it spins.
    data.Items = {items, items};
    world.processorView.OpenPanel(view, data);
    world.processorView.StartSpinning(view, data, {3, 5});
    world.Frame(0.02f);

    Support::Counting::Scope scope;
    world.Frames(100, 0.02f); // 2 s of the 3 s spin, many whole steps among them
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_FALSE(view.GetRewardButton.Get()->Owner().ActiveSelf()) << "still spinning";
}

} // namespace
