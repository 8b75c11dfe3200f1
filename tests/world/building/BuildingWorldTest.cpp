// The building world of a scene: the mode entity, the ground and the garage; the plan's built-in
// pieces and building settings; and the base preset laid out on the first visit or handed over
// after an update.

#include "BuildingWorld.h"
#include "core/scene/ShapeCreator.h"

#include "economy/store/keys/IInventory.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/CellModel.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Mesh.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/render/Material.h"
#include "platform/tasks/Scheduler.h"
#include "world/building/keys/BuildingPositionElement.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingPlanInitializers.h"
#include "world/building/placement/BuildingWorldSystems.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/placement/PlanBuildingSave.h"
#include "world/building/views/BuildingObjectBehaviour.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/presets/BuildingsPreset.h"

#include "support/economy/CountingInventory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BuildingWorldTest {
namespace {

using namespace Ecs::Building;
using Ecs::Structures::BuildingEntry;
using Ecs::Structures::BuildingsPreset;
using Platform::Vector3;
using Support::Building::BuildingWorld;

// Uses a bare context instead of BuildingWorld, whose constructor already creates an entity with
// an octree; here the system under test has to create it.
TEST(BuildingWorldStart, TheModeEntityHoldsTheOctreesTheModeTheTableAndTheAtlasesThenTheGround) {
    BuildingContext building;
    building.InitializeEntityIndices();
    BuildingsDatabaseAsset database;
    // Four separate materials with different names, so that an atlas wired to the wrong setting
    // shows up in the pointer comparisons below.
    database.BuildingSettings.Atlas = std::make_shared<Platform::Render::Material>("Atlas");
    database.BuildingSettings.Hologram = std::make_shared<Platform::Render::Material>("Hologram");
    database.BuildingSettings.StationsHologram = std::make_shared<Platform::Render::Material>("StationsHologram");
    database.BuildingSettings.MotorcycleAtlas = std::make_shared<Platform::Render::Material>("MotorcycleAtlas");
    InitializeBuildingSystem system{{building, database}};
    system.Initialize();

    BuildingEntity* mode = building.octreeEntity();
    ASSERT_NE(mode, nullptr);
    const BuildingOctree& octree = *mode->octree().Reference;
    EXPECT_EQ(octree.InitialWorldSize(), 1.0f);
    EXPECT_EQ(octree.MinNodeSize(), 1.0f);
    EXPECT_EQ(octree.Looseness(), 1.0f);
    // The octree for meshes starts at twice the world size of the one for pieces: 2 against 1.
    EXPECT_EQ(mode->meshesOctree().Reference->InitialWorldSize(), 2.0f);
    EXPECT_EQ(mode->buildingMode().Value, EBuildingMode::None);
    EXPECT_TRUE(mode->previousBuilding().Id.IsNone());
    EXPECT_TRUE(mode->positions().Positions.empty());

    const auto& table = mode->buildingRepresentationMode().Representations;
    // Both None and Defence start hidden, Npc is the only type that starts inactive, and the other
    // four start normal.
    const std::vector<std::pair<EBuildingType, EBuildingRepresentationMode>> expected = {
        {EBuildingType::None, EBuildingRepresentationMode::Hidden},
        {EBuildingType::Defence, EBuildingRepresentationMode::Hidden},
        {EBuildingType::Npc, EBuildingRepresentationMode::Inactive},
        {EBuildingType::Structure, EBuildingRepresentationMode::Normal},
        {EBuildingType::Station, EBuildingRepresentationMode::Normal},
        {EBuildingType::Furniture, EBuildingRepresentationMode::Normal},
        {EBuildingType::Raid, EBuildingRepresentationMode::Normal}};
    for (const auto& [type, representation] : expected) {
        // Asserted before the next line dereferences the result, since a type that is not in the
        // table gives null.
        ASSERT_NE(table.Find(type), nullptr) << ToString(type);
        EXPECT_EQ(*table.Find(type), representation) << ToString(type);
    }
    EXPECT_EQ(mode->buildingRepresentationMode().Walls, EBuildingWallRepresentationMode::Normal);

    const auto& atlases = mode->buildingAtlases();
    // These compare shared pointers, so they hold only if the table refers to the very material of
    // the settings, not to an equal one.
    EXPECT_EQ(*atlases.Default.Find(EBuildingAtlas::Default), database.BuildingSettings.Atlas);
    EXPECT_EQ(*atlases.Hologram.Find(EBuildingAtlas::Platform), database.BuildingSettings.Hologram);
    EXPECT_EQ(*atlases.Default.Find(EBuildingAtlas::Motorcycle), database.BuildingSettings.MotorcycleAtlas);
    // The motorcycle has a default atlas of its own, but its hologram is the one of the stations.
    EXPECT_EQ(*atlases.Hologram.Find(EBuildingAtlas::Motorcycle), database.BuildingSettings.StationsHologram);
    // The selection materials are new copies of the defaults.
    const MaterialRef selection = *atlases.Selection.Find(EBuildingAtlas::Default);
    ASSERT_TRUE(selection);
    EXPECT_NE(selection, database.BuildingSettings.Atlas);
    EXPECT_EQ(selection->Name(), "Atlas");

    // The ground comes from the system itself here; the tests on BuildingWorld have to call
    // CreateEarth for it.
    BuildingEntity* earth = GetEntityWithName(building, BuildingExtensions::EarthName);
    ASSERT_NE(earth, nullptr);
    EXPECT_TRUE(octree.Contains(earth));
    // The octree reference above leads into what the mode entity holds, so it must not be used
    // after this call.
    building.DestroyAllEntities();
}

TEST(BuildingWorldStart, TheGarageBlocksItsVolume) {
    BuildingWorld world;
    // BuildingWorld's constructor makes only the mode entity, so the ground is added by hand
    // before the garage.
    BuildingExtensions::CreateEarth(world.building);
    BaseInitializeBuildingSystem base{{world.building}};
    base.Initialize();
    BuildingEntity* garage = GetEntityWithName(world.building, BaseInitializeBuildingSystem::GarageName);
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(garage->isUnselectable());
    EXPECT_EQ(garage->groundMask().Value, EGroundMask::Decoration);
    EXPECT_EQ(garage->bounds().Value.Size(), (Vector3{7.5f, 3.0f, 7.5f}));

    BuildingEntity& floor = world.factory.Create(BuildingId("Floor"), {13.0f, 0.0f, 13.0f}, 0.0f);
    // False is the answer for a place that is taken: the floor at (13, 0, 13) meets the garage.
    EXPECT_FALSE(OctreeExtensions::CheckCollision(*world.building.octree().Reference, floor));
}

// Runs one authored scene object through the plan's initializer and checks that the entity made
// from it is finished and registered, with no building step by a player.
TEST(BuildingWorldPlan, AuthoredPiecesBecomeBuiltInAndPlaced) {
    BuildingWorld world;
    BuildingExtensions::CreateEarth(world.building);
    StructureContext structures;
    Platform::Engine::SceneObject& root = world.main.CreateObject("Active");
    struct Authored final : Ecs::Structures::IActiveObjectsContainer {
        Platform::Engine::SceneObject* Active() const override { return root; }
        Platform::Engine::SceneObject* root = nullptr;
    } container;
    // The container hands out null until this is set, so it has to come before Initialize.
    container.root = &root;
    Platform::Engine::SceneObject& object = root.CreateChild("Gate.Floor");
    // The root stays at its default place, so this local position is also the position in the
    // world that is expected below.
    object.LocalPosition({4.0f, 0.0f, 1.0f});
    object.AddBehaviour<BuildingObjectBehaviour>()._id = BuildingId("Floor");

    BuildingBehaviourPlanObjectInitializer initializer{{world.factory, world.building}};
    StructureEntity& outdoor = *structures.CreateEntity();
    initializer.Initialize(container, outdoor);

    // The entity is found under the name of the scene object, not under a generated one.
    BuildingEntity* piece = GetEntityWithName(world.building, "Gate.Floor");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isBuiltin());
    EXPECT_EQ(piece->position().Vector, (Vector3{4.0f, 0.0f, 1.0f}));
    // State, source and failing reason are checked together: a built-in piece is complete at once
    // and carries no failure over from placement.
    EXPECT_EQ(piece->buildingState().Value, EBuildingState::Complete);
    EXPECT_EQ(piece->buildingSource().Value, EBuildingSource::Complete);
    EXPECT_TRUE(piece->failingReason().IsSuccess());
    // The snapshot must hold the same position as the piece itself.
    EXPECT_EQ(piece->snapshot().Value.Position, (Vector3{4.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(world.building.octree().Reference->Contains(piece));
    // BuildingWorld's destructor clears only the building context, so a test that makes another
    // context empties it itself.
    structures.DestroyAllEntities();
}

TEST(BuildingWorldPlan, TheBuildingSettingsTakeTheCameraRectangleOnlyWhenBuildingIsOn) {
    BuildingWorld world;
    Platform::Engine::SceneObject& limit = world.main.CreateObject("CameraLimit");
    // The rectangle is centred on x and z of this object, and its scale gives the full width and
    // depth; the height of 3 plays no part.
    limit.LocalPosition({10.0f, 3.0f, -4.0f});
    limit.LocalScale({8.0f, 1.0f, 6.0f});
    Platform::Engine::SceneObject& planObject = world.main.CreateObject("Plan");
    Platform::Tasks::MainThreadScheduler scheduler{world.time};
    auto& plan = planObject.AddBehaviour<Ecs::Structures::PlanBehaviour>(scheduler, [] { return nullptr; });
    plan.Settings.Enabled = true;
    plan.Settings.Size = {20, 30};
    plan.Settings.CameraLimit = limit.GetRef();

    BuildingInitializer initializer{{world.building}};
    initializer.OnPlanLoaded(plan);
    ASSERT_TRUE(world.building.hasBuildingSettings());
    // The settings go onto the entity that already holds the octree, not onto a new one.
    EXPECT_EQ(world.building.buildingSettingsEntity(), world.building.octreeEntity());
    EXPECT_TRUE(world.building.buildingSettings().Enabled);
    EXPECT_EQ(world.building.buildingSettings().Area, (Platform::Vector2Int{20, 30}));
    // Half the scale to each side of the centre: x is 10 - 4 = 6 to 10 + 4 = 14, and z is -4 - 3 =
    // -7 to -4 + 3 = -1.
    EXPECT_EQ(world.building.buildingSettings().Value, (CameraLimit{{6.0f, -7.0f}, {14.0f, -1.0f}}));

    // The second load finds settings already in place and has to overwrite them. The limit object
    // is still set, so the empty rectangle below comes from the switch alone.
    plan.Settings.Enabled = false;
    initializer.OnPlanLoaded(plan);
    EXPECT_FALSE(world.building.buildingSettings().Enabled);
    EXPECT_EQ(world.building.buildingSettings().Value, CameraLimit{});
}

// The location's presets by version; the last is the newest.
class Presets final : public Ecs::Structures::ILocationBuilderPresetProvider {
public:
    // Newest means added last, not the highest number: nothing is sorted here, so tests must add
    // versions in rising order. Without versions the result is null, which stands for a location
    // with no preset.
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override {
        return versions.empty() ? nullptr : versions.back();
    }
    // Only an exact match counts. With version 3 alone in the list, asking for 2 gives null, not
    // the nearest version.
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t version) override {
        for (const auto& preset : versions)
            if (preset->Version == version) return preset;
        return nullptr;
    }
    void Add(std::int32_t version, std::vector<BuildingEntry> buildings) {
        auto preset = std::make_shared<BuildingsPreset>();
        preset->Version = version;
        preset->Buildings = std::move(buildings);
        versions.push_back(preset);
    }
    std::vector<std::shared_ptr<const BuildingsPreset>> versions;
};

using Support::Economy::TradeCounts;

// BuildingWorld is a base class, so its context and factory are fully built before the members
// below take references to them, and they outlive those members at the end.
struct BasePreset : ::testing::Test, BuildingWorld {
    BasePreset() {
        BuildingExtensions::CreateEarth(building);
        map.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        base = map.CreateEntity();
        base->AddName("Base");
        // The value -1 marks a base that has not been laid out yet; the first visit replaces it
        // with the version of the preset.
        base->AddBuildingVersionPreset(-1);
        shared.SetLocationScene(Plan::LocationId("Base"));
        // The fields are name, id, position, angle and the mark for a default place. Only the
        // third entry has the mark, so it yields a remembered position and not a piece.
        presets.Add(3, {{"Floor.A", BuildingId("Floor"), {2.0f, 0.0f, 2.0f}, 0.0f, false},
                        {"Camp.Forge", BuildingId("Forge"), {5.0f, 0.0f, 2.0f}, 90.0f, false},
                        {"Forge.Site", BuildingId("Forge"), {7.0f, 0.0f, 7.0f}, 180.0f, true}});
    }
    // Runs before the members are destroyed and before BuildingWorld's destructor, so both
    // contexts are emptied while the building entities still exist.
    ~BasePreset() override {
        map.DestroyAllEntities();
        shared.DestroyAllEntities();
    }

    // Counts by the two ids that the presets here use, so the ground, which is also an entity of
    // the building context, does not disturb the number.
    int Pieces() {
        return GetEntitiesWithBuildingId(building, BuildingId("Floor")).Count() +
               GetEntitiesWithBuildingId(building, BuildingId("Forge")).Count();
    }

    MapContext map;
    SharedContext shared;
    Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    Shared::SharedContextProvider sharedProvider{shared};
    Platform::Nav::ActiveNavigation navigation;
    Presets presets;
    TradeCounts trade;
    // Declared after everything it is given: members are built in the order of declaration, and
    // the providers, the presets and the inventory must exist first.
    PlanBuildingInitializer initializer{{building, factory, mapProvider, trade, presets, sharedProvider, navigation}};
    // Points to an entity of the map context and is valid only until the destructor empties that
    // context.
    MapEntity* base = nullptr;
};

// Starts from the fixture's record of -1 and follows the three entries of version 3: two become
// pieces and the marked one goes to the list of default places.
TEST_F(BasePreset, TheFirstVisitLaysOutThePiecesAndTheDefaultPlaces) {
    initializer.OnLocationLoaded();
    // One floor and one forge. A count of 3 would mean that the marked entry had been built as
    // well.
    EXPECT_EQ(Pieces(), 2);
    BuildingEntity* forge = GetEntityWithName(building, "Camp.Forge");
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->buildingState().Value, EBuildingState::Complete);
    EXPECT_TRUE(building.octree().Reference->Contains(forge));
    // A piece that is no structure keeps its generated name.
    EXPECT_EQ(GetEntityWithName(building, "Floor.A"), nullptr);
    ASSERT_EQ(building.buildingsDefaultPosition().List.size(), 1u);
    EXPECT_EQ(building.buildingsDefaultPosition().List[0]->Id, BuildingId("Forge"));
    EXPECT_EQ(building.buildingsDefaultPosition().List[0]->Position, (Vector3{7.0f, 0.0f, 7.0f}));
    // The record moves from -1 to 3, and this is what makes the second call below do nothing.
    EXPECT_EQ(base->buildingVersionPreset().Value, 3);

    // The same version again changes nothing.
    initializer.OnLocationLoaded();
    EXPECT_EQ(Pieces(), 2);
    // Holds for both calls: pieces that are laid out on the first visit are not also handed to the
    // inventory.
    EXPECT_TRUE(trade.counts.empty());
}

// The base has version 3 on record and version 4 is the newest, so the two are compared by entry
// name. Floor.A and Camp.Forge are in both; Floor.B is new, which makes one floor to hand over.
TEST_F(BasePreset, ANewerVersionHandsOverOnlyTheNewNames) {
    base->ReplaceBuildingVersionPreset(3);
    presets.Add(4, {{"Floor.A", BuildingId("Floor"), {2.0f, 0.0f, 2.0f}, 0.0f, false},
                    {"Floor.B", BuildingId("Floor"), {3.0f, 0.0f, 2.0f}, 0.0f, false},
                    {"Camp.Forge", BuildingId("Forge"), {5.0f, 0.0f, 2.0f}, 90.0f, false}});
    initializer.OnLocationLoaded();
    // An update builds nothing in the world; the new piece goes to the inventory instead, as the
    // next check shows.
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(trade.counts, (std::map<std::string, std::int32_t>{{"Floor", 1}}));
    EXPECT_EQ(base->buildingVersionPreset().Value, 4);
}

// The value -1 kept in an unsigned byte reads back as 255, so a base that was never laid out can
// return with either number. Both must lead to the same first visit.
TEST_F(BasePreset, AVersionStoredAsTheByte255IsNeverLaidOut) {
    base->ReplaceBuildingVersionPreset(PlanBuildingInitializer::StoredNever);
    initializer.OnLocationLoaded();
    EXPECT_EQ(Pieces(), 2);
    EXPECT_EQ(base->buildingVersionPreset().Value, 3);
}

TEST_F(BasePreset, AMissingOlderVersionHandsNothingAndKeepsTheRecord) {
    // The fixture offers version 3 only, so version 2 cannot be found and there is nothing to
    // compare the new names with.
    base->ReplaceBuildingVersionPreset(2);
    Platform::LogCapture log;
    initializer.OnLocationLoaded();
    EXPECT_TRUE(trade.counts.empty());
    EXPECT_EQ(Pieces(), 0);
    // The record stays at 2 and does not move on to 3, so the base is not marked as updated when
    // nothing was handed over.
    EXPECT_EQ(base->buildingVersionPreset().Value, 2);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

TEST_F(BasePreset, WithoutTheLocationsMapEntityNothingChanges) {
    // The only map entity is named "Base", so the lookup by the current location finds none. This
    // is logged as an error, while the missing older version above is a warning.
    shared.ReplaceLocationScene(Plan::LocationId("Elsewhere"));
    Platform::LogCapture log;
    initializer.OnLocationLoaded();
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(base->buildingVersionPreset().Value, -1);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // No preset at all: nothing either.
    presets.versions.clear();
    // The map entity can be found again, so the empty preset list is now the only reason for
    // nothing to happen.
    shared.ReplaceLocationScene(Plan::LocationId("Base"));
    initializer.OnLocationLoaded();
    EXPECT_EQ(base->buildingVersionPreset().Value, -1);
}

// The record has to fit in a byte and 255 already means never, which leaves 254 as the highest
// version. Of the refused ones, -1 and 255 would read as never and 300 would wrap to 44.
TEST(BuildingPresetContent, AVersionTheLocationRecordCannotHoldIsRefused) {
    for (const int version : {-1, 255, 300}) {
        const nlohmann::json document = {
            {"Presets", {{{"Preset", "Base.Regular"}, {"VersionBuildings", {{{"Version", version}}}}}}}};
        EXPECT_THROW(Ecs::Structures::PlanBuildingPresetAsset::Read(document, "Base.presets.json"), Platform::Exception)
            << version;
    }
    const nlohmann::json good = {
        {"Presets", {{{"Preset", "Base.Regular"}, {"VersionBuildings", {{{"Version", 254}}}}}}}};
    EXPECT_EQ(
        Ecs::Structures::PlanBuildingPresetAsset::Read(good, "Base.presets.json")->FindPreset("Base.Regular")->Version,
        254);
}

// Platforms and walls are told by the construction type in the catalogue. The forge's row gives no
// such type and "Unknown" has no row at all, yet both are kept and go last.
TEST(BuildingPresetSort, PlatformsThenWallsThenTheRestEachInTheOrderItHad) {
    BuildingWorld world;
    BuildingsPreset preset;
    preset.Buildings = std::vector<BuildingEntry>{{"W1", BuildingId("Wall"), {}, 0.0f, false},
                                                  {"S", BuildingId("Forge"), {}, 0.0f, false},
                                                  {"P", BuildingId("Floor"), {}, 0.0f, false},
                                                  {"W2", BuildingId("Wall"), {}, 0.0f, false},
                                                  {"U", BuildingId("Unknown"), {}, 0.0f, false}};
    SortBuildings(preset, *world.database);
    std::vector<std::string> names;
    for (const BuildingEntry& entry : *preset.Buildings) names.push_back(entry.Name);
    // From W1, S, P, W2, U the platform P moves to the front, W1 and W2 follow in their old order,
    // and S stays ahead of U.
    EXPECT_EQ(names, (std::vector<std::string>{"P", "W1", "W2", "S", "U"}));
}

// Builds a small base by hand, saves it and reads the preset back. Pieces are tied to their
// structures by instance id and a structure to its chest by container id, and the saver has to
// follow both links.
TEST_F(BasePreset, SavingAPresetWritesTheBaseAsVersionZeroKeepingTheDefaultPlaceMarks) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    StorekeeperContext storekeeper;
    storekeeper.InitializeEntityIndices();
    PlanBuildingSave save{{building, structures, storekeeper, *database}};
    Platform::Engine::SceneObject& planObject = main.CreateObject("Plan");
    Platform::Tasks::MainThreadScheduler scheduler{time};
    auto& plan = planObject.AddBehaviour<Ecs::Structures::PlanBehaviour>(scheduler, [] { return nullptr; });
    auto asset = std::make_shared<Ecs::Structures::PlanBuildingPresetAsset>();
    Ecs::Structures::BuildingPresetVersioned regular;
    regular.Preset = "Base.Regular";
    auto old = std::make_shared<BuildingsPreset>();
    old->Version = 3;
    // The old version marks Camp.Forge as a default place. The new one must take the mark over by
    // name, since the entity in the world is not given it here.
    old->Buildings = std::vector<BuildingEntry>{{"Camp.Forge", BuildingId("Forge"), {}, 0.0f, true}};
    regular.VersionBuildings.push_back(old);
    asset->Presets.push_back(regular);
    plan.BuildingPreset = asset;
    // Must come before SavePreset: it hands the saver the plan whose presets it starts from.
    save.OnPlanLoaded(plan);

    BuildingEntity& forge = factory.Create(BuildingId("Forge"), {5.0f, 0.0f, 2.0f}, 90.0f);
    // The saved entry, its level and its contents are all looked up by this name, so it replaces
    // the one the factory gave.
    forge.ReplaceName("Camp.Forge");
    // Puts the piece in place without the placement checks. Merely creating a piece is not enough
    // for it to be saved, as the last floor below shows.
    BuildingExtensions::ApplyNoCheck(building, forge);
    StructureEntity& station = *structures.CreateEntity();
    station.AddId(InstanceId(4242));
    station.AddStationLevel(2);
    // The same id as on the station above; through it the forge gets its level of 2 and its chest.
    forge.AddStructureTarget(InstanceId(4242));
    // The forge's chest: two stacks and an empty cell between them.
    const Zelk::Storekeeper::ContainerId chestId(31);
    station.AddContainer(chestId);
    StorekeeperEntity& chest = *storekeeper.CreateEntity();
    chest.AddContainer(chestId);
    auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
    // Cell ids start at 1 and slots at 0. Only slots 0 and 2 are filled, so the saved contents
    // must have two entries and skip the gap.
    for (int i = 0; i < 3; ++i)
        cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(i + 1), chestId, i));
    (*cells)[0]->Set(Zelk::Storekeeper::ItemInstanceId(Zelk::Storekeeper::ItemId("Wood"), 1), 5);
    (*cells)[2]->Set(Zelk::Storekeeper::ItemInstanceId(Zelk::Storekeeper::ItemId("Nails"), 2), 12);
    chest.AddCells(cells);
    // A creature spawn point the base holds, with its group, team, path and area.
    BuildingEntity& lair = factory.Create(BuildingId("Forge"), {8.0f, 0.0f, 8.0f}, 0.0f);
    lair.ReplaceName("Camp.Lair");
    BuildingExtensions::ApplyNoCheck(building, lair);
    StructureEntity& spawn = *structures.CreateEntity();
    spawn.AddId(InstanceId(4343));
    spawn.AddStructure(Ecs::Structures::EStructureType::NpcPosition);
    spawn.AddSpawnGroup(std::string("Raid.Group.1"));
    spawn.AddOwnerTeam(Ecs::Umpire::ETeam::Mutants);
    spawn.AddWaypoint(std::vector<Ecs::Npc::Behaviours::WaypointPointEntry>{{{1.0f, 0.0f, 1.0f}, 0.5f}});
    auto area = std::make_shared<Platform::Engine::Mesh>();
    area->vertices = {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
    // The reference to a scene object is empty, so there is no shape to read an outline from and
    // the mesh's vertices are saved as they are.
    spawn.AddWaypointArea(area, Platform::Engine::Ref<Platform::Engine::SceneObject>());
    lair.AddStructureTarget(InstanceId(4343));
    BuildingEntity& floor = factory.Create(BuildingId("Floor"), {1.0f, 0.0f, 2.0f}, 0.0f);
    BuildingExtensions::ApplyNoCheck(building, floor);
    BuildingEntity& builtin = factory.Create(BuildingId("Floor"), {3.0f, 0.0f, 3.0f}, 0.0f);
    // The mark keeps this floor out of the preset: it belongs to the location and not to what was
    // built on the base.
    builtin.isBuiltin(true);
    BuildingExtensions::ApplyNoCheck(building, builtin);
    factory.Create(BuildingId("Floor"), {6.0f, 0.0f, 6.0f}, 0.0f); // still under construction

    save.SavePreset("Base.Regular");
    const auto newest = save.Presets()->FindPreset("Base.Regular");
    ASSERT_TRUE(newest && newest->Buildings);
    EXPECT_EQ(newest->Version, 0);
    // Five pieces were created and three are saved: the plain floor, the forge and the lair. The
    // built-in floor, the unfinished one and the ground are left out.
    ASSERT_EQ(newest->Buildings->size(), 3u);
    EXPECT_EQ((*newest->Buildings)[0].Id, BuildingId("Floor")); // platforms first
    EXPECT_EQ((*newest->Buildings)[1].Name, "Camp.Forge");
    EXPECT_TRUE((*newest->Buildings)[1].IsPosition);
    EXPECT_EQ((*newest->Buildings)[1].Position, (Vector3{5.0f, 0.0f, 2.0f}));
    // This is Camp.Lair, which the old version does not name, so it has no mark to take over.
    EXPECT_FALSE((*newest->Buildings)[2].IsPosition);
    EXPECT_EQ(newest->FindLevel("Camp.Forge").Level, 2);
    const auto contents = newest->FindIngredients("Camp.Forge");
    ASSERT_EQ(contents.Ingredients.size(), 2u);
    EXPECT_EQ(contents.Ingredients[0].Item, Zelk::Storekeeper::ItemId("Wood"));
    EXPECT_EQ(contents.Ingredients[0].Quantity, 5);
    EXPECT_EQ(contents.Ingredients[1].Item, Zelk::Storekeeper::ItemId("Nails"));
    EXPECT_EQ(contents.Ingredients[1].Quantity, 12);
    EXPECT_TRUE(newest->FindIngredients("Camp.Lair").Name.empty()) << "the spawn point has no container";
    // Two pieces have a structure, but only the one of type NpcPosition gives a spawn point.
    ASSERT_EQ(newest->Points->size(), 1u);
    const auto point = newest->FindPoint("Camp.Lair");
    EXPECT_EQ(point.GroupId, "Raid.Group.1");
    EXPECT_EQ(point.Team, Ecs::Umpire::ETeam::Mutants);
    ASSERT_EQ(point.Points.size(), 1u);
    EXPECT_EQ(point.Points[0].Position, (Vector3{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(point.Area, (std::vector<Vector3>{{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}}));
    // The plan's own asset is left as it was.
    EXPECT_EQ(asset->FindPreset("Base.Regular"), old);

    // A preset name that the plan does not have is accepted and gets an entry of its own.
    save.SavePreset("Base.Other");
    ASSERT_TRUE(save.Presets()->FindPreset("Base.Other"));
    Platform::LogCapture log;
    // The capture starts after both saves, so the one error counted comes from this call.
    save.SaveNewVersion();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    structures.DestroyAllEntities();
    storekeeper.DestroyAllEntities();
}

// An area drawn as a shape is kept as the outline it was drawn from, in the world and in the order
// given, not as the corners of the mesh the shape made of it (which would not read back as an outline).
TEST_F(BasePreset, ASpawnPointsShapeIsSavedAsItsOutline) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    StorekeeperContext storekeeper;
    storekeeper.InitializeEntityIndices();
    PlanBuildingSave save{{building, structures, storekeeper, *database}};
    Platform::Engine::SceneObject& planObject = main.CreateObject("Plan");
    Platform::Tasks::MainThreadScheduler scheduler{time};
    auto& plan = planObject.AddBehaviour<Ecs::Structures::PlanBehaviour>(scheduler, [] { return nullptr; });
    // An asset without presets: the saver has to add "Base.Regular" and has no older version to
    // take marks from.
    plan.BuildingPreset = std::make_shared<Ecs::Structures::PlanBuildingPresetAsset>();
    save.OnPlanLoaded(plan);

    BuildingEntity& lair = factory.Create(BuildingId("Forge"), {8.0f, 0.0f, 8.0f}, 0.0f);
    lair.ReplaceName("Camp.Lair");
    BuildingExtensions::ApplyNoCheck(building, lair);
    StructureEntity& spawn = *structures.CreateEntity();
    spawn.AddId(InstanceId(4343));
    // No group, team or path is given this time; the type and the area are enough for a point to
    // be saved.
    spawn.AddStructure(Ecs::Structures::EStructureType::NpcPosition);
    lair.AddStructureTarget(InstanceId(4343));
    Platform::Engine::SceneObject& shapeObject = main.CreateObject("Lair.Area");
    // Moves the shape away from the origin, so that local points written without the object's
    // position would fail the check below.
    shapeObject.LocalPosition({8.0f, 0.0f, 8.0f});
    auto& shape = shapeObject.AddBehaviour<Zelk::Shapes::ShapeCreator>();
    shape.InitializeShapeFilter();
    // Clockwise from above: the shape's mesh holds these corners the other way round.
    shape.Points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f}};
    // Both the mesh and its object are passed. The object leads to the shape and its points, which
    // take precedence over the vertices of the mesh.
    spawn.AddWaypointArea(shape.GetMesh(), shapeObject.GetRef());

    save.SavePreset("Base.Regular");
    const auto newest = save.Presets()->FindPreset("Base.Regular");
    ASSERT_TRUE(newest);
    const auto point = newest->FindPoint("Camp.Lair");
    // Each local point is shifted by the object's (8, 0, 8): (0, 0, 2) becomes (8, 0, 10) and (2,
    // 0, 2) becomes (10, 0, 10). The vectors are compared in order, so a reversed outline fails
    // too.
    EXPECT_EQ(point.Area, (std::vector<Vector3>{
                              {8.0f, 0.0f, 8.0f}, {8.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 8.0f}}));
    structures.DestroyAllEntities();
    storekeeper.DestroyAllEntities();
}

} // namespace

} // namespace BuildingWorldTest
