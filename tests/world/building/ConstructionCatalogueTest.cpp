// The construction catalogue: the base's limits per id, the rows of the current tab with their
// locks, counts and new marks, and what a tap on a button does.

#include "BuildingWorld.h"

#include "character/Character.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/nav/ActiveNavigation.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/localization/TextTable.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/ui/BuildingAmountController.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingVisibleController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ConstructionCatalogueTest {
namespace {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Support::Building::BuildingWorld;

// The mode model needs a save bridge; this one writes nothing, so the tests leave no saves behind.
struct NoSaves final : Saves::ISaveBridge {
    void Save(bool) override {}
};

// Answers every upgrade request with a refusal, so no piece changes through this path.
struct NoUpgrades final : IBuildingUpgradeController {
    bool Upgrade(BuildingEntity&) override { return false; }
};

// Appends a row and fills it in place. The reference points into Buildings, so do not rely on it
// after another row is added, since a growing container may move its elements. The Amount of 10 is
// a default that a test can override through Entry.
BuildingItemEntry& Add(BuildingsDatabaseAsset& database, const char* id, EBuildingType type,
                       EBuildingVisibility visibility, std::int32_t order = 0) {
    BuildingItemEntry& entry = database.Buildings.emplace_back();
    entry.Id = BuildingId(id);
    entry.Type = type;
    entry.Visibility = visibility;
    entry.Order = order;
    entry.Amount = 10;
    return entry;
}

// Builds the world in a fixed order: catalogue rows first, then the player, then the sorted list,
// the subscriptions and building mode. The members are constructed before this body runs and hold
// references to the contexts that it fills.
struct Catalogue : ::testing::Test, BuildingWorld {
    Catalogue() {
        shared.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        BuildingExtensions::CreateEarth(building);
        building.octreeEntity()->AddBuildingMode(EBuildingMode::None);
        Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
        for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture})
            table.Set(type, EBuildingRepresentationMode::Normal);
        // Walls start as Normal, so a later change to Cropped can only come from the code being
        // tested.
        building.octreeEntity()->AddBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);

        // The world's catalogue, made listable, and a few entries without templates.
        for (BuildingItemEntry& entry : database->Buildings)
            entry.Visibility =
                entry.Id.Value() == "Ghost" ? EBuildingVisibility::NotAvailable : EBuildingVisibility::Visible;
        // Orders must be set before SortedCatalogue runs below, because the list is sorted there
        // and not again by the fixture.
        Entry("Wall").Order = 2;
        Entry("Forge").Order = 1;
        // The two chests are Hidden and the Tower is NotAvailable, which lets the tests tell an
        // entry listed on a condition from one that is never listed.
        Add(*database, "Chest.A", EBuildingType::Station, EBuildingVisibility::Hidden, 3);
        Add(*database, "Chest.B", EBuildingType::Station, EBuildingVisibility::Hidden, 4);
        Add(*database, "Tower", EBuildingType::Station, EBuildingVisibility::NotAvailable, 0);
        Add(*database, "Bench", EBuildingType::Furniture, EBuildingVisibility::Visible, 0);

        umpire.isPlayer(true);
        sheet = std::make_shared<Ecs::Umpire::Character>();
        // Level 5 is also the level that the lock test passes in by hand.
        sheet->Level = 5;
        umpire.playerEntity()->AddCharacter(sheet);
        // The record starts empty, so no building carries a new mark until a test sets one.
        shared.SetOpenedBuildings(Ecs::Shared::OpenedBuildingStates{}, Ecs::Shared::BuildingTypeUpdates{});
        // The list holds pointers to the rows in Buildings, so it is filled after the last Add.
        // Adding rows later could leave these pointers dangling.
        list.All.Value(SortedCatalogue(*database));
        // The two subscriptions close the loop: the panel writes Filtered and Selected, and their
        // changes call the panel back. The fixture has no view, so it does this wiring itself.
        list.Filtered.Subscribe(Dudero::Delegate<void(const std::vector<const BuildingItemEntry*>&)>::Of(
                                    list.Filtered, [this](const auto& entries) { panel.OnFilteredChanged(entries); }),
                                false);
        list.Selected.Subscribe(
            Dudero::Delegate<void(const BuildingItemEntry* const&)>::Of(
                list.Selected, [this](const BuildingItemEntry* entry) { panel.OnSelectedChanged(entry); }),
            false);
        time.SetRealtimeSinceStartup(10.0);
        model.Enter();
    }
    // The subscriptions capture this fixture, so they are dropped before the entities are
    // destroyed and no change during teardown can reach the panel.
    ~Catalogue() override {
        list.Selected.Dispose();
        list.Filtered.Dispose();
        building.DestroyAllEntities();
    }

    // Gives a row that can be changed. It throws on an unknown id, so a typing error in a test
    // shows up with the id and not as a null pointer.
    BuildingItemEntry& Entry(const char* id) {
        for (BuildingItemEntry& entry : database->Buildings)
            if (entry.Id.Value() == id) return entry;
        throw Platform::Exception(std::string("no entry ") + id);
    }
    std::vector<std::string> Ids(const std::vector<const BuildingItemEntry*>& entries) {
        std::vector<std::string> ids;
        for (const BuildingItemEntry* entry : entries) ids.push_back(entry->Id.Value());
        return ids;
    }
    // Searches the rows now shown. Call it again after a filter change or a tap instead of keeping
    // the reference, as the list may have been replaced.
    const BuildingItem& Row(const char* id) {
        for (const BuildingItem& row : list.BuildingItems.Value())
            if (row.Entry->Id.Value() == id) return row;
        throw Platform::Exception(std::string("no row ") + id);
    }
    // Collects the clips of the sound entities, skipping those without one. Tests take back() as
    // the latest sound, which relies on GetEntities returning them in order of creation.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (SoundEntity* entity : sound.GetEntities())
            if (entity->hasClip()) clips.push_back(entity->clip().Value.Value());
        return clips;
    }
    // A button's element for the id, as the pooled list gives it.
    DuderoEntity& Button(const char* id) {
        // The entity belongs to the dudero context, so the returned reference must not be deleted
        // by the caller.
        DuderoEntity& element = *dudero.CreateEntity();
        element.AddBuildingId(BuildingId(id));
        return element;
    }
    // Moves the clock on by 0.5 s first, well past the panel's 0.1 s throttle, so this tap is
    // never ignored for coming too soon. A test of the throttle must call the panel directly.
    void Tap(DuderoEntity& element) {
        time.AdvanceRealtime(0.5);
        panel.OnBuildingClicked(element);
    }
    // Finds the piece being placed. Destroyed pieces stay in the context with a flag, so they are
    // skipped here; null means that nothing is being placed.
    BuildingEntity* Cursor() {
        for (BuildingEntity* piece : building.GetEntities())
            if (piece->hasCursor() && !piece->isDestroyed()) return piece;
        return nullptr;
    }

    // Members are constructed in the order they are declared, and later ones take references to
    // earlier ones. The contexts come first, then the controllers and presenters, then the model
    // and the builder, and the panel last. Keep that order when adding one.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    UmpireContext umpire;
    DuderoContext dudero;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    std::shared_ptr<Ecs::Umpire::Character> sheet;
    Support::Economy::CountingInventory trade;
    Testing::TextTable texts;
    Support::Analytics::EntryStatistics statistics;
    BuildingAmountController amount{{sharedProvider, building, *database}};
    BuildingVisibleController visible;
    BuildingListPresenter list;
    ApplyBuildingProvider provider{{{}}};
    BuildingFilterPresenter filter;
    NoUpgrades upgrades;
    BuildingDescriptionPresenter description;
    NoSaves saves;
    Platform::Nav::ActiveNavigation navigation;
    BuildingModeModel model{{building, provider, filter, upgrades, description, saves, navigation, layers}};
    BuildingConstructionItemsDataBuilder builder{
        {umpire, trade, building, amount, sharedProvider, visible, texts, statistics, list}};
    BuildingConstructionPanelModel panel{
        {building, list, factory, model, amount, builder, soundProvider, trade, sharedProvider, time}};
};

