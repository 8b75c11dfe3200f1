// The burglar panel's state machine and the model that writes the panel's values per crate state.

#include "BurglarFixture.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BurglarTests {
namespace {

using Ui::Inventory::BurglarPanelFsm;
using Ui::Inventory::IBurglarState;

// Writes what it is asked into one log shared by the states of a test.
class RecordingState final : public IBurglarState {
public:
    // The log is held by reference, so it must outlive the state; the Fsm fixture declares it
    // ahead of its states for that reason.
    RecordingState(ELootCrateState id, std::string name, std::vector<std::string>& log)
        : _id(id), _name(std::move(name)), _log(log) {}
    ELootCrateState Id() const override { return _id; }
    // The slot is not looked at, so these entries tell which state was called and in what order,
    // but not with which slot.
    void Enter(LootboxEntity*) override { _log.push_back("Enter " + _name); }
    void Execute(LootboxEntity*) override { _log.push_back("Execute " + _name); }

private:
    ELootCrateState _id;
    std::string _name;
    std::vector<std::string>& _log;
};

struct Fsm : BurglarFixture {
    std::vector<std::string> log;
    RecordingState empty{ELootCrateState::Empty, "Empty", log};
    RecordingState fresh{ELootCrateState::New, "New", log};
    RecordingState running{ELootCrateState::InProgress, "InProgress", log};
    // Has the same id as running; only the mark in its name tells the two apart in the log.
    RecordingState laterRunning{ELootCrateState::InProgress, "InProgress'", log};
};

// Select enters the state at once, which gives "Enter New" before any Execute. After the slot
// moves to InProgress, the next Execute enters the new state and executes it in the same call; the
// one after that finds no change and only executes.
TEST_F(Fsm, EntersTheSlotsStateAndReentersOnlyWhenTheStateMovesOn) {
    BurglarPanelFsm fsm(std::vector<IBurglarState*>{&empty, &fresh, &running});
    LootboxEntity& slot = Crate(0, ELootCrateState::New);
    fsm.Execute();
    EXPECT_TRUE(log.empty()) << "nothing is selected yet";
    fsm.Select(&slot);
    fsm.Execute();
    slot.ReplaceLootCrateState(ELootCrateState::InProgress);
    fsm.Execute();
    fsm.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Enter New", "Execute New", "Enter InProgress", "Execute InProgress",
                                             "Execute InProgress"}));
}

// Both running states answer for InProgress. The one further back in the list wins, and the
// earlier one is not entered at all.
TEST_F(Fsm, ALaterStateOfAnIdReplacesTheEarlierOne) {
    BurglarPanelFsm fsm(std::vector<IBurglarState*>{&running, &empty, &laterRunning});
    fsm.Select(&Crate(1, ELootCrateState::InProgress));
    EXPECT_EQ(log, std::vector<std::string>{"Enter InProgress'"});
}

// Select(nullptr) writes nothing to the log, not even an "Enter Empty", though an Empty state is
// registered. LastState becomes Empty while the slot stays, so the next Execute compares Empty
// with InProgress, enters InProgress a second time and then executes it.
TEST_F(Fsm, SelectingNoneOnlyRemembersEmptyAndKeepsTheSlot) {
    BurglarPanelFsm fsm(std::vector<IBurglarState*>{&empty, &fresh, &running});
    LootboxEntity& slot = Crate(0, ELootCrateState::InProgress);
    fsm.Select(&slot);
    fsm.Select(nullptr);
    EXPECT_EQ(fsm.LastState(), ELootCrateState::Empty);
    fsm.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Enter InProgress", "Enter InProgress", "Execute InProgress"}))
        << "the remembered Empty differs from the kept slot's state, so it is entered again";
}

