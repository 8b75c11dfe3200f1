// What a new level opens (catalogue entries, item blueprints, tab marks), piece upgrades and the
// count of applied pieces.

#include "BuildingWorld.h"

#include "character/Character.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/hud/keys/EHudOrganizerButton.h"
#include "ui/hud/keys/EOpenedState.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingUnlockSystems.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/model/Blueprint.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace BuildingUnlocksTest {
namespace {

using namespace Ecs::Building;
using Ecs::Shared::EHudOrganizerButton;
using Ecs::Shared::EOpenedState;

class Blueprints final : public ::Blueprints::IBlueprintDatabase {
public:
    const std::vector<::Blueprints::BlueprintRef>& All() const override { return all; }
    ::Blueprints::BlueprintRef Get(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    ::Blueprints::BlueprintRef Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    ::Blueprints::BlueprintRef Get(const ::Blueprints::BlueprintId&) const override { return nullptr; }
    ::Blueprints::BlueprintRef Find(const ::Blueprints::BlueprintId&) const override { return nullptr; }

    void Add(const char* id, ::Blueprints::EBlueprintType type, std::int32_t level) {
        auto blueprint = std::make_shared<::Blueprints::Blueprint>();
        blueprint->Id = ::Blueprints::BlueprintId(id);
        blueprint->BlueprintType = type;
        // A blueprint gets a single level entry, and its RequiredPlayerLevel is the number the
        // tests play against.
        blueprint->Levels.emplace_back().RequiredPlayerLevel = level;
        all.push_back(blueprint);
    }
    std::vector<::Blueprints::BlueprintRef> all;
};

// The player starts one level below the lowest requirement in both catalogues, so nothing can be
// open until a test calls Reach. The systems are members and so already exist when this
// constructor body sets up the indices and the player.
struct Unlocks : ::testing::Test {
    Unlocks() {
        umpire.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        // Setting the flag on the context creates the player entity that playerEntity() returns
        // below, so it has to come before AddCharacter.
        umpire.isPlayer(true);
        sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Level = 4;
        umpire.playerEntity()->AddCharacter(sheet);
        blueprints.Add("Axe", ::Blueprints::EBlueprintType::Item, 5);
        blueprints.Add("Axe.Up", ::Blueprints::EBlueprintType::Upgrade, 5);
        blueprints.Add("Saw", ::Blueprints::EBlueprintType::Item, 6);
    }

    // Gains experience at the level, then runs the systems in their groups' order.
    void Reach(std::int32_t level) {
        // The character component points at this same sheet, so the new level is visible at once
        // without replacing the component. The experience written next is the change the systems
        // react to, hence the level must be set first.
        sheet->Level = level;
        UmpireEntity& player = *umpire.playerEntity();
        // The first call adds the component with 1, later calls raise it by 1, so a repeated
        // Reach(5) still changes the experience (1, then 2) while the level stays put.
        if (player.hasExperience())
            player.ReplaceExperience(player.experience().Value + 1.0f);
        else
            player.AddExperience(1.0f);
        // The filters run last because they depend on the opened buildings written just before.
        // Run earlier, they would show the tabs one tick late.
        openBlueprints.Execute();
        openBuildings.Execute();
        filters.Execute();
    }
    // False covers three cases: no component yet, an entry that was not opened, and an entry
    // already Viewed. A test that expects false does not tell them apart by itself.
    bool Opened(const char* id) {
        if (!shared.hasOpenedBuildings()) return false;
        const EOpenedState* state = shared.openedBuildings().Dictionary.Find(BuildingId(id));
        return state != nullptr && *state == EOpenedState::Opened;
    }
    bool Marked(EHudOrganizerButton button) {
        return shared.hasHudMarks() && Ecs::Shared::SharedContextExtensions::HasHudMark(shared, button);
    }
    // Copies the set in its own iteration order, so comparisons with a vector depend on that order
    // too. Without the component the result is empty.
    std::vector<EBuildingType> Filters() {
        std::vector<EBuildingType> types;
        if (shared.hasOpenedFilters())
            for (EBuildingType type : shared.openedFilters().HashSet) types.push_back(type);
        return types;
    }

