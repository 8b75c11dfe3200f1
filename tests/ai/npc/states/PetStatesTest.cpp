// The pet's own states: by the kennel, injured, and the two errands near the player.

#include "StatesWorld.h"

#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/states/PetStates.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Container.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"
#include "world/structures/plan/LocationNavigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace NpcStatesTests {
namespace {

using EHumanState = Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EHumanAnimatorLongAction;

// The tests drive the pet's states by hand through Enter, Update and Exit, then read what was left
// on the entities: commands, destination, pose, marks and cooldown. The creature, its brain and
// its commands live in a StatesWorld, while buildings, structures and item actions come from a
// separate set of contexts that the states or their navigator are given. Time and random draws are
// scripted, so waits and chosen spots come out the same on each run. The last test reads the
// gameplay manifest and checks which of two errands serves their shared kind.
std::vector<EHumanState> States(const std::vector<CommandEntity*>& commands) {
    std::vector<EHumanState> states;
    for (const CommandEntity* command : commands) states.push_back(command->action().Type);
    return states;
}

// The kennel --------------------------------------------------------------------------------------

class PetInKennelStateTest : public testing::Test {
protected:
    // Builds the kennel as a building whose target is structure 500, which carries the position. A
    // building with the same id but no target is created first, so a lookup that stopped at the
    // first match would find no place to go.
    void Kennel(const Vector3& at) {
        StructureEntity& structure = *project.structure().CreateEntity();
        structure.AddId(InstanceId(500));
        structure.AddPosition(at);
        BuildingEntity& elsewhere = *project.building().CreateEntity();
        elsewhere.AddBuildingId(Ecs::Building::BuildingId("Station.DogHouse")); // no structure yet
        BuildingEntity& building = *project.building().CreateEntity();
        building.AddBuildingId(Ecs::Building::BuildingId("Station.DogHouse"));
        building.AddStructureTarget(InstanceId(500));
    }

