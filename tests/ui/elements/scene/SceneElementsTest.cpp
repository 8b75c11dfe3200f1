// The element systems that reach into the scene: world anchoring, the heads-up joint, the click
// sound and the small behaviours.

#include "camera/CameraModel.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/camera/Camera.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "startup/scenes/SceneNames.h"
#include "support/sound/SoundRequests.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/PanelGeneration.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/elements/scene/SceneElementBehaviours.h"
#include "ui/elements/scene/SceneElementSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"

#include <gtest/gtest.h>

#include <string>

namespace SceneElementsTest {
namespace {

using namespace Ecs::Duderos;
using Platform::Vector2;
using Platform::Vector3;

// Puts a main camera over the origin of a scene host and runs the systems and behaviours that tie
// UI elements to scene objects. The tests set state on entities or objects, call the system or
// behaviour by hand, then read the outcome back from the rect, the joint, the sound requests or
// the object's pose. The rain tests start with the behaviour alone, with and without its effect,
// and end with the factory and pool that hand it out.
struct Scene : ::testing::Test {
    Scene() {
        host.AddScene("Gameplay");
        // Ten units above the ground looking straight down, 90 degrees across a square view.
        auto& object = host.CreateObject("Camera");
        object.LocalPosition({0.0f, 10.0f, 0.0f});
        object.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
        auto& lens = object.AddBehaviour<Platform::Cameras::Camera>();
        // At height 10 a 90 degree view reaches 10 * tan(45) = 10 units to each side, so the
        // ground origin falls in the exact middle of the square picture. The expected 400, 300
        // below rests on this.
        lens.FieldOfView = 90.0f;
        lens.PixelWidth = 1000;
        lens.PixelHeight = 1000;
        lens.IsMain = true;
    }

    // The element is left inactive, so a test that wants it placed must call isActive(true)
    // itself. The rect goes onto the object before Create receives it, and the tests reach it
    // again through the element's rectTransform().
    DuderoEntity& Anchored(const std::string& name, const Vector3& world) {
        auto& object = host.CreateObject(name);
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        DuderoEntity* element = DuderoContextExtensions::Create(dudero, "Root." + name, EUiType::Panel, {}, &object);
        (void)rect;
        element->AddWorldPosition(world);
        return *element;
    }

