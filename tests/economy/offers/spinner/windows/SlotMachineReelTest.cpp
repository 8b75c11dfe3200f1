// The slot machine's reels on screen: filled from the roll's item lists, spun down through whole
// turns plus the prize's index, recycling cells, and stopped with the prize at the origin.

#include "ReelWorld.h"

#include "economy/offers/spinner/SlotMachineData.h"
#include "economy/offers/spinner/SlotMachinePanels.h"
#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/Exception.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Ui::Offers::SlotMachineData;
using Ui::Offers::SlotMachineItem;
using Ui::Offers::SlotMachineProcessorView;

// One step of a strip is 267 units. Cells stand at whole multiples of it, so dividing a position
// by Step gives a cell's place, and a stopped strip is a whole number of steps down.
constexpr float Step = 248.0f + 19.0f;

std::vector<Trade::LootBoxItem> Reel(int count) {
    std::vector<Trade::LootBoxItem> items;
    // Item i carries quantity i + 1, so a reel never holds two equal items and a mixed-up index
    // shows.
    for (int i = 0; i < count; ++i) items.emplace_back(Trade::TradeItemId("Item." + std::to_string(i)), i + 1, 1.0f);
    return items;
}

// The reels are driven here through the processor view alone: the test names each prize's index
// itself, so no random draw takes part and the distance each strip travels can be worked out
// beforehand.
struct SlotMachineReel : ::testing::Test {
    SpinnerTests::ReelWorld world;
    Ui::Offers::HolderSlotMachinePanelView& view = Ui::Offers::BuildHolderSlotMachinePanelView(
        world.canvas.CreateChild("HolderSlotMachinePanel"), world.tweens, world.scheduler, world.time);
    SlotMachineData data;

    // Takes one prize index per reel, in reel order. The items must be in data before OpenPanel,
    // because that call and StartSpinning both work from the same data and view.
    void Roll(std::vector<std::vector<Trade::LootBoxItem>> reels, const std::vector<std::int32_t>& picked) {
        data.Items = std::move(reels);
        world.processorView.OpenPanel(view, data);
        world.processorView.StartSpinning(view, data, picked);
    }
    // Falls below zero as the strip moves down. A cell's own position is relative to the strip, so
    // the two add up to zero when the cell stands at the origin.
    float StripY(std::size_t reel) const { return view.ItemContainers[reel].Get()->AnchoredPosition().y; }
    SlotMachineItem& Cell(std::size_t reel, std::size_t index) const { return *data.RewardItems[reel][index]; }
    // Serves as the sign that a reel has stopped, since the prize's cell starts to glow only then.
    bool Glows(std::size_t reel, std::size_t index) const { return Cell(reel, index).View().IsGlowTurning(); }
    bool RewardShown() const { return view.GetRewardButton.Get()->Owner().ActiveSelf(); }
    std::string Header() const { return view._headerText.Get()->Key(); }
};

TEST_F(SlotMachineReel, FiveItemsStopOnThePrizeAfterSeventeenStepsInThreeSeconds) {
    Roll({Reel(5)}, {2});
    EXPECT_EQ(Header(), "Ui.LootBox.Searching");
    EXPECT_EQ(view._descriptionText.Get()->Key(), "Ui.LootBox.FindingThreeRandomItem");
    EXPECT_FALSE(RewardShown());
    world.Frames(58, 0.05f); // 2.9 s
    EXPECT_FALSE(RewardShown());
    // Still short of the full distance just before three seconds, so the strip is moving and has
    // not jumped to its end.
    EXPECT_GT(StripY(0), -17.0f * Step);
    // Five more frames of 0.05 s bring the time to 3.15 s, past the end of the spin.
    world.Frames(5, 0.05f);
    EXPECT_TRUE(RewardShown());
    // Three turns of five cells plus index 2 make 17 steps, and 17 * 267 = 4539. The sign is
    // negative because the strip moves down.
    EXPECT_NEAR(StripY(0), -4539.0f, 0.01f);
    // The prize stands at the strip's origin, highlighted; the others do not.
    EXPECT_NEAR(Cell(0, 2).Position().y + StripY(0), 0.0f, 0.01f);
    EXPECT_TRUE(Glows(0, 2));
    EXPECT_FALSE(Glows(0, 1));
    EXPECT_EQ(Header(), "Ui.LootBox.SearchComplete");
    EXPECT_EQ(view._descriptionText.Get()->Key(), "Ui.LootBox.ItemsAvailable");
    EXPECT_EQ(world.Played(SlotMachineProcessorView::RewardSound), 1);
    // Never more cells than items, and the strip holds all of them.
    EXPECT_EQ(world.made, 5);
}