// The real states over the model.
struct Panel : BurglarFixture {
    // The five states share the one model of the fixture, so whatever they write ends up on the
    // same panel elements.
    Ui::Inventory::EmptyBurglarState empty{{model}};
    Ui::Inventory::NewBurglarState fresh{{model}};
    Ui::Inventory::InProgressBurglarState running{{model}};
    Ui::Inventory::ReadyToOpenBurglarState ready{{model}};
    Ui::Inventory::OpenedBurglarState opened{{model}};
    // The list does not follow the enum's order; a state is picked by its id, and the order
    // matters only between two states of the same id.
    BurglarPanelFsm fsm{std::vector<IBurglarState*>{&ready, &opened, &fresh, &empty, &running}};

    // Adds one table entry per row, with the items in the order given. That order counts, because
    // the merged list keeps the order in which items first appear.
    void Boxes(std::vector<std::pair<const char*, std::vector<std::pair<const char*, std::int32_t>>>> rows) {
        for (auto& [id, items] : rows) {
            Trade::LootBoxEntry entry;
            entry.Id = Ecs::Lootbox::LootBoxId(std::string(id));
            for (auto& [item, quantity] : items) entry.Items.emplace_back(Trade::TradeItemId(item), quantity, 1.0f);
            boxes.Add(std::move(entry));
        }
    }
    // Reduces the ingredients to pairs that compare and print simply. The order is kept, so a test
    // checks the sequence as well as the quantities.
    static std::vector<std::pair<std::string, std::int32_t>> Pairs(const std::vector<Blueprints::Ingredient>& items) {
        std::vector<std::pair<std::string, std::int32_t>> pairs;
        for (const auto& item : items) pairs.emplace_back(item.Item.Value(), item.Quantity);
        return pairs;
    }
};

TEST_F(Panel, TheCrateAreaShowsTheGradeAndTheTimerHides) {
    // The timer is switched on beforehand, so that finding it hidden afterwards proves the model
    // hid it.
    Element(".TimerPanel").isVisible(true);
    // Select alone fills the crate area; no Execute is needed for it.
    fsm.Select(&Crate(0, ELootCrateState::ReadyToOpen, EGrade::Rare));
    DuderoEntity& container = Element(".Container");
    EXPECT_EQ(container.localizationKey().Value, "Ui.Burglar.Grade.Rare");
    EXPECT_EQ(container.string().Value, "Rare");
    EXPECT_EQ(container.iconId().Value, "Crate.Rare");
    EXPECT_EQ(container.color().Value, style.GetLootCrateStyle(EGrade::Rare).Color);
    EXPECT_EQ(Element(".Description").localizationKey().Value, "Ui.Burglar.Grade.Rare.Description");
    EXPECT_FALSE(Visible(".TimerPanel"));
}

TEST_F(Panel, AnEmptySlotHidesTheTimerAndShowsTheButtonsOfTheEmptyStyle) {
    // Position 0 is the look of the Empty state. It is changed before Select, since the buttons
    // are decided on entering.
    style.LootCrateStates[0].ButtonShow = EBurglarButtonShow::FindCrate | EBurglarButtonShow::Buy;
    Element(".TimerPanel").isVisible(true);
    fsm.Select(slots[0]);
    EXPECT_EQ(Element(".Container").string().Value, "None");
    EXPECT_FALSE(Visible(".TimerPanel"));
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"BuyButton", "FindCaseButton"}))
        << "free opening never shows; the get-items button wants room, which an empty slot has not";
}

TEST_F(Panel, ANewCrateBesideARunningOneShowsTheQueueIsFullButton) {
    style.LootCrateStates[1].ButtonShow = EBurglarButtonShow::StartOpen | EBurglarButtonShow::Buy;
    LootboxEntity& fresh0 = Crate(0, ELootCrateState::New);
    fsm.Select(&fresh0);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"BuyButton", "StartOpeningButton"}));
    // A new crate has no end time yet, so the timer shows the slot's whole duration, the 5 that
    // Crate sets.
    EXPECT_EQ(Element(".TimerPanel").float_().Value, 5.0f);
    // The running crate sits in another slot and the selected one does not change. The same
    // StartOpen flag now leads to the other button: one of the two shows, depending on whether a
    // crate is already running.
    Crate(2, ELootCrateState::InProgress).AddTimestamp(static_cast<double>(clock.now + 100));
    // Selecting the same slot again enters its state afresh, which is what brings the buttons up
    // to date here.
    fsm.Select(&fresh0);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"BuyButton", "QueueIsFullButton"}));
}

