// Game entities bound to pooled views: linking on Prefab, the end of an entity, reuse, failures and
// what happens to a request whose entity changed while its object was being fetched.

#include "ViewFixture.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/LogSink.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Platform::Engine::SceneObject;
using testing::HasSubstr;
using ViewTests::CountingPart;

// Runs the binding and teardown systems one frame at a time and checks what they leave on
// entities, scene objects and the pool. A test gives an entity a Prefab through Shown; Frame then
// starts the request, tears down destroyed entities and runs the engine's frame, in which a
// waiting request resumes. Scripted delays hold a fetch open so that a test can act between its
// start and its end. Retain counts show who still holds an entity: 1 is its context alone, 2 adds
// the link of a bound object. The fixture is built anew for each test, so pool, request log and
// context start out fresh.
class ViewBindingTest : public ::testing::Test, protected ViewTests::ViewScene {
protected:
    // Counts the asset requests of the Instantiate kind and skips the others. An object taken from
    // the pool's free ones adds none, which is how a test tells reuse from a newly made object.
    int InstantiateRequests() const {
        int count = 0;
        for (const auto& request : engine.assets.Requests()) {
            count += request.first == Platform::Engine::EAssetOperation::Instantiate ? 1 : 0;
        }
        return count;
    }

    // Only for objects of the Zombie template: the fixture puts the CountingPart on the first
    // child there, and the result is dereferenced without a check.
    static CountingPart& PartOf(SceneObject& object) { return *object.Child(0).GetBehaviour<CountingPart>(); }

    // An entity given the template, after the frames its object takes.
    GameEntity* Made(const std::string& prefab) {
        // Four frames outlast the delay of 3 scripted by SlowZombie. They also serve whatever else
        // was shown before this call, so a test can show several entities and use Made for the
        // last. The entity comes back even when its object could not be made.
        GameEntity* entity = Shown(prefab);
        Frames(4);
        return entity;
    }

    // The next zombie takes a few frames to make.
    void SlowZombie() {
        // One call delays one request; a test that expects two slow fetches calls it twice.
        engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::Instantiate, "Prefabs/Zombie", 3);
    }
};

TEST_F(ViewBindingTest, AnEntityGivenAPrefabGetsItsObjectUnderTheSceneParentWithItsViewLinked) {
    SlowZombie();
    GameEntity* zombie = Shown("Zombie");
    Frame();
    EXPECT_FALSE(zombie->hasBehaviour()); // the object is still being made
    Frames(3);

    SceneObject* object = ObjectOf(*zombie);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Parent(), &parent);
    EXPECT_TRUE(object->ActiveSelf());
    auto* view = object->GetBehaviour<Ecs::Games::Behaviours::GameBehaviour>();
    EXPECT_EQ(zombie->behaviour().Component.Get(), view); // the view itself, not some other behaviour
    EXPECT_EQ(view->LinkedEntity(), zombie);
    EXPECT_TRUE(zombie->retainCount() == 2); // the context and the object's link
    EXPECT_EQ(PartOf(*object).linked, zombie);
    // Exactly one link: a second one would mean that the view was bound again in a later frame.
    EXPECT_EQ(PartOf(*object).links, 1);
    EXPECT_EQ(instantiate.PendingCount(), 0u);
}

TEST_F(ViewBindingTest, ATemplateWithoutAViewIsPlacedButGivesNoBehaviour) {
    GameEntity* crate = Made("Crate");
    EXPECT_FALSE(crate->hasBehaviour());
    // ObjectOf finds an object through its view, and this one has none, so the test looks under
    // the scene parent instead.
    ASSERT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(parent.Child(0).BehaviourCount(), 0u);
    // The finished request has let go of the entity, and without a view there is no link to hold
    // it.
    EXPECT_EQ(crate->retainCount(), 1);
}

