/*
 * Runs the raid location's systems on entities made by hand, with no scene or plan behind them. A
 * test sets up contexts, attaches a system, changes components, calls the system and reads the
 * outcome back from the entities: destinations, anger, spoken messages, spawn orders, levels.
 * Systems given a context to watch are built before the changes they should notice, and several
 * changes made before one Execute count as one frame. The host and alarm code only places spawn
 * orders, so creatures that must react are created by the tests. The loot test does the same with
 * containers and items.
 */
#include "progression/raids/RaidLocationSystems.h"
#include "ai/npc/NpcDatabase.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "progression/raids/RaidInventory.h"
#include "support/core/ScriptedRandom.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RaidLocationSystemsTest {
namespace {

using namespace Ecs::Raids;
using Ecs::Games::CreatureSpawn;
using Ecs::Games::EMessageType;
using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemId;

// Adds up what is reported under each name and leaves the rest to NullStatistics, so a test can
// tell one report from two.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // operator[] starts an unseen name at 0, so the first report of 1 leaves 1.
    void IncrementValue(const std::string& parameter, double value) override { counts[parameter] += value; }
    std::map<std::string, double> counts;
};

// A raid location: the player, the structures, the creatures and their spawn orders.
struct RaidLocation {
    // The player is always id 1, so creatures and alarms need other ids. Anger is checked against
    // this id and destinations against this position.
    RaidLocation() {
        player.AddId(InstanceId(1));
        player.isPlayer(true);
        player.AddPosition(Platform::Vector3{10.0f, 0.0f, 5.0f});
    }

    // An empty group leaves the component off altogether, which is not the same as a group with an
    // empty name. The npc id is Bandit for each creature, so tests tell them apart by id and
    // group.
    GameEntity& Creature(int id, const std::string& group) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(id));
        creature.AddNpc(Ecs::Npc::NpcId("Bandit"));
        if (!group.empty()) creature.AddSpawnGroup(group);
        return creature;
    }
    // Makes an alarm that has not sounded yet: the SpawnRaidEnemies component is what marks it so,
    // and firing removes it. The groups are copied into a shared vector owned by the component.
    StructureEntity& Alarm(int id, const std::string& group, bool triggerHost, std::vector<EnemyGroup> groups) {
        StructureEntity& alarm = *structures.CreateEntity();
        alarm.AddId(InstanceId(id));
        alarm.AddSpawnRaidEnemies(triggerHost, group, std::make_shared<std::vector<EnemyGroup>>(groups));
        return alarm;
    }
    // A player who has said nothing may lack the component, so that case reads as an empty list.
    // The result is a copy and must be fetched again after each further step.
    std::vector<Ecs::Games::SpeakMessage> Said() {
        return player.hasSpeak() ? player.speak().Messages : std::vector<Ecs::Games::SpeakMessage>{};
    }
    // A copy as well, and empty while no order has ever been placed.
    std::vector<CreatureSpawn> Orders() {
        return game.hasLocationCreatures() ? game.locationCreatures().List : std::vector<CreatureSpawn>{};
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    StructureContext& structures = contexts.structure();
    GameEntity& player = *game.CreateEntity();
};

TEST(RaidUpdateEnemySystem, AngryCreaturesHeadForThePlayerAndOthersStay) {
    RaidLocation location;
    GameEntity& angry = location.Creature(2, "Guards");
    // Anger at the player's id 1 is the only difference between the two guards, so it alone
    // decides who gets a destination.
    angry.AddAngry(InstanceId(1));
    GameEntity& calm = location.Creature(3, "Guards");
    RaidUpdateEnemySystem system({location.game});
    system.Execute();
    ASSERT_TRUE(angry.hasDestination());
    EXPECT_FLOAT_EQ(angry.destination().Position.x, 10.0f);
    EXPECT_FALSE(calm.hasDestination());
    // The destination is a position and not a link to the player, so it follows a move only when
    // the system runs again.
    location.player.ReplacePosition(Platform::Vector3{-3.0f, 0.0f, 0.0f});
    system.Execute();
    EXPECT_FLOAT_EQ(angry.destination().Position.x, -3.0f);
    // No player this frame: nothing happens.
    location.player.isPlayer(false);
    // The move to 50 would show up in the destination if the system still found this entity; it
    // stays at -3 because the entity is no longer marked as the player.
    location.player.ReplacePosition(Platform::Vector3{50.0f, 0.0f, 0.0f});
    system.Execute();
    EXPECT_FLOAT_EQ(angry.destination().Position.x, -3.0f);
}

