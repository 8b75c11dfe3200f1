// The gate: the walk to the gates (open gates pass at once), opening and killing them, the
// experience lock, Eva walking up to the player and the camera on her.

#include "CityWorld.h"

#include "character/Character.h"
#include "character/Effect.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/BuffSystems.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "progression/tutorial/chapters/city/CityGateTutorialSteps.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/keys/EStructureState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialCity::CityGateStepsTest {
namespace {

using namespace Ecs::Tutorial::City;
using Ecs::Structures::EStructureState;

// Tests that create a structure under this name give the steps their gates; the tests that leave
// it out check how a step copes without them.
const std::string Gates = "Outdoor.Gates";
const std::string Joystick = "Root.Hud.MoveJoystickPanel.Joystick";
constexpr Vector3 GatesAt{0.0f, 0.0f, 30.0f};

// A creature's view, so the creature has a scene object.
class View final : public Platform::Engine::ABehaviour {};

// Adds to the city what these steps need besides: a joystick element that can be pointed at and
// selected, and a scene host so that creatures can have objects with a rotation.
struct GateWorld : CityWorld {
    GateWorld() { Element(Joystick); }
    StructureEntity& OpenGates() {
        StructureEntity& gates = Named(Gates, GatesAt);
        gates.ReplaceSignal(1.0);
        return gates;
    }
    // Gives the creature a view on an object of the scene, turned by the rotation.
    Platform::Engine::SceneObject& GiveView(GameEntity& creature, const Platform::Quaternion& rotation = {}) {
        Platform::Engine::SceneObject& object = host.CreateObject("View");
        object.LocalRotation(rotation);
        View& view = object.AddBehaviour<View>();
        // The creature is tied to the object through a reference to its view. The object is what
        // gets returned, because the camera tests compare targets with the object and not with the
        // view.
        creature.ReplaceBehaviour(object.GetBehaviourRef(static_cast<Platform::Engine::ABehaviour&>(view)));
        return object;
    }
    // Holds the objects that GiveView hands out as plain references, so those references are good
    // only as long as this world lives.
    Platform::Engine::SceneHost host;
};

TEST(CityGate, ActiveGatesPassTheWalkToThemAtOnce) {
    GateWorld world;
    // A signal of 1 makes the gates count as active. The player has not moved and the joystick is
    // untouched, so nothing else could let the two steps pass.
    world.OpenGates();
    CityGotoGateWaitJoystickTutorialStep walk{{world.dudero}, {world.structures, world.game}};
    CityGotoGateTutorialStep reach{world.structures, world.actions, world.dudero, world.navigator};
    EXPECT_EQ(world.Play(walk), EPathProcessResult::Success);
    EXPECT_EQ(world.Play(reach), EPathProcessResult::Success);
}

TEST(CityGate, TheJoystickWalkAimsAtTheGatesAndPassesWithinReach) {
    GateWorld world;
    world.Named(Gates, GatesAt);
    CityGotoGateWaitJoystickTutorialStep walk{{world.dudero}, {world.structures, world.game}};
    walk.Enter();
    EXPECT_EQ(world.ArrowPosition(), GatesAt);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{Joystick});
    // The limit is 2.5 units and includes the limit itself: at z = 27.49 the player is 2.51 away
    // and the step waits, at z = 27.5 the distance is exactly 2.5 and it passes.
    world.MovePlayer(GatesAt + Vector3{0.0f, 0.0f, -2.51f});
    EXPECT_EQ(walk.Execute(), EPathProcessResult::InProgress);
    world.MovePlayer(GatesAt + Vector3{0.0f, 0.0f, -2.5f});
    EXPECT_EQ(walk.Execute(), EPathProcessResult::Success);
    walk.Exit();
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_TRUE(world.UiPath().empty());
}

