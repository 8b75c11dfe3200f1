// The convoy: its provider, the location set-up for a task, the caging, the failure checks, the
// resumed task at a load, the builder's mark, the give-up and the analytics.

#include "ConvoyWorld.h"

#include "ai/npc/CreatureSpawn.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/location/ILocationResetProcessor.h"
#include "platform/core/Exception.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "progression/incidents/ConvoyCommands.h"
#include "progression/incidents/ConvoyLocationInitializer.h"
#include "progression/incidents/ConvoyPopups.h"
#include "progression/incidents/ConvoySystems.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/keys/NextIncidentCondition.h"
#include "support/engine/HeadlessEngine.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace ConvoyTests {
namespace {

// Reads the flags in the order Cages() hands the cages out, so comparing with a literal vector
// checks which cages show as well as how many.
std::vector<bool> Shown(ConvoyProvider& provider) {
    std::vector<bool> shown;
    for (StructureEntity* cage : provider.Cages()) shown.push_back(cage->isVisible());
    return shown;
}

TEST(ConvoyProviderTest, TheConvoyIsTheCurrentEscortWhileItNeitherCoolsNorLacksAState) {
    struct Case {
        EIncidentType type;
        EIncidentState state;
        bool convoy;
    };
    // A failed escort still counts as the convoy, because the failure notices and the clean-up
    // need to find it; Cooldown and None end it. The last row pairs another type with a state that
    // would pass, so the type alone must turn it down.
    const Case cases[] = {
        {EIncidentType::Escort, EIncidentState::Started, true},
        {EIncidentType::Escort, EIncidentState::InProgress, true},
        {EIncidentType::Escort, EIncidentState::Failed, true},
        {EIncidentType::Escort, EIncidentState::Cooldown, false},
        {EIncidentType::Escort, EIncidentState::None, false},
        {EIncidentType::Nest, EIncidentState::InProgress, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        ConvoyWorld world;
        world.incident->ReplaceIncidentType(c.type);
        world.incident->ReplaceIncidentState(EIncidentState::None, c.state);
        const auto [isConvoy, incident] = world.provider.GetConvoyIncident();
        EXPECT_EQ(isConvoy, c.convoy);
        // The flag and the pointer must agree: when the answer is no, the pointer is null even
        // though a current incident exists, so a caller cannot work on a cooling or foreign
        // incident by mistake.
        EXPECT_EQ(incident, c.convoy ? world.incident : nullptr);
        EXPECT_EQ(world.provider.IsConvoyIncident(), c.convoy);
    }
    ConvoyWorld world;
    // With the mark gone there is no current incident at all. The convoy check has to take that
    // null as a plain no before it looks at type or state.
    world.incident->isCurrentIncident(false);
    EXPECT_EQ(world.provider.GetCurrentIncident(), nullptr);
    EXPECT_FALSE(world.provider.IsConvoyIncident());
}

TEST(ConvoyProviderTest, ATaskShowsItsCountOfCagesAndEveryCageTakesTheWantedKind) {
    ConvoyWorld world;
    for (int id = 1; id <= 5; ++id) world.Cage(id);
    // Two of five cages are asked for. The number limits visibility alone: cages 1 and 2 show,
    // while the kind is written on all five, hidden ones included.
    world.provider.SetCagesActive(2, NpcId(Wanted));
    EXPECT_EQ(Shown(world.provider), (std::vector<bool>{true, true, false, false, false}));
    for (StructureEntity* cage : world.provider.Cages()) EXPECT_EQ(cage->capturedNpc().Id, NpcId(Wanted));

    // Cleared: hidden, open, empty and without a kind.
    StructureEntity& shut = *world.provider.Cages()[1];
    // The second cage is one of the two shown. Shutting and filling it first gives the clearing
    // something to undo; on an untouched cage the checks for an open, empty cage would prove
    // nothing. On a cage an active signal means shut.
    shut.ReplaceSignal(1.0);
    shut.isNpcInCage(true);
    world.provider.ClearCages();
    EXPECT_EQ(Shown(world.provider), std::vector<bool>(5, false));
    EXPECT_FALSE(shut.signal().IsActive());
    EXPECT_FALSE(shut.isNpcInCage());
    for (StructureEntity* cage : world.provider.Cages()) EXPECT_FALSE(cage->hasCapturedNpc());
}

TEST(ConvoyProviderTest, TheGateOpensAndShutsAndALocationWithoutOneIsLeftAlone) {
    ConvoyWorld world;
    world.provider.SetGates(true); // no gate: nothing to do
    StructureEntity& gate = world.Gate();
    world.provider.SetGates(true);
    // The gate reads its signal the other way round from a cage: 1.0 is open here and 0.0 is shut.
    // Keep this in mind when one helper is changed to serve both.
    EXPECT_DOUBLE_EQ(gate.signal().Value, 1.0);
    world.provider.SetGates(false);
    EXPECT_DOUBLE_EQ(gate.signal().Value, 0.0);
}

TEST(ConvoyProviderTest, FreeWantedCreaturesAreNeitherDeadNorCaged) {
    ConvoyWorld world;
    world.Creature(Wanted);
    world.Creature(Wanted).isDead(true);
    // The count goes by the capturer on the creature, not by a cage: no cage with id 4 is created
    // here, yet the creature is left out. Of three wanted creatures one is dead and one is held,
    // which leaves 1.
    world.Creature(Wanted).AddCapturer(::InstanceId(4));
    world.Creature(Other);
    EXPECT_EQ(world.provider.GetAliveEnemyCount(NpcId(Wanted)), 1);
    EXPECT_EQ(world.provider.GetAliveEnemyCount(NpcId(Other)), 1);
}

TEST(ConvoyProviderTest, TheSelectedQuestIsTheChosenEntryAndNoneOutsideTheList) {
    // The convoy has two quests, so 0 and 1 are the valid choices. Index 2 is the first past the
    // end and -1 lies below the start; both must give null rather than read outside the list.
    const std::pair<std::int32_t, const char*> cases[] = {{0, TaskA}, {1, TaskB}, {2, nullptr}, {-1, nullptr}};
    for (const auto& [index, task] : cases) {
        SCOPED_TRACE(index);
        ConvoyWorld world;
        world.incident->AddQuestSelectedIndex(index);
        const Ecs::Quests::Quest* quest = world.provider.GetSelectedQuest(*world.incident);
        if (task == nullptr) {
            EXPECT_EQ(quest, nullptr);
        } else {
            ASSERT_NE(quest, nullptr);
            EXPECT_EQ(quest->Id, QuestId(task));
        }
    }
}

TEST(ConvoyProviderTest, AReadyQuestIsReportedAndTheSuccessReachesTheHud) {
    ConvoyWorld world;
    EXPECT_FALSE(world.provider.IsIncidentReadyToComplete());
    world.Take(0, TaskA);
    QuestEntity& quest = world.Condition(TaskA, Wanted, 2, 0, 0);
    EXPECT_FALSE(world.provider.IsIncidentReadyToComplete());
    // The condition still stands at 0 of 2 when the flag is set, and the provider answers yes all
    // the same. It trusts the ready flag on the quest and does not work out the progress again.
    quest.isReadyToComplete(true);
    EXPECT_TRUE(world.provider.IsIncidentReadyToComplete());
    world.provider.DisplayIncidentSuccessHud();
    EXPECT_EQ(world.hud.shown, 1);
}

TEST(ConvoyHelperTest, SpawnsAreOneCreatureEachWithTheKindsTeamAfterTheLocationsOwn) {
    ConvoyWorld world;
    Ecs::Games::CreatureSpawn own;
    own.Id = NpcId(Other);
    // The location's own row asks for 4, a number the convoy's rows never use, so a row that was
    // overwritten or merged would show up at once in the check on list[0].
    own.Maximum = 4;
    world.game().ReplaceLocationCreatures(std::vector<Ecs::Games::CreatureSpawn>{own});
    // Three creatures become three rows with a maximum of 1, not one row with a maximum of 3. They
    // are appended, so the list grows from 1 to 4 and the location's row keeps its place at the
    // front.
    ConvoyHelper::SpawnNpcs(3, NpcId(Wanted), "Yard", world.game(), *world.npcs);
    const auto& list = world.game().locationCreatures().List;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Maximum, 4);
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Id, NpcId(Wanted));
        EXPECT_EQ(list[i].Maximum, 1);
        EXPECT_EQ(list[i].Available, 1);
        EXPECT_EQ(list[i].Group, "Yard");
        EXPECT_EQ(list[i].Team, world.npcs->FindNpc(NpcId(Wanted))->Team);
    }
}

