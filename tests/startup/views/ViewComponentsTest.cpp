// The inventory screen's camera, the smoothing ring and the shared view components' texts.

#include "core/math/SmoothedValue.h"
#include "creatures/views/GameBehaviours.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/components/Ecs/Views/OffsetComponent.h"
#include "ecs/components/Ecs/Views/RotationOffsetComponent.h"
#include "platform/engine/SceneHost.h"
#include "startup/views/InventoryCameraSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// The organizer camera and the inventory player, each given a view only when a test says so.
struct InventoryScene {
    // Adds the scene while the first object's member is being initialised, since the constructor's
    // body would run only after both objects had been created. It relies on host being declared
    // before cameraObject.
    static Platform::Engine::SceneHost& WithScene(Platform::Engine::SceneHost& host) {
        host.AddScene("Gameplay");
        return host;
    }

    // Binds both ways: the entity's component holds a handle to the view, and the view is linked
    // back to the entity.
    static void GiveView(GameEntity& entity, SceneObject& object) {
        auto& view = object.AddBehaviour<Ecs::Games::Behaviours::GameBehaviour>();
        entity.AddBehaviour(view.Handle());
        view.Link(entity);
    }

    // Declared before the host so that it is destroyed after it: the links of the host's objects
    // hold entities of this context.
    GameContext game;
    Platform::Engine::SceneHost host;
    SceneObject& cameraObject = WithScene(host).CreateObject("InventoryCamera");
    SceneObject& playerObject = host.CreateObject("InventoryPlayer");
    GameEntity* camera = game.CreateEntity();
    GameEntity* player = game.CreateEntity();
    Ecs::Views::InventoryCameraSystem system{game};

    InventoryScene() {
        camera->isOrganizerCamera(true);
        player->isInventoryPlayer(true);
        // A place off the origin, so that the test can see whether attaching the camera to the
        // player keeps its local position.
        cameraObject.LocalPosition({0.0f, 1.5f, -2.0f});
    }
};

// Set-up needs a view on both entities, so the test gives them one at a time and checks that
// nothing is moved or hidden until the second is there. The frame that sets up attaches the camera
// and hides it even though its entity is already active; the flag counts from the next Execute on.
TEST(InventoryCameraSystem, AttachesOnceBothViewsExistThenFollowsTheCamerasActiveFlag) {
    InventoryScene scene;
    scene.camera->isActive(true); // not followed before the set-up, nor in its frame
    scene.system.Execute();
    EXPECT_FALSE(scene.system.IsSetUp());

    InventoryScene::GiveView(*scene.camera, scene.cameraObject);
    scene.system.Execute();
    EXPECT_FALSE(scene.system.IsSetUp()); // the player has no view yet
    EXPECT_EQ(scene.cameraObject.Parent(), nullptr);
    EXPECT_TRUE(scene.cameraObject.ActiveSelf());

    InventoryScene::GiveView(*scene.player, scene.playerObject);
    scene.system.Execute();
    EXPECT_TRUE(scene.system.IsSetUp());
    EXPECT_EQ(scene.cameraObject.Parent(), &scene.playerObject);
    EXPECT_EQ(scene.cameraObject.LocalPosition(), (Platform::Vector3{0.0f, 1.5f, -2.0f}));
    EXPECT_FALSE(scene.cameraObject.ActiveSelf());

    struct Step {
        bool active;
        bool shown;
    };
    // Starts from the hidden object. The repeated true shows that the flag is applied as a state
    // and not as a toggle, and the last step that hiding can be undone.
    for (const Step step : {Step{true, true}, Step{true, true}, Step{false, false}, Step{true, true}}) {
        scene.camera->isActive(step.active);
        scene.system.Execute();
        EXPECT_EQ(scene.cameraObject.ActiveSelf(), step.shown) << step.active;
    }
    // Attached once: the player's object moving the camera elsewhere is not undone.
    scene.cameraObject.SetParent(nullptr);
    scene.system.Execute();
    EXPECT_EQ(scene.cameraObject.Parent(), nullptr);
}

// The first Execute finds neither entity; the second finds a camera whose behaviour handle is
// empty, and still no player. Both have to return without setting up.
TEST(InventoryCameraSystem, WaitsWithoutEitherEntity) {
    GameContext game;
    Ecs::Views::InventoryCameraSystem system{game};
    system.Execute();
    GameEntity* camera = game.CreateEntity();
    camera->isOrganizerCamera(true);
    camera->AddBehaviour({}); // its view's object is gone
    system.Execute();
    EXPECT_FALSE(system.IsSetUp());
}