TEST(CityGate, WithoutGatesTheWalkWaitsForTheJoystick) {
    GateWorld world;
    CityGotoGateWaitJoystickTutorialStep walk{{world.dudero}, {world.structures, world.game}};
    walk.Enter();
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_EQ(walk.Execute(), EPathProcessResult::InProgress);
    // With no gates there is no distance to measure, so selecting the joystick is what ends the
    // step. The element exists because GateWorld's constructor made it.
    Ecs::Duderos::DuderoContextExtensions::Find(world.dudero, Joystick)->isSelected(true);
    EXPECT_EQ(walk.Execute(), EPathProcessResult::Success);
}

TEST(CityGate, OpeningSignalsAndPicksUpTheGatesThenLeavesThemUsed) {
    CityWorld world;
    StructureEntity& gates = world.Named(Gates, GatesAt);
    CityOpenGateTutorialStep open{{world.time}, {world.structures}};
    open.Enter();
    // Both the signal and the state are set by Enter, before any Execute. Execute then only waits
    // for the time to pass.
    EXPECT_TRUE(gates.signal().IsActive());
    EXPECT_EQ(gates.structureState().State, EStructureState::PickUpEnd);
    EXPECT_EQ(open.Execute(), EPathProcessResult::InProgress);
    // At 0 seconds the step is in progress and at 1.01 it succeeds. The Used state is written by
    // Exit, so it appears only once the step is left.
    world.Seconds(1.01);
    EXPECT_EQ(open.Execute(), EPathProcessResult::Success);
    open.Exit();
    EXPECT_EQ(gates.structureState().State, EStructureState::Used);
}

TEST(CityGate, KillingTheGatesFlagsTheirCreatureDeadAndToleratesNone) {
    CityWorld world;
    StructureEntity& gates = world.Named(Gates, GatesAt);
    CityKillGateTutorialStep kill{world.structures, world.game};
    // Gates without a creature: nothing to flag.
    EXPECT_EQ(world.Play(kill), EPathProcessResult::Success);
    GameEntity& body = *world.game.CreateEntity();
    // The creature is given the id of the structure, and that shared id is how the step gets from
    // the gates to the body it flags. The player has another id and must stay alive.
    body.AddId(gates.id().Value);
    EXPECT_EQ(world.Play(kill), EPathProcessResult::Success);
    EXPECT_TRUE(body.isDead());
    EXPECT_FALSE(world.player->isDead());

    // A city with no gates at all is a separate case from gates without a creature, and it
    // succeeds too, so the chapter is not held up.
    CityWorld empty;
    CityKillGateTutorialStep none{empty.structures, empty.game};
    EXPECT_EQ(empty.Play(none), EPathProcessResult::Success);
}

TEST(CityExperienceLock, TwoExperienceBuffsBeforeTheLockLeaveOne) {
    CityWorld world;
    UmpireContext& umpire = world.contexts.umpire();
    UmpireEntity& body = *umpire.CreateEntity();
    body.AddId(world.player->id().Value);
    body.isPlayer(true);
    const Ecs::Umpire::BuffFactory factory;
    const Ecs::Umpire::Effect gain(Storekeeper::EConsumableParameter::Experience, 0.5f, 0.0f);
    auto held = std::make_shared<std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>();
    held->push_back(factory.Create(gain));
    held->push_back(factory.Create(gain));
    const Ecs::Umpire::Effect health(Storekeeper::EConsumableParameter::Health, 0.5f, 0.0f);
    held->push_back(factory.Create(health));
    // Copies the pointers before the step changes the list. The copy also keeps the old buffs
    // alive, so a new buff cannot be given the address of an old one and look equal to it.
    const std::vector<std::shared_ptr<Ecs::Umpire::IBuff>> before = *held;
    body.AddBuffs(held);
    body.AddBuffModifications(std::make_shared<std::vector<Ecs::Umpire::BuffModification>>());
    body.AddCharacter(std::make_shared<Ecs::Umpire::Character>());
    Ecs::Umpire::BuffModificationSystem buffs{{umpire}};

    CityLockExperienceTutorialStep lock{umpire, factory};
    EXPECT_EQ(world.Play(lock), EPathProcessResult::Success);
    // The list is looked at only after the buff system has run over the body once, including its
    // Cleanup.
    buffs.Execute();
    buffs.Cleanup();

    int experience = 0;
    std::shared_ptr<Ecs::Umpire::IBuff> kept;
    for (const auto& buff : *body.buffs().List)
        if (buff->Name() == "ExperienceMultiplierParameter") {
            ++experience;
            kept = buff;
        }
    EXPECT_EQ(experience, 1);
    // Three buffs went in and two are left: the health buff and one experience buff. That one is
    // neither of the two originals, so the lock replaces them and does not merely drop the
    // surplus.
    EXPECT_EQ(body.buffs().List->size(), 2u);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, before[0]);
    EXPECT_NE(kept, before[1]);
}