    // The order of these members matters: the camera model is built from host, time and input, so
    // they must be declared before it.
    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    Behaviours::CameraModel camera{{host, time, input}};
    DuderoContext dudero;
};

TEST_F(Scene, ActiveElementsFloatOverTheirWorldPointsAndInactiveOnesStay) {
    WorldPositionSystem system({dudero, camera});
    DuderoEntity& centre = Anchored("Centre", {0.0f, 0.0f, 0.0f});
    DuderoEntity& idle = Anchored("Idle", {0.0f, 0.0f, 0.0f});
    centre.isActive(true);
    // Both elements share one world point, so the active flag is what tells them apart. 7, 8 is
    // far from the 400, 300 that placing would give, which makes a stray write show up.
    idle.rectTransform().Reference->AnchoredPosition(Vector2(7.0f, 8.0f));
    system.CameraUpdate(Platform::Rect{0.0f, 0.0f, 800.0f, 600.0f});
    const Vector2 placed = centre.rectTransform().Reference->AnchoredPosition();
    // The origin is at half the view's width and height, and half of 800 by 600 is 400, 300. The
    // tolerance allows for float rounding in the projection.
    EXPECT_NEAR(placed.x, 400.0f, 1e-3f);
    EXPECT_NEAR(placed.y, 300.0f, 1e-3f);
    EXPECT_EQ(idle.rectTransform().Reference->AnchoredPosition(), Vector2(7.0f, 8.0f));
    // A canvas of size zero puts everything at the corner.
    system.CameraUpdate(Platform::Rect{});
    EXPECT_EQ(centre.rectTransform().Reference->AnchoredPosition(), Vector2(0.0f, 0.0f));
}

TEST_F(Scene, TheCurrentHudJointResolvesByTheLastLoadedLocation) {
    SceneContext scenes;
    DuderoJointTypeSelectSystem system(dudero);
    // The system is built on the element context alone, so it learns the location from the entity
    // passed with the state change, not from the scene context.
    auto scene = [&](std::string_view location) -> SceneEntity& {
        SceneEntity* entity = scenes.CreateEntity();
        entity->AddLocation(Plan::LocationId(std::string(location)));
        return *entity;
    };
    struct Case {
        const char* name;
        std::string_view location;
        Zelk::Scenes::ESceneState state;
        const char* joint;
        const char* expected;
    };
    // The cases share one system and build on each other, so their order counts. The third expects
    // Root.Hud because the second left the base as the last loaded location; placed straight after
    // the first it would have to expect Root.Map.
    const Case cases[] = {
        {"the map loaded", Ecs::Databases::LocationName::Map, Zelk::Scenes::ESceneState::Loaded, "Current.Hud",
         "Root.Map"},
        {"the base loaded", Ecs::Databases::LocationName::Base, Zelk::Scenes::ESceneState::Loaded, "Current.Hud",
         "Root.Hud"},
        {"the map only preparing", Ecs::Databases::LocationName::Map, Zelk::Scenes::ESceneState::PrepareToLoad,
         "Current.Hud", "Root.Hud"},
        {"another joint", Ecs::Databases::LocationName::Map, Zelk::Scenes::ESceneState::Loaded, "Root.Hud.Bag",
         "Root.Hud.Bag"},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system.OnSceneStateChanged(scene(c.location), c.state);
        DuderoEntity* element = dudero.CreateEntity();
        // Elements of earlier cases stay in the context, so the counter gives each its own name,
        // E1 to E4.
        element->AddName("E" + std::to_string(++made));
        // The joint is added after the state change and before Execute, so it resolves by the
        // location already remembered. A joint other than Current.Hud must come through unchanged.
        element->AddJoint(c.joint);
        system.Execute();
        EXPECT_EQ(element->joint().Value, c.expected);
    }
}

TEST_F(Scene, EachClickOfAnElementWithASoundAsksForItOnce) {
    ::Contexts contexts;
    Shared::SoundContextProvider provider{contexts};
    SoundClickListener listener({provider});
    OnClickListenerDuderoSystem clicks({{&listener}}, dudero);
    DuderoEntity* loud = dudero.CreateEntity();
    loud->AddSound(Audio::SoundId("Click"));
    DuderoEntity* silent = dudero.CreateEntity();
    loud->isClicked(true);
    silent->isClicked(true);
    clicks.Execute();
    // Lowering and raising the flag makes a second click. Over the two runs the loud element asks
    // twice and the silent one not at all, hence 2 requests from three clicks.
    loud->isClicked(false);
    loud->isClicked(true);
    clicks.Execute();
    // This must be an ASSERT, since the lines below index the list and would read past its end if
    // it were empty.
    ASSERT_EQ(Support::Sound::Requests(contexts.sound()).size(), 2u);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Clip, Audio::SoundId("Click"));
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Type, Ecs::Sound::ESoundType::Sound);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Delay, 0.0f);
}

TEST_F(Scene, SmallBehavioursPlaceTheirObjects) {
    CombatContext combat;
    CombatEntity* entity = combat.CreateEntity();
    entity->AddPosition(Vector3(1.0f, 2.0f, 3.0f));
    auto& effect = host.CreateObject("Rush").AddBehaviour<AdrenalineRushParticleBehaviour>();
    effect.Spawn(*entity);
    // Moved between Spawn and Despawn, so the final pose shows that the effect took its place from
    // the position at Spawn and that Despawn did not read it again.
    entity->ReplacePosition(Vector3(9.0f, 9.0f, 9.0f));
    effect.Despawn(*entity); // it does not follow
    EXPECT_EQ(Platform::Engine::PoseOf(effect.Owner()).position, Vector3(1.0f, 2.0f, 3.0f));

    auto& object = host.CreateObject("Popup");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& reset = object.AddBehaviour<ResetAnchoredPositionBehaviour>();
    reset.Position(Vector2(5.0f, 6.0f));
    object.SetActive(false);
    // Written while the object is inactive, so the 5, 6 read afterwards must have been put back by
    // the switch to active.
    rect.AnchoredPosition(Vector2(1.0f, 1.0f));
    object.SetActive(true);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(5.0f, 6.0f));

    EXPECT_EQ(Dudero::ViewItem().ToString(), "Empty");
}

