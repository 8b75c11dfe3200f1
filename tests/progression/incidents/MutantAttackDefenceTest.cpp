// The fight of a mutant attack at the base: the arrow that follows the attackers, the kills counted
// per creature and the loss by time that replaces the attack's waiting message.

#include "progression/incidents/MutantAttackDefence.h"

#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MutantAttackDefenceTest {
namespace {

using namespace Ecs::Incidents;
using Ecs::Umpire::ETeam;

// A defence under way: a player whose team is hostile to Mutants, and a current mutant attack that
// has gone from Started to InProgress. The tests take away or change one of these conditions at a
// time.
struct Fight {
    Fight() {
        player.isPlayer(true);
        player.AddTeam(ETeam::Player);
        player.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
        attack.AddIncidentId(IncidentId("Attack"));
        attack.AddIncidentType(EIncidentType::MutantAttack);
        attack.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
        attack.isCurrentIncident(true);
    }

    // The arrow starts disabled with values the system would not write itself, such as the target
    // "Somewhere" and a height of -1, so an unwanted replacement shows up in the checks.
    DuderoEntity& Arrow() {
        DuderoEntity& arrow = *contexts.dudero().CreateEntity();
        arrow.AddSceneArrow(false, Platform::Vector3(0.0f, -1.0f, 0.0f));
        arrow.AddSceneArrowTarget(false, "Somewhere", Ecs::Shared::EAddressType::Location);
        return arrow;
    }
    // The hostile list is the creature's own view. Whether the player is hostile to it depends on
    // the list given to the player in the constructor.
    GameEntity& Creature(const std::string& id, ETeam team, std::vector<ETeam> hostile) {
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddNpc(Ecs::Npc::NpcId(id));
        creature.AddTeam(team);
        creature.AddHostileTeams(std::move(hostile));
        return creature;
    }
    // Gives one text per creature id, such as "Walker 2", in the order in which the ids were first
    // counted, because the map keeps insertion order. A missing component and an empty map both
    // give an empty list, so a test that must tell them apart asks the entity itself.
    std::vector<std::string> Killed() {
        std::vector<std::string> killed;
        if (!attack.hasMutantAttackEnemiesKilled()) return killed;
        for (const auto& [npc, count] : attack.mutantAttackEnemiesKilled().Value.Entries())
            killed.push_back(npc.Value() + " " + std::to_string(count));
        return killed;
    }