// The limit is the entry's Amount plus the allowances for its id, summed over the shared entities.
// For the Wall that is 2 + 1 + 1 = 4; the Floor's 7 is left out.
TEST_F(Catalogue, LimitsCountEveryPieceOfTheId) {
    const BuildingId wall("Wall"); // Amount 2
    EXPECT_EQ(amount.AdditionalCount(wall), 0);
    EXPECT_EQ(amount.MaxCount(wall), 2);
    shared.CreateEntity()->AddAdditionalBuildings(
        std::vector<Ecs::Shared::AdditionalBuildings>{{wall, 1}, {BuildingId("Floor"), 7}});
    shared.CreateEntity()->AddAdditionalBuildings(std::vector<Ecs::Shared::AdditionalBuildings>{{wall, 1}});
    EXPECT_EQ(amount.AdditionalCount(wall), 2);
    EXPECT_EQ(amount.MaxCount(wall), 4);

    // Four pieces are within the limit; a destroyed one and the cursor piece count too.
    struct Case {
        int placed;
        bool destroyedExtra;
        bool expected;
    };
    // CanCreate compares with "at most", not "less than". Against a limit of 4, three and four
    // pieces pass, three plus a destroyed one make 4 and pass, and four plus a destroyed one make
    // 5 and fail.
    for (const Case c : {Case{3, false, true}, Case{4, false, true}, Case{3, true, true}, Case{4, true, false}}) {
        // This clears the building context, the earth included, so the earth is made again. The
        // allowances live in the shared context and survive, which keeps the limit at 4 in each
        // case.
        building.DestroyAllEntities();
        BuildingExtensions::CreateEarth(building);
        for (int i = 0; i < c.placed; ++i) building.CreateEntity()->AddBuildingId(wall);
        if (c.destroyedExtra) {
            BuildingEntity& gone = *building.CreateEntity();
            gone.AddBuildingId(wall);
            gone.isDestroyed(true);
        }
        EXPECT_EQ(amount.CanCreate(wall), c.expected) << c.placed << " " << c.destroyedExtra;
    }
}

