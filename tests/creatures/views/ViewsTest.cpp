// The root views of creatures and their child behaviours, the camera's frustum and the effects.

#include "camera/CameraFrustumGameSystem.h"
#include "creatures/GameListenerSystems.h"
#include "creatures/views/CameraTestBehaviour.h"
#include "creatures/views/CharacterEffects.h"
#include "creatures/views/ChildBehaviours.h"
#include "creatures/views/GameBehaviours.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <string>

namespace ViewsTest {

namespace {

namespace B = Ecs::Games::Behaviours;
using Platform::Engine::SceneObject;

// Shared ground for the view tests: one game context, an engine without a screen and a scheduler
// that runs on the engine's clock. Time moves only when a test runs frames.
class Views : public ::testing::Test {
protected:
    Views() {
        // The indices are set up before a test creates its first entity.
        game.InitializeEntityIndices();
        // Ties the scheduler to the frame loop. Without it RunFrames would move the clock, but no
        // timed wait would resume.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // An entity linked to a view of type T on a fresh object, the way the view binding links it.
    template <class T>
    GameEntity& Linked(T*& view, SceneObject*& mesh) {
        SceneObject& object = engine.host.CreateObject("View");
        view = &object.AddBehaviour<T>();
        mesh = &object.CreateChild("Mesh");
        // The mesh is added before the link, because linking may already set its visibility, as it
        // does for the player.
        view->AddMesh(*mesh);
        GameEntity& entity = *game.CreateEntity();
        // The entity gets its behaviour before the view is linked, so the view's Link finds it in
        // place.
        entity.AddBehaviour(view->Handle());
        view->Link(entity);
        return entity;
    }

    GameContext game; // outlives the objects, whose links hold entities
    // Each frame lasts half a second, so two frames make one second. The frame counts in the timed
    // tests rest on this.
    Support::Engine::HeadlessEngine engine{0.5};
    // Declared after the engine, because it is built on the engine's clock.
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
};

TEST_F(Views, TheCreatureLinkMakesANavigationAgentStandingWithItsOperateAndSound) {
    B::AnimalBehaviour* view = nullptr;
    SceneObject* mesh = nullptr;
    GameEntity& entity = Linked(view, mesh);
    EXPECT_TRUE(entity.isNavigationAgent());
    EXPECT_TRUE(entity.isDestinationReached());
    // Stops the test here if the component is absent, since the next line reads it.
    ASSERT_TRUE(entity.hasOperate());
    EXPECT_EQ(entity.operate().Type, Ecs::Games::EGameOperate::None);
    EXPECT_TRUE(entity.hasAgentSoundType());
    // The view registers itself as the listener, which is how a later change of visibility reaches
    // it.
    EXPECT_TRUE(entity.onVisibleChangedListener().Reference.Is(view));
    // Destroying the entity from its own side must also break the link held by the view.
    entity.Destroy();
    EXPECT_FALSE(view->LinkedEntity());
}

TEST_F(Views, TheVisibilityRule) {
    // The three flags are what the rule reads, and shown is whether the mesh ends up active.
    struct Case {
        const char* name;
        bool alwaysVisible;
        bool visible;
        bool hiddenForever;
        bool shown;
    };
    const Case cases[] = {
        {"visible", false, true, false, true},
        {"not visible", false, false, false, false},
        {"always visible losing Visible keeps its look", true, false, false, true},
        {"hidden for ever though visible", false, true, true, false},
        {"always visible yet hidden for ever", true, true, true, false},
    };
    // One system serves the whole table, and the entities of earlier rows stay in the context
    // while later rows run.
    Ecs::Games::OnVisibleChangedGameSystem listeners(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        B::AnimalBehaviour* view = nullptr;
        SceneObject* mesh = nullptr;
        GameEntity& entity = Linked(view, mesh);
        entity.isAlwaysVisible(c.alwaysVisible);
        entity.isHiddenForever(c.hiddenForever);
        // Each row starts from visible and lets the listeners react, so a row with visible false
        // tests the loss of the flag, not its absence from the start.
        entity.isVisible(true);
        listeners.Execute();
        entity.isVisible(c.visible);
        // Runs again only when the flag was really taken away. In the always visible row the mesh
        // was shown by the first run and must stay shown after this one.
        if (!c.visible) listeners.Execute();
        EXPECT_EQ(mesh->ActiveSelf(), c.shown);
    }
}

TEST_F(Views, OnlyThePlayersVisibilityHoldsFromTheLink) {
    // No listener system runs in this test, so what the meshes show comes from Link alone.
    B::PlayerBehaviour* player = nullptr;
    SceneObject* playerMesh = nullptr;
    Linked(player, playerMesh);
    B::NestBehaviour* nest = nullptr;
    SceneObject* nestMesh = nullptr;
    Linked(nest, nestMesh);
    EXPECT_FALSE(playerMesh->ActiveSelf()) << "not Visible yet: hidden at once";
    EXPECT_TRUE(nestMesh->ActiveSelf());
}

TEST_F(Views, ThePlayersAndNestsTriggersReportTouchesUntilUnlinked) {
    Support::Physics::TestWorld physics;
    Platform::Physics::ACollider& wall = physics.Box("Wall", {}, {1.0f, 1.0f, 1.0f});
    struct Case {
        const char* name;
        // Picks which view the row creates further down.
        int kind; // 0 player, 1 nest, 2 animal
        bool reports;
    };
    const Case cases[] = {{"player", 0, true}, {"nest", 1, true}, {"animal", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = engine.host.CreateObject("View");
        auto& trigger = object.CreateChild("Trigger").AddBehaviour<::Behaviours::CharacterTriggerCollider>();
        // The three views share this base, so the steps from setting the trigger to destroying the
        // entity are written once.
        B::ACreatureBehaviour* view = nullptr;
        if (c.kind == 0) view = &object.AddBehaviour<B::PlayerBehaviour>();
        if (c.kind == 1) view = &object.AddBehaviour<B::NestBehaviour>();
        if (c.kind == 2) view = &object.AddBehaviour<B::AnimalBehaviour>();
        // The trigger has to be known before Link, which is where the player and the nest attach
        // their callbacks.
        view->SetTrigger(trigger);
        GameEntity& entity = *game.CreateEntity();
        view->Link(entity);
        // The trigger's handlers are called directly with the wall as the other collider, so no
        // physics step is needed.
        trigger.OnTriggerEnter(wall);
        trigger.OnTriggerExit(wall);
        // For the animal both components must stay absent, although its trigger was touched in the
        // same way.
        EXPECT_EQ(entity.hasLastCollisionEnter(), c.reports);
        EXPECT_EQ(entity.hasLastCollisionExit(), c.reports);
        if (c.reports) {
            EXPECT_EQ(entity.lastCollisionEnter().Collider.Get(), &wall);
        }
        view->DestroyEntity();
        // This holds for the animal too, whose trigger reported nothing in the first place.
        EXPECT_FALSE(trigger.OnTriggerEnterCallback) << "unlinking clears the callbacks";
    }
}

TEST_F(Views, AStructuresViewTakesATriggerAndClearsItsCallbacksWhenDestroyed) {
    SceneObject& door = engine.host.CreateObject("Door");
    // OnValidate runs with no trigger set and has to put one on the door itself.
    door.AddBehaviour<B::StructureGameBehaviour>().OnValidate();
    EXPECT_NE(door.GetBehaviour<::Behaviours::CharacterTriggerCollider>(), nullptr) << "added when none was set";

    SceneObject& gate = engine.host.CreateObject("Gate");
    auto& view = gate.AddBehaviour<B::StructureGameBehaviour>();
    // The trigger sits on an object of its own, so the gate would gain a second one only if
    // OnValidate ignored the trigger already set.
    auto& trigger = engine.host.CreateObject("GateTrigger").AddBehaviour<::Behaviours::CharacterTriggerCollider>();
    view.SetTrigger(trigger);
    view.OnValidate();
    EXPECT_EQ(gate.GetBehaviour<::Behaviours::CharacterTriggerCollider>(), nullptr) << "a set trigger is kept";
    GameEntity& entity = *game.CreateEntity();
    view.Link(entity);
    EXPECT_TRUE(entity.isDestinationReached());
    EXPECT_TRUE(entity.hasAgentSoundType());
    ASSERT_TRUE(entity.hasAnimationExecuteEvent());
    EXPECT_TRUE(entity.animationExecuteEvent().List.empty());
    EXPECT_TRUE(trigger.OnTriggerEnterCallback);
    // The view's object goes while the trigger, on another object, lives on. Callbacks left behind
    // would still point at a destroyed view, so destroying the view has to clear both.
    gate.Destroy();
    EXPECT_FALSE(trigger.OnTriggerEnterCallback);
    EXPECT_FALSE(trigger.OnTriggerExitCallback);
}

TEST_F(Views, TheTimedDestroyFlagsOnlyAStillLinkedEntity) {
    // Two ways to break the link before the time is up, beside a row that leaves it alone.
    struct Case {
        const char* name;
        bool unlink;
        bool destroyView;
        bool destroyed;
    };
    const Case cases[] = {
        {"linked", false, false, true},
        {"unlinked before the end", true, false, false},
        {"its object destroyed before the end", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = engine.host.CreateObject("Corpse");
        auto& timer = object.AddBehaviour<B::DestroyAfterTimeGameBehaviour>(scheduler);
        GameEntity& entity = *game.CreateEntity();
        timer.Link(entity);
        // Stops well before the end, which shows that the flag is not set at the link and leaves
        // time to break the link.
        engine.loop.RunFrames(2); // 1 s of the 3
        EXPECT_FALSE(entity.isDestroyed());
        if (c.unlink) timer.Unlink();
        if (c.destroyView) object.Destroy();
        // Six more frames add 3 s and bring the total to 4 s, past the timer's 3 s in each row.
        engine.loop.RunFrames(6);
        EXPECT_EQ(entity.isDestroyed(), c.destroyed);
    }
}

TEST_F(Views, TheTimedDestroyLeavesTheEntityMadeInPlaceOfADestroyedOneAlone) {
    SceneObject& object = engine.host.CreateObject("Corpse");
    auto& timer = object.AddBehaviour<B::DestroyAfterTimeGameBehaviour>(scheduler);
    GameEntity& entity = *game.CreateEntity();
    timer.Link(entity);
    engine.loop.RunFrames(2);
    entity.Destroy();
    // A linked timer retains its entity, and a retained entity can't be handed out again. The
    // count must be back at zero for the reuse below to happen.
    EXPECT_EQ(game.retainedEntitiesCount(), 0) << "the timer lets its entity go as it is destroyed";

    GameEntity& next = *game.CreateEntity();
    // Without the same object coming back the last check would prove nothing, so the test stops
    // here if it doesn't.
    ASSERT_EQ(&next, &entity) << "the context hands the same object out again";
    // These frames run past the moment at which the timer would have ended the first entity.
    engine.loop.RunFrames(6);
    EXPECT_FALSE(next.isDestroyed()) << "the timer's own entity went; it ends no other";
}

TEST_F(Views, ALockedRotationKeepsTheModelAtItsHeadingFromTheLink) {
    SceneObject& object = engine.host.CreateObject("Turret");
    auto& view = object.AddBehaviour<B::GameBehaviour>();
    auto& lock = object.CreateChild("Lock").AddBehaviour<B::LockRotationBehaviour>();
    GameEntity& entity = *game.CreateEntity();
    // The heading is set before the link, because the lock takes the one it finds there.
    entity.AddRotation(90.0f);
    entity.AddBehaviour(view.Handle());
    lock.Link(entity);
    // Turns the object back to face +z, so the locked heading has to be applied again by the
    // listener and can't be left over from the link.
    object.LocalRotation(Platform::Quaternion{});
    Ecs::Games::OnRotationChangedGameSystem listeners(game);
    entity.ReplaceRotation(10.0f);
    listeners.Execute();
    const Platform::Vector3 forward = object.LocalRotation() * Platform::Vector3::Forward();
    // A heading of 90 degrees turns +z onto +x, which gives x = 1. Following the new rotation of
    // 10 would give about 0.17.
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    lock.Unlink();
    // Unlinking must also take the listener off the entity, or later rotations would still reach
    // the lock.
    EXPECT_FALSE(entity.hasOnRotationChangedListener());
}

TEST_F(Views, ALineTakesItsVariantAndAnIndexOutsideLogsAndKeepsItsLook) {
    SceneObject& object = engine.host.CreateObject("Rope");
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    auto& variants = object.AddBehaviour<B::LineRendererVariantsGameBehaviour>();
    variants._renderer = object.GetBehaviourRefTo(line);
    // The order gives the indices: Thin is 0 and Thick is 1.
    for (const char* name : {"Thin", "Thick"}) {
        B::LineRendererSettings settings;
        settings.Materials.push_back(std::make_shared<Platform::Render::Material>(name));
        variants._variants.push_back(settings);
    }
    GameEntity& entity = *game.CreateEntity();
    // The index is on the entity before the link, so Link itself applies variant 1 without a
    // listener run.
    entity.AddIndex(1);
    variants.Link(entity);
    ASSERT_EQ(line.Materials.size(), 1u);
    EXPECT_EQ(line.Materials.front()->Name(), "Thick");

    Ecs::Games::OnIndexChangedGameSystem listeners(game);
    Platform::LogCapture logs;
    // One past the end of the two variants, and one below zero.
    for (int index : {2, -1}) {
        entity.ReplaceIndex(index);
        // Runs inside the loop so that each bad index is handled on its own, which gives the two
        // errors counted below.
        listeners.Execute();
    }
    EXPECT_EQ(line.Materials.front()->Name(), "Thick");
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 2u);
}

TEST_F(Views, TheFrustumIsPublishedOnlyWithBothTheCameraAndTheActualCamera) {
    Ecs::Views::CameraFrustumGameSystem system({game});
    SceneObject& lens = engine.host.CreateObject("Lens");
    auto& camera = lens.AddBehaviour<Platform::Cameras::Camera>();
    // This entity has the actual camera but no camera flag, so the first Execute has only half of
    // what it needs.
    GameEntity& holder = *game.CreateEntity();
    holder.AddActualCamera(lens.GetBehaviourRefTo(camera));
    system.Execute();
    GameEntity& cameraEntity = *game.CreateEntity();
    EXPECT_FALSE(game.hasCameraFrustum());
    cameraEntity.isCamera(true);
    system.Execute();
    // The frustum goes onto the entity flagged as the camera, not onto the one that holds the
    // actual camera.
    ASSERT_TRUE(cameraEntity.hasCameraFrustum());
    const auto planes = cameraEntity.cameraFrustum().Value;
    EXPECT_EQ(planes->size(), 6u);
    system.Execute();
    // Compares the handles, not the planes in them: the second run must reuse the array it
    // published before.
    EXPECT_EQ(cameraEntity.cameraFrustum().Value, planes) << "the same array every frame";
}

TEST_F(Views, TheWeaponsPartLinksItsViewWhenOneIsSet) {
    // The weapons view itself lives with the weapons; any child part stands in for it here.
    struct WeaponsView final : Ecs::Games::AGameChildBehaviour {
        // Records the entity, so the test can see that the part passed its own link on.
        void Link(GameEntity& entity) override { linked = &entity; }
        GameEntity* linked = nullptr;
    };
    SceneObject& object = engine.host.CreateObject("Hunter");
    auto& part = object.AddBehaviour<B::WeaponsGameBehaviour>();
    GameEntity& entity = *game.CreateEntity();
    part.Link(entity); // none set: nothing to link
    auto& weapons = object.CreateChild("Weapons").AddBehaviour<WeaponsView>();
    part._weapons = weapons.Owner().GetBehaviourRef<Ecs::Games::AGameChildBehaviour>();
    part.Link(entity);
    EXPECT_EQ(weapons.linked, &entity);
}

TEST_F(Views, TheTestCameraPrefersOneThatSeesThePlayerAndReleasesItAfterItsTime) {
    Support::Physics::TestWorld physics;
    // The wall spans x from 4.75 to 5.25 and crosses the straight line from the camera at x = 10
    // to the player at the origin. The line from x = -10 stays free.
    physics.Box("Wall", {5.0f, 1.0f, 0.0f}, {0.5f, 4.0f, 4.0f});
    // A fixed seed makes the random choices the same on each run.
    Platform::Engine::SeededRandom random(7);
    SceneObject& rig = engine.host.CreateObject("Rig");
    auto& test = rig.AddBehaviour<B::CameraTestBehaviour>(random, physics.Physics(), scheduler);
    Platform::Cameras::VirtualCamera* cameras[2] = {};
    const Platform::Vector3 places[2] = {{10.0f, 1.0f, 0.0f}, {-10.0f, 1.0f, 0.0f}}; // behind the wall, clear
    for (int i = 0; i < 2; ++i) {
        SceneObject& object = engine.host.CreateObject("Camera" + std::to_string(i));
        object.LocalPosition(places[i]);
        cameras[i] = &object.AddBehaviour<Platform::Cameras::VirtualCamera>();
        cameras[i]->Priority(0);
        test._cameras.push_back(object.GetBehaviourRefTo(*cameras[i]));
    }
    // A single round could pick the clear camera by luck. If the choice ignored the wall and were
    // even, five in a row would come up once in 32 runs.
    for (int round = 0; round < 5; ++round) {
        // The player stands at the origin and the camera is to be held for one second.
        EXPECT_EQ(test.Show({}, 1.0f), cameras[1]);
        EXPECT_EQ(cameras[1]->Priority(), 1000);
        // Three frames make 1.5 s, past the second asked for, so the priority must be back at its
        // old 0 before the next round.
        engine.loop.RunFrames(3);
        EXPECT_EQ(cameras[1]->Priority(), 0);
    }
    // The blocked camera must not have kept a raised priority from any of the rounds.
    EXPECT_EQ(cameras[0]->Priority(), 0);
}

TEST_F(Views, ACreatureWithoutADeathEffectDiesQuietly) {
    SceneObject& object = engine.host.CreateObject("Wolf");
    auto& effects = object.AddBehaviour<B::CharacterEffectsBehaviour>();
    Platform::LogCapture logs;
    // No effect has been set on this behaviour. Both calls must cope with that, and neither may
    // write a log line of any level.
    effects.OnDeath();
    effects.OnSpawn();
    EXPECT_TRUE(logs.Lines().empty());
}

} // namespace

} // namespace ViewsTest