TEST_F(SlotMachineReel, EachLaterReelStopsAQuarterSecondLater) {
    Roll({Reel(5), Reel(5), Reel(5)}, {2, 0, 4});
    // A value of -1 means the reel has not stopped yet, so only the first frame on which its prize
    // glows is written down.
    std::vector<float> stopped(3, -1.0f);
    const std::size_t prizes[] = {2, 0, 4};
    for (int frame = 1; frame <= 400; ++frame) {
        world.Frame(0.01f);
        for (std::size_t reel = 0; reel < 3; ++reel)
            if (stopped[reel] < 0.0f && Glows(reel, prizes[reel])) stopped[reel] = static_cast<float>(frame) * 0.01f;
    }
    // The first reel takes the view's three seconds and each later one 0.25 s more, whatever its
    // prize's index.
    const float expected[] = {3.0f, 3.25f, 3.5f};
    for (std::size_t reel = 0; reel < 3; ++reel) {
        // A reel may not stop early, and may be late by at most two frames of 0.01 s, as its end
        // is noticed on a frame.
        EXPECT_GE(stopped[reel], expected[reel]) << reel;
        EXPECT_LE(stopped[reel], expected[reel] + 0.025f) << reel;
        EXPECT_NEAR(Cell(reel, prizes[reel]).Position().y + StripY(reel), 0.0f, 0.01f) << reel;
    }
    // The reward sound once per reel; the spin sound belongs to the third reel.
    EXPECT_EQ(world.Played(SlotMachineProcessorView::RewardSound), 3);
    EXPECT_GT(world.Played(SlotMachineProcessorView::SpinSound), 0);
}

TEST_F(SlotMachineReel, AMachineOfTwoReelsSpinsSilently) {
    Roll({Reel(5), Reel(5)}, {1, 3});
    // Four seconds outlast the second reel, which stops at 3.25 s, so silence is checked over the
    // whole spin.
    world.Frames(400, 0.01f);
    EXPECT_EQ(world.Played(SlotMachineProcessorView::SpinSound), 0);
    EXPECT_EQ(world.Played(SlotMachineProcessorView::RewardSound), 2);
}

TEST_F(SlotMachineReel, ALongFrameRecyclesOneCellPerStepLeavingNoGap) {
    Roll({Reel(5)}, {2});
    // Halfway along the ease-in-out curve: 8 of the 17 steps passed in one frame.
    world.Frame(1.5f);
    std::vector<int> places;
    // Places are counted in steps from the strip's start. After 8 steps the cells from places 0 to
    // 7 have moved five places up as they passed, cells 0 to 2 twice, so the cells stand at 10,
    // 11, 12, 8 and 9. A cell skipped in the long frame would leave a hole in this run.
    for (std::size_t i = 0; i < 5; ++i) places.push_back(static_cast<int>(std::lround(Cell(0, i).Position().y / Step)));
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{8, 9, 10, 11, 12}));
}

TEST_F(SlotMachineReel, ADurationOfTwoAndAHalfTurnsTwiceAndSpinsTwoAndAHalfSeconds) {
    // Halves round to the even number: 2.5 goes down to 2 while 3.5 goes up to 4.
    EXPECT_EQ(SlotMachineProcessorView::Turns(2.5f), 2);
    EXPECT_EQ(SlotMachineProcessorView::Turns(3.5f), 4);
    EXPECT_EQ(SlotMachineProcessorView::Turns(3.0f), 3);
    // Must be set before Roll, which starts the spin from this view.
    view.Duration = 2.5f;
    Roll({Reel(4)}, {1});
    // The two runs of frames end at 2.45 s and 2.55 s, either side of the duration.
    world.Frames(245, 0.01f);
    EXPECT_FALSE(RewardShown());
    world.Frames(10, 0.01f);
    EXPECT_TRUE(RewardShown());
    // Two turns of four cells plus index 1 make 9 steps, or 2403 units down.
    EXPECT_NEAR(StripY(0), -(1.0f + 2.0f * 4.0f) * Step, 0.01f);
}

TEST_F(SlotMachineReel, AReelOfAnEvenCountShowsItsSpacerAndEveryFrameOfAReelIsShown) {
    Roll({Reel(4), Reel(3)}, {0, 0});
    EXPECT_TRUE(view.EmptyElements[0].Get()->ActiveSelf());
    EXPECT_FALSE(view.EmptyElements[1].Get()->ActiveSelf());
    EXPECT_TRUE(view.Spinners[0].Get()->ActiveSelf());
    EXPECT_TRUE(view.Spinners[1].Get()->ActiveSelf());
    // Only two reels were rolled, so the third frame has nothing to show and is hidden.
    EXPECT_FALSE(view.Spinners[2].Get()->ActiveSelf());
    // The spacer ends its strip, after the cells.
    EXPECT_EQ(view.EmptyElements[0].Get()->SiblingIndex(), 4u);
}

