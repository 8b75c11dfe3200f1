// The raid station's model and processors: what an opening selects and prices, the refill from
// carried canisters or by purchase, the search that brings the next raid, and the attack.

#include "RaidStationScene.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RaidTests::CampRow;
using RaidTests::RaidStationScene;
using Zelk::Storekeeper::ItemId;

// Checks the raid station in two layers over one shared scene of camps, a fuel tank, inventories
// and recording doubles. The RaidStation tests drive the model by hand, opening first and then
// acting, and read results from the presenter, the camp entities and the requests the doubles
// noted. The RaidRefill and RaidEnter tests call the processors directly and follow fuel, tokens,
// popups, signals and analytics events. Opening comes before any model action, because attack,
// refill and search are tested against the state it prepares.
class RaidStation : public ::testing::Test, protected RaidStationScene {
protected:
    // Opens as the panel does: the selection's details follow the selection.
    void Open() {
        model.OnOpen();
        // OnOpen has to run first: it writes the selection that is read here. That value is null
        // when every camp is complete, so OnSelected has to accept null.
        model.OnSelected(presenter.Selected.Value());
    }
};

// One row of the opening table: the camps, tank and carried count are set up, the rest is
// expected. A selected value of -1 stands for no selection.
struct OpeningCase {
    const char* name;
    std::vector<CampRow> camps;
    std::int32_t tank;
    std::int32_t carried;
    std::int32_t selected;
    bool canAttack;
    std::int32_t refillPrice;
};

TEST_F(RaidStation, OpeningSelectsTheFirstOpenCampAndPricesTheTank) {
    // The refill price is the smaller of what the tank misses and what is carried. With a capacity
    // of 5 and 1 in the tank, 4 are missing: 9 carried gives 4, 2 carried gives 2. A full tank
    // gives 0 whatever is carried.
    const std::vector<OpeningCase> cases{
        {"first open camp", {{.complete = true}, {}, {}}, 5, 0, 1, true, 0},
        {"all done selects none", {{.complete = true}, {.complete = true}}, 5, 3, -1, true, 0},
        {"fuel below the cost", {{.cost = 4}}, 1, 9, 0, false, 4},
        {"fewer carried than missing", {{.cost = 4}}, 1, 2, 0, false, 2},
        {"one camp of three slots", {{}}, 2, 0, 0, true, 0},
    };
    for (const OpeningCase& c : cases) {
        // Each row gets a scene of its own, so camps and fuel from one row can't leak into the
        // next; the fixture's inherited scene stays untouched here.
        RaidStationScene scene;
        for (const CampRow& row : c.camps) scene.Camp(row);
        scene.Fill(c.tank);
        scene.carried.held[Ui::Raid::FuelItem] = c.carried;
        scene.model.OnOpen();
        scene.model.OnSelected(scene.presenter.Selected.Value());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scene.presenter.SelectedIndex.Value(), c.selected);
        // The index and the pointer must agree: the selection is null exactly when the index is
        // negative.
        EXPECT_EQ(scene.presenter.Selected.Value() == nullptr, c.selected < 0);
        EXPECT_EQ(scene.presenter.Elements.Value().size(), c.camps.size());
        EXPECT_EQ(scene.presenter.Fuel.Value(), c.tank);
        EXPECT_EQ(scene.presenter.MaxFuel.Value(), 5);
        EXPECT_EQ(scene.presenter.CanAttack.Value(), c.canAttack);
        EXPECT_EQ(scene.presenter.RefillPrice.Value(), c.refillPrice);
        EXPECT_EQ(scene.presenter.SearchPrice.Value(), 50);
        EXPECT_EQ(scene.presenter.TimeRemain.Value(), 1000.0);
    }
}

TEST_F(RaidStation, ATankWithoutRoomNeverPricesANegativeRefill) {
    // The queue's cost acts as the tank's capacity, so zero leaves 3 units in a tank for 0. The
    // missing amount would be 0 - 3 = -3, and the price has to stop at 0 instead of following it
    // down.
    queue.ReplaceCost(0);
    Camp({});
    Fill(3);
    carried.held[Ui::Raid::FuelItem] = 4;
    Open();
    EXPECT_EQ(presenter.MaxFuel.Value(), 0);
    EXPECT_EQ(presenter.RefillPrice.Value(), 0);
}

