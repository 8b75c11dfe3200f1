// The dog's window: the bag area's control state and what each state shows, the food display of a
// refill entry, and the containers the presenter hears of; the model and the panel have files of their own.

#include "economy/offers/keys/RefillingItems/RefillingEntry.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "support/items/ContainerWorld.h"
#include "ui/inventory/pet/PetInventoryPanelModel.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PetInventoryPanelTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ui::Pet::EPetBackpackControlsState;

// --- Control state and visibility ---

TEST(PetControlState, FirstMatchWinsAndEachStateShowsItsElements) {
    using S = EPetBackpackControlsState;
    // bagToPutOn and canEmpty are not passed as values: they are what the two callbacks answer if
    // they are asked.
    struct Row {
        const char* name;
        bool hasBackpack, onDuty, empty, bagToPutOn, canEmpty;
        S state;
        std::vector<std::string> shown;
    };
    // The steps run in the order bag, duty, load, room in the chests, and the first that decides
    // ends the choice. The first row shows it: the dog is on duty, yet without a bag the state is
    // NoBag and not HasBag.
    const std::vector<Row> rows{
        {"no bag, none to put on, on duty",
         false,
         true,
         true,
         false,
         true,
         S::NoBag,
         {".NeedBagMessage", ".NoBagMessageContainer"}},
        {"no bag, one in the inventory or a chest",
         false,
         false,
         true,
         true,
         true,
         S::BagInABag,
         {".NeedBagMessage", ".BagInABagMessageContainer"}},
        {"a bag, following or away from the base",
         true,
         true,
         false,
         false,
         false,
         S::HasBag,
         {".InventoryControlButtons"}},
        {"a bag at the base, staying, empty", true, false, true, false, false, S::Take, {".TakeButtonContainer"}},
        {"a bag at the base, staying, a load that fits",
         true,
         false,
         false,
         false,
         true,
         S::NeedToEmpty,
         {".PutAllToChestsButton", ".EmptyYourInventoryLabel"}},
        {"a bag at the base, staying, a load that does not fit",
         true,
         false,
         false,
         false,
         false,
         S::CantEmpty,
         {".EmptyYourInventoryLabel", ".CantEmptyInventoryLabel"}},
    };
    // This list sets the order in which shown elements are collected, so each row has to name its
    // elements in the same order. Elements a row does not name are thereby checked to be hidden.
    const std::vector<std::string> all{
        ".NeedBagMessage",       ".NoBagMessageContainer",   ".BagInABagMessageContainer", ".InventoryControlButtons",
        ".PutAllToChestsButton", ".EmptyYourInventoryLabel", ".CantEmptyInventoryLabel",   ".TakeButtonContainer"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counters start at zero for each row, so they tell how often one single choice asked
        // each question.
        int bagLookups = 0;
        int transferChecks = 0;
        // The bag search and the transfer check are passed as callbacks so that they run only if
        // the earlier flags leave the state open.
        const S state = Ui::Pet::ChooseControlState(
            row.hasBackpack, row.onDuty, row.empty,
            [&] {
                ++bagLookups;
                return row.bagToPutOn;
            },
            [&] {
                ++transferChecks;
                return row.canEmpty;
            });
        EXPECT_EQ(state, row.state);
        // The look-ups run only at their own step.
        EXPECT_EQ(bagLookups, row.hasBackpack ? 0 : 1);
        // The transfer check matters only for a bag with a load on a dog that stays at the base,
        // which is true of the last two rows. An empty bag is settled as Take without it.
        EXPECT_EQ(transferChecks, row.hasBackpack && !row.onDuty && !row.empty ? 1 : 0);
        std::vector<std::string> shown;
        for (const std::string& suffix : all)
            if (Ui::Pet::IsShownIn(suffix, state)) shown.push_back(suffix);
        EXPECT_EQ(shown, row.shown);
    }
}

// --- Food ---

