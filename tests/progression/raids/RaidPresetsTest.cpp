/*
 * Follows a raid preset from its JSON to the alarms placed on a location's structures.
 * RaidDatabase loads presets by the names its entries carry, the sub-provider caches the one
 * belonging to the current entry, and the alarm system matches its alarms to structures by name.
 * RaidScene prepares this chain, but a test has to call Play and then CachePresets before a preset
 * can be handed out. The remaining tests cover the drawing of enemy counts, the shipped content
 * and the end of a raid when the location is left.
 */
#include "progression/raids/RaidPresets.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SeededRandom.h"
#include "progression/raids/RaidCurrentCleaner.h"
#include "progression/raids/RaidLocationSystems.h"
#include "progression/raids/data/RaidDatabase.h"
#include "progression/raids/data/RaidPresetData.h"
#include "services/databases/ContentTable.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace RaidPresetsTest {
namespace {

using namespace Ecs::Raids;

// The siren has no Groups and the bell has no TriggerHost, so the defaults are read as well: an
// empty list and false. Later tests rely on these names and counts.
constexpr const char* Preset = R"({
    "Buildings": {"Points": [{"Name": "Camp/Guards", "GroupId": "Guards", "Team": "Mutants",
                              "Points": [{"Position": [1, 0, 2]}], "Area": [[0, 0, 0], [1, 0, 0], [1, 0, 1]]}]},
    "Containers": [{"Id": "Camp/Chest", "Items": [{"Id": "Can", "Min": 1, "Max": 2, "Probability": 1}]}],
    "Creatures": [{"GroupId": "Guards", "Team": "Mutants", "List": [{"Id": "Walker", "Minimum": 1, "Maximum": 3}]}],
    "Alarmable": [
        {"Name": "Camp/Siren", "TriggerHost": true, "SpawnGroup": "Alarm"},
        {"Name": "Camp/Bell", "SpawnGroup": "Bell", "Groups": [{"Id": "Walker", "Minimum": 2, "Maximum": 4},
                                                                 {"Id": "Wolf", "Minimum": 1, "Maximum": 1}]}]})";

// The text has to be well-formed JSON: a syntax error would come from the JSON parser and not as
// the DataException the tests expect.
std::shared_ptr<const RaidPresetData> Read(const std::string& text) {
    return RaidPresetData::Read(nlohmann::json::parse(text), "Camp.json");
}

TEST(RaidPresetData, ReadsTheBaseTheContainersTheGroupsAndTheAlarms) {
    const auto data = Read(Preset);
    ASSERT_NE(data->Buildings, nullptr);
    // The point is found by its full name, while its GroupId "Guards" is what ties it to the entry
    // under Creatures.
    const Ecs::Structures::EnemyPoint point = data->Buildings->FindPoint("Camp/Guards");
    EXPECT_EQ(point.GroupId, "Guards");
    EXPECT_EQ(point.Area.size(), 3u);
    ASSERT_EQ(data->Containers.size(), 1u);
    EXPECT_EQ(data->Containers[0].Id, "Camp/Chest");
    // The groups are made from the Creatures list, with GroupId as the Id of the group.
    const auto groups = data->GetGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Id, "Guards");
    EXPECT_EQ(groups[0].Team, Ecs::Umpire::ETeam::Mutants);
    ASSERT_EQ(groups[0].List.size(), 1u);
    EXPECT_EQ(groups[0].List[0].Maximum, 3);
    ASSERT_EQ(data->Alarmable.size(), 2u);
    EXPECT_TRUE(data->Alarmable[0].TriggerHost);
    // Comparing addresses shows that the result points into the preset's own list, so it is good
    // for as long as the preset lives.
    EXPECT_EQ(data->FindAlarmable("Camp/Bell"), &data->Alarmable[1]);
    // A name without an alarm gives null and does not throw, so callers have to test the result.
    EXPECT_EQ(data->FindAlarmable("Camp/Gate"), nullptr);

    // An empty preset has empty lists.
    const auto empty = Read("{}");
    // Missing Buildings leave a null pointer, unlike the missing lists, which are empty and can be
    // walked without a check.
    EXPECT_EQ(empty->Buildings, nullptr);
    EXPECT_TRUE(empty->GetGroups().empty() && empty->Alarmable.empty() && empty->Containers.empty());

    // In turn: an empty alarm name, a minimum of 3 above a maximum of 2, an unknown team, a
    // container without an Id, and a key the preset does not know.
    for (const char* bad : {R"({"Alarmable": [{"Name": ""}]})",
                            R"({"Alarmable": [{"Name": "A", "Groups": [{"Id": "W", "Minimum": 3, "Maximum": 2}]}]})",
                            R"({"Creatures": [{"GroupId": "G", "Team": "Nobody", "List": []}]})",
                            R"({"Containers": [{"Items": []}]})", R"({"Alarms": []})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Read(bad), Platform::DataException);
    }
}

