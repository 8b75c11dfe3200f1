// The conditions of followers on their senior, and those on the world around a creature: its spawn
// point, its named character's record, the arena, incidents, quests and the player's location.

#include "ConditionsWorld.h"

#include "creatures/keys/EImmobilizedReasonType.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <gtest/gtest.h>

namespace ConditionsTests {
namespace {

using Ecs::Npc::EPetStateDuringMutantAttack;

// Checks conditions that look beyond the creature's own brain: at its senior, its spawn point, its
// record, and the arena, incidents, quests and map. Each test parses its conditions first, then
// changes the entities step by step and asks the same condition objects again, so the steps depend
// on their order. Many conditions are also read with an inverting flag, to pin down what a missing
// entity means for both forms.
class SeniorConditionsTest : public testing::Test {
protected:
    // Must stay above the creatures, whose initializers call it.
    ConditionsWorld world;
    GameEntity& senior = world.Creature(1, {0, 0, 0}, ETeam::Survivors, {ETeam::Mutants});
    // Stands at (3, 0, 4), which is sqrt(9 + 16) = 5 m from the senior at the origin; the radius
    // test relies on this distance.
    GameEntity& follower = world.Creature(2, {3, 0, 4}, ETeam::Survivors, {ETeam::Mutants});
    // Never given a senior, so it covers the case of a creature that follows nobody.
    GameEntity& loner = world.Creature(3);
};

TEST_F(SeniorConditionsTest, TheTwoSeniorDeathTestsDiffer) {
    auto seniorDead = world.Condition(R"({"Kind": "SeniorDeadCondition"})");
    auto deadSenior = world.Condition(R"({"Kind": "DeadSeniorCondition"})");
    // Without a senior: the first passes, the second fails (and passes inverted).
    EXPECT_TRUE(world.Check(*seniorDead, loner));
    EXPECT_FALSE(world.Check(*deadSenior, loner));
    // The key of the inverting flag belongs to each condition's format: `_invert` here,
    // `_inverted` for the two subordinate conditions below.
    EXPECT_TRUE(world.Check(R"({"Kind": "DeadSeniorCondition", "_invert": true})", loner));

    follower.AddSenior(senior.id().Value);
    // Carries id 1, the senior's, which ties the sheet to that body.
    UmpireEntity& sheet = world.Sheet(1);
    EXPECT_FALSE(world.Check(*seniorDead, follower));
    EXPECT_FALSE(world.Check(*deadSenior, follower));
    // One reads the body's Dead flag, the other the character sheet's.
    senior.isDead(true);
    EXPECT_TRUE(world.Check(*seniorDead, follower));
    EXPECT_FALSE(world.Check(*deadSenior, follower));
    // Cleared before the sheet is marked, so that each half of the test has just one of the two
    // flags set.
    senior.isDead(false);
    sheet.isDead(true);
    EXPECT_FALSE(world.Check(*seniorDead, follower));
    EXPECT_TRUE(world.Check(*deadSenior, follower));
}

TEST_F(SeniorConditionsTest, AFollowerIsOutOfItsRadiusAtItsFightDistance) {
    auto out = world.Condition(R"({"Kind": "OutOfSubordinateFightRadiusCondition"})");
    follower.AddSenior(senior.id().Value);
    follower.AddSubordinateFightDistance(5.0f); // the follower stands 5 m away
    // The limit itself counts as outside: a distance of 5 against a radius of 5 passes, and
    // against 5.01 it does not.
    EXPECT_TRUE(world.Check(*out, follower));
    follower.ReplaceSubordinateFightDistance(5.01f);
    EXPECT_FALSE(world.Check(*out, follower));
    EXPECT_TRUE(world.Check(R"({"Kind": "OutOfSubordinateFightRadiusCondition", "_inverted": true})", follower));
    // A senior that is gone counts as none: false, and true inverted.
    follower.ReplaceSenior(InstanceId(404));
    // Id 404 belongs to no creature in the scene, so the lookup of the senior finds nothing.
    EXPECT_FALSE(world.Check(*out, follower));
    EXPECT_TRUE(world.Check(R"({"Kind": "OutOfSubordinateFightRadiusCondition", "_inverted": true})", follower));
}

TEST_F(SeniorConditionsTest, AFollowerHasAFightWhenItsTargetIsTheSeniorsEnemyOrSomeoneAttacksTheSenior) {
    auto fight = world.Condition(R"({"Kind": "SubordinateHasTargetToAttackCondition"})");
    auto noFight = world.Condition(R"({"Kind": "SubordinateHasTargetToAttackCondition", "_inverted": true})");
    EXPECT_FALSE(world.Check(*fight, loner));
    EXPECT_TRUE(world.Check(*noFight, loner));

    follower.AddSenior(senior.id().Value);
    GameEntity& mutant = world.Creature(10, {5, 0, 5}, ETeam::Mutants, {ETeam::Survivors});
    GameEntity& friendly = world.Creature(11, {5, 0, 5}, ETeam::Survivors, {});
    // Having a target is not enough: this one is a Survivor, and both the follower and the senior
    // are hostile to Mutants only.
    follower.AddVigilantTarget(friendly.id().Value);
    EXPECT_FALSE(world.Check(*fight, follower));
    follower.ReplaceVigilantTarget(mutant.id().Value);
    EXPECT_TRUE(world.Check(*fight, follower));
    // A captured enemy is no target.
    mutant.AddImmobilized(Ecs::Games::EImmobilizedReasonType::Captured);
    // The captured mutant stays the follower's target, so this way to a fight remains closed for
    // the rest of the test. The next true answer can come only from the attacker.
    EXPECT_FALSE(world.Check(*fight, follower));

    // Someone else who watches a target and strikes at the senior.
    GameEntity& attacker = world.Creature(12, {6, 0, 6}, ETeam::Military, {});
    attacker.AddVigilantTarget(senior.id().Value);
    // The attacker is of the Military, which is not on the senior's hostile list; it counts for
    // what it does and not for its team.
    attacker.AddAttackTarget(senior.id().Value);
    EXPECT_TRUE(world.Check(*fight, follower));
    attacker.isDead(true);
    // The attacker still holds both targets, so its death alone ends the fight.
    EXPECT_FALSE(world.Check(*fight, follower));
    EXPECT_TRUE(world.Check(*noFight, follower));
}

class WorldConditionsTest : public testing::Test {
protected:
    // Gives the creature a name and creates the record with the same NpcId in the project's Npc
    // context; the shared id is the link between them. The record starts bare, so a test can check
    // the answer before it adds a component.
    NpcEntity& Record(GameEntity& creature, const std::string& id) {
        creature.AddNpc(Ecs::Npc::NpcId(id));
        NpcEntity& record = *world.dependencies.Npc->CreateEntity();
        record.AddNpcId(Ecs::Npc::NpcId(id));
        return record;
    }

