// Creatures shown by floor when they start, follow orders, and the companion told to follow or to stay.

#include "SensorsWorld.h"

#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcId.h"
#include "ai/npc/sensors/NpcCompanionSystems.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SensorsTests {
namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::NpcId;

// Checks how creatures are shown or hidden by floor, how followers get their orders, and how a
// change of a companion's state reaches the game world. Most tests build entities by hand, execute
// one system and read the result back from components or from the commands an agent owns. A
// companion exists twice, as a record in the npc context that holds its state and as a creature in
// the game context, and the two are matched by NpcId. The last test leaves the systems aside and
// feeds scene states to a controller that sends the pet home and reports to the analytics.
std::vector<CommandEntity*> CommandsOf(::Contexts& contexts, const GameEntity& agent) {
    std::vector<CommandEntity*> owned;
    for (CommandEntity* command : GetEntitiesWithOwner(contexts.command(), agent.id().Value)) owned.push_back(command);
    return owned;
}

TEST(NpcActivateEnemyOnStartSystem, HidesCreaturesMoreThanAMetreAwayInHeightUnlessNearestEnemies) {
    struct Case {
        const char* name;
        float below;
        bool nearest;
        bool visible;
    };
    // The player stands at height 5, so 0.9 below is 4.1 and stays within the metre, while 1.1
    // below is 3.9 and does not. Being a nearest enemy overrides the height however large the gap
    // is.
    for (const Case& c : {Case{"0.9 m below", 0.9f, false, true}, Case{"1.1 m below", 1.1f, false, false},
                          Case{"1.1 m below, a nearest enemy", 1.1f, true, true},
                          Case{"far below, a nearest enemy", 30.0f, true, true}}) {
        SCOPED_TRACE(c.name);
        SensorsWorld world;
        Ecs::Npc::NpcActivateEnemyOnStartSystem system({world.game});
        GameEntity& player = world.Creature(9000, {0.0f, 5.0f, 0.0f}, ETeam::Player);
        player.isPlayer(true);
        GameEntity& creature = world.Creature(1, {1.0f, 5.0f - c.below, 0.0f}, ETeam::Mutants);
        // Starts as the opposite of the expected result, so the test fails if the system leaves
        // the flag alone.
        creature.isVisible(!c.visible);
        // The exemption is read from the player's list of ids; nothing on the creature itself says
        // that it is a nearest enemy.
        if (c.nearest) player.AddNearestEnemies({InstanceId(1)});
        // Added last, so that height, visibility and the nearest enemies are in place before the
        // creature has its behaviour.
        creature.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
        system.Execute();
        EXPECT_EQ(creature.isVisible(), c.visible);
    }
}

// All three creatures are 10 metres below the player's height, far beyond the limit, so each one
// that stays visible does so because of its exemption or because no player exists yet.
TEST(NpcActivateEnemyOnStartSystem, LeavesPlayersTeamAlwaysVisibleAndWaitsForAPlayer) {
    SensorsWorld world;
    Ecs::Npc::NpcActivateEnemyOnStartSystem system({world.game});
    GameEntity& early = world.Creature(1, {0.0f, -5.0f, 0.0f}, ETeam::Mutants);
    early.isVisible(true);
    early.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
    system.Execute();
    EXPECT_TRUE(early.isVisible()) << "no player yet: nothing is decided";

    GameEntity& player = world.Creature(9000, {0.0f, 5.0f, 0.0f}, ETeam::Player);
    player.isPlayer(true);
    GameEntity& ally = world.Creature(2, {0.0f, -5.0f, 0.0f}, ETeam::Player);
    ally.isVisible(true);
    GameEntity& always = world.Creature(3, {0.0f, -5.0f, 0.0f}, ETeam::Mutants);
    always.isVisible(true);
    // This one is in a hostile team like the creature hidden in the test above; the flag alone
    // keeps it in sight.
    always.isAlwaysVisible(true);
    for (GameEntity* entity : {&ally, &always}) entity->AddBehaviour(Ecs::Games::SceneBehaviourRef{});
    system.Execute();
    EXPECT_TRUE(ally.isVisible());
    EXPECT_TRUE(always.isVisible());
}

class CountingProcessor final : public Ecs::Npc::INpcVisibleProcessor {
public:
    void Process() override { ++calls; }
    int calls = 0;
};