    StatesWorld world;
    ::Contexts project;
    // Members are built in the order they are declared, so world and project have to stand above
    // the navigator, and pet, brain and state above the tests' use of them. The kennel state comes
    // last because it is given the navigator.
    Ecs::Structures::LocationNavigator navigator{
        {project.building(), project.structure(), project.actions(), project.game(), project.umpire()}};
    GameEntity& pet = world.Creature(1, {2.4f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    FsmEntity& brain = world.Brain(pet);
    FsmStateEntity& state = world.State(std::make_shared<PetInKennelStateSettings>());
    PetInKennelState kennel{{navigator, world.commands, world.batches, world.time}};
};

TEST_F(PetInKennelStateTest, NearTheKennelThePetSitsFartherOffItWalksToTheTwoUnitSpot) {
    struct Case {
        float x;
        bool sits;
    };
    // The kennel is at x 0 on the pet's own z, so x is also the distance. At 2.4 the pet sits; at
    // 2.5 it heads for x 2, the point two units from the kennel on the pet's side.
    for (const Case c : {Case{2.4f, true}, Case{2.5f, false}}) {
        SCOPED_TRACE(c.x);
        // Each case gets its own world, contexts and state, so commands, pauses or a destination
        // from the first can't reach the second.
        StatesWorld fresh;
        ::Contexts contexts;
        Ecs::Structures::LocationNavigator around{
            {contexts.building(), contexts.structure(), contexts.actions(), contexts.game(), contexts.umpire()}};
        StructureEntity& structure = *contexts.structure().CreateEntity();
        structure.AddId(InstanceId(500));
        structure.AddPosition({0.0f, 0.0f, 2.0f});
        BuildingEntity& building = *contexts.building().CreateEntity();
        building.AddBuildingId(Ecs::Building::BuildingId("Station.DogHouse"));
        building.AddStructureTarget(InstanceId(500));
        GameEntity& dog = fresh.Creature(1, {c.x, 0.0f, 2.0f}, ETeam::Player, "Dog");
        // This is already the sitting angle, so no turn command joins the sit and the list holds
        // just one entry.
        dog.ReplaceRotation(90.0f); // facing +x, away from the kennel
        FsmEntity& dogBrain = fresh.Brain(dog);
        FsmStateEntity& dogState = fresh.State(std::make_shared<PetInKennelStateSettings>());
        PetInKennelState rest{{around, fresh.commands, fresh.batches, fresh.time}};
        rest.Enter(dogBrain, dogState, dog);
        rest.Update(dogBrain, dogState, dog);
        if (c.sits) {
            EXPECT_EQ(States(fresh.CommandsOf(dog)), (std::vector<EHumanState>{EHumanState::LongAnimationPlain}));
            EXPECT_FALSE(dog.hasDestination());
        } else {
            EXPECT_TRUE(fresh.CommandsOf(dog).empty());
            ASSERT_TRUE(dog.hasDestination());
            EXPECT_NEAR(dog.destination().Position.x, 2.0f, 1e-5f);
            EXPECT_NEAR(dog.destination().Position.z, 2.0f, 1e-5f);
        }
    }
}

TEST_F(PetInKennelStateTest, WithinFiveDegreesOneSitCommandAtTenATurnFirstInOneBatch) {
    Kennel({0.0f, 0.0f, 2.0f});
    struct Case {
        float rotation;
        std::vector<EHumanState> commands;
    };
    // The wanted angle is 90. At 94 the pet is 4 degrees off and sits as it is; at 100 it is 10
    // degrees off, so a turn comes before the sit.
    for (const Case& c : {Case{94.0f, {EHumanState::LongAnimationPlain}},
                          Case{100.0f, {EHumanState::FaceAt, EHumanState::LongAnimationPlain}}}) {
        SCOPED_TRACE(c.rotation);
        Ecs::Handlers::CommandContextExtensions::RemoveCommands(world.commands, pet);
        // Destroys the command entities themselves, so that the list read below holds what this
        // round made.
        for (CommandEntity* command : world.CommandsOf(pet)) command->Destroy();
        pet.ReplaceRotation(c.rotation);
        kennel.Exit(brain, state, pet);
        kennel.Enter(brain, state, pet);
        // 201 is the sit pause a bare PetInKennel node gets. It is lifted so that a pause left by
        // the first round can't hold back the sit in the second.
        GameContextExtensions::RemovePause(pet, 201);
        kennel.Update(brain, state, pet);
        const std::vector<CommandEntity*> made = world.CommandsOf(pet);
        ASSERT_EQ(States(made), c.commands);
        // The sit is last in both cases, with or without the turn before it.
        const CommandEntity& sit = *made.back();
        EXPECT_EQ(sit.animationLong().Action, EHumanAnimatorLongAction::DogSit);
        EXPECT_FLOAT_EQ(sit.duration().Value, 1000.0f);
        if (made.size() == 2) {
            EXPECT_NEAR(made[0]->rotation().Angle, 90.0f, 1e-3f);
            // The shared batch id ties the turn and the sit together as one sequence.
            EXPECT_EQ(made[0]->batch().Id, sit.batch().Id);
        }
    }
}

TEST_F(PetInKennelStateTest, NoKennelNothingAndTheWalkIsReplannedAtMostEveryThreeSeconds) {
    pet.ReplacePosition({9.0f, 0.0f, 2.0f});
    // The three seconds start here even though there is no kennel yet, which is why the update one
    // second later still plans nothing.
    kennel.Enter(brain, state, pet);
    kennel.Update(brain, state, pet);
    EXPECT_FALSE(pet.hasDestination()) << "no kennel";

    Kennel({0.0f, 0.0f, 2.0f});
    world.Advance(1.0);
    kennel.Update(brain, state, pet);
    EXPECT_FALSE(pet.hasDestination()) << "walking: the three seconds are still running";
    // Together with the earlier second this makes 3.5, past the three-second wait, so the next
    // update plans the walk.
    world.Advance(2.5);
    kennel.Update(brain, state, pet);
    ASSERT_TRUE(pet.hasDestination());
    EXPECT_NEAR(pet.destination().Position.x, 2.0f, 1e-5f);

    // A destination at x 0 is put in place so that a new plan is visible: x has to return to 2. No
    // time passes in between, so the arrival flag alone lifts the wait.
    pet.ReplaceDestination({0.0f, 0.0f, 0.0f});
    pet.isDestinationReached(true);
    kennel.Update(brain, state, pet);
    EXPECT_NEAR(pet.destination().Position.x, 2.0f, 1e-5f) << "arrived: every update re-evaluates";
}

TEST_F(PetInKennelStateTest, LeavingCancelsTheSit) {
    Kennel({0.0f, 0.0f, 2.0f});
    pet.ReplaceRotation(90.0f);
    kennel.Enter(brain, state, pet);
    kennel.Update(brain, state, pet);
    ASSERT_EQ(world.CommandsOf(pet).size(), 1u);
    // The pose is set by hand, since the test runs only the state. Exit has to clear it as well as
    // cancel the command.
    pet.AddAnimationLong(EHumanAnimatorLongAction::DogSit);
    kennel.Exit(brain, state, pet);
    for (const CommandEntity* command : world.CommandsOf(pet)) EXPECT_TRUE(command->isDestroyed());
    EXPECT_FALSE(pet.hasAnimationLong());
}

// Injured and the errands ---------------------------------------------------------------------------

TEST(PetInjuredState, TheDeathPoseOnlyWhileDead) {
    StatesWorld world;
    GameEntity& pet = world.Creature(1, {2.0f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    FsmEntity& brain = world.Brain(pet);
    FsmStateEntity& state = world.State(std::make_shared<PetInjuredStateSettings>());
    PetInjuredState injured;
    // Injured alone gives no clip, so the clip seen after the second update comes from the changed
    // operate value.
    pet.ReplaceOperate(Ecs::Games::EGameOperate::Injured);
    injured.Update(brain, state, pet);
    EXPECT_FALSE(pet.hasAnimationClip());
    // The value combines two bits, 128 | 16 = 144, hence the cast from a number.
    pet.ReplaceOperate(static_cast<Ecs::Games::EGameOperate>(128 | 16));
    injured.Update(brain, state, pet);
    ASSERT_TRUE(pet.hasAnimationClip());
    EXPECT_EQ(pet.animationClip().Name, "Death");
}

class PetErrandTest : public testing::Test {
protected:
    // Runs after all the member initialisers below, so player and pet already exist when they are
    // linked.
    PetErrandTest() { GameContextExtensions::SetAsSeniorFor(player, pet); }

    // Creates a floor pickup with no visibility component; a test that wants a hidden item adds
    // one itself.
    ActionsEntity& Item(int id, const Vector3& at) {
        ActionsEntity& entry = *project.actions().CreateEntity();
        entry.AddId(InstanceId(id));
        entry.AddAction(Plan::EActionType::PickUpFloor);
        entry.AddPosition(at);
        return entry;
    }

    StatesWorld world;
    ::Contexts project;
    GameEntity& player = world.Player({0.0f, 0.0f, 2.0f});
    GameEntity& pet = world.Creature(1, {9.0f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    FsmEntity& brain = world.Brain(pet);
    FsmStateEntity& state = world.State(std::make_shared<PetSearchForItemStateSettings>());
    // Both errands are run with the same brain, state and pet. The item errand also reads the
    // project's actions, where Item puts its entries, while the other draws from the scripted
    // random source.
    PetSearchForItemIdleState item{{world.game, project.actions(), world.commands}};
    PetSearchForDeadIdleState dead{{world.game, world.commands, world.batches, world.random}};
};

TEST_F(PetErrandTest, AnItemIsMarkedOnlyWithinTenUnitsOfThePetAndEightOfThePlayer) {
    ActionsEntity& far = Item(10, {8.5f, 0.0f, 2.0f});    // 0.5 from the pet, 8.5 from the player
    // This one is 4 from the pet and 5 from the player, inside both limits, so only its visibility
    // keeps it from being marked.
    ActionsEntity& hidden = Item(11, {5.0f, 0.0f, 2.0f}); // hidden
    hidden.AddActionVisibility(static_cast<Ecs::Structures::EActionVisibility>(1));
    ActionsEntity& near = Item(12, {1.0f, 0.0f, 2.0f}); // 8 from the pet, 1 from the player
    pet.ReplacePosition({9.0f, 0.0f, 2.0f});
    item.Enter(brain, state, pet);
    EXPECT_FALSE(far.isMarked());
    EXPECT_FALSE(hidden.isMarked());
    EXPECT_TRUE(near.isMarked());
    const std::vector<CommandEntity*> made = world.CommandsOf(pet);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->interactAction().Type, Plan::EActionType::PetMark);
    // The command points at the item by its id value, not by a reference to the entity.
    EXPECT_EQ(made[0]->target().Id, near.id().Value);

    // The marked item is still in range on this second Enter, and the far and hidden ones still
    // don't qualify, so the count stays at one.
    item.Enter(brain, state, pet);
    EXPECT_EQ(world.CommandsOf(pet).size(), 1u) << "a marked item is not marked again";
}

TEST_F(PetErrandTest, AnItemNineUnitsFromThePetAndEightAndAHalfFromThePlayerIsNotMarked) {
    // Along z the item at 2 is 9 from the pet at 11 and 8.5 from the player at -6.5. The pet's
    // limit of ten is met and the player's limit of eight is not, so both have to hold.
    pet.ReplacePosition({0.0f, 0.0f, 11.0f});
    player.ReplacePosition({0.0f, 0.0f, -6.5f});
    ActionsEntity& spot = Item(10, {0.0f, 0.0f, 2.0f});
    item.Enter(brain, state, pet);
    EXPECT_FALSE(spot.isMarked());
    EXPECT_TRUE(world.CommandsOf(pet).empty());
}

TEST_F(PetErrandTest, TheErrandBesideThePlayerWalksThereAndEatsAndBothLeaveTheCooldown) {
    // The draws are queued before Enter uses them. With these three the walk ends at x 0.75,
    // beside the player at x 0.
    for (float value : {0.0f, 1.0f, 0.75f}) world.random.PushFloat(value);
    dead.Enter(brain, state, pet);
    const std::vector<CommandEntity*> made = world.CommandsOf(pet);
    // The order matters: the pet walks to the spot first and eats there.
    ASSERT_EQ(States(made), (std::vector<EHumanState>{EHumanState::Goto, EHumanState::Animation}));
    EXPECT_NEAR(made[0]->position().Vector.x, 0.75f, 1e-5f);
    EXPECT_EQ(made[1]->animation().Action, Ecs::Humans::Enums::EHumanAnimatorAction::Eat);

    dead.Enter(brain, state, pet);
    EXPECT_EQ(world.CommandsOf(pet).size(), 2u) << "a pet with commands skips the errand";

    for (IFsmState* errand : std::initializer_list<IFsmState*>{&dead, &item}) {
        // Reset for each errand, so the 180 has to come from that errand's own Exit and not from
        // the one before it. 180 is the default StateCooldown of the kind's settings.
        state.ReplaceStateCooldown(0.0f);
        errand->Exit(brain, state, pet);
        EXPECT_FLOAT_EQ(state.stateCooldown().Value, 180.0f);
    }
}

TEST_F(PetErrandTest, TheGameplayRowsLetTheErrandBesideThePlayerServeTheKind) {
    std::ifstream file(std::string(VARNHOLT_CONTENT_DIR) + "/../src/composition/manifests/Gameplay.manifest");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    const std::string manifest = text.str();
    // The trailing space ends the name, so a longer name with the same beginning doesn't match.
    const auto itemRow = manifest.find("bind PetSearchForItemIdleState ");
    const auto deadRow = manifest.find("bind PetSearchForDeadIdleState ");
    ASSERT_NE(itemRow, std::string::npos);
    ASSERT_NE(deadRow, std::string::npos);
    // Position in the text stands for bind order, and the container below is filled in that same
    // order.
    ASSERT_LT(itemRow, deadRow) << "the item errand binds first";

    Platform::Di::Container container{"Scene"};
    container.BindInstance(item);
    container.BindInstance(dead);
    container.Build();
    // Made after Build, from a container that holds both errands.
    Ecs::Fsm::FsmImplementationsDatabase implementations{container};
    // Both errands answer to PetSearchForItem, and the one bound later is returned. Swapping the
    // two rows would change which errand runs. The cast makes both sides pointers to the same base
    // type.
    EXPECT_EQ(&implementations[EFsmState::PetSearchForItem], static_cast<IFsmState*>(&dead));
}

} // namespace
} // namespace NpcStatesTests