TEST(ConvoyHelperTest, ACaughtCreatureIsImmobilizedWithTheCageAsCapturer) {
    ConvoyWorld world;
    StructureEntity& cage = world.Cage(7);
    GameEntity& creature = world.Creature(Wanted);
    // Both sides of the link have to be written. The capturer takes the creature out of the free
    // count used by the failure check, and the mark on the cage keeps a second creature from being
    // put into it after a reload.
    ConvoyHelper::SetCaptured(creature, cage);
    EXPECT_EQ(creature.immobilized().Reason, Ecs::Games::EImmobilizedReasonType::Captured);
    EXPECT_EQ(creature.capturer().Id, ::InstanceId(7));
    EXPECT_TRUE(cage.isNpcInCage());
}

TEST(ConvoyLocationInitializerTest, ATakenTaskShowsItsCagesMarksTheWantedAndSpawnsItsMutants) {
    ConvoyWorld world;
    for (int id = 1; id <= 5; ++id) world.Cage(id);
    GameEntity& present = world.Creature(Wanted);
    GameEntity& other = world.Creature(Other);
    // The task has to be taken before the set-up runs, since the set-up finds the cage count, the
    // wanted kind and the mutants to spawn through the chosen quest.
    world.Take(0, TaskA);
    ConvoyLocationInitializer initializer{
        {world.game(), world.structures(), *world.npcs, world.provider, world.navigation}};
    initializer.InitializeLocation();
    EXPECT_TRUE(present.isQuestTarget());
    EXPECT_FALSE(other.isQuestTarget());
    EXPECT_EQ(Shown(world.provider), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(world.game().locationCreatures().List.size(), 3u);
    // The count starts from the 3 mutants the task spawns. The wanted creature that was already
    // present is marked as a target but not added here, which would have made 4.
    EXPECT_EQ(world.incident->convoyAliveEnemies().Count, 3);
}

TEST(ConvoyLocationInitializerTest, ATaskWithoutSpawnDataOrConditionsThrowsBeforeAnythingChanges) {
    for (bool noSpawn : {true, false}) {
        SCOPED_TRACE(noSpawn ? "no spawn data" : "no conditions");
        ConvoyWorld world;
        world.Cage(1);
        if (noSpawn)
            world.settings->SpawnData.erase(world.settings->SpawnData.begin());
        else
            world.questsDatabase.IncidentQuests[0].Conditions.clear();
        world.Take(0, TaskA);
        ConvoyLocationInitializer initializer{
            {world.game(), world.structures(), *world.npcs, world.provider, world.navigation}};
        EXPECT_THROW(initializer.InitializeLocation(), Platform::Exception);
        // The set-up would write the count, the spawn rows and the cages' kind. Checking that none
        // of them is there shows that both lookups come before the first write, so a configuration
        // fault cannot leave a location half prepared.
        EXPECT_FALSE(world.incident->hasConvoyAliveEnemies());
        EXPECT_FALSE(world.game().hasLocationCreatures());
        EXPECT_FALSE(world.provider.Cages()[0]->hasCapturedNpc());
    }
}

// The task wants 5 and 2 are caught: 3 are still needed. A wanted mutant dies with others left free.
TEST(MutantDeadCheckIncidentFailSystemTest, TheTaskFailsOnceTooFewWantedMutantsRoamFree) {
    struct Case {
        const char* name;
        int freeLeft;
        bool victimCaged;
        bool fails;
    };
    // The task is lost when the free wanted mutants left are fewer than those still needed, so 3
    // against 3 passes and 2 against 3 fails. Equality must not fail, since the player can still
    // catch exactly enough.
    const Case cases[] = {
        {"3 needed, 3 free", 3, false, false},
        {"3 needed, 2 free", 2, false, true},
        {"3 needed, 4 free", 4, false, false},
        {"a caged one killed, 3 free", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConvoyWorld world;
        // The cage gets a kind beforehand so that the failing case can show the clearing took it
        // away.
        world.Cage(1).ReplaceCapturedNpc(NpcId(Wanted));
        world.Take(0, TaskA);
        // The running count starts at 6 and ends at 5 in all four cases, whatever the outcome. It
        // therefore cannot be what decides the failure; the creatures still free in the location
        // do that.
        world.incident->AddConvoyAliveEnemies(6);
        // The figures 5, 3 and 1 give 5 - (3 - 1) = 3, which matches the 3 needed that the case
        // names speak of.
        world.Condition(TaskA, Wanted, 5, 3, 1);
        MutantDeadCheckIncidentFailSystem system{world.game(), world.questProvider, world.provider};
        for (int i = 0; i < c.freeLeft; ++i) world.Creature(Wanted);
        // A creature of another kind must not help. In the case with 2 free, counting it would
        // give 3 and the task would wrongly go on.
        world.Creature(Other);
        // The victim comes on top of freeLeft, so that number is what remains after the death.
        // With a capturer it was never among the free ones, yet its death still lowers the running
        // count.
        GameEntity& victim = world.Creature(Wanted);
        if (c.victimCaged) victim.AddCapturer(::InstanceId(1));
        victim.isDead(true);
        system.Execute();
        EXPECT_EQ(world.incident->convoyAliveEnemies().Count, 5) << "every wanted death counts";
        EXPECT_EQ(world.incident->hasIncidentResultType(), c.fails);
        if (c.fails) {
            EXPECT_EQ(world.incident->incidentResultType().Value, EIncidentResultType::FailedCondition);
            EXPECT_FALSE(world.provider.Cages()[0]->hasCapturedNpc()) << "cages cleared";
        }
    }
}

TEST(MutantDeadCheckIncidentFailSystemTest, AnotherKindsDeathOrNoTaskLeavesTheCountAlone) {
    ConvoyWorld world;
    world.incident->AddConvoyAliveEnemies(2);
    MutantDeadCheckIncidentFailSystem system{world.game(), world.questProvider, world.provider};
    world.Creature(Wanted).isDead(true); // no task taken yet
    system.Execute();
    EXPECT_EQ(world.incident->convoyAliveEnemies().Count, 2);
    world.Take(0, TaskA);
    world.Condition(TaskA, Wanted, 1, 0, 0);
    // One wanted mutant stays free for the one that is needed, so the check has no reason to fail
    // the task on numbers.
    world.Creature(Wanted);
    world.Creature(Other).isDead(true);
    // The wanted mutant killed before the task was taken is still dead in the world. The count
    // staying at 2 shows that its death is not added late once a task runs.
    system.Execute();
    EXPECT_EQ(world.incident->convoyAliveEnemies().Count, 2);
    EXPECT_FALSE(world.incident->hasIncidentResultType());
}

TEST(EnemySpawnedPutInCageSystemTest, ReloadedCaughtMutantsGoBackIntoTheShutEmptyCagesInOrder) {
    ConvoyWorld world;
    StructureEntity& open = world.Cage(1);
    StructureEntity& first = world.Cage(2);
    StructureEntity& second = world.Cage(3);
    // The second and third cages are shut, while the first stays open. A cage that is open cannot
    // hold anyone, so it has to be passed over even though it comes first and is empty.
    first.ReplaceSignal(1.0);
    second.ReplaceSignal(1.0);
    EnemySpawnedPutInCageSystem system{world.game(), world.provider};
    std::vector<GameEntity*> spawned;
    // Three marked mutants meet two usable cages, so the last one shows what happens when the
    // cages run out: it is left without a capturer instead of sharing a cage or causing an error.
    for (int i = 0; i < 3; ++i) {
        GameEntity& creature = *world.game().CreateEntity();
        creature.isQuestTarget(true);
        creature.AddNpc(NpcId(Wanted));
        spawned.push_back(&creature);
    }
    world.Creature(Other); // not a target
    system.Execute();
    // The first mutant goes to cage 2 because cage 1 is open, and the second goes to cage 3
    // because the first placement has already marked cage 2 as occupied within the same run.
    EXPECT_EQ(spawned[0]->capturer().Id, ::InstanceId(2));
    EXPECT_EQ(spawned[1]->capturer().Id, ::InstanceId(3));
    EXPECT_FALSE(spawned[2]->hasCapturer()) << "no shut cage is left empty";
    EXPECT_FALSE(open.isNpcInCage());
    EXPECT_TRUE(first.isNpcInCage());
    EXPECT_TRUE(second.isNpcInCage());
}

TEST(ConvoyFailByTimeSystemTest, ADeadlinePassedFailsTheConvoyOnlyAtTheLoadOfTheLocation) {
    // The offset is added to the present time to give the deadline. The limit is inclusive: a
    // deadline one before now or exactly now has passed, and one a single unit ahead has not.
    const std::pair<std::int64_t, bool> cases[] = {{-1, true}, {0, true}, {1, false}};
    for (const auto& [offset, fails] : cases) {
        SCOPED_TRACE(offset);
        ConvoyWorld world;
        world.Take(0, TaskA);
        world.incident->AddConvoyAliveEnemies(3);
        world.incident->ReplaceTimestamp(static_cast<double>(world.clock.now + offset));
        DeferredMessageContext& messages = world.contexts.deferredMessage();
        ConvoyLocationPopupProcessor popups{
            {world.provider, world.questProvider, world.popup, messages, world.signals}};
        ConvoyFailByTimeSystem system{{world.clock, world.provider, world.reset, popups}};
        // The deadline is put to the test by the load alone; nothing else is run here. A late
        // convoy gets its notice, its progress reset and the Failed state in this one call.
        system.OnLocationLoaded();
        EXPECT_EQ(world.incident->incidentState().Current, fails ? EIncidentState::Failed : EIncidentState::InProgress);
        EXPECT_EQ(world.popup.flushed.size(), fails ? 1u : 0u);
        EXPECT_EQ(world.reset.resets, fails ? 1 : 0);
        // The result and its type are written by the failure, so they are read only in the cases
        // that fail.
        if (!fails) continue;
        EXPECT_EQ(world.incident->incidentResult().Value, EIncidentResult::Failed);
        EXPECT_EQ(world.incident->incidentResultType().Value, EIncidentResultType::Time);
    }
}

TEST(ConvoyFailedConditionPopupBuilderTest, AnImpossibleTaskShowsItsNoticeAndResetsAndALoadOnlyShows) {
    ConvoyWorld world;
    world.Take(0, TaskA);
    ConvoyLocationPopupProcessor popups{
        {world.provider, world.questProvider, world.popup, world.contexts.deferredMessage(), world.signals}};
    ConvoyFailedConditionPopupBuilder system{world.incidentProvider, world.provider, popups, world.reset};
    // Running out of time has its own notice at the load. This system must ignore that cause, or
    // the player would be told twice.
    world.incident->ReplaceIncidentResultType(EIncidentResultType::Time);
    system.Execute();
    EXPECT_TRUE(world.popup.flushed.empty());
    world.incident->ReplaceIncidentResultType(EIncidentResultType::FailedCondition);
    system.Execute();
    // An impossible task costs one notice and one reset but leaves the incident in progress,
    // unlike a missed deadline, which moves it to Failed.
    EXPECT_EQ(world.popup.flushed.size(), 1u);
    EXPECT_EQ(world.reset.resets, 1);
    EXPECT_EQ(world.incident->incidentState().Current, EIncidentState::InProgress) << "another task may follow";
    // The cause is still FailedCondition, so a load shows the notice a second time. The reset
    // count stays at 1, because the progress was already dropped when the task was lost.
    system.OnLocationLoaded();
    EXPECT_EQ(world.popup.flushed.size(), 2u);
    EXPECT_EQ(world.reset.resets, 1);
}

// Stands in for the store of location saves and notes the local resets by name, in call order.
// Global resets are accepted without a note.
class NotingLocations final : public ::Saves::ILocationResetProcessor {
public:
    void ResetLocal(const Plan::LocationId& location) override { local.push_back(location.ToString()); }
    void ResetGlobal(const Plan::LocationId&) override {}
    std::vector<std::string> local;
};

TEST(RemoveConvoySaveOnLocationReloadSystemTest, LeavingAfterAFailedTaskDropsTheLocationsSave) {
    for (EIncidentResultType type : {EIncidentResultType::FailedCondition, EIncidentResultType::Death}) {
        ConvoyWorld world;
        NotingLocations locations;
        RemoveConvoySaveOnLocationReloadSystem system{world.provider, locations};
        world.incident->AddIncidentResultType(type);
        SceneEntity& scene = *world.contexts.scene().CreateEntity();
        // A finished load must not touch the save; dropping it waits for the scene to be about to
        // unload, when the player is on the way out of the location.
        system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
        EXPECT_TRUE(locations.local.empty());
        system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
        const bool failed = type == EIncidentResultType::FailedCondition;
        EXPECT_EQ(locations.local, failed ? std::vector<std::string>{"Location.Convoy"} : std::vector<std::string>{});
        // The failed cause is put back to None once it has been used. Left in place, it would
        // bring the notice up again at the next load and drop the save again at the next exit. A
        // death is not this system's concern and keeps its value.
        EXPECT_EQ(world.incident->incidentResultType().Value, failed ? EIncidentResultType::None : type);
    }
}

TEST(LocationLoadedConvoyInitializerTest, AReadyTaskShowsItsSuccessAndSendsThePlayerToTheGiver) {
    ConvoyWorld world;
    world.Take(0, TaskA);
    world.incident->AddConvoyAliveEnemies(3);
    world.Condition(TaskA, Wanted, 2, 2, 0).isReadyToComplete(true);
    StructureEntity& gate = world.Gate();
    GameEntity& present = world.Creature(Wanted);
    // The team is left unset on this row, so the comparison below shows that the load fills it in
    // from the creature table.
    Ecs::Games::CreatureSpawn spawn;
    spawn.Id = NpcId(Wanted);
    world.game().ReplaceLocationCreatures(std::vector<Ecs::Games::CreatureSpawn>{spawn});
    NpcEntity& giver = *world.contexts.npc().CreateEntity();
    giver.AddName(std::string(Giver));
    // The giver is found by its name, and its whereabouts supply the location. The second string
    // here is not what the address uses: the target checked below is the giver's name.
    giver.AddWhereabouts(Plan::LocationId(std::string("Location.Convoy")), std::string("Scientist"));
    SharedEntity& player = *world.contexts.shared().CreateEntity();
    player.isPlayer(true);
    LocationLoadedConvoyInitializer loaded{{world.game(), world.sharedProvider, world.npcProvider, *world.npcs,
                                            world.structures(), world.provider, world.reset}};
    loaded.OnLocationLoaded();
    EXPECT_EQ(world.hud.shown, 1);
    ASSERT_TRUE(player.hasDestinationAddress());
    EXPECT_EQ(player.destinationAddress().Location.ToString(), "Location.Convoy");
    EXPECT_EQ(player.destinationAddress().Target, Giver);
    EXPECT_EQ(player.destinationAddress().Type, Ecs::Shared::EAddressType::Game);
    EXPECT_TRUE(present.isQuestTarget());
    EXPECT_EQ(world.game().locationCreatures().List[0].Team, world.npcs->FindNpc(NpcId(Wanted))->Team);
    EXPECT_DOUBLE_EQ(gate.signal().Value, 1.0);

    // Taking the name away is enough to make the giver unknown, although its entity and
    // whereabouts remain. The exception is caught by hand because the test compares its message,
    // which names the giver and where to add it.
    giver.RemoveName();
    try {
        loaded.OnLocationLoaded();
        ADD_FAILURE() << "a giver the Npc context lacks is a configuration fault";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(),
                  "Npc with name 'Npc.Scientist' was not found in NpcContext! Add to NpcLocationConfig");
    }
}

TEST(LocationLoadedConvoyInitializerTest, WithoutARunningTaskTheLoadChangesNothing) {
    ConvoyWorld world;
    StructureEntity& gate = world.Gate();
    LocationLoadedConvoyInitializer loaded{{world.game(), world.sharedProvider, world.npcProvider, *world.npcs,
                                            world.structures(), world.provider, world.reset}};
    // No quest was chosen, so the load must stop before it reaches the gate. An open gate would
    // otherwise let the player out or in without a task.
    loaded.OnLocationLoaded();
    EXPECT_DOUBLE_EQ(gate.signal().Value, 0.0);
    EXPECT_EQ(world.hud.shown, 0);
}

// A stored chosen index outside the convoy's quests is outside input: one error, the progress reset,
// and no throw at the creature builds and loads that follow.
TEST(ConvoyMendTest, AStoredTaskIndexOutsideTheQuestsResetsTheProgressWithOneError) {
    ConvoyWorld world;
    // Valid choices are 0 and 1, so 9 cannot lead to a quest. The quest id and the count stored
    // beside it look like a running task, which is why their presence alone must not be taken as
    // proof of one.
    world.incident->AddQuestSelectedIndex(9);
    world.incident->AddQuest(QuestId(TaskA));
    world.incident->AddConvoyAliveEnemies(3);
    world.Gate();
    Ecs::Npc::ConvoyBuilder builder{world.provider, world.reset};
    LocationLoadedConvoyInitializer loaded{{world.game(), world.sharedProvider, world.npcProvider, *world.npcs,
                                            world.structures(), world.provider, world.reset}};
    const Ecs::Npc::NpcEntry& walker = *world.npcs->FindNpc(NpcId(Wanted));
    // The capture opens after the set-up, so the single error counted below comes from the builds
    // and the load.
    Platform::LogCapture log;
    // The first build meets the bad index, reports it and resets the progress, which removes the
    // index. The next two find no chosen task and pass quietly, so a location full of creatures
    // does not fill the log.
    for (int i = 0; i < 3; ++i) {
        GameEntity& agent = world.Creature(Wanted);
        UmpireEntity& sheet = *world.contexts.umpire().CreateEntity();
        EXPECT_NO_THROW(builder.Build(walker, {}, agent, sheet));
        EXPECT_FALSE(agent.isQuestTarget());
    }
    // A count is put back without a chosen task, so the load meets progress that is only partly
    // there. It has to accept that without throwing, logging again or asking for another reset.
    world.incident->AddConvoyAliveEnemies(3);
    EXPECT_NO_THROW(loaded.OnLocationLoaded());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(world.reset.resets, 1);
    EXPECT_FALSE(world.incident->hasQuestSelectedIndex());
}

TEST(ConvoyBuilderTest, TheWantedKindIsAQuestTargetAndTheTaskIsLookedUpOncePerScene) {
    ConvoyWorld world;
    Ecs::Npc::ConvoyBuilder builder{world.provider, world.reset};
    UmpireEntity& sheet = *world.contexts.umpire().CreateEntity();
    GameEntity& before = world.Creature(Wanted);
    builder.Build(*world.npcs->FindNpc(NpcId(Wanted)), {}, before, sheet);
    EXPECT_FALSE(before.isQuestTarget()) << "no task chosen yet";

    // The same builder is used on, so finding nothing the first time must not be remembered. Only
    // a task that was really found is kept; otherwise creatures built after the player's choice
    // would stay unmarked.
    world.Take(0, TaskA);
    GameEntity& walker = world.Creature(Wanted);
    GameEntity& wolf = world.Creature(Other);
    builder.Build(*world.npcs->FindNpc(NpcId(Wanted)), {}, walker, sheet);
    builder.Build(*world.npcs->FindNpc(NpcId(Other)), {}, wolf, sheet);
    EXPECT_TRUE(walker.isQuestTarget());
    EXPECT_FALSE(wolf.isQuestTarget());

    world.Take(1, TaskB); // the scene keeps the task it looked up
    GameEntity& later = world.Creature(Wanted);
    builder.Build(*world.npcs->FindNpc(NpcId(Wanted)), {}, later, sheet);
    EXPECT_TRUE(later.isQuestTarget());
}

TEST(ConvoyGiveUpCommandTest, GivingUpDuringATaskLosesItByDeath) {
    struct Case {
        const char* name;
        bool quest;
        bool index;
        EIncidentState state;
        bool accepted;
        bool death;
    };
    // Accepting depends on the convoy being active, and losing by death needs both the quest and
    // the chosen index. The index without a quest is accepted but leaves no result, while the
    // cooling convoy is refused although it still has both.
    const Case cases[] = {
        {"task running", true, true, EIncidentState::InProgress, true, true},
        {"no task", false, false, EIncidentState::InProgress, true, false},
        {"index without quest", false, true, EIncidentState::InProgress, true, false},
        {"cooling down", true, true, EIncidentState::Cooldown, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConvoyWorld world;
        if (c.quest) world.incident->AddQuest(QuestId(TaskA));
        if (c.index) world.incident->AddQuestSelectedIndex(0);
        world.incident->ReplaceIncidentState(EIncidentState::InProgress, c.state);
        ConvoyGiveUpCommand command{world.provider};
        GameEntity& player = *world.game().CreateEntity();
        EXPECT_EQ(command.Accept(player), c.accepted);
        // Apply runs only after Accept has agreed, which is the order the command relies on: for a
        // cooling convoy there is no incident to write the result on.
        if (c.accepted) command.Apply(player);
        // Without a task the result type may never be written, so its presence is tested first and
        // the short circuit keeps the value from being read.
        EXPECT_EQ(world.incident->hasIncidentResultType() &&
                      world.incident->incidentResultType().Value == EIncidentResultType::Death,
                  c.death);
    }
}

TEST(ConvoyAnalyticsTest, OnlyALostTaskSendsItsCause) {
    // A null event means that nothing may be sent. The words sent differ from the causes: Exit
    // goes out as Leave and FailedCondition as Lose, so renaming a cause must not change what is
    // reported.
    const std::pair<EIncidentResultType, const char*> cases[] = {
        {EIncidentResultType::None, nullptr},
        {EIncidentResultType::Time, nullptr},
        {EIncidentResultType::Exit, "Incidents/Convoy LoseResult=Leave"},
        {EIncidentResultType::Death, "Incidents/Convoy LoseResult=Death"},
        {EIncidentResultType::FailedCondition, "Incidents/Convoy LoseResult=Lose"},
    };
    for (const auto& [type, event] : cases) {
        ConvoyWorld world;
        world.convoyAnalytics.LoseResult(type);
        EXPECT_EQ(world.analytics.events,
                  event == nullptr ? std::vector<std::string>{} : std::vector<std::string>{event});
    }
}

TEST(ConvoyAnalyticsTest, TheEventsCarryTheirOneParameter) {
    ConvoyWorld world;
    // The stored counter holds the convoys started so far. A start adds one before sending, so 4
    // in the statistics is reported as 5; with no entry the first start is reported as 1.
    world.statistics.entries[::Ecs::Analytics::ConvoyAnalytics::CounterKey] = Zelk::Statistics::StatisticsEntry::Of(4);
    world.convoyAnalytics.OnEventStarted();
    world.convoyAnalytics.OnConvoyLocationEnter(true);
    world.convoyAnalytics.OnConvoyLocationEnter(false);
    world.convoyAnalytics.OnQuestAccept(TaskA);
    world.convoyAnalytics.OnQuestDone(TaskA);
    world.convoyAnalytics.EventEnd();
    EXPECT_EQ(world.analytics.events,
              (std::vector<std::string>{
                  "Incidents/Convoy EventCounter=5", "Incidents/Convoy PlayerCome=Yes",
                  "Incidents/Convoy PlayerCome=No", std::string("Incidents/Convoy QuestAccept=") + TaskA,
                  std::string("Incidents/Convoy QuestDone=") + TaskA, "Incidents/Convoy EventEnd=EventEnd"}));
}

TEST(ConvoyAnalyticsTest, TheStartTheFailureAndAnUnvisitedCooldownAreReported) {
    ConvoyWorld world;
    ConvoyAnalyticsStateListener listener{world.convoyAnalytics};
    ConvoyFailedCheckLocationVisitedSystem visited{world.incidentProvider, world.convoyAnalytics};
    // The listener accepts all three states but sends for two of them: the start gives the counter
    // and the failure gives the end. InProgress passes through without an event.
    for (EIncidentState state : {EIncidentState::Started, EIncidentState::InProgress, EIncidentState::Failed}) {
        world.incident->ReplaceIncidentState(EIncidentState::None, state);
        ASSERT_TRUE(listener.Accept(*world.incident));
        listener.Apply(*world.incident);
    }
    EXPECT_EQ(world.analytics.events,
              (std::vector<std::string>{"Incidents/Convoy EventCounter=1", "Incidents/Convoy EventEnd=EventEnd"}));

    world.analytics.events.clear();
    visited.Execute(); // Failed is not yet the cooldown
    // The change to the cooldown is what asks whether the player ever came. The visited mark was
    // not set, so the absence is reported here.
    world.incident->ReplaceIncidentState(EIncidentState::Failed, EIncidentState::Cooldown);
    visited.Execute();
    EXPECT_EQ(world.analytics.events, std::vector<std::string>{"Incidents/Convoy PlayerCome=No"});

    world.analytics.events.clear();
    world.incident->isConvoyLocationVisited(true);
    // The state is already Cooldown and is written once more to raise the change again. This time
    // the mark is set, so nothing is sent, and its removal shows that the system did run and that
    // the next convoy starts unvisited.
    world.incident->ReplaceIncidentState(EIncidentState::Failed, EIncidentState::Cooldown);
    visited.Execute();
    EXPECT_TRUE(world.analytics.events.empty());
    EXPECT_FALSE(world.incident->isConvoyLocationVisited()) << "the mark goes either way";
}

TEST(ConvoyLocationAnalyticsEnterProcessorTest, EnteringDuringAConvoyMarksItVisited) {
    ConvoyWorld world;
    ConvoyLocationAnalyticsEnterProcessor enter{world.provider, world.convoyAnalytics};
    enter.Build();
    EXPECT_TRUE(world.incident->isConvoyLocationVisited());
    EXPECT_EQ(world.analytics.events, std::vector<std::string>{"Incidents/Convoy PlayerCome=Yes"});
    world.incident->ReplaceIncidentState(EIncidentState::Failed, EIncidentState::Cooldown);
    // The mark from the first entry is taken off by hand. If entering during the cooldown still
    // counted, it would come back and the last check would fail.
    world.incident->isConvoyLocationVisited(false);
    enter.Build();
    EXPECT_FALSE(world.incident->isConvoyLocationVisited());
}

} // namespace
} // namespace ConvoyTests