TEST_F(RaidStation, TheSelectedCampsDetailsComeFromItsEntity) {
    Camp({.cost = 3, .tools = {"Axe", "Saw", "Rope", "Crowbar"}, .difficulty = Ecs::Raids::ERaidDifficult::Hard});
    Open();
    EXPECT_EQ(presenter.AttackPrice.Value(), 3);
    EXPECT_EQ(presenter.Tools.Value().size(), 4u);
    EXPECT_EQ(presenter.Difficult.Value(), Ecs::Raids::ERaidDifficult::Hard);
    EXPECT_EQ(presenter.HostName.Value(), "Npc.Host");
    EXPECT_EQ(presenter.Danger.Value(), 3);
    EXPECT_EQ(presenter.EnemyPower.Value(), 4);
    EXPECT_EQ(presenter.Monsters.Value(), 5);
    ASSERT_EQ(presenter.Rewards.Value().size(), 1u);
    const Dudero::RewardItem& reward = presenter.Rewards.Value().front();
    EXPECT_EQ(reward.Type, Dudero::ERewardType::Item);
    EXPECT_EQ(reward.Id, "Resource.ScrapMetal");
    EXPECT_EQ(reward.Quantity, 5);
    EXPECT_EQ(reward.Multiplier, 1.0f);
    EXPECT_FALSE(presenter.IsCompleted.Value());
}

TEST_F(RaidStation, TheAttackMarksTheCampDonePaysItsFuelAndEntersIt) {
    RaidEntity& camp = Camp({.cost = 2});
    Fill(5);
    Open();
    model.OnEnter();
    EXPECT_TRUE(camp.isComplete());
    EXPECT_TRUE(camp.isCurrent());
    EXPECT_EQ(InTank(), 3);
    ASSERT_EQ(processor.entered.size(), 1u);
    EXPECT_EQ(processor.entered.front(), &camp);
}

TEST_F(RaidStation, WithEveryCampDoneTheAttackDoesNothing) {
    Camp({.complete = true});
    Fill(5);
    Open();
    // With a full tank and nothing selected the table above still expects CanAttack to be true, so
    // OnEnter itself has to turn away a null selection before it spends fuel.
    model.OnEnter();
    EXPECT_TRUE(processor.entered.empty());
    EXPECT_EQ(InTank(), 5);
}

TEST_F(RaidStation, TheRefillAsksForWhatTheTankMisses) {
    Camp({});
    Fill(1);
    Open();
    model.OnRefill();
    ASSERT_EQ(refill.asked.size(), 1u);
    EXPECT_EQ(refill.asked.front().first, InstanceId(77));
    // The request is the whole gap, 5 - 1 = 4, although nothing is carried. Only the displayed
    // price is capped by the carried count; the processor decides how the gap gets filled.
    EXPECT_EQ(refill.asked.front().second, 4);
}

TEST_F(RaidStation, TheSearchMovesTheNextRaidADayEarlierAndSelectsTheFirstCamp) {
    RaidEntity& first = Camp({.complete = true});
    Camp({.complete = true});
    queue.ReplaceTimestamp(123456.5);
    Open();
    ASSERT_EQ(presenter.SelectedIndex.Value(), -1);
    model.OnUpdate();
    // One day is 86400 seconds, so the timestamp becomes 37056.5. The half survives exactly in a
    // double, which is why plain equality works and a dropped fraction would show.
    EXPECT_EQ(queue.timestamp().Value, 123456.5 - 86400.0);
    // Opening passed over both completed camps, yet after the search the selection goes to index
    // 0.
    EXPECT_EQ(presenter.Selected.Value(), &first);
    EXPECT_EQ(presenter.SelectedIndex.Value(), 0);
}

// ---- The processors ----

class RaidRefill : public ::testing::Test, protected RaidStationScene {
protected:
    // This member hides the scene's recording processor of the same name, so these tests run the
    // real refill against the scene's doubles.
    Ui::Raid::RaidRefillProcessor processor{
        {contexts.structure(), world.storekeeper, stacks, carried, popup, products, purchaser, trade, analytics}};

    // The no-fuel popup's price button.
    Ui::Popup::ButtonPopupBlock* PriceButton() {
        // Looks only at the latest popup and returns its first button block, or null. The block
        // still belongs to the popup's data, so the pointer is good only while that popup stays
        // recorded.
        if (popup.flushed.empty()) return nullptr;
        for (const auto& block : popup.flushed.back().data->Blocks)
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get())) return button;
        return nullptr;
    }
};

TEST_F(RaidRefill, CarriedCanistersFillTheTankUpToWhatIsMissingWithoutAPopup) {
    carried.held[Ui::Raid::FuelItem] = 2;
    processor.Refill(InstanceId(77), 5);
    EXPECT_EQ(InTank(), 2);
    EXPECT_EQ(carried.held[Ui::Raid::FuelItem], 0);
    EXPECT_TRUE(tank.isChanged());
    EXPECT_TRUE(popup.flushed.empty());

    carried.held[Ui::Raid::FuelItem] = 9;
    // The first refill left the flag raised; without lowering it the last check would pass even if
    // the second refill never marked the tank.
    tank.isChanged(false);
    // Here the request is the limit, not the supply: 3 of the 9 carried move, giving 2 + 3 = 5 in
    // the tank and 6 left over.
    processor.Refill(InstanceId(77), 3);
    EXPECT_EQ(InTank(), 5);
    EXPECT_EQ(carried.held[Ui::Raid::FuelItem], 6);
    EXPECT_TRUE(tank.isChanged());
}