TEST_F(Panel, AnOpenedCrateWhoseItemsFitNowhereShowsNotEnoughSpace) {
    // Both flags are allowed by the style, so the room alone decides which of the two buttons
    // shows.
    style.LootCrateStates[4].ButtonShow = EBurglarButtonShow::GetItems | EBurglarButtonShow::NoSpace;
    LootboxEntity& slot = Crate(3, ELootCrateState::Opened);
    slot.AddIngredients(std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Rope"), 2},
                                                            {Zelk::Storekeeper::ItemId("Nails"), 5}});
    fsm.Select(&slot);
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"NotEnoughSpaceButton"});
    EXPECT_EQ(Element(".ItemsContainer").string().Value, "Ui.Burglar.Found");
    // Rope still does not fit; the room for Nails is enough to swap the buttons.
    inventory.room = {"Nails"};
    fsm.Select(&slot);
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"GetItemButton"}) << "room for one of any item is enough";
}

TEST_F(Panel, PossibleItemsMergeByItemAtTheLargerQuantityAndLeaveTheTableAsItWas) {
    // Traced in the order of the crate's content: Box.A gives Rope 2 and Nails 1, Box.Gone is not
    // in the table and adds nothing, Box.B adds Cloth 3 and raises Rope to 5, and Box.C's Rope 4
    // is smaller and changes nothing. Rope keeps its first place while its quantity grows.
    Boxes({{"Box.A", {{"Rope", 2}, {"Nails", 1}}}, {"Box.B", {{"Cloth", 3}, {"Rope", 5}}}, {"Box.C", {{"Rope", 4}}}});
    LootboxEntity& slot = Crate(0, ELootCrateState::New);
    slot.AddLootboxContent(std::make_shared<std::vector<Ecs::Lootbox::LootBoxId>>(std::vector<Ecs::Lootbox::LootBoxId>{
        Ecs::Lootbox::LootBoxId(std::string("Box.A")), Ecs::Lootbox::LootBoxId(std::string("Box.Gone")),
        Ecs::Lootbox::LootBoxId(std::string("Box.B")), Ecs::Lootbox::LootBoxId(std::string("Box.C"))}));
    Platform::LogCapture log;
    fsm.Select(&slot);
    EXPECT_EQ(Pairs(model.PossibleProducts()),
              (std::vector<std::pair<std::string, std::int32_t>>{{"Rope", 5}, {"Nails", 1}, {"Cloth", 3}}));
    EXPECT_EQ(Element(".ItemsContainer").string().Value, "Ui.Burglar.CanFind");
    // A merge that raised the quantity inside the table's own entry would leave 5 here, and later
    // crates would show wrong amounts.
    EXPECT_EQ(boxes.Find(Ecs::Lootbox::LootBoxId(std::string("Box.A")))->Items[0].Quantity, 2);
    EXPECT_EQ(boxes.Find(Ecs::Lootbox::LootBoxId(std::string("Box.B")))->Items[1].Quantity, 5);
    fsm.Select(&slot);
    EXPECT_EQ(model.PossibleProducts().size(), 3u) << "a second refresh starts afresh";
}