TEST_F(Catalogue, AmountThreeWithTwoAllowancesReadsZeroOfFive) {
    Entry("Bench").Amount = 3;
    // The same id appears twice in one component, and both allowances count: 3 + 1 + 1 = 5, with 0
    // placed.
    shared.CreateEntity()->AddAdditionalBuildings(
        std::vector<Ecs::Shared::AdditionalBuildings>{{BuildingId("Bench"), 1}, {BuildingId("Bench"), 1}});
    // The fixture does not connect the filter presenter to the panel, so the test tells both of
    // them about the tab.
    filter.CurrentBuildType(EBuildingType::Furniture);
    panel.OnFilterChanged(EBuildingType::Furniture);
    EXPECT_EQ(Row("Bench").BuildingsCount, (BuildingCount{0, 5}));
}

// Rows with equal Order keep their place in Buildings, so the sort has to be stable: Tower and
// Bench both have 0 and stay as they were added. Visibility plays no part yet, which is why Ghost,
// Tower and the chests are in the list.
TEST_F(Catalogue, AllIsByOrderWithTiesInCatalogueOrder) {
    EXPECT_EQ(Ids(list.All.Value()), (std::vector<std::string>{"Floor", "Door", "Ghost", "Tower", "Bench", "Forge",
                                                               "Wall", "Chest.A", "Chest.B"}));
}

TEST_F(Catalogue, HiddenEntriesComeFirstOnlyWhileHeld) {
    panel.OnFilterChanged(EBuildingType::Station);
    // Neither chest is held and the Tower is not available, so the Forge is the only station left.
    EXPECT_EQ(Ids(list.Filtered.Value()), std::vector<std::string>{"Forge"});
    trade.Set(Trade::TradeItemId("Chest.A"), 1);
    trade.Set(Trade::TradeItemId("Chest.B"), 2);
    trade.Set(Trade::TradeItemId("Tower"), 1); // never listed
    panel.OnFilterChanged(EBuildingType::Station);
    // Held hidden entries go before the visible ones and do not follow ascending Order: Chest.B
    // has 4 and Chest.A has 3, yet B comes first.
    EXPECT_EQ(Ids(list.Filtered.Value()), (std::vector<std::string>{"Chest.B", "Chest.A", "Forge"}));
    // Counter is the number held in the inventory, while Index is the row's position in the
    // filtered list.
    EXPECT_EQ(Row("Chest.B").Counter, 2);
    EXPECT_EQ(Row("Chest.B").Index, 0);
    EXPECT_EQ(Row("Forge").Index, 2);
    EXPECT_EQ(Sounds().back(), BuildingConstructionPanelModel::ListSound);

    panel.OnFilterChanged(EBuildingType::Structure);
    // The chests are still held but belong to another tab. The Wall is last because its Order is
    // 2.
    EXPECT_EQ(Ids(list.Filtered.Value()), (std::vector<std::string>{"Floor", "Door", "Wall"}));
}

