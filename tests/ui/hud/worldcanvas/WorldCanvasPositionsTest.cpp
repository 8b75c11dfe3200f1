// Where world-canvas elements stand: following their owners, the on-screen rule at the margins and
// behind the camera, border arrows clamped and turned, and the linked objects placed and turned.

#include "ui/hud/worldcanvas/WorldCanvasPositionSystems.h"

#include "camera/CameraModel.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/worldcanvas/RotatableWorldCanvasBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using Ecs::WorldCanvas::ApplyPositionSystem;
using Ecs::WorldCanvas::EEcsContext;
using Ecs::WorldCanvas::UpdateRotatableObjectSystem;
using Platform::Vector3;

// It has no behaviour of its own. Linked() needs some component to put in IconBehaviour beside the
// rectangle, and the tests look only at the rectangle and its object.
struct View final : Platform::Engine::ABehaviour, Ecs::WorldCanvas::IWorldCanvasBehaviour {
    void Link(WorldCanvasEntity&) override {}
};

// Holds one context per kind of owner, a camera and the five position systems. Tests of following
// run `follow.Execute()` by hand, while tests of projection set WorldPosition themselves and run
// CameraUpdate(), so the two halves are checked apart.
class Positions : public ::testing::Test {
protected:
    // The members, systems included, are built before this body runs, so the systems exist before
    // the entity indices and the camera object do. The indices have to be ready before a test adds
    // an Id or Owner and looks it up. The camera keeps its default place, and At() relies on that:
    // it looks along +z from the origin.
    Positions() {
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        map.InitializeEntityIndices();
        worldCanvas.InitializeEntityIndices();
        lens = &host.CreateObject("Camera").AddBehaviour<Platform::Cameras::Camera>();
        lens->IsMain = true;
    }

    // The world point, at depth z in front of the camera, that projects to the viewport point.
    Vector3 At(float vx, float vy, float z = 10.0f) const {
        // Half the vertical field of view, turned from degrees to radians, gives the half height
        // of the picture at depth 1. A viewport coordinate of 0..1 becomes -1..1 by 2v - 1, so 0.5
        // gives 0 and 1.05 gives 1.1 half widths at depth z. Width takes the aspect ratio as well,
        // height does not.
        const float tanHalf = std::tan(lens->FieldOfView * 0.5f * 3.14159265f / 180.0f);
        return {(2.0f * vx - 1.0f) * z * tanHalf * lens->Aspect(), (2.0f * vy - 1.0f) * z * tanHalf, z};
    }

    // An element without IconBehaviour. It can be projected and turned as data, but has no object
    // to move, so RectOf() must not be called on it.
    WorldCanvasEntity& Element(const Vector3& world, bool rotatable = false) {
        WorldCanvasEntity& element = *worldCanvas.CreateEntity();
        element.AddWorldPosition(world);
        element.isVisible(true);
        element.isRotatable(rotatable);
        return element;
    }
    // A linked element: an object with its rectangle.
    WorldCanvasEntity& Linked(const Vector3& world, bool rotatable = false) {
        WorldCanvasEntity& element = Element(world, rotatable);
        Platform::Engine::SceneObject& object = host.CreateObject("Element");
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<View>();
        // Both references come from the same object, so the rectangle that gets placed and the
        // object that gets turned belong together.
        element.AddIconBehaviour(object.GetBehaviourRefTo(view), object.GetBehaviourRefTo(rect));
        return element;
    }
    // Needs an element made by Linked(), because it reads IconBehaviour without asking whether it
    // is there.
    static Platform::Ui::RectTransform& RectOf(WorldCanvasEntity& element) {
        return *element.iconBehaviour().Transform;
    }

    // One camera update, the listeners in their binding order.
    void CameraUpdate() {
        // The order matters. The projection has to be known before an arrow can be clamped and
        // given its angle, and both have to be final before the object is placed and turned. With
        // the last two steps first, objects would show the state of the update before.
        apply.CameraUpdate(canvas);
        rotate.CameraUpdate(canvas);
        place.CameraUpdate(canvas);
        turn.CameraUpdate(canvas);
    }