TEST(AlarmableStructure, CountsAreDrawnFromMinimumToMaximumBothIncluded) {
    AlarmableStructure alarm;
    alarm.Groups = {{Ecs::Npc::NpcId("Walker"), 2, 4}, {Ecs::Npc::NpcId("Wolf"), 1, 1}};
    // The fixed seed makes the run repeatable. Two hundred draws over just three possible values
    // leave ample room for each to turn up.
    Platform::Engine::SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const std::vector<EnemyGroup> enemies = alarm.GetEnemies(random);
        ASSERT_EQ(enemies.size(), 2u);
        EXPECT_EQ(enemies[0].Enemy.Value(), "Walker");
        seen.insert(enemies[0].Count);
        EXPECT_EQ(enemies[1].Count, 1);
    }
    // Comparing the whole set proves two things: both ends, 2 and 4, are reached, and nothing
    // outside them is drawn.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_TRUE(AlarmableStructure{}.GetEnemies(random).empty());
}

// A raid scene: the table with one entry, its preset, and the structures of the location.
struct RaidScene {
    // The entry's preset name "Camp" leads to the resource "Raid/Presets/Camp.json". The resource
    // has to be added before LoadPresets, which throws for an entry without data.
    RaidScene() {
        RaidEntry entry;
        entry.Location = Plan::LocationId("Raid.Camp");
        entry.Preset = "Camp";
        database.Raids = {Raid{RaidId("Raid.A"), {entry}}};
        resources.Add("Raid/Presets/Camp.json", std::string_view(Preset));
        database.LoadPresets(resources);
    }
    // Makes the entity of a raid being played: a preset name and the current mark, by which the
    // provider finds it. The provider's cache is untouched until CachePresets runs.
    RaidEntity& Play(const std::string& preset) {
        RaidEntity& entry = *contexts.raid().CreateEntity();
        entry.AddPreset(preset);
        entry.isCurrent(true);
        return entry;
    }

    // The provider is built from raids and database, and raids from contexts, so these fields have
    // to stay above it.
    RaidDatabase database;
    Platform::Engine::MemoryResources resources;
    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    RaidPresetSubProvider provider{RaidPresetSubProviderNeeds{raids, database}};
};

TEST(RaidPresetSubProvider, HandsOutThePresetOfTheEntryBeingPlayed) {
    RaidScene scene;
    EXPECT_EQ(scene.provider.Order(), 1000);
    {
        // A visit without a raid: logged, nothing cached.
        Platform::LogCapture log;
        // No entity has the current mark yet. This case is logged and leaves the getters at null,
        // so a visit without a raid can go on.
        scene.provider.CachePresets();
        // Stops the test if nothing was logged, because the first line is read next.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines()[0].text.find("[RaidPresetSubProvider]"), std::string::npos);
        // The Russian text says that there is no preset or that this is a test visit.
        EXPECT_NE(log.Lines()[0].text.find("Нет пресета или это тестовый заход"), std::string::npos);
        EXPECT_EQ(scene.provider.GetRaidPresetData(), nullptr);
        EXPECT_EQ(scene.provider.FindBuildingPreset(), nullptr);
        EXPECT_EQ(scene.provider.GetLocationContainerPreset(), nullptr);
    }
    RaidEntity& entry = scene.Play("Camp");
    scene.provider.CachePresets();
    ASSERT_NE(scene.provider.GetRaidPresetData(), nullptr);
    ASSERT_NE(scene.provider.FindBuildingPreset(), nullptr);
    // Looking up by version finds nothing even though a preset is cached.
    EXPECT_EQ(scene.provider.FindPresetByVersion(0), nullptr);
    const auto* containers = scene.provider.GetLocationContainerPreset();
    ASSERT_NE(containers, nullptr);
    // The container preset is filled from the raid preset: one container and one creature group,
    // with the structures left empty.
    EXPECT_EQ(containers->Containers.size(), 1u);
    EXPECT_EQ(containers->Creatures.size(), 1u);
    EXPECT_TRUE(containers->Structures.empty());

    // The entry is still current but now names a preset the database does not hold. Unlike a visit
    // without a raid, this throws, and the message gives the name.
    entry.ReplacePreset("Fort");
    try {
        scene.provider.CachePresets();
        FAIL() << "expected a throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No preset for [Fort]");
    }
}

TEST(RaidDatabase, AnEntryWhosePresetHasNoDataFailsTheLoad) {
    RaidScene scene;
    RaidEntry entry;
    entry.Location = Plan::LocationId("Raid.Camp");
    entry.Preset = "Fort";
    // The scene has already loaded Camp. Raid.B adds an entry for Fort, which has no resource, so
    // loading again must fail.
    scene.database.Raids.push_back(Raid{RaidId("Raid.B"), {entry}});
    EXPECT_THROW(scene.database.LoadPresets(scene.resources), Platform::DataException);
    // Now the resource exists, but Alarmable is a number where a list belongs. Broken content
    // gives the same exception type as missing content.
    scene.resources.Add("Raid/Presets/Fort.json", std::string_view(R"({"Alarmable": 3})"));
    EXPECT_THROW(scene.database.LoadPresets(scene.resources), Platform::DataException);
}