TEST_F(RaidRefill, NoneCarriedOffersThePurchaseAndABoughtRefillFillsTheTank) {
    processor.Refill(InstanceId(77), 4);
    EXPECT_EQ(InTank(), 0);
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed.front().showImmediate);
    Ui::Popup::ButtonPopupBlock* button = PriceButton();
    ASSERT_NE(button, nullptr);
    // Four canisters cost 40, so 10 each; the last analytics event below carries that 10, not the
    // total.
    EXPECT_EQ(button->Count, 40);
    EXPECT_EQ(button->SoundId, Audio::SoundId("Coins"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Raid NoGasWnd=1"}));

    // The purchase puts one token per canister bought in the trade inventory; all of it becomes fuel.
    purchaser.onSuccess = [this](std::int32_t count) { trade.held["Raid.FuelToken"] += count; };
    for (const auto& action : button->Actions) action();
    EXPECT_EQ(purchaser.bought, (std::vector<std::string>{"Product.Raid.Refill x4"}));
    EXPECT_EQ(InTank(), 4);
    EXPECT_EQ(trade.held["Raid.FuelToken"], 0);
    EXPECT_TRUE(tank.isChanged());
    // The fuel the trade inventory held, then the coins purchase: the refill row's outcome and price.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Raid NoGasWnd=1", "Raid GasBuy=4", "CoinsBalance/CoinsSpent GasolineBuy=1",
                                        "CoinsBalance/CoinsSpent GasolineSpent=10"}));
}

TEST_F(RaidRefill, AFailedPurchaseChangesNothing) {
    processor.Refill(InstanceId(77), 4);
    Ui::Popup::ButtonPopupBlock* button = PriceButton();
    ASSERT_NE(button, nullptr);
    // The result is changed after the popup is up, since the purchase is only tried when the
    // button's actions run.
    purchaser.result = Trade::EPurchaseResult::NotEnoughCurrency;
    // A token already held must survive: a failed purchase may not turn earlier tokens into fuel.
    trade.held["Raid.FuelToken"] = 1;
    for (const auto& action : button->Actions) action();
    EXPECT_EQ(InTank(), 0);
    EXPECT_EQ(trade.held["Raid.FuelToken"], 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Raid NoGasWnd=1"}));
}

TEST_F(RaidRefill, NothingWantedChangesNothing) {
    carried.held[Ui::Raid::FuelItem] = 3;
    processor.Refill(InstanceId(77), 0);
    // A negative request has to be stopped early: the smaller of -2 and 3 is -2, which would take
    // fuel out of the tank and add to the carried count.
    processor.Refill(InstanceId(77), -2);
    EXPECT_EQ(InTank(), 0);
    EXPECT_EQ(carried.held[Ui::Raid::FuelItem], 3);
    EXPECT_TRUE(popup.flushed.empty());
}

class RaidEnter : public ::testing::Test, protected RaidStationScene {
protected:
    Ui::Raid::RaidProcessor processor{{analytics, signals, purchaser, products, trade}};
};

TEST_F(RaidEnter, TheAttackIsCountedAndLoadsTheCampsLocation) {
    std::vector<std::string> loaded;
    // The subscription must exist before Enter, because the signal is fired during that call and
    // the list is read right after it.
    signals.Subscribe<Ui::Hud::OnGotoLocation>(
        [&loaded](const Ui::Hud::OnGotoLocation& signal) { loaded.push_back(signal.Location.ToString()); });
    processor.Enter(Camp({.cost = 3, .difficulty = Ecs::Raids::ERaidDifficult::Medium}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Raid.Camp"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Raid RaidCounter=1", "Raid GasSpent=3", "Raid Difficulty=Medium"}));
}

TEST_F(RaidEnter, ABoughtSearchRemovesEveryTokenAndCompletesAFailedOneDoesNot) {
    int completed = 0;
    purchaser.onSuccess = [this](std::int32_t) { trade.held[Ui::Raid::UpdateToken] += 1; };
    // Two tokens are held beforehand and the purchase adds a third. Ending at 0 shows that the
    // whole stock is cleared, not just the one bought.
    trade.held[Ui::Raid::UpdateToken] = 2;
    processor.Update([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(trade.held[Ui::Raid::UpdateToken], 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Raid SkipTimer=50"}));

    // The same processor and event list are reused, so an unchanged completion count and a single
    // event prove that the failed purchase neither completes nor reports.
    purchaser.result = Trade::EPurchaseResult::Failure;
    processor.Update([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Events().size(), 1u);
}

} // namespace
