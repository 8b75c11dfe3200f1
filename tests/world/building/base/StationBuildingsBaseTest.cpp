// The base's stations as pieces of the building world, in a headless base played by the scripted
// player: the campfire the player builds from the building window and the chest a new game lays
// out are stations found through their pieces, whose actions open their windows; both come back
// from a save, the chest with what was put in it.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/BaseScene.h"

#include "app/GameQueries.h"
#include "app/script/Script.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptPlayer.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/LogSink.h"
#include "support/engine/TempFolder.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/StationWindow.h"
#include "world/structures/lootbox/BurglarPositions.h"
#include "world/structures/plan/LocationNavigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Structures::LocationNavigator;

// The base as the scripted player plays it: a new game travelled there from the City, or, over a
// folder an earlier game saved at the base, that game started again.
struct ScriptedBase final : Support::Startup::BaseScene, Ecs::Bootstrap::Script::IScriptedGame {
    enum class EStart { NewGame, Saved };

    explicit ScriptedBase(const std::filesystem::path& folder = {}, EStart start = EStart::NewGame)
        : BaseScene(true, folder) {
        if (start == EStart::NewGame) {
            gameplay = EnterBase();
        } else if (RunUntilCurrent(SceneOf("Location.Base"))) {
            gameplay = ManagerContainer();
        }
        if (gameplay != nullptr) engine.loop.RunFrames(3);
    }
    void TestBody() override {}

    Platform::Result<> Frame() override {
        engine.loop.RunFrames(1);
        return {};
    }
    double FrameSeconds() const override { return 0.1; } // the test engine's step
    Platform::Di::Container* Project() override { return containers.Project(); }
    Platform::Di::Container* Gameplay() override { return ManagerContainer(); }
    const Ecs::Bootstrap::Script::IGameQueries& Queries() const override { return queries; }
    // The base of the tests has no walkable mesh, and its player no legs: it is put where it goes.
    Platform::Nav::NavigationService* Navigation() override { return nullptr; }
    Platform::Result<> SaveAndQuit() override {
        BaseScene::SaveAndQuit();
        return {};
    }
    std::int64_t LoggedErrorFrame() const override { return -1; }
    std::string LoggedError() const override {
        for (const Platform::LogCapture::Line& line : log.Lines()) {
            if (line.level >= Platform::ELogLevel::Error) return line.text.empty() ? "(no text)" : line.text;
        }
        return {};
    }

    // Plays the script's lines; a failed line is the test's failure, with the player's report.
    void Play(const std::string& script) {
        const auto lines = Ecs::Bootstrap::Script::Parse(script);
        ASSERT_TRUE(lines) << lines.Error();
        std::vector<std::string> reports;
        Ecs::Bootstrap::Script::ScriptPlayer player(*this,
                                                    [&reports](const std::string& text) { reports.push_back(text); });
        const bool played = player.Play(*lines);
        EXPECT_TRUE(played) << (reports.empty() ? std::string() : reports.back());
        if (!played)
            for (const auto& line : log.Lines()) std::cerr << "LOG " << line.text << "\n";
    }

    // The player put on the first action of the structure, and frames run so that the action's
    // flags follow; false without one.
    bool StandAtActionOf(const StructureEntity& structure) {
        for (ActionsEntity* action :
             GetEntitiesWithActionTarget(gameplay->Resolve<ActionsContext>(), structure.id().Value)) {
            if (!action->hasPosition()) continue;
            gameplay->Resolve<GameContext>().playerEntity()->ReplacePosition(action->position().Vector);
            engine.loop.RunFrames(5);
            return true;
        }
        return false;
    }

    // Whether the location offers the action ("structure#action").
    bool Offers(const std::string& action) const {
        const auto names = queries.ActionNames();
        return names && std::find(names->begin(), names->end(), action) != names->end();
    }
    // The structure's window opened as its action opens it: the player of the tests has no legs to
    // walk into the action.
    template <typename TWindow>
    void OpenOn(StructureEntity& structure) {
        gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<TWindow, StructureEntity*>(
            &structure, Tarvesk::Windows::EOpenWindowType::Default);
    }

    LocationNavigator Navigator() {
        return LocationNavigator({gameplay->Resolve<BuildingContext>(), gameplay->Resolve<StructureContext>(),
                                  gameplay->Resolve<ActionsContext>(), gameplay->Resolve<GameContext>(),
                                  gameplay->Resolve<UmpireContext>()});
    }
    // What the named structure's container holds, as the digest lists it; none without one.
    std::optional<std::vector<Ecs::Bootstrap::Script::Cell>> Stored(const std::string& owner) const {
        const auto stored = queries.LocationContainers();
        if (!stored) return std::nullopt;
        for (const auto& container : *stored)
            if (container.Owner == owner || container.Owner.starts_with(owner + "#")) return container.Cells;
        return std::nullopt;
    }
    std::int64_t StoredCount(const std::string& owner, const std::string& item) const {
        std::int64_t count = 0;
        for (const auto& cell : Stored(owner).value_or(std::vector<Ecs::Bootstrap::Script::Cell>{}))
            if (cell.Item == item) count += cell.Quantity;
        return count;
    }