TEST(RaidStationActionDisableSystem, AStructureThatGetsAnActionHasTheRaidBitOnBesideItsOthers) {
    RaidLocation location;
    // Built before the structures get their actions, since gaining an ActionId is the change it
    // reacts to.
    RaidStationActionDisableSystem system(location.structures);
    StructureEntity& station = *location.structures.CreateEntity();
    StructureEntity& locked = *location.structures.CreateEntity();
    // One structure starts with an operate value and the other with none, so the system has to
    // both add the component and extend an existing one.
    locked.AddOperate(Ecs::Structures::EStructureOperate::Locked);
    station.AddActionId(Ecs::Structures::ActionId("Action.Craft"));
    locked.AddActionId(Ecs::Structures::ActionId("Action.Open"));
    system.Execute();
    EXPECT_EQ(station.operate().Type, Ecs::Structures::EStructureOperate::Raid);
    // The values are bit flags: Raid is or-ed into Locked, and a plain replacement would lose the
    // lock.
    EXPECT_EQ(static_cast<int>(locked.operate().Type),
              static_cast<int>(Ecs::Structures::EStructureOperate::Raid) |
                  static_cast<int>(Ecs::Structures::EStructureOperate::Locked));
}

TEST(RaidSayOpenDoorSystem, TwoBarricadesOpeningTogetherGiveOneMessageAndOtherLocksNone) {
    RaidLocation location;
    // The system is attached first, so it sees each lock being taken off below.
    RaidSayOpenDoorSystem system({location.game}, location.structures);
    std::vector<StructureEntity*> barricades;
    for (Ecs::Structures::EStructureType type :
         {Ecs::Structures::EStructureType::Barricade, Ecs::Structures::EStructureType::Barricade,
          Ecs::Structures::EStructureType::Door}) {
        StructureEntity& structure = *location.structures.CreateEntity();
        structure.AddStructure(type);
        structure.isLocked(true);
        barricades.push_back(&structure);
    }
    // The door opens on its own first. Had it shared a frame with the barricades, a message
    // wrongly caused by it would be hidden behind theirs.
    barricades[2]->isLocked(false);
    system.Execute();
    EXPECT_TRUE(location.Said().empty());
    barricades[0]->isLocked(false);
    // Both barricades open before the one Execute, so two changes must come down to a single
    // message.
    barricades[1]->isLocked(false);
    system.Execute();
    const auto said = location.Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].Type, EMessageType::Messages);
    EXPECT_EQ(said[0].Value, "Ui.Raid.DoorOpened");
    EXPECT_FALSE(said[0].Localized);
    EXPECT_FLOAT_EQ(said[0].Duration, 2.0f);
}

TEST(RaidMakeEnemyAngrySystem, OnlyCreaturesOfAnAlarmNotYetSoundedTurnOnThePlayer) {
    RaidLocation location;
    // No groups and no hosts to trigger: what counts here is that the alarm still has its
    // component and which group it names.
    location.Alarm(50, "Alarm.North", false, {});
    RaidMakeEnemyAngrySystem system({location.game, location.structures});
    GameEntity& north = location.Creature(2, "Alarm.North");
    GameEntity& south = location.Creature(3, "Alarm.South");
    // Right group but no npc component, so it must be passed over.
    GameEntity& noNpc = *location.game.CreateEntity();
    noNpc.AddSpawnGroup("Alarm.North");
    system.Execute();
    ASSERT_TRUE(north.hasAngry());
    EXPECT_EQ(north.angry().Target, InstanceId(1));
    EXPECT_FALSE(south.hasAngry());
    EXPECT_FALSE(noNpc.hasAngry());
    // Once the alarm has fired, its group's newcomers are not angered here.
    GetEntityWithId(location.structures, InstanceId(50))->RemoveSpawnRaidEnemies();
    // Same group as the first creature, which did turn angry; all that has changed is that the
    // alarm's component is gone.
    GameEntity& late = location.Creature(4, "Alarm.North");
    system.Execute();
    EXPECT_FALSE(late.hasAngry());
}