TEST_F(SlotMachineReel, ReelsBeyondTheViewAreNotDrawnAndNothingIsReadPastItsEnd) {
    Roll({Reel(2), Reel(2), Reel(2), Reel(3)}, {0, 1, 0, 2});
    ASSERT_EQ(data.RewardItems.size(), 4u);
    // The fourth reel keeps an empty row, so the rows still match the rolled reels by index
    // although the view draws three.
    EXPECT_TRUE(data.RewardItems[3].empty());
    // Three drawn reels of two cells each; the fourth takes none from the pool.
    EXPECT_EQ(world.made, 6);
    world.Frames(400, 0.01f);
    EXPECT_EQ(world.Played(SlotMachineProcessorView::RewardSound), 3);
}

TEST_F(SlotMachineReel, ClearGivesTheCellsBackAndHidesTheRewardButLetsTheSpinRunOut) {
    Roll({Reel(3)}, {1});
    world.Frames(400, 0.01f);
    ASSERT_TRUE(RewardShown());
    // Put in by hand, because Roll does not go through the processor and Clear needs something
    // here to empty.
    data.RewardItemsBuffer.emplace_back(Trade::TradeItemId("Item.1"), 2, 1.0f);
    world.processorView.Clear(view, data);
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(data.RewardItems.empty());
    EXPECT_TRUE(data.RewardItemsBuffer.empty());
    EXPECT_EQ(world.pool.FreeCount(), 3u);

    // The next roll takes the same cells again, cleared.
    Roll({Reel(3)}, {0});
    EXPECT_EQ(world.made, 3);
    // Cell 1 was the last roll's prize, so a glow left on a reused cell would show here.
    EXPECT_FALSE(Glows(0, 1));
}

// The cell -------------------------------------------------------------------------------------------

TEST_F(SlotMachineReel, ACellGlowsTurningWithoutEndUntilItIsClearedAndIsNoElement) {
    SlotMachineItem& cell = world.pool.Get(&world.canvas);
    Ui::Offers::SlotMachineItemBehaviour& item = cell.View();
    // The whole-number form of Build shows a quantity as text; the form with two floats, used
    // further down, fills the durability bar.
    cell.Build(Trade::TradeItemId("Currency.Coins"), 5);
    EXPECT_EQ(item._duration.Get()->Text(), "5");
    cell.SetBoardColor(true);
    EXPECT_EQ(item._duration.Get()->GetColor(), SpinnerTests::Orange);
    cell.ShowGlow();
    EXPECT_TRUE(item._checkMark.Get()->ActiveSelf());
    EXPECT_TRUE(item._glow.Get()->ActiveSelf());
    // Fifty seconds make two and a half turns, so a glow that ran once and ended would be caught.
    world.Frames(100, 0.5f); // well past a turn of 20 s
    EXPECT_TRUE(item.IsGlowTurning());

    // Returning a cell must undo each mark set above, the text's colour included, since the pool
    // hands the same object out again.
    world.pool.Return(cell);
    EXPECT_FALSE(item.IsGlowTurning());
    EXPECT_FALSE(item._glow.Get()->ActiveSelf());
    EXPECT_FALSE(item._checkMark.Get()->ActiveSelf());
    EXPECT_FALSE(item._durabilityParent.Get()->ActiveSelf());
    EXPECT_EQ(item._duration.Get()->GetColor(), SpinnerTests::Gray);

    cell.Build(Trade::TradeItemId("Weapon.Machete"), 40.0f, 10.0f);
    EXPECT_TRUE(item._durabilityParent.Get()->ActiveSelf());
    // The maximum comes first and the current value second: 10 / 40 = 0.25.
    EXPECT_FLOAT_EQ(item._durability.Get()->FillAmount(), 0.25f);
    cell.Build(Trade::TradeItemId("Weapon.Machete"), 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(item._durability.Get()->FillAmount(), 0.0f) << "no maximum: an empty bar, no division by zero";

    DuderoContext context;
    // A cell lives in a pool and is not part of the element tree, so building it as an element is
    // refused with an exception.
    EXPECT_THROW(item.BuildHierarchy(context, nullptr), Platform::Exception);
}

} // namespace
