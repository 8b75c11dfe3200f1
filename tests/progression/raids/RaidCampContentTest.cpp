// The shipped raid camp: its table row, its preset, the raid location's plan and the raid systems
// over them, as a raid location runs them for the entry being played.

#include "ai/npc/NpcDatabase.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SeededRandom.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/LocalTime.h"
#include "platform/tasks/Scheduler.h"
#include "progression/raids/FillRaidEnemyPointSystem.h"
#include "progression/raids/RaidLocationSystems.h"
#include "progression/raids/RaidPlanKinds.h"
#include "progression/raids/RaidPresets.h"
#include "progression/raids/RaidSaveProcessors.h"
#include "progression/raids/data/RaidDatabase.h"
#include "services/databases/ContentTable.h"
#include "support/core/ScriptedRandom.h"
#include "support/core/StillClock.h"
#include "support/engine/HeadlessEngine.h"
#include "support/persistence/MemoryDataService.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace RaidCampContentTest {
namespace {

using namespace Ecs::Raids;

const std::filesystem::path Content(VARNHOLT_CONTENT_DIR);

// Gives the same default date and the UTC zone on every machine, so what RaidLoadProcessor works
// out from local time does not change with the computer that runs the test.
class UtcClock final : public Platform::Services::ILocalClock {
public:
    Platform::Services::LocalDateTime Now() const override { return {}; }
    // Hands out a reference to the member below, so it is good for as long as the clock itself
    // lives; in the fixture the clock is a member too and outlives the constructor's use of it.
    const Platform::Services::TimeZone& Zone() const override { return zone; }
    Platform::Services::TimeZone zone = Platform::Services::TimeZone::Utc();
};

// The members below are built in the order they are declared, before the constructor's body runs:
// contexts before the providers and references drawn from it, engine before scene and scheduler,
// layers before world. Moving one above what it uses would hand its initialiser an object that
// does not exist yet.
struct RaidCamp : ::testing::Test {
    RaidCamp() : scene(engine.host.AddScene("RaidCamp")) {
        // The table is read first, then its presets are added to the same object. Both must be
        // done before RaidLoadProcessor, which is given *database and would otherwise dereference
        // an empty pointer.
        database = RaidDatabase::Read(Databases::Content::ReadFile(Content / "locations" / RaidDatabase::FileName),
                                      RaidDatabase::FileName);
        database->LoadPresets(Platform::Engine::FolderResources(Content / "locations"));
        RaidLoadProcessor(RaidLoadProcessorNeeds{store, raids, *database, clock, local}).Initialize();
        // The raid station sends the player to the first entry of the raid of the day.
        RaidEntity& queue = *contexts.raid().raidQueueEntity();
        // Today's raid is found in two steps: the current index picks an id from the queue's list,
        // and that id picks the entries. Index 0, for instance, gives the first id in the list.
        // Both components are read off the queue entity, so Initialize above has to have run.
        const RaidId today = queue.raidQueue().List[static_cast<std::size_t>(queue.currentRaid().Index)];
        // A raid may hold several entries, and the break marks just the first as current. The test
        // then asks the raid context for its single current entity and reads host name and level
        // range from it.
        for (RaidEntity* entry : GetEntitiesWithRaid(contexts.raid(), today)) {
            entry->isCurrent(true);
            break;
        }
        // The parent that Link hands to each structure it creates. Id 1000 stays clear of ids 1
        // and 2, which the player and the hand-made host use.
        outdoor = structures.CreateEntity();
        outdoor->AddName("Outdoor");
        outdoor->AddId(InstanceId(1000));
        outdoor->AddStructure(Ecs::Structures::EStructureType::Outdoor);
        player.AddId(InstanceId(1));
        player.isPlayer(true);
        player.AddPosition(Platform::Vector3{});
    }
    // The body runs before any member is destroyed, so the scene's objects are unloaded and
    // collected while the plan, the physics world and the scheduler they were built with still
    // exist.
    ~RaidCamp() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // The raid location's plan, read with the kinds the game reads it with, built in the scene.
    void BuildPlan() {
        plan =
            Ecs::Structures::PlanContent::Load(Ecs::Structures::PlanPath(Content, RaidScene), layers,
                                               {&Ecs::Structures::SpawnPlanKinds::Instance(),
                                                &Stations::StationPlanKinds::Instance(), &RaidPlanKinds::Instance()});
        // Link searches under this object, so BuildPlan has to come before the first Link; until
        // then root is null.
        root = &scene.CreateObject(RaidScene);
        plan.Build(
            *root, world, scheduler, [] { return nullptr; }, "RaidCamp.plan.json");
    }