    ConditionsWorld world;
    // A Mutant hostile to the player by default, which the arena test depends on.
    GameEntity& agent = world.Creature(1);
};

TEST_F(WorldConditionsTest, TheSpawnPointSleepsUntilTheCreatureWakesUp) {
    auto sleeping = world.Condition(R"({"Kind": "SpawnPointSleepingCondition"})");
    auto awake = world.Condition(R"({"Kind": "NotSleepingOrWokeUpCondition"})");
    // No spawn point: nothing sleeps.
    EXPECT_FALSE(world.Check(*sleeping, agent));
    EXPECT_TRUE(world.Check(*awake, agent));
    StructureEntity& point = *world.contexts.structure().CreateEntity();
    // The creature refers to its spawn point by name, so this must equal the string given to
    // AddSpawnPoint.
    point.AddName("Spawn.Barn");
    agent.AddSpawnPoint("Spawn.Barn");
    // A spawn point that exists but is not marked as sleeping gives the same answers as none at
    // all.
    EXPECT_FALSE(world.Check(*sleeping, agent));
    EXPECT_TRUE(world.Check(*awake, agent));
    point.isSleeping(true);
    EXPECT_TRUE(world.Check(*sleeping, agent));
    EXPECT_FALSE(world.Check(*awake, agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "NotSleepingOrWokeUpCondition", "_invert": true})", agent));
    agent.isWokeUp(true);
    // The point is still asleep here; the creature's own WokeUp flag is enough for this condition.
    EXPECT_TRUE(world.Check(*awake, agent));
}

TEST_F(WorldConditionsTest, ThePetsStateDuringAMutantAttackIsDefaultWhenTheRecordHasNone) {
    auto helps = world.Condition(R"({"Kind": "PetStateDuringMutantAttackCondition", "_state": "Helps"})");
    auto byDefault = world.Condition(R"({"Kind": "PetStateDuringMutantAttackCondition", "_state": "Default"})");
    // No record and a record without the state are different cases: the first fails even for
    // Default, the second counts as Default.
    EXPECT_FALSE(world.Check(*byDefault, agent)); // no record at all
    NpcEntity& record = Record(agent, "Npc.Dog");
    EXPECT_TRUE(world.Check(*byDefault, agent));
    EXPECT_FALSE(world.Check(*helps, agent));
    record.AddPetStateDuringMutantAttack(EPetStateDuringMutantAttack::Helps);
    EXPECT_TRUE(world.Check(*helps, agent));
    EXPECT_FALSE(
        world.Check(R"({"Kind": "PetStateDuringMutantAttackCondition", "_state": "Helps", "_invert": true})", agent));
}

TEST_F(WorldConditionsTest, TheArenaHoldsDuringItsBattle) {
    auto arena = world.Condition(R"({"Kind": "ArenaCondition"})");
    auto notArena = world.Condition(R"({"Kind": "ArenaCondition", "_invert": true})");
    auto hostileOnly = world.Condition(R"({"Kind": "ArenaCondition", "_onlyHostileToPlayer": true, "_invert": true})");
    // Hostile to Mutants only, unlike the agent, so `_onlyHostileToPlayer` tells the two apart.
    GameEntity& friendly = world.Creature(2, {}, ETeam::Survivors, {ETeam::Mutants});
    EXPECT_FALSE(world.Check(*arena, agent)); // no arena at all
    EXPECT_TRUE(world.Check(*notArena, agent));
    SharedContext& shared = *world.dependencies.Shared;
    // The state is set on the context itself and not on an entity. It has to be set once before
    // ReplaceArenaState changes it, and an arena that is still waiting does not count.
    shared.SetArenaState(Ecs::Shared::EArenaState::WaitForTimer);
    EXPECT_FALSE(world.Check(*arena, agent));
    shared.ReplaceArenaState(Ecs::Shared::EArenaState::Battle);
    EXPECT_TRUE(world.Check(*arena, agent));
    // The agent is hostile to the player, so the battle counts for it and the inverted condition
    // fails.
    EXPECT_FALSE(world.Check(*hostileOnly, agent));
    // Inverted, for a creature not hostile to the player, whatever the arena does.
    EXPECT_TRUE(world.Check(*hostileOnly, friendly));
    shared.ReplaceArenaState(Ecs::Shared::EArenaState::Lose);
    EXPECT_TRUE(world.Check(*hostileOnly, friendly));
}

TEST_F(WorldConditionsTest, AnIncidentOfTheKindMustBeInProgress) {
    auto mutants = world.Condition(R"({"Kind": "IncidentActiveCondition", "_type": "MutantAttack"})");
    // Names no type and so falls back on a default, which the checks below show is not
    // MutantAttack.
    auto nest = world.Condition(R"({"Kind": "IncidentActiveCondition"})");
    IncidentEntity& attack = *world.dependencies.Incident->CreateEntity();
    attack.AddIncidentType(Ecs::Incidents::EIncidentType::MutantAttack);
    // The state component takes two values. Started in second place is not enough; the condition
    // passes once InProgress stands there.
    attack.AddIncidentState(Ecs::Incidents::EIncidentState::None, Ecs::Incidents::EIncidentState::Started);
    EXPECT_FALSE(world.Check(*mutants, agent));
    attack.ReplaceIncidentState(Ecs::Incidents::EIncidentState::Started, Ecs::Incidents::EIncidentState::InProgress);
    EXPECT_TRUE(world.Check(*mutants, agent));
    EXPECT_FALSE(world.Check(*nest, agent));
    // Holds although an attack is in progress, because that incident is of another type than the
    // one asked about.
    EXPECT_TRUE(world.Check(R"({"Kind": "IncidentActiveCondition", "_invert": true})", agent));
    // A scene without incidents has none in progress.
    world.dependencies.Incident = nullptr;
    // The incident itself is unchanged and the condition was parsed long before. The answer turns
    // because the condition looks at the dependencies when it is checked, not when it is read.
    EXPECT_FALSE(world.Check(*mutants, agent));
}

TEST_F(WorldConditionsTest, AQuestIsActiveUntilCompleteAndMayWaitToBeHandedIn) {
    auto active = world.Condition(R"({"Kind": "QuestActiveCondition", "_questId": "Quest.Water"})");
    auto inactive = world.Condition(R"({"Kind": "QuestActiveCondition", "_questId": "Quest.Water", "_invert": true})");
    auto ready = world.Condition(R"({"Kind": "QuestReadyToCompleteCondition", "_questId": "Quest.Water"})");
    // A quest with no entity: inactive.
    EXPECT_FALSE(world.Check(*active, agent));
    EXPECT_TRUE(world.Check(*inactive, agent));
    EXPECT_FALSE(world.Check(*ready, agent));
    QuestEntity& quest = *world.dependencies.Quest->CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId("Quest.Water"));
    // An entity for the quest is not enough: it must also carry the Active flag.
    EXPECT_FALSE(world.Check(*active, agent));
    quest.isActive(true);
    EXPECT_TRUE(world.Check(*active, agent));
    quest.isReadyToComplete(true);
    EXPECT_TRUE(world.Check(*ready, agent));
    quest.isComplete(true);
    // Active is still set, so Complete outweighs it.
    EXPECT_FALSE(world.Check(*active, agent));
}

TEST_F(WorldConditionsTest, TheCurrentLocationIsReadFromTheWorldMapEntityOfThePlayersLocation) {
    auto inTown = world.Condition(R"({"Kind": "CheckCurrentLocationCondition", "_locationId": "Location.Town"})");
    auto elsewhere = world.Condition(
        R"({"Kind": "CheckCurrentLocationCondition", "_locationId": "Location.Town", "_invert": true})");
    SharedEntity& player = *world.dependencies.Shared->CreateEntity();
    player.isPlayer(true);
    // First link of the chain: the player's shared entity names a location, which must then be
    // found among the world-map entities.
    player.AddCurrentLocation(Plan::LocationId("Location.Town"));
    // No world-map entity for it: false, and true inverted.
    EXPECT_FALSE(world.Check(*inTown, agent));
    EXPECT_TRUE(world.Check(*elsewhere, agent));
    MapEntity& town = *world.dependencies.MapShared->CreateEntity();
    town.AddName("Location.Town");
    town.AddLocation(Plan::LocationId("Location.Town"));
    EXPECT_TRUE(world.Check(*inTown, agent));
    EXPECT_FALSE(world.Check(*elsewhere, agent));
    town.ReplaceLocation(Plan::LocationId("Location.Forest"));
    // The player's own location id is still Location.Town, so the false answer comes from the map
    // entity and not from comparing that id directly.
    EXPECT_FALSE(world.Check(*inTown, agent));
}

TEST_F(WorldConditionsTest, ANamedCharacterIsOnTheBaseByItsWhereabouts) {
    auto onBase = world.Condition(R"({"Kind": "IsNpcOnBaseCondition"})");
    auto away = world.Condition(R"({"Kind": "IsNpcOnBaseCondition", "_invert": true})");
    EXPECT_FALSE(world.Check(*onBase, agent));
    EXPECT_TRUE(world.Check(*away, agent));
    NpcEntity& record = Record(agent, "Npc.Trader");
    // A record without whereabouts gives the same answer as no record at all.
    EXPECT_FALSE(world.Check(*onBase, agent)); // no whereabouts
    record.AddWhereabouts(Plan::LocationId("Location.Base"), "Bed");
    EXPECT_TRUE(world.Check(*onBase, agent));
    // Only the location changes while "Bed" stays, so the answer depends on the location alone.
    record.ReplaceWhereabouts(Plan::LocationId("Location.Town"), "Bed");
    EXPECT_FALSE(world.Check(*onBase, agent));
    EXPECT_TRUE(world.Check(*away, agent));
}

} // namespace
} // namespace ConditionsTests
