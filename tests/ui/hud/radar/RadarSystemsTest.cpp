// The radar's frame over a small scene: the player at the centre, icons around it, the camera's
// turn, the pooled pictures in the panel's three containers, the fading, the rim pointer of quest
// targets and the end of destroyed icons.

#include "ui/hud/radar/RadarSystems.h"

// This program counts every allocation.
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarExtensions.h"
#include "ecs/Radar/RadarMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "platform/tween/AnimationCurve.h"
#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace RadarSystemsTest {
namespace {

using namespace Ui::Hud::Radar;

// Plays whole radar frames over a small scene and checks what ends up drawn. The fixture wires the
// systems to one game context, one radar context, a panel with three containers and a pool of
// pictures, and Frame runs them in a fixed order. Data flows from the positions of the centre
// creature and the icons to a normalised distance and offset, then to a pooled picture that is
// placed, tinted and, for quest targets, turned into the rim pointer. Most tests play one frame
// before changing the camera settings, since the first frame creates them.
class Pictures final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
        return sprite;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return true; }

private:
    // Keeps each sprite alive for the whole test, so the icons and images that use it do not lose
    // it. A repeated lookup returns the same sprite.
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

// New pictures as the icon template gives them: an image on a rectangle.
class TemplateFactory final : public RadarIconBehaviour::Factory {
public:
    TemplateFactory(Platform::Di::Container& container, Platform::Engine::Scene& scene)
        : Factory(container), _scene(scene) {}
    // The two references are filled in by hand here, and the picture's code works through them, so
    // both behaviours must be added to the object before they are taken.
    RadarIconBehaviour& Create(Platform::Engine::SceneObject* parent) override {
        Platform::Engine::SceneObject& object = _scene.CreateObject("RadarIcon");
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& image = object.AddBehaviour<Platform::Ui::Image>();
        auto& icon = object.AddBehaviour<RadarIconBehaviour>();
        icon._rectTransform = object.GetBehaviourRefTo(rect);
        icon._image = object.GetBehaviourRefTo(image);
        icon.SetParent(parent);
        ++made;
        return icon;
    }
    // Counts the pictures really built. A picture reused from the pool does not raise it.
    int made = 0;

private:
    Platform::Engine::Scene& _scene;
};

// Declaration order matters: the factory needs the container and scene, the pool the factory, the
// provider the pool, and the systems at the end refer to what stands above them.
struct Radar : ::testing::Test {
    Radar() {
        game.InitializeEntityIndices();
        radar.InitializeEntityIndices();
        presenter.Background.Value(&scene.CreateObject("Background"));
        presenter.Container.Value(&scene.CreateObject("Container"));
        presenter.Foreground.Value(&scene.CreateObject("Foreground"));
        presenter.IsInitialized.Value(true);
        // Opacity falls from 1.0 at the centre to 0.5 at the rim. It has to be set before
        // Initialize below, which hands the settings to the radar context.
        settings.TransparencyIntensity = Platform::Tween::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.5f}});
        player = Creature(Platform::Vector3(0, 0, 0));
        player->isPlayer(true);
        camera = Creature(Platform::Vector3(0, 10, 0));
        camera->isCamera(true);
        initialize.Initialize();
    }
    ~Radar() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // Needs an id, a position and a rotation, because the systems look up the centre and the
    // camera by id and read the other two.
    GameEntity* Creature(const Platform::Vector3& at) {
        GameEntity* creature = game.CreateEntity();
        creature->AddId(InstanceId(++lastId));
        creature->AddPosition(at);
        creature->AddRotation(0.0f);
        return creature;
    }

    // Each icon gets an owner id of its own from the counter shared with the creatures, so it does
    // not collide with the player or the camera.
    RadarEntity& Icon(const Platform::Vector3& at, const char* picture = "Radar.Npc") {
        return Ecs::Radar::RadarExtensions::Create(radar, at, InstanceId(++lastId), pictures.Find(picture), true);
    }

    // The order is part of the setup: distances come before pictures are taken or given back,
    // pictures before they are placed, and the quest arrows after that, so the pointer is what
    // remains on screen. Destroyed icons go last.
    void Frame() {
        initialize.Execute();
        distance.Execute();
        reference.Execute();
        position.Execute();
        arrows.Execute();
        destroyed.Execute();
    }

    // Null when the icon holds no picture. Alpha and Place use the result unchecked, so call them
    // only for an icon that is drawn.
    static RadarIconBehaviour* View(RadarEntity& icon) {
        return icon.hasRadarIconBehaviour() ? icon.radarIconBehaviour().Reference.Get() : nullptr;
    }
    static float Alpha(RadarEntity& icon) { return View(icon)->_image->GetColor().a; }
    static const Platform::Vector3& Place(RadarEntity& icon) { return View(icon)->Owner().LocalPosition(); }

    int lastId = 0;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("Gameplay");
    GameContext game;
    RadarContext radar;
    Pictures pictures;
    Ecs::Games::RadarSettings settings; // radius 10, 120 on screen
    RadarPanelPresenter presenter;
    Platform::Di::Container container{"Radar"};
    TemplateFactory factory{container, scene};
    RadarIconBehaviour::Pool pool{factory};
    RadarIconProvider provider{presenter, pool};
    GameEntity* player = nullptr;
    GameEntity* camera = nullptr;
    RadarInitializeSystem initialize{radar, game, settings};
    RadarDistanceSystem distance{{radar, game}};
    RadarIconReferenceSystem reference{{radar, game, presenter, provider}};
    RadarPositionSystem position{{radar, game, presenter}};
    QuestArrowToRadarSystem arrows{{radar, pictures}};
    RadarDestroyedSystem destroyed{{provider}, radar};
};