    // Hut and Forge are the plain cases at level 5. Bench and Chest share that level but each
    // differs in one respect: Furniture is not among the Tabs, and Chest is Hidden. Tent (6) and
    // Loom (7) serve the level checks. In these braces a list made up of pairs that start with a
    // string becomes a JSON object, and other lists, such as the one for Tabs, become arrays.
    std::shared_ptr<BuildingsDatabaseAsset> database = BuildingsDatabaseAsset::Read(
        {{"Buildings",
          {{{"Id", "Hut"}, {"Type", "Structure"}, {"Visibility", "Visible"}, {"RequiredLevel", 5}},
           {{"Id", "Forge"}, {"Type", "Station"}, {"Visibility", "Visible"}, {"RequiredLevel", 5}},
           {{"Id", "Bench"}, {"Type", "Furniture"}, {"Visibility", "Visible"}, {"RequiredLevel", 5}},
           {{"Id", "Chest"}, {"Type", "Station"}, {"Visibility", "Hidden"}, {"RequiredLevel", 5}},
           {{"Id", "Tent"}, {"Type", "Structure"}, {"Visibility", "Visible"}, {"RequiredLevel", 6}},
           {{"Id", "Loom"}, {"Type", "Station"}, {"Visibility", "Visible"}, {"RequiredLevel", 7}}}},
         {"BuildingSettings", {{"Tabs", {"Structure", "Station"}}}}},
        "buildings.json");
    UmpireContext umpire;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    // Shared with the player entity, which is how Reach can change the level from outside.
    std::shared_ptr<Ecs::Umpire::Character> sheet;
    Blueprints blueprints;
    // The systems take the contexts, the provider and the two catalogues declared above. Members
    // are built in declaration order, so these three must stay below them.
    ChangeExperienceSetOpenedBlueprintsSystem openBlueprints{{umpire, sharedProvider, blueprints}};
    IncreaseLevelSetOpenedBuildingsSystem openBuildings{{umpire, sharedProvider, *database}};
    ChangeExperienceSetOpenedFiltersSystem filters{{umpire, sharedProvider, *database}};
};

TEST_F(Unlocks, ALevelOpensItsVisibleEntriesAndMarksTheirTabsInTheSameTick) {
    Reach(5);
    EXPECT_TRUE(Opened("Hut"));
    EXPECT_TRUE(Opened("Forge"));
    EXPECT_FALSE(Opened("Bench")); // furniture
    EXPECT_FALSE(Opened("Chest")); // hidden
    // Tent needs level 6, one more than was reached.
    EXPECT_FALSE(Opened("Tent"));
    EXPECT_TRUE(Marked(EHudOrganizerButton::Building));
    EXPECT_EQ(Filters(), (std::vector<EBuildingType>{EBuildingType::Structure, EBuildingType::Station}));
    // Updated holds false for a type with freshly opened entries. The next test writes true to
    // stand for a tab that has been looked at.
    EXPECT_FALSE(*shared.openedBuildings().Updated.Find(EBuildingType::Structure));
    // Blueprints: only the item one of the level.
    ASSERT_TRUE(shared.hasOpenedBlueprints());
    // Of the three blueprints, Axe.Up has the right level but is an Upgrade, and Saw needs level
    // 6, which leaves Axe.
    EXPECT_EQ(shared.openedBlueprints().Dictionary.Count(), 1u);
    EXPECT_TRUE(shared.openedBlueprints().Dictionary.Contains(::Blueprints::BlueprintId("Axe")));
    EXPECT_TRUE(Marked(EHudOrganizerButton::Blueprints));
}

TEST_F(Unlocks, ViewedEntriesStayViewedAndTheirTabLosesItsMark) {
    Reach(5);
    // These three writes set up the state after viewing by hand: the entry, its type's flag and
    // the HUD mark. All are in place before the second Reach, so anything the systems reopened or
    // marked again would show.
    shared.openedBuildings().Dictionary.Set(BuildingId("Forge"), EOpenedState::Viewed);
    shared.openedBuildings().Updated.Set(EBuildingType::Station, true);
    Ecs::Shared::SharedContextExtensions::SetHudMark(shared, EHudOrganizerButton::Building, false);
    Reach(5); // experience within the level: nothing new
    EXPECT_FALSE(Opened("Forge"));
    EXPECT_FALSE(Marked(EHudOrganizerButton::Building));
    // Station drops out because its one opened entry, Forge, is viewed. Structure stays, as Hut is
    // still Opened.
    EXPECT_EQ(Filters(), std::vector<EBuildingType>{EBuildingType::Structure});
}

// Going from 4 straight to 7 opens entries whose required level equals 7, not those at or below
// it, so Hut (5) and Tent (6) stay closed.
TEST_F(Unlocks, SkippedLevelsOpenNothing) {
    Reach(7);
    EXPECT_FALSE(Opened("Hut"));
    EXPECT_FALSE(Opened("Tent"));
    EXPECT_TRUE(Opened("Loom"));
    // Axe needs 5 and Saw 6, so no blueprint matches 7. The component is read without a check
    // first, so it has to exist even when it has no entries.
    EXPECT_TRUE(shared.openedBlueprints().Dictionary.Count() == 0u);
    EXPECT_FALSE(Marked(EHudOrganizerButton::Blueprints));
}

// The other entity has a character at level 5 and an experience change, everything but the player
// flag. The real player is still at 4, so an open Hut could come only from the wrong entity.
TEST_F(Unlocks, OnlyThePlayerCounts) {
    UmpireEntity& other = *umpire.CreateEntity();
    auto sheet5 = std::make_shared<Ecs::Umpire::Character>();
    sheet5->Level = 5;
    other.AddCharacter(sheet5);
    other.AddExperience(3.0f);
    openBuildings.Execute();
    EXPECT_FALSE(Opened("Hut"));
}

TEST(BuildingStatistics, EveryApplyAddsOne) {
    BuildingContext building;
    Support::Analytics::EntryStatistics statistics;
    CreateBuildingStatisticsCommand command{{statistics}};
    // The piece carries nothing but its id, so the command may not rely on any other component.
    BuildingEntity& piece = *building.CreateEntity();
    piece.AddBuildingId(BuildingId("Forge"));
    EXPECT_TRUE(command.Accepts(piece));
    command.Apply(piece);
    command.Apply(piece);
    // The key is "Building.Create." followed by the building id. Two applies of Forge add up to 2
    // in that one entry instead of making a second.
    EXPECT_EQ(statistics.GetEntry("Building.Create.Forge").Total, 2.0);
    EXPECT_EQ(statistics.entries.size(), 1u);
    building.DestroyAllEntities();
}

// Records the upgrade commands run, in order.
struct Step final : IUpgradeBuildingCommand {
    Step(std::vector<std::string>& into, std::string called, bool takes)
        : log(into), name(std::move(called)), accepts(takes) {}
    bool Accepts(BuildingEntity&) override { return accepts; }
    // The id is read when the command runs, so the log also shows whether the piece had already
    // changed its id by then.
    void Apply(BuildingEntity& piece) override { log.push_back(name + ":" + piece.buildingId().Value.Value()); }
    std::vector<std::string>& log;
    std::string name;
    bool accepts;
};

// The world base is built before these members, so its database, prefabs and meshes are ready for
// the controller. The log comes before the steps, which keep a reference to it, and the steps
// before the controller, which gets their addresses.
struct Upgrade : ::testing::Test, Support::Building::BuildingWorld {
    std::vector<std::string> log;
    Step first{log, "first", true};
    Step skipped{log, "skipped", false};
    Step second{log, "second", true};
    // The refusing step sits in the middle to show that it is passed over without ending the run.
    Ecs::Building::Ui::BuildingUpgradeController controller{{*database, prefabs, meshes, {&first, &skipped, &second}}};