    // The declaration order is also the order of construction: the camera model takes the host,
    // time and input above it, and the systems take the contexts and the camera model above them.
    Platform::Engine::SceneHost host;
    Platform::Cameras::Camera* lens = nullptr;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    Behaviours::CameraModel camera{{host, time, input}};
    GameContext game;
    StructureContext structures;
    ActionsContext actions;
    MapContext map;
    WorldCanvasContext worldCanvas;
    Ecs::WorldCanvas::SynchronizePositionSystem follow{{game, structures, actions, map}, worldCanvas};
    ApplyPositionSystem apply{{camera}, worldCanvas};
    UpdateRotatableObjectSystem rotate{worldCanvas};
    Ecs::WorldCanvas::SynchronizeUiPositionSystem place{worldCanvas};
    Ecs::WorldCanvas::SynchronizeUiRotationSystem turn{worldCanvas};
    // With this size a viewport point maps to easy numbers: (0.5, 0.5) is (500, 400) and (1.2,
    // 0.5) is (1200, 400). The y axis grows upwards from the lower edge.
    const Platform::Rect canvas{0.0f, 0.0f, 1000.0f, 800.0f};
};

// Four owners share the id 41 and differ only in their context and position, so a lookup in the
// wrong context shows up as the wrong point.
TEST_F(Positions, AnElementFollowsItsOwnerInTheContextItNames) {
    const InstanceId id(41);
    GameEntity& creature = *game.CreateEntity();
    creature.AddId(id);
    creature.AddPosition(Vector3{1.0f, 2.0f, 3.0f});
    StructureEntity& station = *structures.CreateEntity();
    station.AddId(id); // the same id in another context is another owner
    station.AddPosition(Vector3{4.0f, 5.0f, 6.0f});
    ActionsEntity& action = *actions.CreateEntity();
    action.AddId(id);
    action.AddPosition(Vector3{7.0f, 8.0f, 9.0f});
    MapEntity& location = *map.CreateEntity();
    location.AddId(id);
    location.AddPosition(Vector3{10.0f, 11.0f, 12.0f});

    const struct {
        std::optional<EEcsContext> context;
        Vector3 expected;
    } rows[] = {
        {std::nullopt, {}}, // no context: not followed
        {EEcsContext::Game, {1.0f, 2.0f, 3.0f}},
        {EEcsContext::Structure, {4.0f, 5.0f, 6.0f}},
        {EEcsContext::Actions, {7.0f, 8.0f, 9.0f}},
        {EEcsContext::Map, {10.0f, 11.0f, 12.0f}},
    };
    // Filled in the order of the rows, so index i means the same case in both.
    std::vector<WorldCanvasEntity*> elements;
    for (const auto& row : rows) {
        WorldCanvasEntity& element = *worldCanvas.CreateEntity();
        element.AddOwner(id);
        if (row.context) element.AddContext(*row.context);
        element.isVisible(true);
        elements.push_back(&element);
    }
    follow.Execute();
    EXPECT_FALSE(elements[0]->hasWorldPosition());
    // Having no context differs from having lost the owner: the element keeps its Owner and stays
    // visible, so a context added later could still be used.
    EXPECT_TRUE(elements[0]->hasOwner() && elements[0]->isVisible()) << "nor is it taken for orphaned";
    // Starts at 1 because row 0, the one without a context, was checked above and has no
    // WorldPosition to read.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        ASSERT_TRUE(elements[i]->hasWorldPosition()) << i;
        EXPECT_EQ(elements[i]->worldPosition().Vector, rows[i].expected) << i;
    }

    // Moved owners are followed next frame; an owner without a position leaves the point as it was.
    creature.ReplacePosition(Vector3{-1.0f, 0.0f, 0.0f});
    // The action entity itself lives on, only its position is gone. That must not count as a lost
    // owner, so the element keeps both its Owner and the last point, (7, 8, 9).
    action.RemovePosition();
    follow.Execute();
    EXPECT_EQ(elements[1]->worldPosition().Vector, (Vector3{-1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(elements[3]->worldPosition().Vector, (Vector3{7.0f, 8.0f, 9.0f}));
    EXPECT_TRUE(elements[3]->hasOwner());
}

TEST_F(Positions, AGoneOwnerHidesItsElementWhichIsNotTakenBackByALaterEntityOfTheSameId) {
    const InstanceId id(7);
    GameEntity* creature = game.CreateEntity();
    creature->AddId(id);
    creature->AddPosition(Vector3{1.0f, 0.0f, 5.0f});
    WorldCanvasEntity& bar = *worldCanvas.CreateEntity();
    bar.AddOwner(id);
    bar.AddContext(EEcsContext::Game);
    bar.isVisible(true);
    follow.Execute();
    EXPECT_EQ(bar.worldPosition().Vector, (Vector3{1.0f, 0.0f, 5.0f}));

    // Unlike a removed position, this takes the entity out of the id lookup. The element is then
    // hidden and loses its Owner, which is what keeps a later entity of the same id from claiming
    // it.
    creature->Destroy();
    follow.Execute();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_FALSE(bar.hasOwner());
    EXPECT_EQ(bar.worldPosition().Vector, (Vector3{1.0f, 0.0f, 5.0f})) << "it stays where it was";

    GameEntity& again = *game.CreateEntity();
    again.AddId(id);
    again.AddPosition(Vector3{9.0f, 9.0f, 9.0f});
    // Shown again by hand, so that being hidden cannot be the reason why the new creature at (9,
    // 9, 9) is not followed.
    bar.isVisible(true);
    follow.Execute();
    EXPECT_FALSE(bar.hasOwner());
    EXPECT_EQ(bar.worldPosition().Vector, (Vector3{1.0f, 0.0f, 5.0f}));
}

TEST(PositionRule, OnlyPointsInFrontOfTheCameraAndInsideTheMarginAreOnScreen) {
    const struct {
        Vector3 viewport;
        bool onScreen;
    } rows[] = {
        {{0.5f, 0.5f, 10.0f}, true},   {{-0.1f, 0.5f, 10.0f}, false}, {{1.1f, 0.5f, 10.0f}, false},
        {{0.5f, -0.1f, 10.0f}, false}, {{0.5f, 1.1f, 10.0f}, false},  {{-0.099f, 1.099f, 10.0f}, true},
        {{1.05f, 0.5f, 0.001f}, true}, {{0.5f, 0.5f, 0.0f}, false},   {{0.5f, 0.5f, -3.0f}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ApplyPositionSystem::IsOnScreen(row.viewport), row.onScreen)
            << row.viewport.x << ", " << row.viewport.y << ", " << row.viewport.z;
    }
}

TEST(PositionRule, BehindTheCameraAnArrowIsReflectedBeyondTheBorderAndNothingIsUndefined) {
    const Vector3 inFront = ApplyPositionSystem::Placement({1.3f, -0.2f, 4.0f}, true);
    EXPECT_EQ(inFront, (Vector3{1.3f, -0.2f, 4.0f})) << "in front the projection is kept";
    const struct {
        const char* name;
        Vector3 viewport;
        // Worked for "mirrored": (0.1, 0.6) lies (-0.4, 0.1) from the centre. Behind the camera
        // this is negated to (0.4, -0.1), then scaled until the larger part is 10, giving (10,
        // -2.5), and moved back by 0.5 to (10.5, -2.0).
        float x, y; // where a rotatable element is placed
    } rows[] = {
        // Projected left and a little up: the point is to the right and a little down.
        {"mirrored", {0.1f, 0.6f, -4.0f}, 10.5f, -2.0f},
        {"inside the screen", {0.45f, 0.5f, -4.0f}, 10.5f, 0.5f},
        {"straight behind", {0.5f, 0.5f, -4.0f}, 0.5f, -9.5f},
        {"on the camera's plane", {INFINITY, NAN, 0.0f}, -9.5f, 0.5f},
        {"at the camera's point", {NAN, NAN, 0.0f}, 0.5f, -9.5f},
    };
    // The other rows are the edge cases of the same steps. With no direction left, as straight
    // behind, the arrow goes down to -9.5. An infinite x keeps only its sign, which is negated as
    // well, and a NaN counts as no offset.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Vector3 placed = ApplyPositionSystem::Placement(row.viewport, true);
        EXPECT_NEAR(placed.x, row.x, 1e-4f);
        EXPECT_NEAR(placed.y, row.y, 1e-4f);
        // An element that cannot rotate needs no direction, but its coordinates must still be
        // finite, since they go on to the canvas.
        const Vector3 plain = ApplyPositionSystem::Placement(row.viewport, false);
        EXPECT_TRUE(std::isfinite(plain.x) && std::isfinite(plain.y));
    }
    EXPECT_FLOAT_EQ(ApplyPositionSystem::Placement({0.1f, 0.6f, -4.0f}, false).x, 0.1f) << "a plain one is not moved";
}

TEST_F(Positions, ProjectionMarginsAndBorderArrows) {
    const struct {
        const char* name;
        float vx, vy;
        bool rotatable;
        bool onScreen;
        float x, y;
        // A rotatable element gets an angle even on screen, namely 0. Angles count from pointing
        // down: right is 90, left is -90 and up is -180, not 180.
        std::optional<float> angle; // none: the element gets no rotation
    } rows[] = {
        {"centre", 0.5f, 0.5f, false, true, 500.0f, 400.0f, std::nullopt},
        {"just beyond the right edge", 1.05f, 0.5f, false, true, 1050.0f, 400.0f, std::nullopt},
        {"rotatable just beyond the edge", 1.05f, 0.5f, true, true, 1050.0f, 400.0f, 0.0f},
        {"far right, not rotatable", 1.2f, 0.5f, false, false, 1200.0f, 400.0f, std::nullopt},
        {"far right", 1.2f, 0.5f, true, false, 1000.0f, 400.0f, 90.0f},
        {"far left", -0.2f, 0.5f, true, false, 0.0f, 400.0f, -90.0f},
        {"below", 0.5f, -0.3f, true, false, 500.0f, 0.0f, 0.0f},
        {"above", 0.5f, 1.3f, true, false, 500.0f, 710.0f, -180.0f},
    };
    std::vector<WorldCanvasEntity*> elements;
    // At() places each point at depth 10, so the rows differ only in their place on the screen.
    // Off screen, a rotatable element ends on the border: 1.2 would be x = 1200 and becomes 1000,
    // while 1.3 upwards would be y = 1040 and becomes 710.
    for (const auto& row : rows) elements.push_back(&Element(At(row.vx, row.vy), row.rotatable));
    CameraUpdate();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        const WorldCanvasEntity& element = *elements[i];
        EXPECT_EQ(element.isOnScreen(), row.onScreen);
        EXPECT_NEAR(element.position().Vector.x, row.x, 0.05f);
        EXPECT_NEAR(element.position().Vector.y, row.y, 0.05f);
        EXPECT_EQ(element.position().Vector.z, 0.0f);
        // An assertion rather than an expectation, because the angle is read right after it and
        // must exist for that.
        ASSERT_EQ(element.hasRotation(), row.angle.has_value());
        if (row.angle) {
            EXPECT_NEAR(element.rotation().Angle, *row.angle, 1e-2f);
        }
    }
}