TEST_F(ViewBindingTest, DestroyingReturnsTheObjectAndItsNextEntityGetsItRelinked) {
    GameEntity* first = Made("Zombie");
    SceneObject* object = ObjectOf(*first);
    ASSERT_NE(object, nullptr);
    // Moved off the origin so that the zero position expected after the return proves a reset; an
    // object that was never moved would pass anyway.
    object->LocalPosition({3.0f, 0.0f, 1.0f});

    // This only sets the flag. The teardown happens in the next frame, when the destroy system
    // runs.
    first->isDestroyed(true);
    Frame();
    EXPECT_EQ(game.count(), 0); // the entity is gone
    EXPECT_EQ(pool.FreeCount("Zombie"), 1u);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->Parent(), nullptr);
    EXPECT_EQ(object->LocalPosition(), Platform::Vector3::Zero());
    EXPECT_EQ(object->GetBehaviour<Ecs::Games::Behaviours::GameBehaviour>()->LinkedEntity(), nullptr);
    EXPECT_EQ(PartOf(*object).unlinks, 1);

    GameEntity* second = Shown("Zombie");
    Frame(); // a free object is handed out at once
    EXPECT_EQ(ObjectOf(*second), object);
    EXPECT_EQ(object->GetBehaviour<Ecs::Games::Behaviours::GameBehaviour>()->LinkedEntity(), second);
    EXPECT_EQ(PartOf(*object).linked, second);
    EXPECT_EQ(object->Parent(), &parent);
    EXPECT_TRUE(object->ActiveSelf());
    // Still the first entity's request: the second one was served without asking the assets again.
    EXPECT_EQ(InstantiateRequests(), 1);
}

TEST_F(ViewBindingTest, AViewOfAnEntityWithoutPrefabHasItsObjectDestroyed) {
    SceneObject& object = engine.host.CreateObject("Loose");
    // The plain reference must not be used once the object is destroyed, so this one is kept to
    // ask whether it is still alive.
    const auto held = object.GetRef();
    auto& view = object.AddBehaviour<Ecs::Games::Behaviours::GameBehaviour>();
    GameEntity* entity = game.CreateEntity();
    // The entity gets no Prefab, so the test does the binding by hand: the component on the entity
    // first, then the view's link back to it.
    entity->AddBehaviour(view.Handle());
    view.Link(*entity);

    entity->isDestroyed(true);
    Frame();
    EXPECT_FALSE(held.IsAlive());
    EXPECT_EQ(game.count(), 0);
    // The link's hold on the entity must end when the object is destroyed too, not just when it
    // goes back to a pool.
    EXPECT_EQ(game.retainedEntitiesCount(), 0);
}

TEST_F(ViewBindingTest, TwoEntitiesOfOneTemplateInOneFrameGetTwoObjectsTheFreeOneFirst) {
    GameEntity* earlier = Made("Zombie");
    SceneObject* free = ObjectOf(*earlier);
    earlier->isDestroyed(true);
    Frame();
    ASSERT_EQ(pool.FreeCount("Zombie"), 1u);

    // The delay is left for the second entity's fetch, since the first one takes the free object
    // and makes no request.
    SlowZombie();
    GameEntity* a = Shown("Zombie");
    GameEntity* b = Shown("Zombie");
    Frame();
    EXPECT_EQ(ObjectOf(*a), free);
    EXPECT_FALSE(b->hasBehaviour());
    Frames(3);
    ASSERT_NE(ObjectOf(*b), nullptr);
    EXPECT_NE(ObjectOf(*b), free);
    // One for the earlier zombie and one for b. A third would mean that the free object had been
    // passed over.
    EXPECT_EQ(InstantiateRequests(), 2);
}