TEST_F(Radar, TheSettingsComeFromTheAssetAndTheCameraSettingsCentreThePlayerOnce) {
    EXPECT_EQ(radar.radarSettings().Radius, 10.0f);
    EXPECT_EQ(radar.radarSettings().UiRadius, 120.0f);
    EXPECT_FALSE(radar.hasCameraSettings());
    Frame();
    ASSERT_TRUE(radar.hasCameraSettings());
    EXPECT_EQ(radar.cameraSettings().Target, player->id().Value);
    EXPECT_EQ(radar.cameraSettings().Camera, camera->id().Value);
    EXPECT_EQ(radar.cameraSettings().AngleOffset, 45.0f);
    Frame();
    // Two frames have passed, and a second settings entity would make the count 2.
    EXPECT_EQ(radar.GetGroup(RadarMatcher::CameraSettings()).count(), 1u);
}

TEST_F(Radar, AnIconOnTheRimIsDrawnAndOneJustBeyondGoesBackToThePool) {
    Frame();
    // An offset of 0 in place of the default 45 lines up the world's z axis with the screen's y
    // axis, so the expected places can be read straight from the positions.
    radar.ReplaceCameraSettings(player->id().Value, camera->id().Value, 0.0f);
    RadarEntity& rim = Icon(Platform::Vector3(0, 0, 10));
    RadarEntity& beyond = Icon(Platform::Vector3(0, 0, 10.01f));
    RadarEntity& centre = Icon(Platform::Vector3(0, 0, 0));
    Frame();
    ASSERT_NE(View(rim), nullptr);
    EXPECT_EQ(rim.distance().Normalized, 1.0f);
    // Distance 10 over radius 10 is 1.0, times 120 gives 120, and the rim itself still counts as
    // inside. At 10.01 the ratio is 1.001, which is already outside.
    EXPECT_NEAR(Place(rim).y, 120.0f, 1e-3f);
    EXPECT_NEAR(Place(rim).x, 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha(rim), 0.5f, 1e-4f); // the curve's value at the rim
    EXPECT_EQ(View(beyond), nullptr);
    ASSERT_NE(View(centre), nullptr);
    EXPECT_EQ(Place(centre), Platform::Vector3(0, 0, 0));
    // The icon that had a picture and moves past the rim gives it back at the next frame.
    rim.ReplacePosition(Platform::Vector3(0, 0, 11));
    Frame();
    EXPECT_EQ(View(rim), nullptr);
    // Only the rim icon's picture came back: the one beyond took none and the centre one still
    // holds its own.
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(Radar, TurningTheCameraBy90DegreesTurnsTheOffsetsTheOtherWay) {
    Frame();
    radar.ReplaceCameraSettings(player->id().Value, camera->id().Value, 0.0f);
    RadarEntity& north = Icon(Platform::Vector3(0, 0, 5));
    Frame();
    EXPECT_NEAR(north.positionNormalized().Vector.x, 0.0f, 1e-5f);
    // Five units of a radius of 10 give 0.5, and with no camera turn the offset lies along y.
    EXPECT_NEAR(north.positionNormalized().Vector.y, 0.5f, 1e-5f);
    camera->ReplaceRotation(90.0f); // the camera looks east: north is now to the left
    Frame();
    EXPECT_NEAR(north.positionNormalized().Vector.x, -0.5f, 1e-5f);
    EXPECT_NEAR(north.positionNormalized().Vector.y, 0.0f, 1e-5f);
    // The normalised x of -0.5 times the screen radius of 120.
    EXPECT_NEAR(Place(north).x, -60.0f, 1e-3f);
}

TEST_F(Radar, OpacityIsTheBaseTimesTheCurveAndOneWithoutABase) {
    Frame();
    RadarEntity& half = Icon(Platform::Vector3(0, 0, 0));
    half.ReplaceTransparency(0.5f);
    RadarEntity& plain = Icon(Platform::Vector3(0, 0, 0));
    // A new icon comes with a base opacity, so it has to be removed to test the case without one.
    // Both icons sit at the centre, where the curve gives 1.0, so the results are 0.5 * 1.0 and
    // 1.0.
    plain.RemoveTransparency();
    Frame();
    EXPECT_NEAR(Alpha(half), 0.5f, 1e-5f);
    EXPECT_NEAR(Alpha(plain), 1.0f, 1e-5f);
}

TEST_F(Radar, TheLayerChoosesTheContainer) {
    Frame();
    RadarEntity& front = Icon({});
    front.AddRadarLayer("Foreground");
    RadarEntity& back = Icon({});
    back.AddRadarLayer("Ground");
    // Has no layer set, which leads to the ordinary container.
    RadarEntity& middle = Icon({});
    Frame();
    EXPECT_EQ(View(front)->Owner().Parent(), presenter.Foreground.Value());
    EXPECT_EQ(View(back)->Owner().Parent(), presenter.Background.Value());
    EXPECT_EQ(View(middle)->Owner().Parent(), presenter.Container.Value());
}

TEST_F(Radar, AnInactiveIconGivesBackItsPictureAndGetsAResetOneWhenActiveAgain) {
    Frame();
    RadarEntity& icon = Icon({});
    icon.AddPivot(Platform::Vector2(0.5f, 0.37f));
    icon.AddScale(Platform::Vector2(1.25f, 1.25f));
    Frame();
    // This pointer stays usable after the icon gives the picture back, because the pool switches
    // the object off and keeps it.
    RadarIconBehaviour* first = View(icon);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_rectTransform->Pivot(), Platform::Vector2(0.5f, 0.37f));
    icon.isActive(false);
    Frame();
    EXPECT_EQ(View(icon), nullptr);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    // Pivot and scale must return to their defaults on release. Otherwise the next icon to take
    // this picture, which sets neither, would be drawn with the values of the previous one.
    EXPECT_EQ(first->_rectTransform->Pivot(), Platform::Vector2(0.5f, 0.5f));
    EXPECT_EQ(first->Owner().LocalScale(), Platform::Vector3(1, 1, 1));
    // Another icon takes the pooled picture; the first, active again, gets a new one.
    RadarEntity& other = Icon({});
    Frame();
    EXPECT_EQ(View(other), first);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    icon.isActive(true);
    Frame();
    ASSERT_NE(View(icon), nullptr);
    EXPECT_NE(View(icon), first);
    // One picture went from the first icon to the other, and a second was built when the first
    // icon came back to an empty pool.
    EXPECT_EQ(factory.made, 2);
}

