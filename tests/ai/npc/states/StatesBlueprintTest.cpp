// A hostile creature's blueprint read from JSON and run by the brain update: calm until it sees
// the player, then the chase, the strike through a command, the pause after it and death. The
// words that stand for perception here ("PlayerSeen", "InReach", "Died") are raised by hand.

#include "StatesWorld.h"

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmBrainUpdateSystems.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/NpcStateReaders.h"
#include "ai/npc/states/RestStates.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Container.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace NpcStatesTests {
namespace {

// Feeds a JSON blueprint through the real readers, builder and factory and lets the brain and
// state update systems run it frame by frame. The fixture binds the world's state objects in a
// container, and the blueprint's kinds resolve to them, so their effects land in the same contexts
// the test inspects. Triggers raised on the brain choose the transitions, while the vision list
// decides whom the creature goes for. The test follows one hunter from its root state to death.
const char* const Hunter = R"({"Root": 1, "States": [
    {"Kind": "Idle", "Id": 1, "Name": "Calm", "Transitions": [{"To": 2, "Trigger": "PlayerSeen"}]},
    {"Kind": "Pursue", "Id": 2, "Name": "Chase", "Settings": {"Pause": 0.5},
     "Transitions": [{"To": 3, "Trigger": "InReach"}]},
    {"Kind": "Attack", "Id": 3, "Name": "Strike", "Transitions": [{"To": 4, "Trigger": "Success"}]},
    {"Kind": "AfterAttack", "Id": 4, "Name": "Recover"},
    {"Kind": "Dead", "Id": 5, "Name": "Dead"},
    {"Kind": "Any", "Id": 6, "Name": "Any", "Transitions": [{"To": 5, "Trigger": "Died"}]}]})";

class StatesBlueprintTest : public testing::Test {
protected:
    // The order is fixed: the states are bound before the container is built, and both sets of
    // readers are registered before the JSON is parsed with them.
    StatesBlueprintTest() {
        for (IFsmState* state :
             std::initializer_list<IFsmState*>{&calm, &world.pursue, &world.attack, &world.afterAttack, &world.dead})
            container.BindInstance(*state);
        container.Build();
        RegisterFrameworkReaders(readers);
        RegisterNpcStateReaders(readers);
        blueprints = FsmBlueprintsDatabase::Parse({{"Hunter", Hunter}}, readers);
    }

    // Owner and flags are set before the root state is entered by hand. The factory has chosen the
    // current state by then, since Current() reads it in the same call.
    FsmEntity& Start(GameEntity& agent) {
        FsmEntity& brain = factory.Create(blueprints->Find("Hunter"));
        brain.AddOwner(agent.id().Value);
        brain.isHeadFsm(true);
        brain.isActive(true);
        strategy.Enter(brain, Current(brain), agent);
        return brain;
    }
    // The lookup result is used without a check, so the brain must hold the id of a living state
    // entity.
    FsmStateEntity& Current(FsmEntity& brain) { return *GetEntityWithId(world.fsmStates, brain.currentState().Value); }
    std::string StateName(FsmEntity& brain) { return Current(brain).stateName().Value; }

    // The brain update runs before the state update. A trigger raised before the frame is thus
    // taken at once, while one raised by a state's own update waits for the next frame.
    void Frame() {
        world.Advance(0.1);
        world.time.SetUnscaledDelta(0.1f);
        brainUpdate.Execute();
        stateUpdate.Execute();
    }

    StatesWorld world;
    IdleState calm;
    // The container, implementations, builder and factory are handed on by reference from one to
    // the next, so their declaration order must be kept.
    Platform::Di::Container container{"Scene"};
    FsmImplementationsDatabase implementations{container};
    FsmStatesBuilder builder{world.fsm, world.fsmStates, implementations};
    FsmFactory factory{builder};
    FsmStateStrategy strategy;
    FsmBrainUpdateSystem brainUpdate{{strategy, world.time}, world.fsm, world.game, world.fsmStates};
    FsmStateUpdateSystem stateUpdate{{strategy}, world.fsm, world.game, world.fsmStates};
    FsmBlueprintReaders readers;
    std::unique_ptr<FsmBlueprintsDatabase> blueprints;
};

TEST_F(StatesBlueprintTest, ACreatureThatSeesThePlayerPursuesStrikesAndDies) {
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 2.0f});
    GameEntity& player = world.Player({9.0f, 0.0f, 2.0f});
    FsmEntity& brain = Start(agent);
    Frame();
    EXPECT_EQ(StateName(brain), "Calm");

    // The trigger alone moves the brain to the chase. The vision list is needed as well, because
    // the chase takes its target from there.
    StatesWorld::Sees(agent, {&player});
    FsmContextExtensions::AddTrigger(brain, "PlayerSeen");
    Frame();
    ASSERT_EQ(StateName(brain), "Chase");
    EXPECT_TRUE(agent.isHostile());
    EXPECT_EQ(agent.vigilantTarget().Id, player.id().Value);
    ASSERT_EQ(world.CommandsOf(agent).size(), 1u);
    EXPECT_EQ(world.CommandsOf(agent).front()->interactAction().Type, Plan::EActionType::Goto);

    // The walk has brought it close; the request is done with.
    agent.ReplacePosition({8.0f, 0.0f, 2.0f});
    // With the walk gone, the single command counted after the next frame can only be the strike.
    world.CommandsOf(agent).front()->Destroy();
    FsmContextExtensions::AddTrigger(brain, "InReach");
    Frame();
    ASSERT_EQ(StateName(brain), "Strike");
    ASSERT_EQ(world.CommandsOf(agent).size(), 1u);
    CommandEntity& strike = *world.CommandsOf(agent).front();
    EXPECT_EQ(strike.action().Type, Ecs::Humans::Enums::EHumanState::Attack);
    EXPECT_EQ(strike.target().Id, player.id().Value);
    // While the strike's command exists the attack has not succeeded, so a further frame leaves
    // the state alone.
    Frame();
    EXPECT_EQ(StateName(brain), "Strike") << "the strike still runs";

    strike.Destroy();
    // Two frames are needed: the attack notices the missing command in its update at the end of
    // the first, and the brain can follow "Success" at the start of the second.
    Frame();
    Frame();
    EXPECT_EQ(StateName(brain), "Recover");

    // Recover has no transitions of its own, so this one comes from the "Any" state, which lists
    // "Died" for the whole brain.
    FsmContextExtensions::AddTrigger(brain, "Died");
    Frame();
    EXPECT_EQ(StateName(brain), "Dead");
    EXPECT_TRUE(agent.isDead());
    EXPECT_FALSE(brain.isActive());
    EXPECT_EQ(agent.ragdoll().Value, Ecs::Games::ERagdollState::Enabled);
    FsmContextExtensions::AddTrigger(brain, "PlayerSeen");
    Frame();
    EXPECT_EQ(StateName(brain), "Dead") << "a dead brain takes no transition";
}

} // namespace
} // namespace NpcStatesTests