TEST(RaidHostKilledSystem, TwoHostsDyingInOneFrameCountOnceAndOthersNever) {
    RaidLocation location;
    CountingStatistics statistics;
    RaidHostKilledSystem system({statistics}, location.game);
    GameEntity& guard = location.Creature(2, "Guards");
    guard.isDead(true);
    system.Execute();
    // Looked up with count, because operator[] would create the entry whose absence is being
    // checked.
    EXPECT_EQ(statistics.counts.count("Raid.Host.Killed"), 0u);
    location.Creature(3, "Host").isDead(true);
    // Both hosts die before the same Execute, so the counter rises by 1 and not by 2.
    location.Creature(4, "Host").isDead(true);
    system.Execute();
    EXPECT_DOUBLE_EQ(statistics.counts["Raid.Host.Killed"], 1.0);
    location.Creature(5, "Host").isDead(true);
    system.Execute();
    // The two earlier hosts are still dead in the context, yet only the new death is added: 1 + 1
    // = 2.
    EXPECT_DOUBLE_EQ(statistics.counts["Raid.Host.Killed"], 2.0);
}

TEST(RaidDeathKillerNameProvider, OnlyAHostAsTheLastHitNamesTheKiller) {
    RaidLocation location;
    location.Creature(2, "Host");
    location.Creature(3, "Guards");
    UmpireContext& umpire = location.contexts.umpire();
    RaidDeathKillerNameProvider provider(RaidDeathKillerNameProviderNeeds{location.game});
    struct Case {
        const char* name;
        std::vector<int> hits;
        bool known;
    };
    // The last hit decides. {3, 2} ends with the host and names the killer; {2, 3} ends with the
    // guard and does not, although the host hit first. Id 9 belongs to no entity, so the source
    // cannot be found and the earlier hit by the host is not used instead.
    const Case cases[] = {
        {"no damage", {}, false},
        {"a host last", {3, 2}, true},
        {"a guard last", {2, 3}, false},
        {"a source that is gone", {2, 9}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own dead entity, so no hit list carries over.
        UmpireEntity& dead = *umpire.CreateEntity();
        auto list = std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>();
        for (int id : test.hits) {
            Ecs::Umpire::DamageApplied hit;
            hit.Applicator = InstanceId(id);
            list->push_back(hit);
        }
        dead.AddAppliedDamage(list);
        // Filled beforehand to show that a failed lookup also clears the string and does not leave
        // the old text.
        std::string killer = "stale";
        EXPECT_EQ(provider.TryGetKiller(dead, killer), test.known);
        // The name given is the fixed text Raid.Host, not the creature's npc id, which is Bandit.
        EXPECT_EQ(killer, test.known ? "Raid.Host" : "");
    }
}

TEST(RaidSpawnHostEnemySystem, TheHostOfTheEntryBeingPlayedJoinsTheOrdersAlone) {
    RaidLocation location;
    Shared::RaidContextProvider raids{location.contexts};
    RaidSpawnHostEnemySystem system(RaidSpawnHostEnemySystemNeeds{location.game, raids});
    // No entry is current yet, so there is no host to order and the list stays empty.
    system.Build();
    EXPECT_TRUE(location.Orders().empty());
    // An order that is already there has to survive: the host is added behind it, at index 1.
    location.game.SetLocationCreatures({CreatureSpawn{"Guards", Ecs::Npc::NpcId("Bandit")}});
    RaidEntity& entry = *location.contexts.raid().CreateEntity();
    entry.AddHostName(Ecs::Npc::NpcId("Dider"));
    entry.isCurrent(true);
    system.Build();
    const auto orders = location.Orders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].Group, "Host");
    EXPECT_EQ(orders[1].Id.Value(), "Dider");
    EXPECT_EQ(orders[1].Team, Ecs::Umpire::ETeam::Mutants);
    // Maximum and Available are both 1, which limits the order to a single host.
    EXPECT_EQ(orders[1].Maximum, 1);
    EXPECT_EQ(orders[1].Available, 1);
    EXPECT_FALSE(orders[1].Unique);
}