// Three floors added between two runs cost a single call, and a run without any change costs none.
// The processor is told that something changed, not which entity did.
TEST(NpcActivateByFloorSystem, ProcessesOncePerBatchOfFloorChanges) {
    ::Contexts contexts;
    CountingProcessor processor;
    Ecs::Npc::NpcActivateByFloorSystem system({processor}, contexts.game());
    system.Execute();
    EXPECT_EQ(processor.calls, 0);
    std::vector<GameEntity*> entities;
    for (int i = 0; i < 3; ++i) {
        entities.push_back(contexts.game().CreateEntity());
        entities.back()->AddFloor(InstanceId(1), true);
    }
    system.Execute();
    EXPECT_EQ(processor.calls, 1);
    // Same floor id, other flag: a replaced component counts as a change just as an added one
    // does.
    entities[0]->ReplaceFloor(InstanceId(1), false);
    system.Execute();
    EXPECT_EQ(processor.calls, 2);
}

// Walks one follower through the whole cycle: ordered, not ordered again, held back by hostility,
// ordered anew.
TEST(NpcFollowSystem, OrdersAFollowWhileNotHostileAndWithoutALiveCommand) {
    SensorsWorld world;
    Ecs::Npc::NpcFollowSystem system({world.game, world.contexts.command()});
    GameEntity& leader = world.Creature(50, {0.0f, 0.0f, 0.0f}, ETeam::Player);
    GameEntity& follower = world.Creature(1, {2.0f, 0.0f, 0.0f}, ETeam::Player);
    follower.AddNpcPursueTarget(leader.id().Value);
    GameEntity& lost = world.Creature(2, {2.0f, 0.0f, 1.0f}, ETeam::Player);
    // No entity has the id 777, so the system has to cope with a lookup that finds nothing.
    lost.AddNpcPursueTarget(InstanceId(777));

    system.Execute();
    std::vector<CommandEntity*> owned = CommandsOf(world.contexts, follower);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->interactAction().Type, Plan::EActionType::Follow);
    EXPECT_EQ(owned[0]->target().Id, leader.id().Value);
    EXPECT_TRUE(CommandsOf(world.contexts, lost).empty()) << "a target that does not exist gets no order";

    system.Execute();
    EXPECT_EQ(CommandsOf(world.contexts, follower).size(), 1u) << "the live order is not repeated";

    // The old order is ended in the same step as the follower turns hostile, so hostility is the
    // one thing left that can hold back a new order. The mark does not remove the command: it is
    // still found by its owner, which is why the count below stays at 1 and later becomes 2, one
    // ended and one live.
    owned[0]->isDestroyed(true);
    follower.isHostile(true);
    system.Execute();
    EXPECT_EQ(CommandsOf(world.contexts, follower).size(), 1u) << "hostile: no order";

    follower.isHostile(false);
    system.Execute();
    EXPECT_EQ(CommandsOf(world.contexts, follower).size(), 2u) << "hostility over: the orders resume";
}

// The system keeps pointers to the two listeners. Being declared last, it is destroyed first, so
// the listeners outlive it; the optional lets it be built in the constructor body, when they
// already exist.
class CompanionOrdersTest : public testing::Test {
protected:
    CompanionOrdersTest() {
        system.emplace(Ecs::Npc::SubordinateNpcStateChangedSystemNeeds{{&stay, &follow}}, provider);
    }

    // Makes the npc-context half of the companion. The state comes last, when the id that leads to
    // the creature is already set.
    NpcEntity& Record(ENpcState state) {
        NpcEntity& record = *world.contexts.npc().CreateEntity();
        record.AddName("Dog");
        record.AddNpcId(NpcId("Dog"));
        record.AddNpcState(state);
        return record;
    }
    // Makes the game-context half, with the same NpcId as the record. Tests that leave it out have
    // an absent companion.
    GameEntity& Dog() {
        GameEntity& dog = world.Creature(1, {1.0f, 0.0f, 1.0f}, ETeam::Player);
        dog.AddNpc(NpcId("Dog"));
        return dog;
    }
    GameEntity& Player() {
        GameEntity& player = world.Creature(9000, {0.0f, 0.0f, 0.0f}, ETeam::Player);
        player.isPlayer(true);
        return player;
    }
    // A world in which no list of location creatures was set counts as zero spawns, so a test can
    // ask without preparing one.
    std::size_t Spawns() { return world.game.hasLocationCreatures() ? world.game.locationCreatures().List.size() : 0u; }