namespace ConvoyTests {
namespace {

// The shipped convoy: the attack's win leads to it soon, and each of its tasks can be set up: a spawn
// row, a quest whose first condition names a creature of the table and is counted by its captures.
TEST(ConvoyContentTest, TheShippedConvoyFollowsTheAttacksWinAndEachTaskCanBeSetUp) {
    const std::filesystem::path content(VARNHOLT_CONTENT_DIR);
    const auto incidents = IncidentsDatabase::Load(content / "incidents" / std::string(IncidentsDatabase::FileName));
    const auto quests =
        Ecs::Quests::QuestsDatabase::Load(content / "quests" / std::string(Ecs::Quests::QuestsDatabase::FileName));
    const auto npcs = Ecs::Npc::NpcDatabase::Load(content / "npc" / std::string(Ecs::Npc::NpcDatabase::FileName));
    const Incident* attack = incidents->Find(IncidentId(std::string("Incident.MutantAttack.Base")));
    ASSERT_NE(attack, nullptr);
    const auto win =
        std::find_if(attack->NextIncidents.begin(), attack->NextIncidents.end(),
                     [](const NextIncidentCondition& next) { return next.Type == ENextIncidentType::Success; });
    // The search may end without a match, so this has to stop the test before win is read.
    ASSERT_NE(win, attack->NextIncidents.end());
    EXPECT_EQ(win->Id.Value(), "Incident.Convoy");
    EXPECT_LE(win->Cooldown, 60);

    const Incident* convoy = incidents->Find(win->Id);
    ASSERT_NE(convoy, nullptr);
    EXPECT_EQ(convoy->IncidentType, EIncidentType::Escort);
    // The settings come back as a general entry, and the cast gives null when the identifier
    // belongs to another kind of incident. The spawn rows can be read only through the convoy's
    // own type.
    const auto settings =
        std::dynamic_pointer_cast<const ConvoyIncidentEntry>(incidents->FindIncidentSettings(convoy->Id));
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(convoy->Quests.size(), 2u);
    for (const QuestData& task : convoy->Quests) {
        SCOPED_TRACE(task.Id.Value());
        const SpawnData* spawn = ConvoyHelper::FindSpawnData(*settings, task.Id);
        ASSERT_NE(spawn, nullptr);
        EXPECT_GT(spawn->CagesCount, 0);
        const Ecs::Quests::Quest* quest = quests->Find(task.Id);
        ASSERT_NE(quest, nullptr);
        // The wanted kind is taken from the first condition, and front() on an empty list is
        // undefined, so the test stops here when a quest has none.
        ASSERT_FALSE(quest->Conditions.empty());
        const NpcId kind = ConvoyHelper::WantedKind(*quest);
        EXPECT_NE(npcs->FindNpc(kind), nullptr);
        // The key ties the progress to the creature: a kind called Ghost would have to be counted
        // under Player.Capture.Ghost. With any other key, catching the wanted creature would not
        // move the task on.
        EXPECT_EQ(quest->Conditions.front().Key, "Player.Capture." + kind.Value());
        // There must be at least as many mutants as captures asked for. With 4 spawned and 5
        // demanded, the first death would leave too few free and the task could never have been
        // won.
        EXPECT_GE(spawn->MutantsCount, static_cast<std::int32_t>(quest->Conditions.front().Demand));
    }
}

} // namespace
} // namespace ConvoyTests