// The entity's state changes after its request started and before its object is there.
TEST_F(ViewBindingTest, AnEntityThatChangedWhileItsObjectWasFetchedGetsNothingAndTheObjectGoesBack) {
    struct Case {
        const char* label;
        std::function<void(GameEntity&)> change;
    };
    // Crate is chosen for the second row because it has no view: even after the new Prefab is
    // served, the entity has no behaviour, so a behaviour found below could only come from the
    // zombie that was given up.
    const Case cases[] = {
        {"destroyed", [](GameEntity& e) { e.Destroy(); }},
        {"given another Prefab", [](GameEntity& e) { e.ReplacePrefab("Crate"); }},
        {"its Prefab removed", [](GameEntity& e) { e.RemovePrefab(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A scene of its own for each row keeps the free counts, the scripted delay and the
        // objects of one row out of the next; the fixture's own scene stays idle here.
        ViewTests::ViewScene scene;
        scene.engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::Instantiate, "Prefabs/Zombie", 3);
        GameEntity* entity = scene.Shown("Zombie");
        scene.Frame(); // the request has started
        ASSERT_EQ(scene.instantiate.PendingCount(), 1u);
        c.change(*entity);
        scene.Frames(4);

        EXPECT_EQ(scene.instantiate.PendingCount(), 0u);
        EXPECT_EQ(scene.pool.FreeCount("Zombie"), 1u);
        EXPECT_EQ(scene.game.retainedEntitiesCount(), 0); // a destroyed entity went back to its context
        // The destroyed row skips these checks. In the other two the entity lives on, and a count
        // of 1 shows that the abandoned request no longer holds it.
        if (entity->isEnabled()) {
            EXPECT_FALSE(entity->hasBehaviour());
            EXPECT_EQ(entity->retainCount(), 1);
        }
        // Nothing of the returned view was tied to the entity.
        std::size_t zombies = 0;
        // The entity has no behaviour to lead to the object, so the search goes over the scene's
        // roots, where a returned object ends up because it has no parent.
        for (SceneObject* root : scene.engine.host.FindLoadedScene("Gameplay")->RootObjects()) {
            if (auto* view = root->GetBehaviour<Ecs::Games::Behaviours::GameBehaviour>()) {
                ++zombies;
                EXPECT_EQ(view->LinkedEntity(), nullptr);
                // Zero links is stricter than a null LinkedEntity, which would also hold for a
                // view that was linked for a moment and then unlinked.
                EXPECT_EQ(PartOf(*root).links, 0);
                EXPECT_FALSE(root->ActiveSelf());
            }
        }
        // Without this count the loop would pass when it met no view at all.
        EXPECT_EQ(zombies, 1u);
    }
}

TEST_F(ViewBindingTest, APrefabReplacedWhileFetchingIsServedByTheLatestRequestOnly) {
    Platform::LogCapture log;
    SlowZombie();
    // The second delay is for the request that the replaced Prefab starts.
    SlowZombie();
    GameEntity* entity = Shown("Zombie");
    Frame();
    // The same name on purpose: comparing names cannot tell the old request from the new one, so
    // the older must be known as outdated in some other way.
    entity->ReplacePrefab("Zombie");
    Frames(4);
    ASSERT_NE(ObjectOf(*entity), nullptr);
    EXPECT_EQ(pool.FreeCount("Zombie"), 1u); // the first request's object
    EXPECT_EQ(instantiate.PendingCount(), 0u);
    // The context and one link; neither of the two requests still holds the entity.
    EXPECT_EQ(entity->retainCount(), 2);
    // Giving up an outdated request is ordinary and must not be reported as a failure.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

TEST_F(ViewBindingTest, APoolFailureIsLoggedAndTheOtherRequestsGoOn) {
    Platform::LogCapture log;
    // Ghost has a record but its instantiation is scripted to fail, while Nobody has no record at
    // all. Both wait in the same frames as the good zombie, whose binding shows that neither
    // failure stops the others.
    GameEntity* ghost = Shown("Ghost");    // fails over frames
    GameEntity* unknown = Shown("Nobody"); // fails at once
    GameEntity* zombie = Made("Zombie");

    EXPECT_TRUE(zombie->hasBehaviour());
    EXPECT_FALSE(ghost->hasBehaviour());
    EXPECT_FALSE(unknown->hasBehaviour());
    EXPECT_EQ(ghost->retainCount(), 1);
    EXPECT_EQ(unknown->retainCount(), 1);
    EXPECT_EQ(instantiate.PendingCount(), 0u);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    std::string errors;
    // Joined into one text so that the checks do not depend on which failure is logged first.
    for (const auto& line : log.Lines()) errors += line.text + "\n";
    EXPECT_THAT(errors, HasSubstr("[Error!] "));
    EXPECT_THAT(errors, HasSubstr("Prefab \"Nobody\" not found!"));
    EXPECT_THAT(errors, HasSubstr("[InstancePoolProvider] Is not possible to create an object with the name: Ghost"));
}

TEST_F(ViewBindingTest, ASystemThatGoesWithItsSceneLetsItsWaitingEntitiesGo) {
    auto early = std::make_unique<Ecs::Views::InstantiateGameSystem>(
        Ecs::Views::InstantiateGameSystemNeeds{parents, pool, pool}, game);
    GameEntity* entity = Shown("Zombie");
    // Only this system runs here, so the fixture's own one has not yet taken up the entity and can
    // still bind it later.
    RunSystem(*early);
    EXPECT_EQ(entity->retainCount(), 3); // the context, this system's request and the other system's collector
    // Destroying the system must drop its request together with the hold on the entity; otherwise
    // the last count would be 3 instead of 2.
    early.reset();
    Frames(4); // the other system binds it; the first request never resumes
    EXPECT_TRUE(entity->hasBehaviour());
    EXPECT_EQ(entity->retainCount(), 2);
}

// The runner disposes its systems before it empties the scene's contexts: a request still waiting
// lets its entity go then, so the context empties, and is never resumed.
TEST_F(ViewBindingTest, DisposeEndsTheWaitingRequestsSoTheContextEmpties) {
    SlowZombie();
    GameEntity* entity = Shown("Zombie");
    Frame(); // the request has started
    ASSERT_EQ(instantiate.PendingCount(), 1u);
    // Must come before the Reset below: the waiting request retains the entity, and the context
    // empties only once that hold is gone.
    instantiate.Dispose();
    EXPECT_EQ(instantiate.PendingCount(), 0u);
    EXPECT_NO_THROW(game.Reset());
    EXPECT_EQ(game.retainedEntitiesCount(), 0);
    Frames(4); // the fetch ends; nothing is bound to the gone entity
    EXPECT_FALSE(entity->isEnabled());
    EXPECT_EQ(InstantiateRequests(), 1);
}

TEST_F(ViewBindingTest, TheMainCameraViewHoldsItsCameraOnItsEntityWhileLinked) {
    GameEntity* camera = Made("CameraMain");
    SceneObject* object = ObjectOf(*camera);
    ASSERT_NE(object, nullptr);
    auto* lens = object->Child(0).GetBehaviour<Platform::Cameras::Camera>();
    ASSERT_TRUE(camera->hasActualCamera());
    EXPECT_EQ(camera->actualCamera().Reference.Get(), lens);
    EXPECT_TRUE(lens->IsMain);
    EXPECT_EQ(game.actualCameraEntity(), camera);

    // Returned while its entity lives on: the entity no longer holds the camera.
    pool.Return(object->InstanceId());
    EXPECT_FALSE(camera->hasActualCamera());

    GameEntity* next = Shown("CameraMain");
    Frame();
    EXPECT_EQ(ObjectOf(*next), object);
    EXPECT_EQ(game.actualCameraEntity(), next);
}

TEST_F(ViewBindingTest, TheRigDrivesTheMainCameraOfTheCameraView) {
    GameEntity* camera = Made("CameraMain");
    SceneObject* object = ObjectOf(*camera);
    ASSERT_NE(object, nullptr);
    auto* brain = object->Child(0).GetBehaviour<Platform::Cameras::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    auto& shot = engine.host.CreateObject("Shot");
    shot.LocalPosition({1.0f, 20.0f, -3.0f});
    auto& virtualCamera = shot.AddBehaviour<Platform::Cameras::VirtualCamera>();
    virtualCamera.FieldOfView = 35.0f;
    brain->Add(virtualCamera);
    // The rig works inside the engine's frame, so the next Frame is what carries the shot's pose
    // and field of view over to the lens.
    Platform::Cameras::CameraRig rig(engine.loop, engine.host, engine.time);
    Frame();
    const auto* lens = camera->actualCamera().Reference.Get();
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(brain->LiveCamera(), &virtualCamera);
    EXPECT_FLOAT_EQ(lens->FieldOfView, 35.0f);
    const Platform::Vector3 position = Platform::Engine::PoseOf(lens->Owner()).position;
    EXPECT_NEAR(position.y, 20.0f, 1e-4f);
    EXPECT_NEAR(position.z, -3.0f, 1e-4f);
}

TEST_F(ViewBindingTest, TheGameplayCamerasRigFollowsItsViewAndGivesTheViewToTheCameraARaiseMakesLive) {
    GameEntity* main = Made("CameraMain");
    GameEntity* camera = Made("Camera");
    SceneObject* view = ObjectOf(*camera);
    ASSERT_NE(view, nullptr);
    auto* rig = view->GetBehaviour<Ecs::Games::Behaviours::CameraViewBehaviour>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Far.Get(), nullptr);
    ASSERT_NE(rig->Near.Get(), nullptr);
    ASSERT_NE(rig->Building.Get(), nullptr);
    auto* brain = ObjectOf(*main)->Child(0).GetBehaviour<Platform::Cameras::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    // With no blend time a change of live camera is a cut, so one frame is enough to see the final
    // pose; otherwise the lens could still be on its way.
    brain->DefaultBlend = 0.0f;
    Platform::Cameras::CameraRig cameras(engine.loop, engine.host, engine.time);

    // Wherever the view goes and however it turns, the far camera looks at it from behind and above.
    struct Case {
        Platform::Vector3 at;
        float yaw;
    };
    for (const Case c :
         {Case{{0.0f, 0.0f, 0.0f}, 0.0f}, Case{{12.0f, 2.0f, -7.0f}, 90.0f}, Case{{-30.0f, 0.0f, 4.0f}, 225.0f}}) {
        view->LocalPosition(c.at);
        view->LocalRotation(Platform::Quaternion::AngleAxis(c.yaw, Platform::Vector3::Up()));
        Frame();
        EXPECT_EQ(brain->LiveCamera(), rig->Far.Get());
        const Platform::Cameras::Camera* lens = main->actualCamera().Reference.Get();
        ASSERT_NE(lens, nullptr);
        // The viewport runs from 0 to 1, so 0.5 on both axes is its centre: the lens points
        // straight at the view. A positive z is checked as well because a point behind a camera
        // can also project to the centre.
        const Platform::Vector3 seen = lens->WorldToViewportPoint(c.at);
        EXPECT_NEAR(seen.x, 0.5f, 1e-3f) << c.at.x;
        EXPECT_NEAR(seen.y, 0.5f, 1e-3f) << c.at.x;
        EXPECT_GT(seen.z, 0.0f) << c.at.x;
        EXPECT_GT(Platform::Engine::PoseOf(lens->Owner()).position.y, c.at.y) << c.at.x;
    }

    // Building mode's camera takes the view while raised, and gives it back to the far one at 0.
    rig->Building->Priority(1000);
    Frame();
    EXPECT_EQ(brain->LiveCamera(), rig->Building.Get());
    rig->Building->Priority(0);
    Frame();
    EXPECT_EQ(brain->LiveCamera(), rig->Far.Get());
}

TEST_F(ViewBindingTest, UnlinkingLeavesAnotherCameraOnTheEntity) {
    GameEntity* camera = Made("CameraMain");
    SceneObject* object = ObjectOf(*camera);
    ASSERT_NE(object, nullptr);
    auto& other = engine.host.CreateObject("Other").AddBehaviour<Platform::Cameras::Camera>();
    // The entity now names a camera that is not the linked view's. Unlinking may take away only
    // the view's own camera, so this one has to survive the return.
    camera->ReplaceActualCamera(other.Owner().GetBehaviourRefTo(other));
    pool.Return(object->InstanceId());
    ASSERT_TRUE(camera->hasActualCamera());
    EXPECT_EQ(camera->actualCamera().Reference.Get(), &other);
}

TEST_F(ViewBindingTest, TheCameraViewHoldsItsCameraWhereverItStandsOnItsObject) {
    SceneObject& object = engine.host.CreateObject("CameraMain");
    auto& view = object.AddBehaviour<Ecs::Games::Behaviours::CameraBehaviour>();
    auto& lens = object.AddBehaviour<Platform::Cameras::Camera>(); // second on its object
    // Set before Link, because linking is what puts the camera on the entity. The view itself is
    // the first behaviour on this object, so a reference that meant the first behaviour would name
    // the view and not the lens.
    view.SetCamera(lens);
    GameEntity* camera = game.CreateEntity();
    view.Link(*camera);
    ASSERT_TRUE(camera->hasActualCamera());
    EXPECT_EQ(camera->actualCamera().Reference.Get(), &lens);
}

TEST_F(ViewBindingTest, TheGameTemplatesAreRegisteredUnderTheirRecords) {
    std::vector<std::string> names;
    for (const auto& record : Ecs::Views::GameTemplateRecords()) names.push_back(record.Name);
    // ElementsAre compares order and length too, so a record added, removed or moved has to be
    // changed here as well.
    EXPECT_THAT(names,
                testing::ElementsAre("CameraMain", "Camera", "Player", "InventoryCamera", "PlayerLevelUpEffect"));

    GameEntity* player = Shown("Player");
    GameEntity* gameplayCamera = Shown("Camera");
    // The frames run by this call also bind the player and the gameplay camera shown just before.
    GameEntity* inventoryCamera = Made("InventoryCamera");
    const auto* objectOf = ObjectOf(*player);
    ASSERT_NE(objectOf, nullptr);
    EXPECT_NE(objectOf->GetBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>(), nullptr);
    EXPECT_TRUE(gameplayCamera->hasBehaviour());
    ASSERT_TRUE(inventoryCamera->hasBehaviour());
    EXPECT_FALSE(game.hasActualCamera()); // only the main camera's view adds it
    EXPECT_NE(ObjectOf(*inventoryCamera)->Child(0).GetBehaviour<Platform::Cameras::Camera>(), nullptr);
}

} // namespace