// The level is checked before the quest, so the last case, which fails both, gives "Level 7". A
// required level equal to the player's is enough, as the case with 5 shows.
TEST_F(Catalogue, LocksByLevelAndQuest) {
    texts.texts["Ui.Share.Level"] = "Level";
    texts.texts["Ui.Tasks.Task"] = "Task";
    // A loose entry will do, because GetBlockReason works from the entry and the level it is
    // given.
    BuildingItemEntry entry;
    entry.Id = BuildingId("X");
    struct Case {
        std::int32_t required;
        const char* quest;
        bool completed;
        bool locked;
        std::string reason;
    };
    for (const Case& c :
         {Case{7, "", false, true, "Level 7"}, Case{5, "", false, false, ""}, Case{3, "Lights", false, true, "Task"},
          Case{3, "Lights", true, false, ""}, Case{7, "Lights", false, true, "Level 7"}}) {
        entry.RequiredLevel = c.required;
        entry.RequiredQuest = Ecs::Quests::QuestId(c.quest);
        // Cleared for each case so that a quest completed in one does not count in the next.
        statistics.entries.clear();
        // Completion is read from a statistic whose name ends in the quest's id, so the two must
        // match.
        if (c.completed) statistics.IncrementValue("Quest.Complete.Lights", 1.0);
        const auto [locked, reason] = builder.GetBlockReason(entry, 5);
        EXPECT_EQ(locked, c.locked) << c.required << c.quest;
        EXPECT_EQ(reason, c.reason) << c.required << c.quest;
    }
}

// Two of the four doors count: the placed one and the edited one. This is the number shown to the
// player, unlike the count behind CanCreate, which takes in new and destroyed pieces too.
TEST_F(Catalogue, CountsLeaveOutNewAndDestroyedPieces) {
    BuildingEntity& placed = *building.CreateEntity();
    placed.AddBuildingId(BuildingId("Door"));
    BuildingEntity& edited = *building.CreateEntity();
    edited.AddBuildingId(BuildingId("Door"));
    edited.AddCursor(Platform::Vector3{});
    // The snapshot is what tells an existing piece being moved from a new one; both have a cursor.
    edited.AddSnapshot(BuildingSnapshot{});
    BuildingEntity& fresh = *building.CreateEntity();
    fresh.AddBuildingId(BuildingId("Door"));
    fresh.AddCursor(Platform::Vector3{});
    BuildingEntity& gone = *building.CreateEntity();
    gone.AddBuildingId(BuildingId("Door"));
    gone.isDestroyed(true);
    EXPECT_EQ(builder.CountBuildings(BuildingId("Door")), 2);
}

// Only the Opened state shows the mark. Viewed, and no record at all as for the Floor, both leave
// it hidden.
TEST_F(Catalogue, NewMarksFollowTheOpenedRecord) {
    shared.openedBuildings().Dictionary.Set(BuildingId("Door"), Ecs::Shared::EOpenedState::Opened);
    shared.openedBuildings().Dictionary.Set(BuildingId("Wall"), Ecs::Shared::EOpenedState::Viewed);
    panel.OnFilterChanged(EBuildingType::Structure);
    EXPECT_TRUE(Row("Door").Visible);
    EXPECT_FALSE(Row("Wall").Visible);
    EXPECT_FALSE(Row("Floor").Visible);

    // A tap marks it viewed and hides the mark.
    Tap(Button("Door"));
    EXPECT_EQ(*shared.openedBuildings().Dictionary.Find(BuildingId("Door")), Ecs::Shared::EOpenedState::Viewed);
    EXPECT_FALSE(Row("Door").Visible);
}

TEST_F(Catalogue, TapsCreateCancelAndThrottle) {
    panel.OnFilterChanged(EBuildingType::Structure);
    DuderoEntity& door = Button("Door");
    Tap(door);
    // Compares addresses: the selection must point at the catalogue's own row, not at a copy.
    EXPECT_EQ(list.Selected.Value(), &database->Find(BuildingId("Door")));
    EXPECT_TRUE(Row("Door").IsSelected);
    BuildingEntity* piece = Cursor();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->buildingId().Value, BuildingId("Door"));
    EXPECT_EQ(Sounds().back(), BuildingConstructionPanelModel::CreateSound);

    // Within 0.1 s: ignored.
    time.AdvanceRealtime(0.05);
    // Calls the panel directly, because Tap would move the clock past the throttle.
    panel.OnBuildingClicked(door);
    EXPECT_EQ(Cursor(), piece);
    EXPECT_TRUE(Row("Door").IsSelected);

    // Later: cancels the new piece.
    Tap(door);
    EXPECT_EQ(list.Selected.Value(), nullptr);
    EXPECT_FALSE(Row("Door").IsSelected);
    EXPECT_EQ(Cursor(), nullptr);
}

