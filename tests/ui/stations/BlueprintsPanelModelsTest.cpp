// The blueprints window's list: the entries of the active item blueprints in order, the entries
// visible by drawing, the filters by item type and the selection the craft panel follows.

#include "ui/stations/BlueprintsPanelModels.h"

#include "character/Character.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "world/stations/CraftFixture.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BlueprintsPanelModelsTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using Stations::Ui::BlueprintElementPtr;
using Stations::Ui::EBlueprintUnavailableType;
using Zelk::Storekeeper::EItemType;

// The last number given to Recipe is the blueprint's place in the list, and the shelf is out of
// order on purpose: rope 3, axe 1, jacket 2 and boots 4 must come out as axe, jacket, rope, boots.
// The three that must be left out carry 0, so if one slipped in it would stand before the axe.
std::vector<Blueprints::BlueprintRef> Shelf() {
    auto rope = Recipe("Blueprint.Rope", {"Resource.Rope"}, 3);
    auto axe = Recipe("Blueprint.Axe", {"Weapon.Axe"}, 1);
    auto jacket = Recipe("Blueprint.Jacket", {"Cloth.Jacket"}, 2);
    // Level 5 is above the player's 3 set up by the fixture, so the jacket starts out locked by
    // level.
    jacket->Levels[0].RequiredPlayerLevel = 5;
    auto boots = Recipe("Blueprint.Boots", {"Cloth.Boots"}, 4);
    auto off = Recipe("Blueprint.Off", {"Weapon.Off"}, 0, false);
    auto upgrade = Recipe("Blueprint.Up", {"Station.Up"}, 0);
    upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
    auto none = Recipe("Blueprint.None", {"Weapon.None"}, 0);
    none->BlueprintType = Blueprints::EBlueprintType::None;
    return {rope, axe, jacket, boots, off, upgrade, none};
}

// Tests change the drawings first and call Build afterwards, because the list is already filled
// when Build returns. Activate then plays the part of the window being shown.
class BlueprintsList : public ::testing::Test {
protected:
    BlueprintsList() {
        // Items are defined for the four blueprints expected in the list. The type given here
        // becomes the entry's Type, which the filters go by.
        world.items.Define("Resource.Rope", EItemType::Resource);
        world.items.Define("Weapon.Axe", EItemType::Weapon);
        world.items.Define("Cloth.Jacket", EItemType::Cloth);
        world.items.Define("Cloth.Boots", EItemType::Cloth);
        // The player's level is given twice, on the sheet and on the saved character below, and
        // both are 3. The level test later raises the sheet alone.
        world.sheet->Level = 3;
        SharedEntity& player = *world.shared.CreateEntity();
        player.isPlayer(true);
        player.AddSaveCharacter(3, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, std::vector<Ecs::Shared::MutationElement>{});
        // The boots need a drawing that is not learnt but are not marked hidden, so they stay in
        // the list as unavailable.
        world.drawings.gated["Blueprint.Boots"] = "Drawing.Boots";
        // The panel's bindings, as the panel makes them.
        provider.Filter.Subscribe(Dudero::Delegate<void(const EItemType&)>::Of(
                                      *this, [this](const EItemType& type) { providerModel->OnFilter(type); }),
                                  false);
        // The lambdas read providerModel when they run, so they can be subscribed before Build
        // creates it. Until Build has returned the pointer is null, so nothing may set Filter or
        // Selected earlier.
        panel.Selected.Subscribe(
            Dudero::Delegate<void(const BlueprintElementPtr&)>::Of(*this,
                                                                   [this](const BlueprintElementPtr& entry) {
                                                                       panelModel.OnSelected(entry);
                                                                       providerModel->OnSelected(entry);
                                                                   }),
            false);
    }
    void Build() {
        providerModel = std::make_unique<Stations::Ui::BlueprintsProviderModel>(
            Stations::Ui::BlueprintsProviderModelNeeds{world.umpire, provider, panel, world.drawings, database,
                                                       world.items, bonusSets},
            world.sharedProvider);
    }
    // Ids of the entries left by the current filter, in list order, so one comparison checks both
    // content and order.
    std::vector<std::string> Filtered() const {
        std::vector<std::string> ids;
        for (const BlueprintElementPtr& entry : provider.Filtered.Value()) ids.push_back(entry->Blueprint->Id.Value());
        return ids;
    }
    // No selection gives an empty string, which lets a test compare ids without a null check.
    std::string SelectedId() const {
        return panel.Selected.Value() == nullptr ? std::string() : panel.Selected.Value()->Blueprint->Id.Value();
    }
    // Searches the provider's Blueprints and not its Filtered list, so an entry the current filter
    // leaves out can still be inspected. An unknown id gives null, and the tests use the result
    // without checking it.
    BlueprintElementPtr Entry(const std::string& id) const {
        for (const BlueprintElementPtr& entry : provider.Blueprints.Value())
            if (entry->Blueprint->Id.Value() == id) return entry;
        return nullptr;
    }