namespace ConvoyTests {
namespace {

// The cages a task shows come into the scene, and the walkable graphs are rebuilt over each one, so
// creatures walk around them; the hidden ones stay out.
TEST(ConvoyLocationInitializerTest, EachShownCageEntersTheSceneAndTheGraphsAreUpdatedOverIt) {
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("Convoy");
    Platform::Physics::PhysicsWorld physics;
    Platform::Physics::LayerTable layers;
    Platform::Nav::NavigationService service{engine.host, layers};
    {
        // The world lives in an inner block so that it is gone before the scene is unloaded. The
        // engine and the navigation service are declared outside and outlive it.
        ConvoyWorld world;
        world.navigation.Service(&service);
        std::vector<Platform::Engine::SceneObject*> objects;
        for (int id = 1; id <= 3; ++id) {
            Platform::Engine::SceneObject& object = scene.CreateObject("Cage" + std::to_string(id));
            // The cages stand at x = 4, 8 and 12, far enough apart for the centre of an update to
            // tell which cage it belongs to.
            object.LocalPosition({static_cast<float>(id) * 4.0f, 0.0f, 0.0f});
            auto& collider = object.AddBehaviour<Platform::Physics::BoxCollider>(physics, Platform::Vector3{},
                                                                                 Platform::Vector3{1.0f, 1.0f, 1.0f});
            // The objects start inactive, so one found active later was switched on by the set-up.
            object.SetActive(false);
            StructureEntity& cage = world.Cage(id);
            // One collider serves for both links. The cage reaches its scene object through these
            // references, so the activation and the bounds checked below have to come by way of
            // them.
            cage.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(collider));
            cage.AddCollider(object.GetBehaviourRefTo<Platform::Physics::ACollider>(collider));
            objects.push_back(&object);
        }
        world.Take(1, TaskB); // one cage
        ConvoyLocationInitializer initializer{
            {world.game(), world.structures(), *world.npcs, world.provider, world.navigation}};
        initializer.InitializeLocation();
        EXPECT_TRUE(objects[0]->ActiveSelf());
        EXPECT_FALSE(objects[1]->ActiveSelf());
        EXPECT_FALSE(objects[2]->ActiveSelf());
        std::vector<Platform::Bounds> updates;
        service.PendingUpdates(updates);
        // One cage is shown, so one update must be waiting; hidden cages may not ask for any. The
        // test stops here on another number, since the next line reads the first entry.
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_NEAR(updates[0].center.x, 4.0f, 1e-5f);
        // The order matters on the way out: the service is detached first, then the entities give
        // up their links to the colliders while the scene objects still exist, and the scene is
        // unloaded after that.
        world.navigation.Service(nullptr);
        world.structures().DestroyAllEntities();
    }
    engine.host.UnloadSceneImmediate(scene);
    engine.host.CollectDestroyed();
}

} // namespace
} // namespace ConvoyTests