// The price is the remaining time divided by what one product covers, rounded up: 150 left at 60
// each is 2.5, so 3. The advert's 600 is shown in minutes, 600 / 60 = 10, put into the boost text.
TEST_F(Panel, ARunningCrateShowsItsPriceInProductUnitsAndItsAdvertBoost) {
    aliases.Add(Trade::EPurchaseMethod::Currency, 60);
    aliases.Add(Trade::EPurchaseMethod::Advertise, 600);
    LootboxEntity& slot = Crate(1, ELootCrateState::InProgress);
    slot.AddTimestamp(static_cast<double>(clock.now) + 150.0);
    fsm.Select(&slot);
    EXPECT_TRUE(Visible(".Paid"));
    EXPECT_EQ(Element(".Paid").label().Value, "3");
    EXPECT_TRUE(Visible(".AdButton"));
    EXPECT_EQ(Element(".AdButton").string().Value, "Boost 10 min");
    // Execute recomputes the time left from the clock: 150 - 100 = 50. After another 100 the
    // difference is -50, which is shown as 0.
    clock.now += 100;
    fsm.Execute();
    EXPECT_TRUE(Visible(".TimerPanel"));
    EXPECT_EQ(Element(".TimerPanel").float_().Value, 50.0f);
    clock.now += 100;
    fsm.Execute();
    EXPECT_EQ(Element(".TimerPanel").float_().Value, 0.0f) << "a passed end shows no negative time";
}

TEST_F(Panel, WithoutAnAdvertProductTheBoostButtonHides) {
    aliases.Add(Trade::EPurchaseMethod::Currency, 60);
    LootboxEntity& slot = Crate(1, ELootCrateState::InProgress);
    // 30 left at 60 per product is half a unit, which still costs a whole one.
    slot.AddTimestamp(static_cast<double>(clock.now) + 30.0);
    fsm.Select(&slot);
    EXPECT_EQ(Element(".Paid").label().Value, "1");
    EXPECT_FALSE(Visible(".AdButton"));
}

// One way for the price to be missing. With product false nothing is added and the quantity goes
// unused; an absent quantity means a product whose outcome list is empty. The logged text must
// appear in the error line.
struct NoPrice {
    const char* name;
    bool timestamp;
    std::optional<std::int32_t> quantity;
    bool product;
    const char* logged;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const NoPrice& price, std::ostream* out) { *out << price.name; }

class Prices : public Panel, public ::testing::WithParamInterface<NoPrice> {};

TEST_P(Prices, AreNotShownButLogged) {
    const NoPrice& price = GetParam();
    if (price.product) aliases.Add(Trade::EPurchaseMethod::Currency, price.quantity);
    LootboxEntity& slot = Crate(2, ELootCrateState::InProgress);
    if (price.timestamp) slot.AddTimestamp(static_cast<double>(clock.now) + 150.0);
    Platform::LogCapture log;
    fsm.Select(&slot);
    // The price element itself stays visible; what is missing is its label. The entity was never
    // given one, so hasLabel also proves that no zero or placeholder was written.
    EXPECT_TRUE(Visible(".Paid"));
    EXPECT_FALSE(Element(".Paid").hasLabel());
    // Exactly one error, so a missing timestamp does not go on to report a price problem too. The
    // assertion ends the test on a mismatch, because back() below needs a line to read.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("[BuyButtonPriceBurglarCommand]"), std::string::npos);
    EXPECT_NE(log.Lines().back().text.find(price.logged), std::string::npos);
}

// Each row breaks a single condition and keeps the rest valid, so the logged text points to that
// one cause. The zero quantity matters most, as it would be the divisor of the price. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(BurglarPrice, Prices,
                         ::testing::Values(NoPrice{"NoTimestamp", false, 60, true, "TIMESTAMP PROBLEM"},
                                           NoPrice{"ZeroQuantity", true, 0, true, "PRICE PROBLEM"},
                                           NoPrice{"NoOutcome", true, std::nullopt, true, "PRICE PROBLEM"},
                                           NoPrice{"NoCurrencyProduct", true, 60, false, "PRICE PROBLEM"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace BurglarTests