TEST_F(Positions, OffsetsComeBeforeAndAfterTheProjection) {
    WorldCanvasEntity& element = Element(At(0.5f, 0.25f));
    // Both points have the same depth, so their difference is a pure move upwards. The projection
    // then lands at (0.5, 0.75), which is (500, 600) on the canvas, and the UI offset of (15, -30)
    // makes it (515, 570).
    element.AddOffset(At(0.5f, 0.75f) - At(0.5f, 0.25f));
    element.AddUiOffset(Platform::Vector2{15.0f, -30.0f});
    CameraUpdate();
    EXPECT_NEAR(element.position().Vector.x, 515.0f, 0.05f);
    EXPECT_NEAR(element.position().Vector.y, 570.0f, 0.05f);
}

TEST_F(Positions, BehindTheCameraIsOffScreenAndTheArrowPointsTowardsThePoint) {
    // Behind and to the right: the raw projection would land on the left of the screen.
    WorldCanvasEntity& arrow = Element({8.0f, 0.0f, -10.0f}, true);
    WorldCanvasEntity& plain = Element({0.0f, 0.0f, -10.0f});
    CameraUpdate();
    EXPECT_FALSE(arrow.isOnScreen());
    // Dividing by a negative depth flips the sides, so x = 8 projects to the left. Reflecting it
    // brings the arrow back to the right border.
    EXPECT_FLOAT_EQ(arrow.position().Vector.x, 1000.0f);
    EXPECT_NEAR(arrow.position().Vector.y, 400.0f, 0.05f);
    EXPECT_NEAR(arrow.rotation().Angle, 90.0f, 1e-2f);
    // Behind and to the left, a little above.
    arrow.ReplaceWorldPosition({-8.0f, 1.0f, -10.0f});
    CameraUpdate();
    EXPECT_FLOAT_EQ(arrow.position().Vector.x, 0.0f);
    EXPECT_GT(arrow.position().Vector.y, 400.0f);
    // The point lies 1 up for 8 across, about 7 degrees, so the arrow is not exactly at -90 and
    // the tolerance is wide.
    EXPECT_NEAR(arrow.rotation().Angle, -90.0f, 10.0f);
    EXPECT_FALSE(plain.isOnScreen()) << "straight behind projects to the centre, yet is not seen";

    // A point on the camera's plane: off screen, placed at a finite edge.
    WorldCanvasEntity& beside = Element({5.0f, 0.0f, 0.0f}, true);
    CameraUpdate();
    EXPECT_FALSE(beside.isOnScreen());
    // At depth 0 the division gives infinity for x and NaN for y. Without the handling in
    // Placement these would reach the rectangle and the angle.
    EXPECT_TRUE(std::isfinite(beside.position().Vector.x) && std::isfinite(beside.position().Vector.y));
    EXPECT_TRUE(std::isfinite(beside.rotation().Angle));
}