namespace ConvoyTests {
namespace {

// A task still running at the load: no success state and no way to the giver yet, but its mutants are
// marked and the gate opens again.
TEST(LocationLoadedConvoyInitializerTest, ATaskNotYetReadyIsPickedUpWithoutTheSuccessState) {
    ConvoyWorld world;
    world.Take(0, TaskA);
    world.incident->AddConvoyAliveEnemies(3);
    // One of two captures is made and the quest is not marked ready, so the load must take the
    // path of a running task.
    world.Condition(TaskA, Wanted, 2, 1, 0);
    StructureEntity& gate = world.Gate();
    GameEntity& present = world.Creature(Wanted);
    // A player is present so that the missing address has one explanation: the task is not ready.
    // No giver is created either, and the load does not throw, so the giver is not looked up on
    // this path.
    SharedEntity& player = *world.contexts.shared().CreateEntity();
    player.isPlayer(true);
    LocationLoadedConvoyInitializer loaded{{world.game(), world.sharedProvider, world.npcProvider, *world.npcs,
                                            world.structures(), world.provider, world.reset}};
    loaded.OnLocationLoaded();
    EXPECT_EQ(world.hud.shown, 0);
    EXPECT_FALSE(player.hasDestinationAddress());
    EXPECT_TRUE(present.isQuestTarget());
    EXPECT_DOUBLE_EQ(gate.signal().Value, 1.0);
    EXPECT_EQ(world.reset.resets, 0);
}

TEST(ConvoyHelperTest, AKindTheCreatureTableLacksIsReportedOnceAndStillSpawns) {
    ConvoyWorld world;
    Platform::LogCapture log;
    // Two creatures of an unknown kind give one error, because the table is consulted once for the
    // call and not for each row. Both rows are still added.
    ConvoyHelper::SpawnNpcs(2, NpcId("Ghost"), "Yard", world.game(), *world.npcs);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(world.game().locationCreatures().List.size(), 2u);
    ConvoyHelper::SpawnNpcs(0, NpcId(Wanted), "Yard", world.game(), *world.npcs);
    EXPECT_EQ(world.game().locationCreatures().List.size(), 2u) << "none asked, none added";
}

} // namespace
} // namespace ConvoyTests