    Ecs::Bootstrap::GameQueries queries{*this};
    Platform::LogCapture log;
    Platform::Di::Container* gameplay = nullptr;
};

// The station structure the first building of that id stands for, checked for its station; then,
// the player stood at it, the station's first action, which must be that structure's.
StructureEntity* ExpectStation(ScriptedBase& base, const Ecs::Building::BuildingId& building,
                               const Stations::StationId& station) {
    StructureEntity* structure = base.Navigator().GetFirstBuildingStructure(building);
    EXPECT_NE(structure, nullptr) << "no structure for the building " << building.Value();
    if (structure == nullptr) return nullptr;
    EXPECT_TRUE(structure->hasStation() && structure->station().Id == station) << structure->ToString();
    EXPECT_TRUE(base.StandAtActionOf(*structure)) << "the structure offers no action";
    ActionsEntity* action = base.Navigator().GetFirstAction(station);
    EXPECT_NE(action, nullptr) << "no action of " << station.ToString();
    if (action != nullptr) {
        EXPECT_EQ(action->actionTarget().Id, structure->id().Value);
    }
    return structure;
}

// From the HUD's building button: the Station tab, the campfire's entry, placed at the cursor and
// applied, then the window closed back to the play screen.
const char* BuildCampfire = R"(
wait-until element Root.Hud.MoveJoystickPanel.Joystick active 5
tap Root.Hud.OrganizersPanel.Building
wait-until element Root.BuildingWindow.Filter.Station active 5
tap Root.BuildingWindow.Filter.Station
wait-until element Root.BuildingWindow.BuildingConstruction.Station.Campfire active 5
tap Root.BuildingWindow.BuildingConstruction.Station.Campfire
wait-until element Root.BuildingWindow.ContextMenu.Apply active 5
wait 0.1
tap Root.BuildingWindow.ContextMenu.Apply
wait-until item Planks 8 5
tap Root.BuildingWindow.ClosePanel.CloseButton
wait-until element Root.Hud.MoveJoystickPanel.Joystick active 5
)";

TEST(StationBuildingsBase, ACampfireBuiltFromTheBuildingWindowGrillsMeatAndComesBackFromASave) {
    Support::Engine::TempFolder data;
    std::string name;
    std::optional<Platform::Vector3> placed;
    {
        ScriptedBase base(data.Path());
        ASSERT_NE(base.gameplay, nullptr);
        // Before it is built the base has no campfire.
        EXPECT_EQ(base.Navigator().GetFirstBuildingStructure(LocationNavigator::BuildingCampfire), nullptr);
        auto& inventory = base.gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>();
        ASSERT_TRUE(inventory.Add(Zelk::Storekeeper::ItemId("Food.RawMeat"), 1).Fits());

        base.Play(BuildCampfire);
        StructureEntity* campfire =
            ExpectStation(base, LocationNavigator::BuildingCampfire, LocationNavigator::StationCampfire);
        ASSERT_NE(campfire, nullptr);
        name = campfire->name().Value;
        placed = base.queries.WhereIs(name).ValueOr(std::nullopt);
        ASSERT_TRUE(placed.has_value());

        // Its action is the station's own, which opens the station window on it; the window offers
        // the grilled meat, which the queue cooks from the raw meat, and the result is taken.
        EXPECT_TRUE(base.Offers(name + "#StationOpen"));
        base.OpenOn<Stations::Ui::StationWindow>(*campfire);
        base.Play(std::string(R"(
wait-until element Root.Station active 5
wait-until element StationBlueprint.Blueprint.GrilledMeat active 2
tap StationBlueprint.Blueprint.GrilledMeat
tap Root.Station.Panel.CraftButton
expect item Food.RawMeat 0
)") + "wait-until craft " +
                  name + " done 15\n" + R"(
tap Root.Station.Panel.QueueFirst
wait-until item Food.GrilledMeat 1 5
tap Root.Station.ClosePanel.CloseButton
wait-until element Root.Station inactive 5
)");
        base.BaseScene::SaveAndQuit();
    }

    // Started again, the piece and its station are back where they were, and still open.
    ScriptedBase again(data.Path(), ScriptedBase::EStart::Saved);
    ASSERT_NE(again.gameplay, nullptr);
    StructureEntity* campfire =
        ExpectStation(again, LocationNavigator::BuildingCampfire, LocationNavigator::StationCampfire);
    ASSERT_NE(campfire, nullptr);
    EXPECT_EQ(campfire->name().Value, name);
    EXPECT_EQ(
        GetEntitiesWithStation(again.gameplay->Resolve<StructureContext>(), LocationNavigator::StationCampfire).Count(),
        1);
    const std::optional<Platform::Vector3> back = again.queries.WhereIs(name).ValueOr(std::nullopt);
    ASSERT_TRUE(back.has_value());
    EXPECT_LT((*back - *placed).Magnitude(), 0.01f);
    EXPECT_TRUE(again.Offers(name + "#StationOpen"));
}