TEST_F(Positions, AnArrowBackOnScreenStandsUprightInTheSameUpdate) {
    WorldCanvasEntity& arrow = Linked(At(1.2f, 0.5f), true);
    CameraUpdate();
    ASSERT_NEAR(arrow.rotation().Angle, 90.0f, 1e-2f);
    const Platform::Quaternion turned = RectOf(arrow).Owner().LocalRotation();
    // A quarter turn about z has sin(45°), the root of 0.5, as its z part. The sign is ignored
    // because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(turned.z), std::sqrt(0.5f), 1e-4f);

    arrow.ReplaceWorldPosition(At(0.3f, 0.6f));
    CameraUpdate();
    EXPECT_TRUE(arrow.isOnScreen());
    // The angle is set back to 0 rather than removed, so the turning step still has a value to
    // apply and the object does not stay tilted by 90 degrees.
    EXPECT_EQ(arrow.rotation().Angle, 0.0f);
    EXPECT_NEAR(RectOf(arrow).AnchoredPosition().x, 300.0f, 0.05f);
    EXPECT_NEAR(RectOf(arrow).AnchoredPosition().y, 480.0f, 0.05f);
    EXPECT_NEAR(RectOf(arrow).Owner().LocalRotation().z, 0.0f, 1e-6f);
}