    BaseWorld world;
    Blueprints::BlueprintDatabase database{Shelf()};
    Storekeeper::BonusSetData bonusSets;
    Stations::Ui::BlueprintsProviderPresenter provider;
    Stations::Ui::BlueprintsPanelPresenter panel;
    Stations::Ui::BlueprintCraftPresenter craft;
    Stations::Ui::FilterPanelPresenter filter;
    std::unique_ptr<Stations::Ui::BlueprintsProviderModel> providerModel;
    // Initialised from the four presenters, so it has to be declared below them. Being last, it is
    // also destroyed before them.
    Stations::Ui::BlueprintsPanelModel panelModel{{filter, provider, craft, panel}};
};

TEST_F(BlueprintsList, TheEntriesFollowOrderAndSkipInactiveAndNonItemBlueprints) {
    Build();
    EXPECT_EQ(Filtered(),
              (std::vector<std::string>{"Blueprint.Axe", "Blueprint.Jacket", "Blueprint.Rope", "Blueprint.Boots"}));
    const BlueprintElementPtr jacket = Entry("Blueprint.Jacket");
    EXPECT_EQ(jacket->Type, EItemType::Cloth);
    EXPECT_FALSE(jacket->IsAvailable); // level 5 over a saved level 3
    EXPECT_EQ(jacket->UnavailableType, EBlueprintUnavailableType::Level);
    // Unavailable for a different reason than the jacket: no level stands in the way, only the
    // drawing that was not learnt.
    const BlueprintElementPtr boots = Entry("Blueprint.Boots");
    EXPECT_FALSE(boots->IsAvailable);
    EXPECT_EQ(boots->UnavailableType, EBlueprintUnavailableType::Drawing);
    EXPECT_TRUE(Entry("Blueprint.Axe")->IsAvailable);
    EXPECT_EQ(jacket->LevelSelected, 0);
    EXPECT_EQ(jacket->LevelMaximum, 0);
}

TEST_F(BlueprintsList, ShowingResetsTheFilterSelectsTheFirstAndKeepsALaterSelection) {
    Build();
    panelModel.Activate();
    EXPECT_EQ(filter.Filters.Value().size(), 5u);
    // Each filter is a name and whether it is the chosen one. Position 0 stands for all types and
    // is chosen on showing.
    EXPECT_EQ(filter.Filters.Value()[0], (std::pair<std::string, bool>{"Ui.Buttons.Filter.All", true}));
    EXPECT_EQ(filter.Filters.Value()[2], (std::pair<std::string, bool>{"FilterIcon.Equipment", false}));
    EXPECT_EQ(SelectedId(), "Blueprint.Axe");
    // Compares pointers: the craft panel holds the same entry object as the selection, not an
    // equal one.
    EXPECT_EQ(craft.Blueprint.Value(), panel.Selected.Value());
    EXPECT_TRUE(Entry("Blueprint.Axe")->IsSelected);

    // OnChange holds a callable as its value, so the test calls it with a position as a choice in
    // the filter panel would. Position 2 keeps the Cloth entries, the jacket and the boots, still
    // in list order.
    filter.OnChange.Value()(2);
    EXPECT_EQ(filter.Selected.Value(), 2);
    EXPECT_EQ(Filtered(), (std::vector<std::string>{"Blueprint.Jacket", "Blueprint.Boots"}));
    panel.Selected.Value(Entry("Blueprint.Jacket"));
    // The axe is outside the current filter here, yet its flag must still be cleared when the
    // selection moves on.
    EXPECT_FALSE(Entry("Blueprint.Axe")->IsSelected);
    EXPECT_TRUE(Entry("Blueprint.Jacket")->IsSelected);

    // Shown again: all types, the jacket still selected.
    panelModel.Activate();
    EXPECT_EQ(filter.Selected.Value(), 0);
    EXPECT_EQ(Filtered().size(), 4u);
    // The jacket is second in the full list, so finding it selected shows that the fallback to the
    // first entry applies only when nothing was selected.
    EXPECT_EQ(SelectedId(), "Blueprint.Jacket");
    EXPECT_EQ(craft.Blueprint.Value()->Blueprint->Id.Value(), "Blueprint.Jacket");
}