TEST(PetFood, TheDisplayOfARefillEntryAndAMaximumOfZeroGivesNoNaN) {
    struct Row {
        const char* name;
        RefillingItems::RefillingEntry entry;
        float progress;
        bool timer, full;
    };
    // Progress is quantity over maximum: 1 of 4 gives 0.25, and the 0.5 held in the same entry is
    // not used for it. With a maximum of 0 the division would give NaN for 0 of 0 and infinity for
    // 3 of 0, so both must come out as 0. The timer shows when quantity and maximum differ, which
    // is why 3 of 0 still has one.
    for (const Row& row :
         std::vector<Row>{{"refilling", {10, 40, 0.5f, 1, 4}, 0.25f, true, false},
                          {"full", {10, 0, 1.0f, 4, 4}, 1.0f, false, true},
                          {"a maximum of 0", {10, 0, 0.0f, 0, 0}, 0.0f, false, true},
                          {"a quantity over a maximum of 0", {10, 0, 0.0f, 3, 0}, 0.0f, true, false}}) {
        SCOPED_TRACE(row.name);
        // The 7 is passed beside the entry and matches no quantity in the rows, so the check on
        // Quantity shows that the displayed number comes from this argument.
        const Ui::Pet::PetFoodValues food = Ui::Pet::FoodValuesOf(row.entry, 7);
        // NaN is unequal to everything, itself included, so this equality would fail on one.
        EXPECT_EQ(food.Progress, row.progress);
        EXPECT_EQ(food.Timer, row.entry.Remain);
        EXPECT_EQ(food.Quantity, 7);
        EXPECT_EQ(food.IsTimerVisible, row.timer);
        EXPECT_EQ(food.IsMaximum, row.full);
    }
}

// --- Presenter ---

TEST(PetPresenter, ContainerChangesGoToTheirEventsAndAnyOtherKindIsAProgrammingError) {
    Support::Items::EntityContainerWorld world;
    Ui::Pet::PetInventoryPanelPresenter presenter;
    std::vector<std::string> heard;
    // Builds a listener that records its name, adding " null" when the container is missing. A
    // plain "spine" in the list therefore also shows that a real container was passed.
    const auto note = [&heard](const char* what) {
        return Dudero::Delegate<void(StorekeeperEntity* const&)>::Of(
            heard, [&heard, what](StorekeeperEntity* const& c) {
                heard.push_back(std::string(what) + (c != nullptr ? "" : " null"));
            });
    };
    // All three listeners write to the same list, so one change that reached two events would show
    // up as an extra entry.
    presenter.OnSpineContainerChanged.Subscribe(note("spine"));
    presenter.OnWearablesContainerChanged.Subscribe(Dudero::Delegate<void(StorekeeperEntity* const&)>::Of(
        presenter, [&heard](StorekeeperEntity* const&) { heard.push_back("cloth"); }));
    presenter.OnBackpackContainerChanged.Subscribe(Dudero::Delegate<void(StorekeeperEntity* const&)>::Of(
        world, [&heard](StorekeeperEntity* const&) { heard.push_back("backpack"); }));
    // The kind of container alone picks the event. The changes are sent in a fixed order, and the
    // list must repeat it with one entry each.
    presenter.OnContainerChanged(*world.factory.Create(1, EContainerType::Spine));
    presenter.OnContainerChanged(*world.factory.Create(2, EContainerType::PetCloth));
    presenter.OnContainerChanged(*world.factory.Create(3, EContainerType::Backpack));
    EXPECT_EQ(heard, (std::vector<std::string>{"spine", "cloth", "backpack"}));
    // A pockets container is none of the dog's three kinds and has no event to go to. It is
    // refused with an exception naming the argument, so a wrong subscription is noticed instead of
    // being dropped silently.
    try {
        // The id 3 was accepted a moment ago for a backpack, so the refusal comes from the kind
        // and not from the id.
        presenter.OnContainerChanged(*world.factory.Create(3, EContainerType::Pockets));
        FAIL() << "a pockets container was taken";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "container");
    }
}

} // namespace

} // namespace PetInventoryPanelTest