TEST(StationBuildingsBase, TheChestIsAPlacedBuildingThatKeepsItsGoodsOverASave) {
    Support::Engine::TempFolder data;
    {
        ScriptedBase base(data.Path());
        ASSERT_NE(base.gameplay, nullptr);
        // One chest, a piece laid out by the base's preset: the plan has none of its own.
        StructureContext& structures = base.gameplay->Resolve<StructureContext>();
        EXPECT_EQ(GetEntityWithName(structures, "Outdoor.Chest"), nullptr);
        EXPECT_EQ(GetEntitiesWithStation(structures, LocationNavigator::StationChest).Count(), 1);
        StructureEntity* chest = ExpectStation(base, LocationNavigator::BuildingChest, LocationNavigator::StationChest);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->name().Value, "Station.Chest");
        // It has the chest's cells, empty for a new game.
        const auto cells = base.Stored("Station.Chest");
        ASSERT_TRUE(cells.has_value());
        EXPECT_EQ(cells->size(), 12u);

        // Its action is the chest's own, which opens the chest window on it; put all there moves
        // the player's planks in.
        EXPECT_TRUE(base.Offers("Station.Chest#ChestOpen"));
        base.OpenOn<Stations::Ui::ChestStationWindow>(*chest);
        base.Play(R"(
wait-until element Root.Chest active 5
wait-until element Root.Chest.ChestPanel.PutAllButton active 2
tap Root.Chest.ChestPanel.PutAllButton
wait-until item Planks 0 5
)");
        EXPECT_EQ(base.StoredCount("Station.Chest", "Planks"), 10);
        base.BaseScene::SaveAndQuit();
    }

    ScriptedBase again(data.Path(), ScriptedBase::EStart::Saved);
    ASSERT_NE(again.gameplay, nullptr);
    EXPECT_EQ(
        GetEntitiesWithStation(again.gameplay->Resolve<StructureContext>(), LocationNavigator::StationChest).Count(),
        1);
    ASSERT_NE(ExpectStation(again, LocationNavigator::BuildingChest, LocationNavigator::StationChest), nullptr);
    EXPECT_EQ(again.StoredCount("Station.Chest", "Planks"), 10);
    // What it keeps comes back out of it.
    StructureEntity* chest = again.Navigator().GetFirstBuildingStructure(LocationNavigator::BuildingChest);
    ASSERT_NE(chest, nullptr);
    again.OpenOn<Stations::Ui::ChestStationWindow>(*chest);
    again.Play(R"(
wait-until element Root.Chest active 5
wait-until element Root.Chest.ChestPanel.TakeAllButton active 2
tap Root.Chest.ChestPanel.TakeAllButton
wait-until item Planks 10 Pockets 5
)");
}

// The burglar station as the base's plan lays it out: a spot beside it for each crate slot, and a
// slot's crate shows on its own spot in the slot's grade.
TEST(StationBuildingsBase, TheBurglarsCratesStandOnTheirSpotsBesideItsStation) {
    ScriptedBase base;
    ASSERT_NE(base.gameplay, nullptr);
    StructureEntity* burglar = nullptr;
    for (StructureEntity* structure : base.gameplay->Resolve<StructureContext>().GetEntities())
        if (structure->hasStation() && structure->station().Id.Value() == "Station.Burglar") burglar = structure;
    ASSERT_NE(burglar, nullptr);
    ASSERT_TRUE(burglar->hasBurglarPositions());
    const auto& spots = *burglar->burglarPositions().Array;
    ASSERT_EQ(spots.size(), 4u);
    LootboxEntity* second = nullptr;
    for (LootboxEntity* slot : base.gameplay->Resolve<Shared::LootboxContextProvider>().Context().GetEntities())
        if (slot->hasIndex() && slot->index().Value == 1) second = slot;
    ASSERT_NE(second, nullptr);
    second->ReplaceGrade(Zelk::Storekeeper::EGrade::Rare);
    second->ReplaceLootCrateState(Ui::Styles::ELootCrateState::New);
    base.engine.loop.RunFrames(2);
    for (std::size_t index = 0; index < spots.size(); ++index) {
        SCOPED_TRACE(index);
        Ecs::Lootbox::BurglarPositionBehaviour* spot = spots[index].Get();
        ASSERT_NE(spot, nullptr);
        for (const Ecs::Lootbox::BurglarChest& chest : spot->_chests) {
            ASSERT_NE(chest.Link.Get(), nullptr);
            EXPECT_EQ(chest.Link.Get()->ActiveSelf(), index == 1 && chest.Grade == Zelk::Storekeeper::EGrade::Rare)
                << Zelk::Storekeeper::ToString(chest.Grade);
        }
    }
}

} // namespace