TEST_F(Radar, NothingIsTakenBeforeThePanelIsReadyOrWithoutThePlayer) {
    presenter.IsInitialized.Value(false);
    RadarEntity& icon = Icon({});
    Frame();
    EXPECT_FALSE(icon.hasRadarIconBehaviour());
    // The distance is worked out even while the panel is not ready; just the taking of a picture
    // waits.
    EXPECT_TRUE(icon.hasDistance());
    presenter.IsInitialized.Value(true);
    // The creature still exists and is still the camera's target. Losing the player flag is enough
    // to keep pictures from being taken.
    player->isPlayer(false);
    Frame();
    EXPECT_FALSE(icon.hasRadarIconBehaviour());
    player->isPlayer(true);
    Frame();
    EXPECT_TRUE(icon.hasRadarIconBehaviour());
}

TEST_F(Radar, AFrameWhoseCentreOrCameraIsGoneComputesNothingAndDoesNotFail) {
    Frame();
    RadarEntity& icon = Icon(Platform::Vector3(0, 0, 3));
    // No creature has this id. The icon is new and has no distance yet, so its absence after the
    // frame shows that nothing was computed.
    radar.ReplaceCameraSettings(InstanceId(999), camera->id().Value, 45.0f);
    EXPECT_NO_THROW(Frame());
    EXPECT_FALSE(icon.hasDistance());
    radar.ReplaceCameraSettings(player->id().Value, InstanceId(998), 45.0f);
    EXPECT_NO_THROW(Frame());
    EXPECT_FALSE(icon.hasDistance());
}