TEST(SmoothedValue, AveragesTheRingOverwritingTheOldestSample) {
    Behaviours::SmoothedValue value(2);
    // The mean is taken over the ring's size, not over the samples added so far. With two slots
    // starting at 0, adding 4 gives (4 + 0) / 2 = 2 and adding 6 gives (4 + 6) / 2 = 5; 8 then
    // replaces the 4, giving (8 + 6) / 2 = 7.
    const struct {
        float sample;
        float mean;
    } steps[] = {{4.0f, 2.0f}, {6.0f, 5.0f}, {8.0f, 7.0f}};
    for (const auto& step : steps) {
        value.Add(step.sample);
        EXPECT_FLOAT_EQ(static_cast<float>(value), step.mean) << step.sample;
    }
    // Set drops the old 6 and 8 and acts as if both slots held 3, so the next sample gives (5 + 3)
    // / 2 = 4.
    value.Set(3.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(value), 3.0f);
    value.Add(5.0f); // the ring starts over from the set value
    EXPECT_FLOAT_EQ(static_cast<float>(value), 4.0f);
}

TEST(ViewComponents, PrintTheirTexts) {
    Ecs::Views::PositionComponent position;
    // 2.25 lies exactly between two one-decimal texts and must print as 2.3, as -0.25 below prints
    // as -0.3: ties go away from zero. A plain printf rounding to even would give 2.2 and -0.2.
    position.Vector = {1.0f, 2.25f, -3.0f};
    Ecs::Views::RotationComponent rotation;
    rotation.Angle = 90.04f;
    Ecs::Views::OffsetComponent offset;
    offset.Vector = {0.5f, 0.0f, -0.25f};
    // The expected texts are spelled out because they follow no single pattern: some flags print
    // with Is in front and others without, and RotationOffset and SmoothSpeed print only a name
    // although they hold a value.
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"Position", position.ToString(""), "P[1.0,2.3,-3.0]"},
        {"Rotation", rotation.ToString(""), "Rotation[90.0]"},
        {"Offset", offset.ToString(""), "[0.5,0.0,-0.3]"},
        {"RotationOffset", Ecs::Views::RotationOffsetComponent{}.ToString(""), "RotationOffset"},
        {"SmoothSpeed", Ecs::Views::SmoothSpeedComponent{}.ToString(""), "SmoothSpeed"},
        {"Visible", Ecs::Views::VisibleComponent{}.ToString(""), "IsVisible"},
        {"Active", Ecs::Views::ActiveComponent{}.ToString(""), "IsActive"},
        {"InCameraFrustum", Ecs::Views::InCameraFrustumComponent{}.ToString(""), "InCameraFrustum"},
        {"CameraFrustum", Ecs::Views::CameraFrustumComponent{}.ToString(""), "CameraFrustum"},
        {"ActualCamera", Ecs::Views::ActualCameraComponent{}.ToString(""), "ActualCamera"},
        {"Camera", Ecs::Views::CameraComponent{}.ToString(""), "Camera"},
        {"Player", Ecs::Views::PlayerComponent{}.ToString(""), "IsPlayer"},
        {"RotationLocked", Ecs::Views::RotationLockedComponent{}.ToString(""), "RotationLocked"},
        {"ZoomLocked", Ecs::Views::ZoomLockedComponent{}.ToString(""), "ZoomLocked"},
        {"InventoryPlayer", Ecs::Views::InventoryPlayerComponent{}.ToString(""), "InventoryPlayer"},
        {"ShowInventoryPlayerClothes", Ecs::Views::ShowInventoryPlayerClothesComponent{}.ToString(""),
         "ShowInventoryPlayerClothes"},
        {"OrganizerCamera", Ecs::Views::OrganizerCameraComponent{}.ToString(""), "IsOrganizerCamera"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(ViewComponents, ConvertToWhatTheyHold) {
    Ecs::Views::RotationComponent rotation;
    // Zero degrees is forward, +z, and the angle turns about the up axis, so 90 gives (sin 90, 0,
    // cos 90) = (1, 0, 0). The tolerance takes up the rounding of the float cosine.
    rotation.Angle = 90.0f;
    const Platform::Vector3 direction = rotation.Direction();
    EXPECT_NEAR(direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-5f);
    EXPECT_NEAR(direction.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(static_cast<float>(rotation), 90.0f);
    Ecs::Views::RotationOffsetComponent offsetTurn;
    // Half a turn takes forward from z = 1 to z = -1.
    offsetTurn.Angle = 180.0f;
    const Platform::Vector3 back = offsetTurn.Quaternion() * Platform::Vector3::Forward();
    EXPECT_NEAR(back.z, -1.0f, 1e-5f);

    Ecs::Views::PositionComponent position;
    position.Vector = {1.0f, 2.0f, 3.0f};
    const Platform::Vector3& vector = position;
    // Compares addresses, because the conversion has to yield the member itself. If it returned a
    // copy, the reference would be bound to a temporary and equal values would hide that.
    EXPECT_EQ(&vector, &position.Vector);

    Ecs::Views::SmoothSpeedComponent speed;
    EXPECT_FLOAT_EQ(static_cast<float>(speed), 0.0f); // no buffer yet
    // Two slots, one still 0, so a single sample of 4 reads as 2.
    speed.Speed = std::make_shared<Behaviours::SmoothedValue>(2);
    speed.Speed->Add(4.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(speed), 2.0f);
}

} // namespace