// Selecting a station crops the walls, and selecting a structure afterwards puts them back to
// Normal.
TEST_F(Catalogue, StationsBeingPlacedCropTheWalls) {
    panel.OnFilterChanged(EBuildingType::Station);
    Tap(Button("Forge"));
    ASSERT_NE(Cursor(), nullptr);
    EXPECT_EQ(building.buildingRepresentationMode().Walls, EBuildingWallRepresentationMode::Cropped);

    panel.OnFilterChanged(EBuildingType::Structure);
    EXPECT_EQ(Cursor(), nullptr); // switching tabs destroys the piece being placed
    EXPECT_EQ(list.Selected.Value(), nullptr);
    Tap(Button("Wall"));
    EXPECT_EQ(building.buildingRepresentationMode().Walls, EBuildingWallRepresentationMode::Normal);
}

TEST_F(Catalogue, ATapAtTheLimitStillCreatesAPiece) {
    panel.OnFilterChanged(EBuildingType::Station);
    building.CreateEntity()->AddBuildingId(BuildingId("Forge")); // Amount 1: full
    // One Forge against a limit of 1 still passes, as the new piece is not yet counted. Once it
    // exists there are two, so CanCreate turns false.
    Tap(Button("Forge"));
    ASSERT_NE(Cursor(), nullptr); // the checker refuses it later
    EXPECT_FALSE(amount.CanCreate(BuildingId("Forge")));

    // Over the limit no piece is made, and the row stays selected.
    model.ForceCancel(true);
    // Nothing may be selected before the next tap, because a tap on the selected row cancels
    // instead of creating.
    list.Selected.Value(nullptr);
    // Two pieces now stand against a limit of 1, so the check fails before a cursor piece is made.
    building.CreateEntity()->AddBuildingId(BuildingId("Forge"));
    Tap(Button("Forge"));
    EXPECT_EQ(Cursor(), nullptr);
    EXPECT_TRUE(Row("Forge").IsSelected);
}

// The tapped id is looked up among the rows of the current tab. The Forge is in the catalogue but
// not under Structure, so the tap throws and the selection stays empty.
TEST_F(Catalogue, AnIdOutsideTheTabThrows) {
    panel.OnFilterChanged(EBuildingType::Structure);
    try {
        Tap(Button("Forge"));
        FAIL() << "no throw";
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "Can't select building with id Forge");
    }
    EXPECT_EQ(list.Selected.Value(), nullptr);
}

TEST_F(Catalogue, RefreshCountersRecountsAndClearsMarks) {
    shared.openedBuildings().Dictionary.Set(BuildingId("Door"), Ecs::Shared::EOpenedState::Opened);
    panel.OnFilterChanged(EBuildingType::Structure);
    int updates = 0;
    // The delegate captures a local by reference, so it is disposed of at the end of the test,
    // before that local goes away.
    list.UpdateActiveElements.Subscribe(Dudero::Delegate<void()>::Of(updates, [&updates] { ++updates; }));
    // The piece and the inventory change after the rows were built, so only RefreshCounters can
    // bring in the new numbers.
    building.CreateEntity()->AddBuildingId(BuildingId("Door"));
    trade.Set(Trade::TradeItemId("Door"), 4);
    panel.RefreshCounters();
    EXPECT_EQ(Row("Door").BuildingsCount, (BuildingCount{1, 100}));
    EXPECT_FALSE(Row("Door").Visible);
    EXPECT_EQ(Row("Door").Counter, 4);
    // Listeners are told once for the whole refresh, not once per row.
    EXPECT_EQ(updates, 1);
    list.UpdateActiveElements.Dispose();
}

// With no player the panel gives an empty list instead of throwing.
TEST_F(Catalogue, NoPlayerNoRows) {
    umpire.isPlayer(false);
    panel.OnFilterChanged(EBuildingType::Structure);
    EXPECT_TRUE(list.BuildingItems.Value().empty());
}

} // namespace

} // namespace ConstructionCatalogueTest