TEST_F(Radar, AQuestTargetNearOrBeyondTheRimShowsThePointerOnTheRim) {
    Frame();
    radar.ReplaceCameraSettings(player->id().Value, camera->id().Value, 0.0f);
    // The pointer sits at 0.9 of the screen radius, 0.9 * 120 = 108, however far away the target
    // is: the target at 30 units has a ratio of 3.0 and still lands there. The angle is counted
    // from the x axis, so a target along z gives 90 and one along negative x gives 180.
    const struct {
        Platform::Vector3 at;
        float x, y, angle;
    } rows[] = {
        {Platform::Vector3(9.5f, 0, 0), 108.0f, 0.0f, 0.0f}, // 0.95 of the radius, drawn as the pointer
        {Platform::Vector3(0, 0, 30), 0.0f, 108.0f, 90.0f},  // three radii away, still on the rim
        {Platform::Vector3(-30, 0, 0), -108.0f, 0.0f, 180.0f},
    };
    for (const auto& row : rows) {
        RadarEntity& target = Icon(row.at, "Radar.Shelf");
        target.isQuestArrow(true);
        // A base of 0.5 is set so that the check for full opacity shows the pointer ignores both
        // the base and the curve.
        target.ReplaceTransparency(0.5f);
        Frame();
        RadarIconBehaviour* view = View(target);
        ASSERT_NE(view, nullptr);
        EXPECT_NEAR(Place(target).x, row.x, 1e-3f);
        EXPECT_NEAR(Place(target).y, row.y, 1e-3f);
        EXPECT_EQ(Alpha(target), 1.0f);
        EXPECT_EQ(view->_image->GetSprite()->Name(), "Radar.Pointer");
        const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(row.angle, Platform::Vector3(0, 0, 1));
        // Compares the direction the picture faces, not the quaternions, since a quaternion and
        // its negative describe the same turn.
        const Platform::Vector3 right = view->Owner().LocalRotation() * Platform::Vector3(1, 0, 0);
        const Platform::Vector3 expected = turn * Platform::Vector3(1, 0, 0);
        EXPECT_NEAR(right.x, expected.x, 1e-4f);
        EXPECT_NEAR(right.y, expected.y, 1e-4f);
        // Ends this row's target so that its picture is back in the pool before the next row
        // begins.
        target.isDestroyed(true);
        Frame();
    }
    // Within 0.9 the target keeps its own picture.
    RadarEntity& near = Icon(Platform::Vector3(5, 0, 0), "Radar.Shelf");
    near.isQuestArrow(true);
    Frame();
    // The ratio is 5 / 10 = 0.5. The pool already holds a picture last drawn as the pointer, so
    // this also shows that a reused one gets the icon's own sprite.
    EXPECT_EQ(View(near)->_image->GetSprite()->Name(), "Radar.Shelf");
}