    ::Contexts contexts;
    // Members are initialised in the order they are declared, so contexts has to stay above the
    // provider and the two entities, which are made from it. The constructor body runs after all
    // of them.
    Shared::IncidentContextProvider incidents{contexts};
    GameEntity& player = *contexts.game().CreateEntity();
    IncidentEntity& attack = *contexts.incident().CreateEntity();
};

TEST(MutantAttackFindEnemySystemTest, TheArrowFollowsTheAttackersAndIsReplacedOnlyOnAChange) {
    Fight fight;
    DuderoEntity& arrow = fight.Arrow();
    MutantAttackFindEnemySystem system{fight.contexts.game(), fight.contexts.dudero(), fight.incidents};
    // With no creature on the field the wanted answer equals the arrow's present disabled state,
    // so its target keeps the old text.
    system.Execute();
    EXPECT_FALSE(arrow.sceneArrowTarget().IsEnabled);
    EXPECT_EQ(arrow.sceneArrowTarget().Target, "Somewhere") << "no enemy, as before: nothing replaced";

    GameEntity& walker = fight.Creature("Walker", ETeam::Mutants, {ETeam::Player});
    system.Execute();
    EXPECT_TRUE(arrow.sceneArrow().IsEnabled);
    // Switching the arrow on also rewrites its contents: the height goes from -1 to 0 and the
    // target type from Location to Enemy.
    EXPECT_EQ(arrow.sceneArrow().Position, Platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(arrow.sceneArrowTarget().IsEnabled);
    EXPECT_EQ(arrow.sceneArrowTarget().Target, "");
    EXPECT_EQ(arrow.sceneArrowTarget().Type, Ecs::Shared::EAddressType::Enemy);

    // The same answer again leaves the components as they are.
    arrow.sceneArrowTarget().Target = "Marker";
    // The line above writes into the component directly, past Replace. Had the system replaced the
    // component again, "Marker" would be gone, so its survival shows that the system compares
    // first and writes only on a change.
    system.Execute();
    EXPECT_EQ(arrow.sceneArrowTarget().Target, "Marker");

    // A dead creature still exists as an entity but no longer counts as an enemy. The arrow is
    // then switched off, while its type stays Enemy and does not return to Location.
    walker.isDead(true);
    system.Execute();
    EXPECT_FALSE(arrow.sceneArrow().IsEnabled);
    EXPECT_FALSE(arrow.sceneArrowTarget().IsEnabled);
    EXPECT_EQ(arrow.sceneArrowTarget().Type, Ecs::Shared::EAddressType::Enemy);
}

TEST(MutantAttackFindEnemySystemTest, HostilityCountsBothWaysAndFriendsDoNot) {
    struct Case {
        const char* name;
        ETeam team;
        std::vector<ETeam> hostile;
        bool enemy;
    };
    // One side's hostility is enough. The player's list holds only Mutants, so the Survivor counts
    // through its own list and the Mutant with an empty list counts through the player's. The
    // neutral creature hates only Survivors and the friend hates only Mutants, so neither list
    // links them with the player.
    const std::vector<Case> cases = {
        {"hates the player", ETeam::Survivors, {ETeam::Player}, true},
        {"the player hates it", ETeam::Mutants, {}, true},
        {"neutral", ETeam::Neutral, {ETeam::Survivors}, false},
        {"a friend", ETeam::Player, {ETeam::Mutants}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Fight fight;
        DuderoEntity& arrow = fight.Arrow();
        MutantAttackFindEnemySystem system{fight.contexts.game(), fight.contexts.dudero(), fight.incidents};
        fight.Creature("Creature", test.team, test.hostile);
        system.Execute();
        EXPECT_EQ(arrow.sceneArrowTarget().IsEnabled, test.enemy);
    }
}

TEST(MutantAttackFindEnemySystemTest, WithoutPlayerArrowOrRunningAttackTheArrowIsLeftAlone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // scene as their argument.
        void (*spoil)(Fight&);
    };
    // The scene holds a live enemy and would switch the arrow on, so a case passes only if its one
    // missing condition stops the system. In the marching case the current state is Started: being
    // the current incident is not enough, it must be InProgress.
    const std::vector<Case> cases = {
        {"no player", [](Fight& fight) { fight.player.isPlayer(false); }},
        {"the attack still marching",
         [](Fight& fight) { fight.attack.ReplaceIncidentState(EIncidentState::None, EIncidentState::Started); }},
        {"another kind of incident", [](Fight& fight) { fight.attack.ReplaceIncidentType(EIncidentType::Nest); }},
        {"no current incident", [](Fight& fight) { fight.attack.isCurrentIncident(false); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Fight fight;
        DuderoEntity& arrow = fight.Arrow();
        fight.Creature("Walker", ETeam::Mutants, {ETeam::Player});
        test.spoil(fight);
        MutantAttackFindEnemySystem system{fight.contexts.game(), fight.contexts.dudero(), fight.incidents};
        system.Execute();
        EXPECT_FALSE(arrow.sceneArrowTarget().IsEnabled);
        EXPECT_EQ(arrow.sceneArrowTarget().Target, "Somewhere");
    }
    // Here the scene is complete except for the arrow, which is never created, so the system has
    // to cope with finding none while an enemy is present.
    Fight fight;
    fight.Creature("Walker", ETeam::Mutants, {ETeam::Player});
    MutantAttackFindEnemySystem system{fight.contexts.game(), fight.contexts.dudero(), fight.incidents};
    EXPECT_NO_THROW(system.Execute()) << "no arrow element";
}

TEST(MutantAttackMutantsKilledSystemTest, KillsCountPerCreatureAndTwoOfOneIdInOneFrameAddTwo) {
    Fight fight;
    // The empty map is what opens the counting. The system does not add the component itself, as
    // the next test shows.
    fight.attack.AddMutantAttackEnemiesKilled(Platform::InsertionOrderedMap<Ecs::Npc::NpcId, std::int32_t>{});
    // The system is built before any creature dies, here and in the next test, so that it is there
    // to notice the deaths.
    MutantAttackMutantsKilledSystem system{fight.contexts.game(), fight.incidents};
    int replaced = 0;
    // Counts replacements on the attack entity. The map was added before this subscription, so the
    // count starts at zero with the kills.
    fight.attack.OnComponentReplaced().Subscribe([&replaced](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*,
                                                             Platform::Ecs::IComponent*) { ++replaced; });

    GameEntity& a = fight.Creature("Walker", ETeam::Mutants, {ETeam::Player});
    GameEntity& b = fight.Creature("Walker", ETeam::Mutants, {ETeam::Player});
    GameEntity& c = fight.Creature("Brute", ETeam::Mutants, {ETeam::Player});
    // Dies in the same frame as the walkers but is hostile to the player in neither direction, so
    // no "Dog 1" may appear.
    GameEntity& friendly = fight.Creature("Dog", ETeam::Player, {ETeam::Mutants});
    a.isDead(true);
    b.isDead(true);
    friendly.isDead(true);
    system.Execute();
    // Both walkers share one id and add up under one key. Taking one kill per id and frame would
    // give "Walker 1".
    EXPECT_EQ(fight.Killed(), (std::vector<std::string>{"Walker 2"}));
    EXPECT_EQ(replaced, 1) << "one replacement of the same map per frame";

    // The walkers are still dead when the system runs again, yet their count stays at 2: a death
    // is counted in the run that first sees it, not in later ones.
    c.isDead(true);
    system.Execute();
    EXPECT_EQ(fight.Killed(), (std::vector<std::string>{"Walker 2", "Brute 1"}));
}

TEST(MutantAttackMutantsKilledSystemTest, NoCountBeforeTheDefenceOrOutsideAnAttack) {
    {
        Fight fight;
        MutantAttackMutantsKilledSystem system{fight.contexts.game(), fight.incidents};
        fight.Creature("Walker", ETeam::Mutants, {ETeam::Player}).isDead(true);
        system.Execute();
        // Killed() would be empty for an empty map as well, so the component's absence is checked
        // directly.
        EXPECT_FALSE(fight.attack.hasMutantAttackEnemiesKilled()) << "the defence has not started";
    }
    {
        Fight fight;
        fight.attack.AddMutantAttackEnemiesKilled(Platform::InsertionOrderedMap<Ecs::Npc::NpcId, std::int32_t>{});
        // The map is present here, so only the missing current flag can keep the kill from being
        // counted.
        fight.attack.isCurrentIncident(false);
        MutantAttackMutantsKilledSystem system{fight.contexts.game(), fight.incidents};
        fight.Creature("Walker", ETeam::Mutants, {ETeam::Player}).isDead(true);
        system.Execute();
        EXPECT_TRUE(fight.Killed().empty()) << "no current incident";
    }
    {
        Fight fight;
        fight.attack.AddMutantAttackEnemiesKilled(Platform::InsertionOrderedMap<Ecs::Npc::NpcId, std::int32_t>{});
        // The attack is still current and still has its map; the type alone stops the count.
        fight.attack.ReplaceIncidentType(EIncidentType::Nest);
        MutantAttackMutantsKilledSystem system{fight.contexts.game(), fight.incidents};
        fight.Creature("Walker", ETeam::Mutants, {ETeam::Player}).isDead(true);
        system.Execute();
        EXPECT_TRUE(fight.Killed().empty()) << "the current incident is a nest";
    }
}

// Adds the loss by time to the fight. The base part, with its contexts, is complete before the
// system member is built from it.
struct TimeFail : Fight {
    // Turns the mutant attack messages into text: id, State and FailedDue as numbers, then the
    // flags that are set. The numbers are the enums' underlying values, so reordering those enums
    // changes the expected texts. Messages of other kinds are skipped.
    std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities()) {
            if (!message->hasMutantAttack()) continue;
            const auto& data = message->mutantAttack();
            messages.push_back(data.IncidentId.Value() + " " + std::to_string(static_cast<int>(data.State)) + " " +
                               std::to_string(static_cast<int>(data.FailedDue)) + (message->hasType() ? " typed" : "") +
                               (message->isSingle() ? " single" : "") + (message->isComplete() ? " complete" : ""));
        }
        return messages;
    }

    MutantAttackTimeFailSystem system{incidents, contexts.deferredMessage()};
};

TEST(MutantAttackTimeFailSystemTest, ATimeFailureQueuesTheLossAndASecondReplacesTheWaitingOne) {
    TimeFail fight;
    // A result alone does not queue anything; Exit is passed over and only Time leads to the loss
    // message.
    fight.attack.AddIncidentResultType(EIncidentResultType::Exit);
    fight.system.Execute();
    EXPECT_TRUE(fight.Messages().empty()) << "not by time";

    fight.attack.ReplaceIncidentResultType(EIncidentResultType::Time);
    fight.system.Execute();
    EXPECT_EQ(fight.Messages(), (std::vector<std::string>{"Attack 1 3 typed single"}));

    // Setting the same value again still counts as a new event, although Time was already there.
    fight.attack.ReplaceIncidentResultType(EIncidentResultType::Time);
    fight.system.Execute();
    // The first message remains in the context, marked complete and stripped of its type and
    // single flag. One typed, single message is left waiting, so the loss is not pending twice.
    EXPECT_EQ(fight.Messages(), (std::vector<std::string>{"Attack 1 3 complete", "Attack 1 3 typed single"}))
        << "the waiting one is dropped, a new one queued";
}

TEST(MutantAttackTimeFailSystemTest, OnlyTheFirstAttackOfAFrameAndOnlyMutantAttacks) {
    TimeFail fight;
    IncidentEntity& nest = *fight.contexts.incident().CreateEntity();
    nest.AddIncidentId(IncidentId("Nest"));
    nest.AddIncidentType(EIncidentType::Nest);
    nest.AddIncidentResultType(EIncidentResultType::Time);
    IncidentEntity& second = *fight.contexts.incident().CreateEntity();
    second.AddIncidentId(IncidentId("Second"));
    second.AddIncidentType(EIncidentType::MutantAttack);
    // Three incidents fail by time before one run. The nest got its result first but is passed
    // over without using up the frame's single message. Attack precedes Second both in creation
    // and in getting its result, so it is the one queued, and Second gets none.
    fight.attack.AddIncidentResultType(EIncidentResultType::Time);
    second.AddIncidentResultType(EIncidentResultType::Time);
    fight.system.Execute();
    EXPECT_EQ(fight.Messages(), (std::vector<std::string>{"Attack 1 3 typed single"}));
}

} // namespace

} // namespace MutantAttackDefenceTest