    // The body runs before members and bases are destroyed, so the entities go while all they
    // refer to is still alive.
    ~Upgrade() override { building.DestroyAllEntities(); }

    // Null if the piece has no behaviour or its component is gone. Tests compare the address to
    // see whether the view was replaced.
    Platform::Engine::SceneObject* ViewOf(BuildingEntity& piece) {
        return piece.hasBehaviour() && piece.behaviour().Component.Get() ? &piece.behaviour().Component.Get()->Owner()
                                                                         : nullptr;
    }
};

TEST_F(Upgrade, AnEntryWithoutAnUpgradeStaysAsItIs) {
    BuildingEntity& door = factory.Create(BuildingId("Door"), {1.0f, 0.0f, 0.0f}, 0.0f);
    Platform::Engine::SceneObject* view = ViewOf(door);
    EXPECT_FALSE(controller.Upgrade(door));
    EXPECT_EQ(ViewOf(door), view);
    EXPECT_TRUE(log.empty());
}

TEST_F(Upgrade, AMissingUpgradeFailsAndLeavesThePieceWhole) {
    // "Wall" upgrades to "Wall.Stone", which the catalogue does not have.
    BuildingEntity& wall = factory.Create(BuildingId("Wall"), {1.0f, 0.0f, 0.0f}, 90.0f);
    Platform::Engine::SceneObject* view = ViewOf(wall);
    // Both lookups, of the entry and of its template, must fail before the piece is touched, since
    // its view and id are checked afterwards.
    EXPECT_THROW(controller.Upgrade(wall), Platform::Exception);
    EXPECT_EQ(ViewOf(wall), view);
    // The equality above would also hold for two nulls. This rules that out and guards the
    // dereference that follows.
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsDestroyed());
    EXPECT_EQ(wall.buildingId().Value, BuildingId("Wall"));