TEST_F(Scene, TheRainStartsWhereItsPoolPutsItAndStopsEmittingWhenTakenBack) {
    auto& parent = host.CreateObject("Weather");
    auto& object = host.CreateObject("Rain");
    auto& effect = object.AddBehaviour<Platform::Render::ParticleSystem>();
    // The rain is never given this child effect. It must start and stop along with the parent
    // effect all the same.
    auto& splashes = object.CreateChild("Splashes").AddBehaviour<Platform::Render::ParticleSystem>();
    auto& rain = object.AddBehaviour<RainBehaviour>();
    rain.ParticleSystem(object.GetBehaviourRefTo(effect));

    // The pool parents the object; the effect then sits at its parent's origin, unturned.
    object.SetParent(&parent);
    // Placed and turned away from the origin after parenting, so the zero position and identity
    // rotation below can come from nothing but rain.SetParent.
    object.LocalPosition(Vector3(4.0f, 5.0f, 6.0f));
    object.LocalRotation(Platform::Quaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f));
    rain.SetParent(&parent);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(splashes.IsPlaying());
    EXPECT_EQ(object.LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(object.LocalRotation(), Platform::Quaternion::Identity());
    EXPECT_EQ(object.Parent(), &parent);

    // Taken back: no new drops, the falling ones stay, and the object is a root again.
    effect.Emit(3);
    rain.Clear();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(splashes.IsPlaying());
    // Time does not advance here, so the count is exactly the 3 emitted: Clear ends the emission
    // without removing live particles.
    EXPECT_EQ(effect.ParticleCount(), 3u);
    EXPECT_EQ(object.Parent(), nullptr);
}

TEST_F(Scene, ARainWithoutItsEffectStillPlacesItself) {
    auto& parent = host.CreateObject("Weather");
    auto& object = parent.CreateChild("Rain");
    object.LocalPosition(Vector3(1.0f, 1.0f, 1.0f));
    // No effect is set on this rain, so both SetParent and Clear have to cope with an empty
    // reference and still do their work on the object.
    auto& rain = object.AddBehaviour<RainBehaviour>();
    rain.SetParent(&parent);
    EXPECT_EQ(object.LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
    rain.Clear();
    EXPECT_EQ(object.Parent(), nullptr);
}

// The rain's pool: the factory's copy starts under its parent, a rain taken back waits stopped at
// the root, and handed out again it starts under its new parent.
TEST_F(Scene, TheRainPoolHandsOutARainThatRainsUnderItsParentEachTime) {
    auto& object = host.CreateObject("RainTemplateCopy");
    auto& effect = object.AddBehaviour<Platform::Render::ParticleSystem>();
    auto& made = object.AddBehaviour<RainBehaviour>();
    made.ParticleSystem(object.GetBehaviourRefTo(effect));
    Platform::Di::Container container("Rain");
    // Binding the instance makes the container resolve to this very object, which is why the
    // pool's first rain can be compared with made by address.
    container.BindInstance(made);
    RainFactory factory{container};
    RainPool pool{factory};

    auto& player = host.CreateObject("Player");
    RainBehaviour& first = pool.Get(&player);
    EXPECT_EQ(&first, &made);
    EXPECT_EQ(object.Parent(), &player);
    EXPECT_TRUE(effect.IsPlaying());

    pool.Return(first);
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_FALSE(effect.IsPlaying());

    auto& other = host.CreateObject("Other");
    // Off the origin, so a local position of zero means the rain moved with its new parent.
    other.LocalPosition(Vector3(3.0f, 0.0f, 3.0f));
    RainBehaviour& again = pool.Get(&other);
    EXPECT_EQ(&again, &made);
    // The address alone would not prove reuse, because the factory would resolve the same instance
    // again. The free count falling from 1 to 0 does.
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_EQ(object.Parent(), &other);
    EXPECT_EQ(object.LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(effect.IsPlaying());

    // The factory refuses a null parent by throwing; the cast gives the null its pointer type.
    EXPECT_THROW(factory.Create(static_cast<Platform::Engine::SceneObject*>(nullptr)), Platform::Exception);
}

} // namespace

} // namespace SceneElementsTest