    SensorsWorld world;
    Ecs::Npc::NpcContextProvider provider{world.contexts};
    Ecs::Npc::PetStayNpcStateChangedListener stay{Ecs::Npc::PetNpcStateChangedListenerNeeds{world.game}};
    Ecs::Npc::PetFollowNpcStateChangedListener follow{Ecs::Npc::PetNpcStateChangedListenerNeeds{world.game}};
    std::optional<Ecs::Npc::SubordinateNpcStateChangedSystem> system;
};

// A follow order writes the link on both sides, the senior on the dog and the subordinate on the
// player, and a stay order has to undo both.
TEST_F(CompanionOrdersTest, FollowTwiceLinksOnceAndEndsThePause) {
    GameEntity& player = Player();
    GameEntity& dog = Dog();
    dog.AddPause(3.0f, 10.0f);
    NpcEntity& record = Record(ENpcState::Follow);
    system->Execute();
    ASSERT_TRUE(dog.hasSenior());
    EXPECT_EQ(dog.senior().Id, player.id().Value);
    EXPECT_EQ(player.subordinates().List, (std::vector<InstanceId>{dog.id().Value}));
    // The pause is ended by zeroing it, not by removing the component, so it can still be read
    // here.
    EXPECT_FLOAT_EQ(dog.pause().BeginAt, 0.0f);
    EXPECT_FLOAT_EQ(dog.pause().Duration, 0.0f);

    // Replacing the state with the same value still counts as an order and runs the listener
    // again. The subordinates must not gain a second entry for the dog.
    record.ReplaceNpcState(ENpcState::Follow);
    system->Execute();
    EXPECT_EQ(player.subordinates().List.size(), 1u);
    EXPECT_EQ(Spawns(), 0u);

    record.ReplaceNpcState(ENpcState::Stay);
    system->Execute();
    EXPECT_FALSE(dog.hasSenior());
    EXPECT_TRUE(player.subordinates().List.empty());
}

// With no creature to link, the follow order asks for one to be spawned as a follower instead.
TEST_F(CompanionOrdersTest, AnAbsentCompanionQueuesOneFollowerSpawnPerOrder) {
    Player();
    // Begins with an empty queue, so that its size equals the number of follow orders.
    world.game.SetLocationCreatures({});
    NpcEntity& record = Record(ENpcState::Follow);
    system->Execute();
    ASSERT_EQ(Spawns(), 1u);
    // A reference into the queue. It is read before the next order, which may replace or move the
    // entries.
    const auto& spawn = world.game.locationCreatures().List[0];
    EXPECT_TRUE(spawn.IsFollower);
    EXPECT_TRUE(spawn.Unique);
    EXPECT_EQ(spawn.Group, "Npc");
    EXPECT_EQ(spawn.Id, NpcId("Dog"));
    EXPECT_EQ(spawn.Maximum, 1);

    record.ReplaceNpcState(ENpcState::Follow);
    system->Execute();
    // Nothing merges the requests: a second follow order adds a second entry, even though the
    // first is still queued and marked unique.
    EXPECT_EQ(Spawns(), 2u);

    record.ReplaceNpcState(ENpcState::Stay);
    system->Execute();
    EXPECT_EQ(Spawns(), 2u) << "stay is not a follow order";
}

TEST_F(CompanionOrdersTest, OrdersWithoutAPlayerAreSkipped) {
    GameEntity& dog = Dog();
    NpcEntity& record = Record(ENpcState::Follow);
    system->Execute();
    EXPECT_FALSE(dog.hasSenior());

    // Names the player's usual id although no such entity exists, so there is a link the stay
    // order could remove if it did not look for the player first.
    dog.AddSenior(InstanceId(9000));
    record.ReplaceNpcState(ENpcState::Stay);
    system->Execute();
    EXPECT_TRUE(dog.hasSenior()) << "no player to leave: the order is skipped";
}

