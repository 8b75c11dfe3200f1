// The states in the City as the game starts it: the gameplay scene binds all of them with what
// they need, and a batch of the player's turns, waits and walks to its end.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "commands/CommandContextExtensions.h"
#include "commands/IHumanState.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Ecs::Humans::Enums::EHumanState;

// Runs the states inside the City scene with its real bindings in place of a small test world. The
// fixture enters the scene, lets it run a few frames and keeps pointers to the contexts and the
// player, all of which stay null if entering fails. The test first asks the container for the
// bound states, then queues a turn, a wait and a walk as one batch for the player. It steps the
// engine until the walk is running, which can only happen after the two commands before it have
// ended.
struct StatesCity : Support::Startup::CityScene {
    StatesCity() {
        gameplay = EnterCity();
        // Leaves the player null, so the assertion opening the test stops it before any of these
        // pointers is used.
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        commands = &gameplay->Resolve<CommandContext>();
        player = game->playerEntity();
    }

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    CommandContext* commands = nullptr;
    GameEntity* player = nullptr;
};

TEST_F(StatesCity, ThePlayersBatchTurnsWaitsAndWalks) {
    ASSERT_NE(player, nullptr);
    // Every movement state (the pursuit with the location's physics), and the check, bookkeeping,
    // sound, animation, interaction, window and presentation states (the fast unlock is the home
    // base's alone).
    std::set<EHumanState> bound;
    // Collecting into a set checks presence only: a state bound twice, or one not listed below,
    // does not fail the test.
    for (Ecs::Humans::IHumanState* state : gameplay->ResolveAll<Ecs::Humans::IHumanState>()) {
        bound.insert(state->Id());
    }
    for (EHumanState state : {EHumanState::Goto,
                              EHumanState::GotoExit,
                              EHumanState::Follow,
                              EHumanState::Pursue,
                              EHumanState::Waypoint,
                              EHumanState::WalkTrough,
                              EHumanState::EnemyWaitPlayer,
                              EHumanState::FaceAt,
                              EHumanState::TurnToNoiseSource,
                              EHumanState::HardSetRotation,
                              EHumanState::SetPushForce,
                              EHumanState::BecomeHidden,
                              EHumanState::Wait,
                              EHumanState::WaitRoot,
                              EHumanState::CheckAction,
                              EHumanState::CompleteAction,
                              EHumanState::LogAction,
                              EHumanState::IncrementStatistics,
                              EHumanState::Analytics,
                              EHumanState::CheckStationBuilt,
                              EHumanState::CheckResourceStructureUsed,
                              EHumanState::SoundOneShot,
                              EHumanState::SoundAgentName,
                              EHumanState::CreateNoiseSource,
                              EHumanState::Animation,
                              EHumanState::AnimationNoPause,
                              EHumanState::LongAnimation,
                              EHumanState::LongAnimationPlain,
                              EHumanState::PlayLongAnimation,
                              EHumanState::PlayLoopedAnimation,
                              EHumanState::WaitAnimation,
                              EHumanState::Open,
                              EHumanState::Interact,
                              EHumanState::EmptyWindow,
                              EHumanState::ActivateMovieMode,
                              EHumanState::ActivateStructureCamera,
                              EHumanState::DeactivateStructureCamera,
                              EHumanState::ActivateStructureIkHands,
                              EHumanState::DeactivateStructureIkHands,
                              EHumanState::BuildingMode,
                              EHumanState::Turret,
                              EHumanState::WaitForUpdate,
                              EHumanState::LockInput,
                              EHumanState::UnlockInput,
                              EHumanState::SwitchInput}) {
        // An expectation and not an assertion, so one run names every state that is absent.
        EXPECT_TRUE(bound.contains(state)) << ToString(state);
    }

    using Ecs::Handlers::CommandContextExtensions;
    // Holds the batch being built. CreateBatch opens it, each AddCommand appends to it and Finish
    // closes it, so the calls must keep this order and no frame may run in between.
    auto& batches = gameplay->Resolve<Ecs::Handlers::CommandBatchState>();
    // A quarter turn from wherever the player faces lies well beyond the ignore radius, so the
    // turn takes real time and has something to clean up.
    const float facing = player->rotation().Angle + 90.0f;
    // Taken from the position before any frame runs, and compared unchanged with the destination
    // at the end.
    const Platform::Vector3 goal = player->position().Vector + Platform::Vector3{1.5f, 0.0f, 0.0f};
    CommandEntity& face =
        CommandContextExtensions::CreateBatch(*commands, batches, player->id().Value, EHumanState::FaceAt, false);
    face.AddRotation(facing);
    CommandContextExtensions::AddCommand(*commands, batches, EHumanState::Wait).AddDuration(0.2f);
    CommandEntity& walk = CommandContextExtensions::AddCommand(*commands, batches, EHumanState::Goto);
    walk.AddPosition(goal);
    CommandContextExtensions::Finish(batches);
    // The id is copied while the command surely exists. Commands can be destroyed as frames run,
    // so the loop looks the walk up afresh each time and accepts finding nothing.
    const InstanceId walkId = walk.id().Value;

    bool walking = false;
    // The cap turns a batch that gets stuck into a failed assertion instead of an endless loop.
    // Stopping at the first running frame also means the walk still holds its destination when it
    // is read.
    for (int frame = 0; frame < 600 && !walking; ++frame) {
        engine.loop.RunFrames(1);
        const CommandEntity* current = GetEntityWithId(*commands, walkId);
        walking = current != nullptr && current->stateStatus().Value == Ecs::Humans::Enums::EStateStatus::Running;
    }
    ASSERT_TRUE(walking) << "the turn and the wait ended and the walk began";
    // The turn and the wait have taken their components with them; a pause left behind would carry
    // over into later commands.
    EXPECT_FALSE(player->hasFaceAt());
    EXPECT_FALSE(player->hasPause());
    // Asserted, because the next line reads the destination and needs it to be there.
    ASSERT_TRUE(player->hasDestination());
    EXPECT_EQ(player->destination().Position, goal);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
