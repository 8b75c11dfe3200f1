// The shipped raid camp: its table row, its preset and the raid systems over them, as a raid
// location runs them for the entry being played.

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
#include "platform/services/LocalTime.h"
#include "progression/raids/FillRaidEnemyPointSystem.h"
#include "progression/raids/RaidLocationSystems.h"
#include "progression/raids/RaidPresets.h"
#include "progression/raids/RaidSaveProcessors.h"
#include "progression/raids/data/RaidDatabase.h"
#include "services/databases/ContentTable.h"
#include "support/core/ScriptedRandom.h"
#include "support/core/StillClock.h"
#include "support/engine/HeadlessEngine.h"
#include "support/persistence/MemoryDataService.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Ecs::Raids;

const std::filesystem::path Content(VARNHOLT_CONTENT_DIR);

class UtcClock final : public Platform::Services::ILocalClock {
public:
    Platform::Services::LocalDateTime Now() const override { return {}; }
    const Platform::Services::TimeZone& Zone() const override { return zone; }
    Platform::Services::TimeZone zone = Platform::Services::TimeZone::Utc();
};

struct RaidCamp : ::testing::Test {
    RaidCamp() : scene(engine.host.AddScene("RaidCamp")) {
        database = RaidDatabase::Read(Databases::Content::ReadFile(Content / "locations" / RaidDatabase::FileName),
                                      RaidDatabase::FileName);
        database->LoadPresets(Platform::Engine::FolderResources(Content / "locations"));
        RaidLoadProcessor(RaidLoadProcessorNeeds{store, raids, *database, clock, local}).Initialize();
        // The raid station sends the player to the first entry of the raid of the day.
        RaidEntity& queue = *contexts.raid().raidQueueEntity();
        const RaidId today = queue.raidQueue().List[static_cast<std::size_t>(queue.currentRaid().Index)];
        for (RaidEntity* entry : GetEntitiesWithRaid(contexts.raid(), today)) {
            entry->isCurrent(true);
            break;
        }
        outdoor = structures.CreateEntity();
        outdoor->AddName("RaidCamp");
        outdoor->AddId(InstanceId(1000));
        outdoor->AddStructure(Ecs::Structures::EStructureType::Outdoor);
        player.AddId(InstanceId(1));
        player.isPlayer(true);
        player.AddPosition(Platform::Vector3{});
    }
    ~RaidCamp() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    StructureEntity& SpawnPoint(const std::string& fullName) {
        auto& behaviour = scene.CreateObject(fullName).AddBehaviour<Ecs::Structures::RaidSpawnPointBehaviour>();
        return Ecs::Structures::StructureContextExtension::Create(structures, behaviour, *outdoor, fullName);
    }

    std::shared_ptr<RaidDatabase> database;
    Support::Persistence::MemoryDataService store;
    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    CoreTests::StillClock clock;
    UtcClock local;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    StructureContext& structures = contexts.structure();
    GameContext& game = contexts.game();
    GameEntity& player = *game.CreateEntity();
    StructureEntity* outdoor = nullptr;
};

TEST_F(RaidCamp, ThePointsFillTheAlarmSpawnsAndSpeaksAndTheHostIsOrderedAtItsLevel) {
    RaidEntity* entry = contexts.raid().currentEntity();
    ASSERT_NE(entry, nullptr);
    RaidPresetSubProvider presets(RaidPresetSubProviderNeeds{raids, *database});
    presets.CachePresets();
    ASSERT_NE(presets.GetRaidPresetData(), nullptr);
    ASSERT_NE(presets.GetLocationContainerPreset(), nullptr);
    EXPECT_FALSE(presets.GetLocationContainerPreset()->Containers.empty());

    // The spawn points the preset names, through the scene's choice of sub-provider.
    Ecs::Structures::PresetsProviderStrategy strategy(Ecs::Structures::PresetsProviderStrategyNeeds{{&presets}});
    FillRaidEnemyPointSystem points(FillRaidEnemyPointSystemNeeds{strategy}, structures);
    StructureEntity& guards = SpawnPoint("Outdoor.Guards");
    StructureEntity& yard = SpawnPoint("Outdoor.Yard");
    StructureEntity& spare = SpawnPoint("Outdoor.Spare");
    points.Execute();
    EXPECT_FALSE(guards.isBlocked());
    EXPECT_EQ(guards.pointType().Type, Ecs::Games::EPointType::Waypoints);
    EXPECT_EQ(yard.pointType().Type, Ecs::Games::EPointType::Area);
    EXPECT_TRUE(spare.isBlocked());

    // The host is ordered on the first build.
    RaidSpawnHostEnemySystem(RaidSpawnHostEnemySystemNeeds{game, raids}).Build();
    ASSERT_TRUE(game.hasLocationCreatures());
    ASSERT_EQ(game.locationCreatures().List.size(), 1u);
    EXPECT_EQ(game.locationCreatures().List[0].Group, "Host");
    EXPECT_EQ(game.locationCreatures().List[0].Id, entry->hostName().Value);

    // The alarm structure gets its alarm, and sounding it orders the reinforcements.
    Platform::Engine::SeededRandom random(3);
    RaidAddAlarmStructuresSystem alarms(RaidAddAlarmStructuresSystemNeeds{presets, random}, structures);
    StructureEntity& siren = *structures.CreateEntity();
    siren.AddId(InstanceId(500));
    siren.AddName("Outdoor.Alarm");
    alarms.Execute();
    ASSERT_TRUE(siren.hasSpawnRaidEnemies());
    GameEntity& host = *game.CreateEntity();
    host.AddId(InstanceId(2));
    host.AddSpawnGroup("Host");
    RaidAlarmSpawnProcessor(RaidAlarmSpawnProcessorNeeds{game, structures}).Spawn(InstanceId(500));
    const auto& orders = game.locationCreatures().List;
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].Group, "Alarm");
    EXPECT_GE(orders[1].Maximum, 2);
    EXPECT_LE(orders[1].Maximum, 4);
    ASSERT_TRUE(player.hasSpeak());
    EXPECT_EQ(player.speak().Messages.back().Value, "Ui.Raid.AlarmTriggered");
    ASSERT_TRUE(host.hasAngry());
    EXPECT_EQ(host.angry().Target, InstanceId(1));

    // The host's level from the player's and the entry's range, snapped to the host's table.
    const auto npcs = Ecs::Npc::NpcDatabase::Load(Content / "npc" / std::string(Ecs::Npc::NpcDatabase::FileName));
    SharedEntity& saved = *contexts.shared().CreateEntity();
    saved.isPlayer(true);
    saved.AddSaveCharacter(3, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {});
    NpcEntity& record = *contexts.npc().CreateEntity();
    record.AddNpcId(entry->hostName().Value);
    record.AddLevel(9);
    Ecs::Npc::NpcContextProvider npcContext{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Support::Core::ScriptedRandom draw({}, {1.0f});
    RaidSetNpcLevelSystem(RaidSetNpcLevelSystemNeeds{raids, npcContext, shared, *npcs, draw}).Initialize();
    EXPECT_FLOAT_EQ(draw.LastMin(), entry->levelsRange().Min);
    EXPECT_FLOAT_EQ(draw.LastMax(), entry->levelsRange().Max);
    EXPECT_EQ(record.level().Value, npcs->GetNpc(entry->hostName().Value).GetParametersToLevel(3)->Level);
}

} // namespace