TEST_F(BlueprintsList, AHiddenDrawingsBlueprintIsListedOnlyOnceLearntAndShownAgain) {
    world.drawings.gated["Blueprint.Rope"] = "Drawing.Rope";
    // A gate alone would list the rope as unavailable, like the boots. Marked hidden as well, it
    // is left out until its drawing is learnt.
    world.drawings.hidden.insert("Blueprint.Rope");
    Build();
    panelModel.Activate();
    EXPECT_EQ(Filtered(), (std::vector<std::string>{"Blueprint.Axe", "Blueprint.Jacket", "Blueprint.Boots"}));
    // Learning changes only the drawings. The list is worked out again by Activate, which puts the
    // rope back in third place.
    world.drawings.learnt.insert("Drawing.Rope");
    EXPECT_EQ(Filtered().size(), 3u) << "not before the window shows again";
    panelModel.Activate();
    EXPECT_EQ(Filtered(),
              (std::vector<std::string>{"Blueprint.Axe", "Blueprint.Jacket", "Blueprint.Rope", "Blueprint.Boots"}));
}

TEST_F(BlueprintsList, OpeningAtABlueprintSelectsItUnderAllAndAnIdNotShownChangesNothing) {
    world.drawings.gated["Blueprint.Rope"] = "Drawing.Rope";
    world.drawings.hidden.insert("Blueprint.Rope");
    Build();
    panelModel.Activate();
    // Filter 1 is set so that a return to 0 can be seen: the two refused openings must leave 1,
    // the successful one must give 0.
    filter.OnChange.Value()(1);
    panelModel.Open(BlueprintId("Blueprint.Rope")); // hidden, so not shown
    panelModel.Open(BlueprintId("Blueprint.Nothing"));
    EXPECT_EQ(filter.Selected.Value(), 1);
    EXPECT_EQ(SelectedId(), "Blueprint.Axe");
    // The boots still lack their drawing. To be opened at, a blueprint has to be shown, not
    // available.
    panelModel.Open(BlueprintId("Blueprint.Boots"));
    EXPECT_EQ(filter.Selected.Value(), 0);
    EXPECT_EQ(SelectedId(), "Blueprint.Boots");
    EXPECT_EQ(craft.Blueprint.Value()->Blueprint->Id.Value(), "Blueprint.Boots");
}

TEST_F(BlueprintsList, ALevelGainUnlocksAnEntryTheNextTimeItIsDrawn) {
    Build();
    panelModel.Activate();
    // Position 1 of axe, jacket, rope, boots.
    const BlueprintElementPtr jacket = provider.GetFiltered.Get(1);
    ASSERT_NE(jacket, nullptr);
    EXPECT_EQ(jacket->Blueprint->Id.Value(), "Blueprint.Jacket");
    EXPECT_FALSE(jacket->IsAvailable);
    world.sheet->Level = 5;
    EXPECT_FALSE(jacket->IsAvailable) << "until it is drawn";
    // Takes the same position as GetFiltered and updates the existing entry, so the pointer held
    // by the test sees the change. Level 5 against a required 5 is enough.
    provider.RefreshFiltered.Fire(1);
    EXPECT_TRUE(jacket->IsAvailable);
    // The boots' drawing is named on the entry when it is drawn; an index past the end gives none.
    EXPECT_EQ(provider.GetFiltered.Get(3)->RequiredDrawingId->Value(), "Drawing.Boots");
    // With four entries the valid positions are 0 to 3. Both 4 and -1 give null instead of reading
    // outside the list.
    EXPECT_EQ(provider.GetFiltered.Get(4), nullptr);
    EXPECT_EQ(provider.GetFiltered.Get(-1), nullptr);
}

TEST_F(BlueprintsList, WithNothingVisibleNothingIsSelected) {
    // These are the four blueprints that would otherwise be listed. The boots' gate from the
    // fixture is overwritten with a new drawing id, and none of these drawings is learnt.
    for (const char* id : {"Blueprint.Rope", "Blueprint.Axe", "Blueprint.Jacket", "Blueprint.Boots"}) {
        world.drawings.gated[id] = std::string("Drawing.") + id;
        world.drawings.hidden.insert(id);
    }
    Build();
    panelModel.Activate();
    EXPECT_TRUE(Filtered().empty());
    // Showing an empty list must not fall back to a hidden entry, so both the selection and the
    // craft panel hold null.
    EXPECT_EQ(panel.Selected.Value(), nullptr);
    EXPECT_EQ(craft.Blueprint.Value(), nullptr);
}

} // namespace

} // namespace BlueprintsPanelModelsTest