TEST_F(Radar, AQuestTargetStraightAboveTheCentreKeepsItsOwnDrawing) {
    Frame();
    RadarEntity& above = Icon(Platform::Vector3(0, 9.5f, 0), "Radar.Shelf");
    above.isQuestArrow(true);
    Frame();
    // Height does not enter the flat offset, so the target has no direction on the radar. Scaling
    // a zero vector to the rim would divide 0 by 0, which is what the check for NaN below guards
    // against.
    EXPECT_EQ(above.positionNormalized().Vector, Platform::Vector2(0, 0));
    ASSERT_NE(View(above), nullptr);
    EXPECT_EQ(View(above)->_image->GetSprite()->Name(), "Radar.Shelf");
    EXPECT_FALSE(std::isnan(Place(above).x));
}

TEST_F(Radar, ADestroyedIconGivesBackItsPictureBeforeItGoes) {
    Frame();
    RadarEntity& icon = Icon({});
    // Copied while the icon exists, because the lookup further down needs the id after the entity
    // is gone.
    const InstanceId owner = icon.owner().Id;
    Frame();
    RadarIconBehaviour* view = View(icon);
    ASSERT_NE(view, nullptr);
    Ecs::Radar::RadarExtensions::RemoveRadarIcons(radar, owner);
    Frame();
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    int left = 0;
    for (RadarEntity* remaining : GetEntitiesWithOwner(radar, owner)) left += remaining != nullptr;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(radar.count(), 2u); // the two settings entities
}

TEST_F(Radar, TheTurretTakesTheCentreAndThePlayerGetsItBack) {
    Frame();
    GameEntity* turret = Creature(Platform::Vector3(20, 0, 0));
    RadarEntity& icon = Icon(Platform::Vector3(20, 0, 0));
    // The centre moves to the creature named as target, and the player flag plays no part in it.
    // The icon stands exactly on the turret, so its distance is 0 and the offset of 180 does not
    // matter.
    radar.ReplaceCameraSettings(turret->id().Value, camera->id().Value, 180.0f);
    Frame();
    EXPECT_EQ(icon.distance().Value, 0.0f);
    radar.ReplaceCameraSettings(player->id().Value, camera->id().Value, 45.0f);
    Frame();
    EXPECT_NEAR(icon.distance().Value, 20.0f, 1e-4f);
    // The player stands at the origin, hence 20 above. The settings put in by hand survive the
    // frame, so the initialising system does not write over existing ones.
    EXPECT_EQ(radar.cameraSettings().AngleOffset, 45.0f);
}

TEST_F(Radar, AFrameOverManyIconsAllocatesNothingOnceWarm) {
    Frame();
    for (int i = 0; i < 200; ++i) {
        // Spreads the icons over x from -10 to 9 and z from 0 to 9. Some fall outside the radius,
        // such as (-10, 1) at about 10.05, so the frame handles drawn and undrawn icons alike.
        RadarEntity& icon = Icon(Platform::Vector3(static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20)));
        // Every tenth icon is a quest target, at x -10 or 0, so the pointer's path is measured
        // too.
        if (i % 10 == 0) icon.isQuestArrow(true);
    }
    // These frames take place before counting starts, so that building pictures and growing
    // containers is over by then.
    Frame();
    Frame();
    Support::Counting::Scope scope;
    for (int frame = 0; frame < 5; ++frame) {
        // The turn changes with each frame, so offsets have to be worked out afresh. It leaves the
        // distances as they are, so the same icons stay drawn and no further pictures are called
        // for.
        camera->ReplaceRotation(static_cast<float>(frame) * 7.0f);
        Frame();
    }
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace

} // namespace RadarSystemsTest