    // An outdoor object's structure made and linked with its children, as the plan initializer does.
    StructureEntity& Link(const std::string& name) {
        // The first behaviour whose owner has the name wins. The search yields the structure
        // interface, which is cast across to ABehaviour to reach the owning object's name; a
        // reference cast throws std::bad_cast if the behaviour is not one. For Chest, the name
        // passed on to Create is Outdoor.Chest.
        for (auto* behaviour : root->GetBehavioursInChildren<Ecs::Structures::IStructureBehaviour>(true)) {
            if (dynamic_cast<Platform::Engine::ABehaviour&>(*behaviour).Owner().Name() == name)
                return Ecs::Structures::StructureContextExtension::Create(structures, *behaviour, *outdoor,
                                                                          "Outdoor." + name);
        }
        // A missing object ends the test with its name in the message, so callers can use the
        // returned reference without a check.
        throw std::runtime_error("the raid camp's plan has no structure " + name);
    }

    // Serves both as the plan's name on disk and as the name of the root object it is built under.
    static constexpr const char* RaidScene = "RaidCamp";

    std::shared_ptr<RaidDatabase> database;
    Support::Persistence::MemoryDataService store;
    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    CoreTests::StillClock clock;
    UtcClock local;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    Platform::Physics::LayerTable layers =
        Platform::Physics::LoadLayerTableFile((Content / "physics" / "layers.json").generic_string());
    Platform::Physics::PhysicsWorld world{layers};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    StructureContext& structures = contexts.structure();
    GameContext& game = contexts.game();
    GameEntity& player = *game.CreateEntity();
    StructureEntity* outdoor = nullptr;
    Platform::Engine::SceneObject* root = nullptr;
    Ecs::Structures::PlanContent plan;
};

TEST_F(RaidCamp, ThePointsFillTheAlarmSpawnsAndSpeaksAndTheHostIsOrderedAtItsLevel) {
    RaidEntity* entry = contexts.raid().currentEntity();
    ASSERT_NE(entry, nullptr);
    RaidPresetSubProvider presets(RaidPresetSubProviderNeeds{raids, *database});
    // The presets are cached before either getter is asked, and after the fixture has marked the
    // current entry. The ASSERTs stop the test before a null preset is dereferenced.
    presets.CachePresets();
    ASSERT_NE(presets.GetRaidPresetData(), nullptr);
    ASSERT_NE(presets.GetLocationContainerPreset(), nullptr);
    EXPECT_FALSE(presets.GetLocationContainerPreset()->Containers.empty());

    // The spawn points the preset names, through the scene's choice of sub-provider.
    Ecs::Structures::PresetsProviderStrategy strategy(Ecs::Structures::PresetsProviderStrategyNeeds{{&presets}});
    FillRaidEnemyPointSystem points(FillRaidEnemyPointSystemNeeds{strategy}, structures);
    // The alarm's enemies are rolled as the alarm structure gets its name.
    Platform::Engine::SeededRandom random(3);
    RaidAddAlarmStructuresSystem alarms(RaidAddAlarmStructuresSystemNeeds{presets, random}, structures);
    // Like points and alarms, this is attached to the structure context before any structure is
    // linked, so the names, types and unlocking that follow all happen while the systems are in
    // place.
    RaidSayOpenDoorSystem doors(RaidSayOpenDoorSystemNeeds{game}, structures);

    BuildPlan();
    // The results of these two calls are dropped on purpose: Link throws when the plan lacks the
    // object, so the call is itself the check that the camp has a start and an exit to the map.
    Link("PlayerStart");
    Link("ToMap");
    StructureEntity& guards = Link("Guards");
    StructureEntity& yard = Link("Yard");
    StructureEntity& gate = Link("Gate");
    StructureEntity& chest = Link("Chest");
    StructureEntity& siren = Link("Alarm");
    points.Execute();
    EXPECT_FALSE(guards.isBlocked());
    EXPECT_EQ(guards.pointType().Type, Ecs::Games::EPointType::Waypoints);
    EXPECT_EQ(yard.pointType().Type, Ecs::Games::EPointType::Area);

    // The chest is the raid's chest station, locked until the player breaks it open; its loot is
    // the preset's.
    ASSERT_TRUE(chest.hasStation());
    EXPECT_EQ(chest.station().Id, Stations::StationId("Station.RaidChest"));
    EXPECT_TRUE(chest.isLocked());
    // This ties the preset to the plan: one container's id has to equal the chest structure's
    // name. Renaming the chest on one side only fails here.
    EXPECT_TRUE(std::any_of(presets.GetLocationContainerPreset()->Containers.begin(),
                            presets.GetLocationContainerPreset()->Containers.end(),
                            [&](const auto& container) { return container.Id == chest.name().Value; }));
    ASSERT_TRUE(gate.hasStructure());
    EXPECT_EQ(gate.structure().Type, Ecs::Structures::EStructureType::Barricade);
    EXPECT_TRUE(gate.isLocked());

    // The host is ordered on the first build.
    RaidSpawnHostEnemySystem(RaidSpawnHostEnemySystemNeeds{game, raids}).Build();
    // No order has been placed before this point, so the list component itself must have been
    // created by Build, with the host as its one entry.
    ASSERT_TRUE(game.hasLocationCreatures());
    ASSERT_EQ(game.locationCreatures().List.size(), 1u);
    EXPECT_EQ(game.locationCreatures().List[0].Group, "Host");
    EXPECT_EQ(game.locationCreatures().List[0].Id, entry->hostName().Value);

    // The alarm structure gets its alarm, and sounding it orders the reinforcements.
    alarms.Execute();
    ASSERT_TRUE(siren.hasSpawnRaidEnemies());
    // An order only asks for a creature, and nothing here carries orders out. The host that the
    // alarm should anger is therefore made by hand, with the group name Host.
    GameEntity& host = *game.CreateEntity();
    host.AddId(InstanceId(2));
    host.AddSpawnGroup("Host");
    RaidAlarmSpawnProcessor(RaidAlarmSpawnProcessorNeeds{game, structures}).Spawn(siren.id().Value);
    EXPECT_FALSE(siren.hasSpawnRaidEnemies());
    const auto& orders = game.locationCreatures().List;
    // The host's order stays at index 0 and the alarm adds exactly one, so the reinforcements are
    // at index 1.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].Group, "Alarm");
    EXPECT_GE(orders[1].Maximum, 2);
    EXPECT_LE(orders[1].Maximum, 4);
    ASSERT_TRUE(player.hasSpeak());
    EXPECT_EQ(player.speak().Messages.back().Value, "Ui.Raid.AlarmTriggered");
    ASSERT_TRUE(host.hasAngry());
    EXPECT_EQ(host.angry().Target, InstanceId(1));

    // Breaking the barricade open makes the player say so.
    gate.isLocked(false);
    doors.Execute();
    // The alarm has already made the player speak, so back() is used to read the newest message.
    EXPECT_EQ(player.speak().Messages.back().Value, RaidSayOpenDoorSystem::Message);

    // The host's level from the player's and the entry's range, snapped to the host's table.
    const auto npcs = Ecs::Npc::NpcDatabase::Load(Content / "npc" / std::string(Ecs::Npc::NpcDatabase::FileName));
    SharedEntity& saved = *contexts.shared().CreateEntity();
    saved.isPlayer(true);
    // The first argument is the player's level, 3. With the scripted factor of 1.0 the wanted
    // level is 1.0 x 3 = 3, which is the level looked up in the host's table at the end.
    saved.AddSaveCharacter(3, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {});
    NpcEntity& record = *contexts.npc().CreateEntity();
    record.AddNpcId(entry->hostName().Value);
    // A starting level other than the wanted 3, so the system has to replace it.
    record.AddLevel(9);
    Ecs::Npc::NpcContextProvider npcContext{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    // Returns the scripted 1.0 and remembers the bounds it was asked for, which shows that the
    // range came from the entry being played.
    Support::Core::ScriptedRandom draw({}, {1.0f});
    RaidSetNpcLevelSystem(RaidSetNpcLevelSystemNeeds{raids, npcContext, shared, *npcs, draw}).Initialize();
    EXPECT_FLOAT_EQ(draw.LastMin(), entry->levelsRange().Min);
    EXPECT_FLOAT_EQ(draw.LastMax(), entry->levelsRange().Max);
    EXPECT_EQ(record.level().Value, npcs->GetNpc(entry->hostName().Value).GetParametersToLevel(3)->Level);
}

} // namespace

} // namespace RaidCampContentTest