TEST_F(Positions, HiddenElementsAreNeitherProjectedNorPlacedAndUnlinkedOnesAreOnlyProjected) {
    WorldCanvasEntity& shown = Linked(At(0.25f, 0.5f));
    WorldCanvasEntity& unlinked = Element(At(0.75f, 0.5f));
    CameraUpdate();
    EXPECT_NEAR(RectOf(shown).AnchoredPosition().x, 250.0f, 0.05f);
    EXPECT_NEAR(unlinked.position().Vector.x, 750.0f, 0.05f);

    shown.isVisible(false);
    // If hidden elements were projected, this point would give x = 2000 and an off-screen state.
    // Both the element and its rectangle must keep 250.
    shown.ReplaceWorldPosition(At(2.0f, 0.5f));
    CameraUpdate();
    EXPECT_TRUE(shown.isOnScreen()) << "the last state stays";
    EXPECT_NEAR(shown.position().Vector.x, 250.0f, 0.05f);
    EXPECT_NEAR(RectOf(shown).AnchoredPosition().x, 250.0f, 0.05f);

    // A position written while hidden reaches the object only once it shows again.
    shown.isVisible(true);
    // Nothing writes WorldPosition between showing the element and this update, so becoming
    // visible has to be enough for the waiting point to be used.
    CameraUpdate();
    EXPECT_FALSE(shown.isOnScreen());
    EXPECT_NEAR(RectOf(shown).AnchoredPosition().x, 2000.0f, 0.05f);
}

TEST(RotatableWorldCanvasBehaviour, LinkMakesTheElementRotatableAndItsHandlerKeepsLabelsUpright) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& root = host.CreateObject("Mark");
    Platform::Engine::SceneObject& label = root.CreateChild("Label");
    auto& part = root.AddBehaviour<Ecs::WorldCanvas::RotatableWorldCanvasBehaviour>();
    // Set by hand here: the object that turns, and the parts of it that must stay upright.
    part._root = root.GetRef();
    part._nonRotatable.push_back(label.GetRef());
    WorldCanvasContext worldCanvas;
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    part.Link(element);
    EXPECT_TRUE(element.isRotatable());

    // The label is a child and turns with the root, so its own rotation must be the inverse: 60
    // and -60 degrees cancel out. The element is given no Rotation here; the angle is there only
    // on the root object.
    root.LocalRotation(Platform::Quaternion::AngleAxis(60.0f, {0.0f, 0.0f, 1.0f}));
    part.OnRotationChanged(element);
    const Platform::Quaternion expected = Platform::Quaternion::AngleAxis(-60.0f, {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(label.LocalRotation().z, expected.z, 1e-5f);
    EXPECT_NEAR(label.LocalRotation().w, expected.w, 1e-5f);
    // The list still holds the reference to the destroyed label, so the handler has to test each
    // reference before turning what it points to.
    label.Destroy();
    part.OnRotationChanged(element); // a part gone is passed over
}

} // namespace