TEST(RaidAlarmSpawnProcessor, AnAlarmAsATable) {
    struct Case {
        const char* name;
        bool hasAlarm;
        bool triggerHost;
        std::vector<EnemyGroup> groups;
        bool spoken;
    };
    // The first and the last row differ in the component alone: without one there is nothing to
    // sound, and with an empty one the alarm is used up in silence. The player speaks only if
    // hosts are triggered or groups are ordered.
    const Case cases[] = {
        {"a structure without an alarm", false, false, {}, false},
        {"the hosts only", true, true, {}, true},
        {"reinforcements only", true, false, {{Ecs::Npc::NpcId("Walker"), 3}, {Ecs::Npc::NpcId("Wolf"), 2}}, true},
        {"an alarm of nothing", true, false, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh location for each row, so orders, messages and anger cannot leak from one row to
        // the next.
        RaidLocation location;
        GameEntity& host = location.Creature(2, "Host");
        StructureEntity& structure = *location.structures.CreateEntity();
        structure.AddId(InstanceId(50));
        if (test.hasAlarm)
            structure.AddSpawnRaidEnemies(test.triggerHost, "Alarm.North",
                                          std::make_shared<std::vector<EnemyGroup>>(test.groups));
        RaidAlarmSpawnProcessor alarm(RaidAlarmSpawnProcessorNeeds{location.game, location.structures});
        alarm.Spawn(InstanceId(50));
        const auto orders = location.Orders();
        // One order for each group, in the groups' order: the third row gives 3 Walkers and then 2
        // Wolves.
        ASSERT_EQ(orders.size(), test.groups.size());
        for (std::size_t i = 0; i < orders.size(); ++i) {
            EXPECT_EQ(orders[i].Group, "Alarm.North");
            EXPECT_EQ(orders[i].Id, test.groups[i].Enemy);
            EXPECT_EQ(orders[i].Team, Ecs::Umpire::ETeam::Mutants);
            EXPECT_EQ(orders[i].Maximum, test.groups[i].Count);
            EXPECT_EQ(orders[i].Available, test.groups[i].Count);
            EXPECT_FALSE(orders[i].Unique || orders[i].IsFollower || orders[i].IsAngry);
        }
        const auto said = location.Said();
        ASSERT_EQ(said.size(), test.spoken ? 1u : 0u);
        if (test.spoken) {
            EXPECT_EQ(said[0].Type, EMessageType::Info);
            EXPECT_EQ(said[0].Value, "Ui.Raid.AlarmTriggered");
            EXPECT_FALSE(said[0].Localized);
            EXPECT_FLOAT_EQ(said[0].Duration, 2.0f);
        }
        // Reinforcements alone leave the host calm; only the trigger flag angers it.
        EXPECT_EQ(host.hasAngry(), test.triggerHost);
        // An alarm fires once.
        EXPECT_FALSE(structure.hasSpawnRaidEnemies());
        // The second call finds the component gone, so the order and message counts must stay as
        // they were.
        alarm.Spawn(InstanceId(50));
        EXPECT_EQ(location.Orders().size(), test.groups.size());
        EXPECT_EQ(location.Said().size(), test.spoken ? 1u : 0u);
    }
}

TEST(RaidAlarmSpawnProcessor, AnIdNamingNoStructureIsLoggedAndChangesNothing) {
    RaidLocation location;
    RaidAlarmSpawnProcessor alarm(RaidAlarmSpawnProcessorNeeds{location.game, location.structures});
    // Set up before Spawn so that the error is caught.
    Platform::LogCapture log;
    alarm.Spawn(InstanceId(77));
    EXPECT_TRUE(location.Orders().empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The logged text has to carry the id, so that a wrong link in the content can be traced.
    EXPECT_NE(log.Lines()[0].text.find("#77"), std::string::npos);
}

TEST(RaidSetNpcLevelSystem, TheHostTakesTheNearestLevelOfItsRowForTheDrawnLevel) {
    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    Ecs::Npc::NpcContextProvider npcs{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry row;
    row.Id = Ecs::Npc::NpcId("Dider");
    // The levels have gaps between them, so a drawn level can fall between two rows and has to be
    // snapped to one.
    for (int level : {1, 5, 10}) {
        auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
        parameters->Level = level;
        row.Settings.push_back(parameters);
    }
    tables.List.push_back(row);
    const Ecs::Npc::NpcDatabase database(tables);
    SharedEntity& player = *contexts.shared().CreateEntity();
    player.isPlayer(true);
    // The first argument is the player's level, 4, which the drawn factor multiplies.
    player.AddSaveCharacter(4, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {});
    NpcEntity& host = *contexts.npc().CreateEntity();
    host.AddNpcId(Ecs::Npc::NpcId("Dider"));
    // Starts at 1, so the 5 expected at the end can only come from the system.
    host.AddLevel(1);

    // Offers a single float, 1.5, and records how often and with which bounds it was asked.
    Support::Core::ScriptedRandom random({}, {1.5f});
    RaidSetNpcLevelSystem system(RaidSetNpcLevelSystemNeeds{raids, npcs, shared, database, random});
    // No entry being played: nothing drawn, nothing changed.
    system.Initialize();
    // Counting the draws shows that the system stops before using up a random number, and so
    // leaves the 1.5 for the second run.
    EXPECT_EQ(random.FloatCalls(), 0);
    RaidEntity& entry = *contexts.raid().CreateEntity();
    entry.AddHostName(Ecs::Npc::NpcId("Dider"));
    // These are factors on the player's level, not levels: at level 4 they span 2 to 8.
    entry.AddLevelsRange(0.5f, 2.0f);
    entry.isCurrent(true);
    system.Initialize();
    EXPECT_FLOAT_EQ(random.LastMin(), 0.5f);
    EXPECT_FLOAT_EQ(random.LastMax(), 2.0f);
    // 1.5 x 4 = 6: the nearest row is level 5.
    EXPECT_EQ(host.level().Value, 5);
}

// A location chest and the player's backpack, with their items.
struct LootWorld {
    // Stores only the container's number. Whether the item belongs to a chest or to the player
    // depends on a container of that number added through Container.
    ItemsEntity& Item(int container, const std::string& id, int quantity) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddContainerId(ContainerId(container));
        item.AddQuantity(quantity);
        item.AddItemId(ItemId(id));
        return item;
    }
    void Container(int id, EContainerType type) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainer(ContainerId(id));
        container.AddContainerType(type);
    }

    ::Contexts contexts;
    ItemsContext& items = contexts.items();
    StorekeeperContext& storekeeper = contexts.storekeeper();
};

TEST(RaidInventoryController, TakingThreeOfFiveCansGivesThreeAndThePlayersContainersAreNeverRecorded) {
    LootWorld world;
    world.Container(100, EContainerType::Station);
    world.Container(200, EContainerType::Backpack);
    RaidInventoryController controller(RaidInventoryControllerNeeds{world.items, world.storekeeper});
    // Attached before any item exists, so the items made below are the changes it passes to the
    // controller on Execute.
    RaidInventoryChangeSystem system({controller}, world.items);
    ItemsEntity& cans = world.Item(100, "Can", 5);
    // The same item id in the backpack. If the player's own containers were recorded, these 7
    // would mix with the chest's cans.
    world.Item(200, "Can", 7);
    ItemsEntity& gone = world.Item(100, "Wood", 2);
    // Destroyed before the first Execute, so the wood is never recorded and cannot later look as
    // if it had been taken.
    gone.isDestroyed(true);
    // Records the starting amounts, here 5 cans in the chest. It has to run before the quantity
    // changes, or there would be nothing to compare with.
    system.Execute();

    // Three cans leave the chest for the backpack.
    cans.ReplaceQuantity(2);
    const auto& loot = controller.GetCollectedLoot();
    // Loot is the recorded amount less what is left, 5 - 2 = 3, and needs no second Execute. Cans
    // are the only entry: neither the wood nor the backpack appears.
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_EQ(loot.at(ItemId("Can")), 3);
    EXPECT_TRUE(RaidInventoryController::IsPlayersOwn(EContainerType::Compound));
    EXPECT_FALSE(RaidInventoryController::IsPlayersOwn(EContainerType::Station));
    // Dispose forgets the recorded amounts, so the same chest now yields no loot.
    controller.Dispose();
    EXPECT_TRUE(controller.GetCollectedLoot().empty());
}

} // namespace

} // namespace RaidLocationSystemsTest