TEST(RaidAddAlarmStructuresSystem, AlarmsAsATable) {
    RaidScene scene;
    StructureContext& structures = scene.contexts.structure();
    // The script starts with 3, and 1 is pushed later. The siren has no groups to draw for, so 3
    // goes to the bell's Walker, within its range of 2 to 4, and the Wolf gets 1.
    Support::Core::ScriptedRandom random({3}, {});
    RaidAddAlarmStructuresSystem system({scene.provider, random}, structures);

    // No preset loaded yet: nothing.
    StructureEntity& early = *structures.CreateEntity();
    early.AddName("Camp/Siren");
    // This run uses up the new name without a result. Loading a preset later does not bring the
    // structure back by itself, which is why the name is given again below.
    system.Execute();
    EXPECT_FALSE(early.hasSpawnRaidEnemies());

    scene.Play("Camp");
    scene.provider.CachePresets();
    // A name given again counts as new.
    StructureEntity& siren = early;
    siren.ReplaceName("Camp/Siren");
    StructureEntity& bell = *structures.CreateEntity();
    StructureEntity& gate = *structures.CreateEntity();
    bell.AddName("Camp/Bell");
    gate.AddName("Camp/Gate");
    random.PushInt(1);
    system.Execute();
    ASSERT_TRUE(siren.hasSpawnRaidEnemies());
    EXPECT_TRUE(siren.spawnRaidEnemies().TriggerHost);
    EXPECT_EQ(siren.spawnRaidEnemies().SpawnGroup, "Alarm");
    // Groups is a pointer, set even when the alarm lists no enemies, so it can be read here
    // without a null check.
    EXPECT_TRUE(siren.spawnRaidEnemies().Groups->empty());
    ASSERT_TRUE(bell.hasSpawnRaidEnemies());
    EXPECT_FALSE(bell.spawnRaidEnemies().TriggerHost);
    ASSERT_EQ(bell.spawnRaidEnemies().Groups->size(), 2u);
    EXPECT_EQ((*bell.spawnRaidEnemies().Groups)[0].Count, 3);
    EXPECT_EQ((*bell.spawnRaidEnemies().Groups)[1].Count, 1);
    // The preset has no alarm named Camp/Gate, so the structure goes without the component.
    EXPECT_FALSE(gate.hasSpawnRaidEnemies());

    // Sounding a structure that matched nothing does nothing and says nothing.
    GameContext& game = scene.contexts.game();
    GameEntity& player = *game.CreateEntity();
    player.AddId(InstanceId(1));
    player.isPlayer(true);
    // The id lets Spawn find the gate, so the call ends because the alarm data is missing and not
    // because the structure is unknown.
    gate.AddId(InstanceId(30));
    RaidAlarmSpawnProcessor(RaidAlarmSpawnProcessorNeeds{game, structures}).Spawn(InstanceId(30));
    EXPECT_FALSE(player.hasSpeak());
    EXPECT_FALSE(game.hasLocationCreatures());
}

// Reads the content folder from disk. LoadPresets already throws on a missing or faulty preset;
// the loop then makes sure that each entry's name leads to one.
TEST(RaidDatabase, TheShippedPresetsLoadForEveryEntry) {
    const std::string folder = std::string(VARNHOLT_CONTENT_DIR) + "/locations";
    const auto database =
        RaidDatabase::Read(Databases::Content::ReadFile(folder + "/" + RaidDatabase::FileName), RaidDatabase::FileName);
    database->LoadPresets(Platform::Engine::FolderResources(folder));
    for (const Raid& raid : database->Raids)
        for (const RaidEntry& entry : raid.Entries)
            EXPECT_NE(database->FindPreset(entry.Preset), nullptr) << entry.Preset;
}

TEST(RaidCurrentCleaner, LeavingTheLocationEndsTheEntryButKeepsIt) {
    RaidScene scene;
    RaidEntity& entry = scene.Play("Camp");
    entry.AddRaid(RaidId("Raid.A"));
    RaidCurrentCleaner cleaner(scene.raids);
    SceneEntity& sceneEntity = *scene.contexts.scene().CreateEntity();
    // Neither loading state may clear the mark, since CachePresets needs it to find the entry
    // being played.
    for (auto state : {Zelk::Scenes::ESceneState::PrepareToLoad, Zelk::Scenes::ESceneState::Loaded}) {
        cleaner.OnSceneStateChanged(sceneEntity, state);
        EXPECT_TRUE(entry.isCurrent());
    }
    cleaner.OnSceneStateChanged(sceneEntity, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_FALSE(entry.isCurrent());
    // The entity can still be found under its raid id: leaving takes away the current mark and
    // nothing else.
    EXPECT_EQ(GetEntitiesWithRaid(scene.contexts.raid(), RaidId("Raid.A")).Count(), 1);
    // Nothing being played: nothing to do.
    cleaner.OnSceneStateChanged(sceneEntity, Zelk::Scenes::ESceneState::PrepareToUnload);
}

} // namespace

} // namespace RaidPresetsTest