TEST(CityExperienceLock, WithoutAPlayerBodyNothingHappens) {
    CityWorld world;
    const Ecs::Umpire::BuffFactory factory;
    // The umpire context gets no player entity in this test. The step still reports success, so a
    // missing body cannot block the chapter.
    CityLockExperienceTutorialStep lock{world.contexts.umpire(), factory};
    EXPECT_EQ(world.Play(lock), EPathProcessResult::Success);
}

TEST(CityEva, EvaWalksToOneUnitInFrontOfThePlayerReadEachTimeAndHerFearEnds) {
    GateWorld world;
    world.MovePlayer({2.0f, 0.0f, 3.0f});
    Platform::Engine::SceneObject& view = world.GiveView(*world.player);
    world.eva->AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction::Fear);
    CityEvaMoveToPointTutorialStep walk{world.game, world.navigator};
    EXPECT_EQ(world.Play(walk), EPathProcessResult::Success);
    // An unturned view faces along +z, so the point is the player's (2, 0, 3) plus (0, 0, 1).
    EXPECT_EQ(world.eva->destination().Position, (Vector3{2.0f, 0.0f, 4.0f}));
    EXPECT_FALSE(world.eva->hasAnimationLong());
    // Turned and moved, the point follows.
    view.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Up()));
    world.MovePlayer({0.0f, 0.0f, 0.0f});
    const Vector3 ahead = walk.Position();
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, 0.0f, 1e-5f);
}

TEST(CityEva, TheGateCameraAimsAtEvasObjectAndAtNothingWithoutIt) {
    GateWorld world;
    CityActivateGateCameraTutorialStep camera{{world.structures, world.windows, world.input, world.time}, {world.game}};
    // Eva has no view yet, and the answer is an empty reference rather than an exception. The same
    // step object then gives a different answer after the view is added and again after Eva is
    // destroyed, so the target is looked up at each call and not kept.
    EXPECT_EQ(camera.Target().Get(), nullptr);
    Platform::Engine::SceneObject& view = world.GiveView(*world.eva);
    EXPECT_EQ(camera.Target().Get(), &view);
    world.eva->Destroy();
    EXPECT_EQ(camera.Target().Get(), nullptr);
}

TEST(CityEva, TheGateCameraShowsEvaForOneAndAHalfSecondsInMovieMode) {
    GateWorld world;
    StructureEntity& shot = world.Named("Outdoor.EvaCamera");
    // The view has to exist before Enter, since Enter is what writes the target into the camera
    // structure.
    Platform::Engine::SceneObject& view = world.GiveView(*world.eva);
    CityActivateGateCameraTutorialStep camera{{world.structures, world.windows, world.input, world.time}, {world.game}};
    camera.Enter();
    ASSERT_TRUE(shot.hasCameraTarget());
    EXPECT_EQ(shot.cameraTarget().Value.Get(), &view);
    // After 1.4 seconds the shot is still running; 0.2 more makes 1.6, which is past the one and a
    // half seconds.
    world.Seconds(1.4);
    EXPECT_EQ(camera.Execute(), EPathProcessResult::InProgress);
    world.Seconds(0.2);
    EXPECT_EQ(camera.Execute(), EPathProcessResult::Success);
    camera.Exit();
}

} // namespace
} // namespace Tests::TutorialCity::CityGateStepsTest