// Both listeners accept every record, so the order in which they are passed decides, and the
// second must not run.
TEST_F(CompanionOrdersTest, OnlyTheFirstAcceptingListenerRuns) {
    struct Counting final : Ecs::Npc::INpcStateChangedListener {
        bool Accepts(const NpcEntity&) const override { return true; }
        void Execute(NpcEntity&) override { ++calls; }
        int calls = 0;
    } first, second;
    Ecs::Npc::SubordinateNpcStateChangedSystem both({{&first, &second}}, provider);
    NpcEntity& record = Record(ENpcState::Stay);
    both.Execute();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    // The listeners would accept this state too, so a call count still at 1 shows that the system
    // itself drops states other than follow and stay before it asks them.
    record.ReplaceNpcState(ENpcState::Talk);
    both.Execute();
    EXPECT_EQ(first.calls, 1) << "neither follow nor stay";
}

} // namespace
} // namespace SensorsTests

namespace SensorsTests {
namespace {

// The pet is sent home only if it has a record, follows, has a pet location and is not at the base
// already; each further case breaks one of these conditions. Contexts and kit are new for each
// case, so all counts start from zero.
TEST(PetNpcGoToBaseOnExitController, SendsAFollowingPetHomeWhenTheLocationIsLeft) {
    using Zelk::Scenes::ESceneState;
    struct Case {
        const char* name;
        bool record;
        ENpcState state;
        const char* where;
        bool petLocation;
        bool sent;
    };
    for (const Case& c : {Case{"following, away", true, ENpcState::Follow, "Location.Forest", true, true},
                          Case{"following, at the base", true, ENpcState::Follow, "Location.Base", true, false},
                          Case{"not following", true, ENpcState::Stay, "Location.Forest", true, false},
                          Case{"following, no pet location", true, ENpcState::Follow, "Location.Forest", false, false},
                          Case{"no record", false, ENpcState::Follow, "", false, false}}) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        Ecs::Npc::NpcContextProvider provider(contexts);
        Support::Pets::PetAnalyticsKit kit(contexts.shared());
        // Healed once, so the first evacuation counts.
        kit.statistics.IncrementValue("DogHealing", 1);
        Ecs::Npc::PetNpcGoToBaseOnExitController controller(
            Ecs::Npc::PetNpcGoToBaseOnExitControllerNeeds{provider, kit.analytics});
        SceneEntity& scene = *contexts.scene().CreateEntity();
        NpcEntity* record = nullptr;
        if (c.record) {
            record = contexts.npc().CreateEntity();
            record->AddNpcId(NpcId("Dog"));
            record->AddNpcState(c.state);
            // Whereabouts and pet location get the same place, so the case at the base does not
            // tell which of the two the controller compares.
            record->AddWhereabouts(Plan::LocationId(std::string(c.where)), "Camp");
            if (c.petLocation) record->AddPetLocation(Plan::LocationId(std::string(c.where)));
        }
        // Runs through the other scene states first: leaving is tied to PrepareToUnload, and
        // nothing may be counted before it.
        for (ESceneState other : {ESceneState::PrepareToLoad, ESceneState::Loaded, ESceneState::Unloaded})
            controller.OnSceneStateChanged(scene, other);
        EXPECT_EQ(kit.Count("PetAnalytics.Evacuated"), 0);

        controller.OnSceneStateChanged(scene, ESceneState::PrepareToUnload);
        // The evacuation is counted in every case, even without a record; the return and its event
        // depend on the pet really being sent.
        EXPECT_EQ(kit.Count("PetAnalytics.Evacuated"), 1);
        EXPECT_EQ(kit.Count("Pet.Return"), c.sent ? 1 : 0);
        EXPECT_EQ(kit.events.calls, c.sent ? std::vector<std::string>{R"(Log(Dog, {"Using": {"0": "Back"}}))"}
                                           : std::vector<std::string>{});
        if (record == nullptr) continue;
        // A pet sent home stops following, so its state becomes Stay. In the other cases the state
        // must come out as it went in.
        EXPECT_EQ(record->npcState().Value, c.sent ? ENpcState::Stay : c.state);
        if (!c.sent) continue;
        // Both places have to move together; if one were left behind, the record would name two
        // locations for one pet.
        EXPECT_EQ(record->whereabouts().Name, Plan::LocationId(std::string("Location.Base")));
        EXPECT_EQ(record->whereabouts().Point, "PetDefault");
        EXPECT_EQ(record->petLocation().Id, Plan::LocationId(std::string("Location.Base")));
    }
}

} // namespace
} // namespace SensorsTests