    // In the catalogue but without a template: the same.
    BuildingItemEntry& stone = database->Buildings.emplace_back();
    stone.Id = BuildingId("Wall.Stone");
    stone.Type = EBuildingType::Structure;
    EXPECT_THROW(controller.Upgrade(wall), Platform::Exception);
    EXPECT_EQ(ViewOf(wall), view);
    EXPECT_TRUE(log.empty());
}

TEST_F(Upgrade, ThePieceBecomesItsUpgradeInPlace) {
    BuildingItemEntry& stone = database->Buildings.emplace_back();
    stone.Id = BuildingId("Wall.Stone");
    stone.Type = EBuildingType::Structure;
    // These values are read back from the piece after the upgrade, to show that its settings are
    // taken from the new entry.
    stone.IsMovable = true;
    stone.IsRotatable = false;
    stone.RemoveType = ERemoveBuildingType::Destroy;
    stone.ConstructionType = EBuildingConstruction::Wall;
    prefabs.Prefabs.push_back({BuildingId("Wall.Stone"), Support::Building::PieceTemplate()});

    BuildingEntity& wall = factory.Create(BuildingId("Wall"), {1.0f, 0.0f, 2.0f}, 90.0f);
    Platform::Engine::SceneObject* old = ViewOf(wall);
    ASSERT_TRUE(wall.isUpgradeable());
    EXPECT_TRUE(controller.Upgrade(wall));
    Platform::Engine::SceneObject* view = ViewOf(wall);
    ASSERT_NE(view, nullptr);
    // The old view is compared by address alone and not dereferenced after the upgrade.
    EXPECT_NE(view, old);
    EXPECT_EQ(wall.buildingId().Value, BuildingId("Wall.Stone"));
    EXPECT_EQ(wall.removeType().Type, ERemoveBuildingType::Destroy);
    EXPECT_TRUE(wall.isMovable());
    EXPECT_FALSE(wall.isRotatable());
    // The Wall.Stone entry names no further upgrade, so the flag set for Wall has to be cleared.
    EXPECT_FALSE(wall.isUpgradeable());
    EXPECT_NEAR(wall.position().Vector.x, 1.0f, 1e-4f);
    EXPECT_NEAR(wall.position().Vector.z, 2.0f, 1e-4f);
    EXPECT_NEAR(wall.rotation().Angle, 90.0f, 1e-3f);
    // The new id in each line shows that the commands run after the piece has changed, in list
    // order and without the refusing one.
    EXPECT_EQ(log, (std::vector<std::string>{"first:Wall.Stone", "second:Wall.Stone"}));
}

} // namespace

} // namespace BuildingUnlocksTest
