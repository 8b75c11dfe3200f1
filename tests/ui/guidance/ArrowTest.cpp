// The guidance arrow: its request list and the frames a request takes, its motion and turn, its
// show rule with Active, its creation and attachment, actions that point, and an anchor that goes.

#include "GuidanceViews.h"
#include "GuidanceWorld.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/LogSink.h"
#include "ui/guidance/ArrowSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ArrowTest {

namespace {

using Ecs::Shared::EAddressType;
using Platform::Vector3;
using Support::Guidance::ExpectNear;
using Ui::Guidance::ArrowBehaviour;
using Ui::Guidance::CircleArrowBehaviour;

class GuidanceArrow : public Support::Guidance::GuidanceViews {
protected:
    // Leaves PointAt and Enable to the caller. The span the arrow measures is the distance to the
    // destination less both radii, so a destination 3 away gives 3 - 1 - 0.5 = 1.5. A span under
    // _distance lets the arrow glide towards the destination, and a larger one holds it at
    // _fromRadius from the anchor. The expected numbers of the motion tests rest on these four
    // settings.
    ArrowBehaviour& Gliding(const Vector3& anchorAt) {
        ArrowBehaviour& arrow = MakeArrow<ArrowBehaviour>();
        arrow._fromRadius = 1.0f;
        arrow._targetRadius = 0.5f;
        arrow._distance = 3.0f;
        arrow._speed = 2.0f; // 0.2 of the glide per 0.1 s frame
        anchor = &PlayerView(anchorAt);
        arrow.AttachTo(anchor->GetRef());
        return arrow;
    }

    // Where the model's head (its -X axis) points.
    static Vector3 Heading(const Platform::Engine::SceneObject& object) {
        // Turning the head's own direction by the pose gives a world direction, so tests compare
        // vectors and need not care about angles that wrap at 180.
        return Platform::Engine::PoseOf(object).rotation * Vector3{-1.0f, 0.0f, 0.0f};
    }
    static Vector3 At(const Platform::Engine::SceneObject& object) { return Platform::Engine::PoseOf(object).position; }

    // The view made by the latest Gliding call. It is a plain pointer: once the object is
    // destroyed and freed, it must not be used until Gliding sets it again.
    Platform::Engine::SceneObject* anchor = nullptr;
};

// --- The request list --------------------------------------------------------------------------------

TEST_F(GuidanceArrow, TheGreatestPriorityWinsAndTheFirstOfEquals) {
    using List = std::vector<std::pair<std::int32_t, Vector3>>;
    // No request is an empty optional and not a zero vector, because a request may itself ask for
    // the origin.
    EXPECT_FALSE(Ui::Guidance::ArrowSystem::Choose(List{}).has_value());
    // A lone entry wins even with a negative priority, so the search must not start from a floor
    // of 0.
    EXPECT_EQ(*Ui::Guidance::ArrowSystem::Choose(List{{-5, {1, 0, 0}}}), (Vector3{1, 0, 0}));
    // Only a strictly greater priority displaces the entry held so far; accepting equals would
    // give {2, 0, 0} here.
    EXPECT_EQ(*Ui::Guidance::ArrowSystem::Choose(List{{50, {1, 0, 0}}, {50, {2, 0, 0}}}), (Vector3{1, 0, 0}));
    EXPECT_EQ(*Ui::Guidance::ArrowSystem::Choose(List{{50, {1, 0, 0}}, {100, {2, 0, 0}}, {100, {3, 0, 0}}}),
              (Vector3{2, 0, 0}));
}

// The regular system turns the request into list entries and the arrow system applies the chosen
// entry. Each round below runs them in that order, the reverse of their order within a frame, so
// that the result shows at once.
TEST_F(GuidanceArrow, DisablingTheRequestRemovesOneRegularEntryAndHidesWhenNoneIsLeft) {
    Ui::Guidance::ArrowSystem arrows{dudero};
    Ui::Guidance::ArrowRegularSystem regular{dudero};
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    arrows.Execute(); // the empty list of the new element: hidden
    EXPECT_FALSE(arrow.Owner().ActiveSelf());

    dudero.ReplaceSceneArrowList({{100, Vector3{1, 0, 0}}, {100, Vector3{2, 0, 0}}});
    const auto* list = &dudero.sceneArrowList().List;
    // Of the two entries of 100 the first is taken out, so the arrow moves on to {2, 0, 0}.
    // Clearing every entry of that priority would hide the arrow at this point.
    dudero.ReplaceSceneArrow(false, Vector3{});
    regular.Execute();
    arrows.Execute();
    ASSERT_EQ(dudero.sceneArrowList().List.size(), 1u);
    EXPECT_EQ(&dudero.sceneArrowList().List, list); // the same list object throughout
    EXPECT_EQ(arrow.Destination(), (Vector3{2, 0, 0}));
    EXPECT_TRUE(arrow.Owner().ActiveSelf());

    // The same disabled value is written a second time and still counts as a new request, which
    // takes out the last entry.
    dudero.ReplaceSceneArrow(false, Vector3{});
    regular.Execute();
    arrows.Execute();
    EXPECT_TRUE(dudero.sceneArrowList().List.empty());
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    // Hiding switches off the behaviour as well as its object.
    EXPECT_FALSE(arrow.Enabled());

    // An enabled request comes back as the one entry of 100 and shows the arrow.
    dudero.ReplaceSceneArrow(true, Vector3{5, 0, 5});
    regular.Execute();
    arrows.Execute();
    EXPECT_EQ(dudero.sceneArrowList().List, (std::vector<std::pair<std::int32_t, Vector3>>{{100, Vector3{5, 0, 5}}}));
    EXPECT_EQ(arrow.Destination(), (Vector3{5, 0, 5}));
    EXPECT_TRUE(arrow.Owner().ActiveSelf());
}

TEST_F(GuidanceArrow, ARequestReachesTheArrowOneOrTwoFramesLater) {
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    Ui::Guidance::ArrowSystem arrows{dudero};
    Ui::Guidance::ArrowRegularSystem regular{dudero};
    // The arrow system runs first, so a list written by the regular system is not read until the
    // following frame. That order is the reason for the delay of one frame, or of two when the
    // request itself comes after the regular system.
    const auto frame = [&](auto&& beforeRegular, auto&& afterRegular) {
        arrows.Execute();
        beforeRegular();
        regular.Execute();
        afterRegular();
    };
    const auto nothing = [] {};

    // Written before the regular system ran: there in the next frame.
    frame(nothing, nothing);
    frame([&] { dudero.ReplaceSceneArrow(true, Vector3{3, 0, 0}); }, nothing);
    // The arrow system had its turn before the write in this frame, so only the list holds the new
    // point by now.
    EXPECT_EQ(arrow.Destination(), Vector3{});
    frame(nothing, nothing);
    EXPECT_EQ(arrow.Destination(), (Vector3{3, 0, 0}));

    // Written after it: two frames later.
    frame(nothing, [&] { dudero.ReplaceSceneArrow(true, Vector3{7, 0, 0}); });
    frame(nothing, nothing);
    // In this frame the regular system took up the request after the arrow system had already read
    // the old list.
    EXPECT_EQ(arrow.Destination(), (Vector3{3, 0, 0}));
    frame(nothing, nothing);
    EXPECT_EQ(arrow.Destination(), (Vector3{7, 0, 0}));
}

// --- Motion ----------------------------------------------------------------------------------------

struct MotionCase {
    const char* name;
    Vector3 anchor;
    Vector3 destination;
    // Five frames complete a glide at 0.2 each, so the case with 8 also shows that the arrow stops
    // at 2.5 and does not overshoot.
    int frames;
    Vector3 position; // after the frames
    Vector3 heading;  // where the head points; zero for "yaw 0" (the head stays along -X)
};

TEST_F(GuidanceArrow, TheArrowRestsGlidesAndTurns) {
    // The direction is normalised with the height difference included, and the height is replaced
    // afterwards. From {0, 1, 0} to {10, 3, 0} the offset is {10, 2, 0} with length 10.198, so one
    // unit along it gives x = 10 / 10.198 = 0.98058, while y becomes 3. Normalising in the
    // horizontal plane would give x = 1.
    const std::vector<MotionCase> cases = {
        // Far away: the span 8.5 is over 3, so it rests 1 from the anchor.
        {"rest toward +X", {0, 0, 0}, {10, 0, 0}, 3, {1, 0, 0}, {1, 0, 0}},
        {"rest toward -X", {0, 0, 0}, {-10, 0, 0}, 3, {-1, 0, 0}, {-1, 0, 0}},
        {"rest toward +Z", {0, 0, 0}, {0, 0, 10}, 3, {0, 0, 1}, {0, 0, 1}},
        {"rest toward -Z", {0, 0, 0}, {0, 0, -10}, 3, {0, 0, -1}, {0, 0, -1}},
        // Near: span 1.5 under 3; two frames take the glide to 0.4 of the way from 1 to 2.5.
        {"glide two frames", {0, 0, 0}, {3, 0, 0}, 2, {1.6f, 0, 0}, {1, 0, 0}},
        {"glide to the end", {0, 0, 0}, {3, 0, 0}, 8, {2.5f, 0, 0}, {1, 0, 0}},
        // The height is the higher of the two, never interpolated.
        {"destination higher", {0, 1, 0}, {10, 3, 0}, 1, {0.98058f, 3, 0}, {1, 0, 0}},
        {"anchor higher", {0, 5, 0}, {0, 3, 10}, 1, {0, 5, 0.98058f}, {0, 0, 1}},
        // Straight above: no horizontal direction, yaw 0.
        {"straight above", {2, 0, 2}, {2, 10, 2}, 1, {2, 10, 2}, {}},
    };
    for (const MotionCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new arrow and view for each case start the glide from 0 and carry over no position or
        // turn.
        ArrowBehaviour& arrow = Gliding(test.anchor);
        arrow.PointAt(test.destination);
        arrow.Enable();
        Frames(test.frames);
        ExpectNear(At(arrow.Owner()), test.position);
        ExpectNear(Heading(arrow.Owner()), test.heading == Vector3{} ? Vector3{-1, 0, 0} : test.heading);
        // A destroyed object is freed at the end of a frame, so one frame has to run before the
        // next case makes its own pair.
        arrow.Owner().Destroy();
        anchor->Destroy();
        Frames(1);
    }
    // The yaw is 0 along the head's rest direction -X, and grows through +Z at 90 to +X at 180; -Z
    // lies at -90.
    EXPECT_FLOAT_EQ(Ui::Guidance::ArrowYaw({0, 0, 0}, {0, 0, 5}), 90.0f);
    EXPECT_FLOAT_EQ(Ui::Guidance::ArrowYaw({0, 0, 0}, {0, 0, -5}), -90.0f);
    EXPECT_FLOAT_EQ(Ui::Guidance::ArrowYaw({0, 0, 0}, {5, 0, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Ui::Guidance::ArrowYaw({0, 0, 0}, {-5, 0, 0}), 0.0f);
    // The points differ only in height, and the offset of -4 must not affect the yaw.
    EXPECT_FLOAT_EQ(Ui::Guidance::ArrowYaw({1, 0, 1}, {1, -4, 1}), 0.0f);
}

TEST_F(GuidanceArrow, TheGlideGoesBackWhenTheAnchorWalksAway) {
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    arrow.PointAt({3, 0, 0});
    arrow.Enable();
    // Five steps of 0.2 fill the glide, so the way back starts from exactly 1.
    Frames(5);
    EXPECT_FLOAT_EQ(arrow.Lerp(), 1.0f);
    // Only the anchor moves; the destination is not set again, so the arrow has to measure the
    // span anew in its own step. With 11.5 over the limit of 3 the glide runs back at the same
    // rate: 1 - 2 * 0.2 = 0.6.
    anchor->LocalPosition({-10, 0, 0}); // span now 11.5
    Frames(2);
    EXPECT_NEAR(arrow.Lerp(), 0.6f, 1e-5f);
    Frames(5);
    // Five more steps would reach -0.4, so the value is held at 0, and the arrow rests at -10 + 1
    // = -9.
    EXPECT_FLOAT_EQ(arrow.Lerp(), 0.0f);
    ExpectNear(At(arrow.Owner()), {-9, 0, 0});
}

// Pointing at an unchanged place must keep the glide, or a caller that repeats its destination in
// each frame would hold the arrow at the start. The limit for a real move lies between the two
// squared distances tried below. The reset happens inside PointAt, with no frame needed.
TEST_F(GuidanceArrow, OnlyARealMoveRestartsTheGlide) {
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    arrow.PointAt({3, 0, 0});
    arrow.Enable();
    Frames(2);
    ASSERT_NEAR(arrow.Lerp(), 0.4f, 1e-5f);
    arrow.PointAt({3, 0, 0});
    EXPECT_NEAR(arrow.Lerp(), 0.4f, 1e-5f);
    arrow.PointAt({3.000001f, 0, 0}); // squared move about 1e-12
    EXPECT_NEAR(arrow.Lerp(), 0.4f, 1e-5f);
    arrow.PointAt({3.001f, 0, 0}); // squared move 1e-6
    EXPECT_EQ(arrow.Lerp(), 0.0f);
}

TEST_F(GuidanceArrow, PausedTheGlidingArrowStandsWhileTheCircleStillTurns) {
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    arrow.PointAt({3, 0, 0});
    arrow.Enable();
    // Two frames leave the arrow at 0.4 of its glide, so standing still later on means it is
    // paused and not that it has arrived.
    Frames(2);
    const Vector3 before = At(arrow.Owner());

    CircleArrowBehaviour& circle = MakeArrow<CircleArrowBehaviour>();
    Platform::Engine::SceneObject& other = PlayerView({4, 0, 4});
    circle.AttachTo(other.GetRef());
    circle.PointAt({4, 0, 14}); // +Z: the full turn is 90 degrees
    circle.Enable();

    // Frames still run at scale 0, but scaled time no longer advances. The glide depends on it and
    // the turn of the circle does not.
    engine.time.TimeScale(0.0f);
    Frames(1);
    ExpectNear(At(arrow.Owner()), before);
    // The circle arrow sits on its anchor itself, without the radius that the gliding arrow keeps.
    ExpectNear(At(circle.Owner()), {4, 0, 4});
    const float half = 45.0f * Platform::Mathf::Deg2Rad; // half of the remaining turn in one frame
    // Half of 90 degrees from -X towards +Z gives about {-0.707, 0, 0.707}.
    ExpectNear(Heading(circle.Owner()), {-std::cos(half), 0, std::sin(half)});
    // Each frame halves what is left, so the turn nears its goal without a fixed end. After 21
    // frames 90 / 2^21 degrees remain, well within the wider tolerance used below.
    Frames(20);
    ExpectNear(At(arrow.Owner()), before);
    ExpectNear(Heading(circle.Owner()), {0, 0, 1}, 1e-3f);
}

TEST_F(GuidanceArrow, LosingActiveHidesAndRegainingShowsAtTheLastDestination) {
    Ui::Guidance::ArrowEnablerSystem enabler{dudero};
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    enabler.Execute(); // no request yet: hidden
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    dudero.ReplaceSceneArrow(true, Vector3{10, 0, 0});
    // Only the enabler runs in this test, so nothing carries the request to the arrow and the
    // destination is set by hand.
    arrow.PointAt({10, 0, 0});
    arrowElement->isActive(false);
    enabler.Execute();
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    arrowElement->isActive(true);
    enabler.Execute();
    EXPECT_TRUE(arrow.Owner().ActiveSelf());
    EXPECT_EQ(arrow.Destination(), (Vector3{10, 0, 0}));
    // Showing the arrow does not place it here; its own step does, at 1 from the anchor because
    // the span of 8.5 is over 3.
    Frames(1);
    ExpectNear(At(arrow.Owner()), {1, 0, 0});

    // A request in the list alone keeps it shown as well.
    dudero.ReplaceSceneArrow(false, Vector3{});
    dudero.ReplaceSceneArrowList({{50, Vector3{1, 0, 1}}});
    // Active goes off and on between two runs, so the enabler meets a change whose final value is
    // true. It then has to decide by the list, as the request itself is off.
    arrowElement->isActive(false);
    arrowElement->isActive(true);
    enabler.Execute();
    EXPECT_TRUE(arrow.Owner().ActiveSelf());
}

// --- The anchor going --------------------------------------------------------------------------------

TEST_F(GuidanceArrow, AViewBackInItsPoolOrDestroyedStopsTheMotion) {
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    arrow.PointAt({3, 0, 0});
    arrow.Enable();
    Frames(2);
    const Vector3 before = At(arrow.Owner());
    const float lerp = arrow.Lerp();
    // The pool takes the player's view back: inactive and unparented.
    anchor->SetActive(false);
    Frames(3);
    // Exact equality is meant: with the view inactive no step is taken at all, not even a small
    // one.
    EXPECT_EQ(arrow.Lerp(), lerp);
    ExpectNear(At(arrow.Owner()), before);
    anchor->SetActive(true);
    Frames(1);
    // The glide goes on from where it stopped, since an inactive view does not detach the arrow.
    EXPECT_GT(arrow.Lerp(), lerp);

    anchor->Destroy();
    Frames(3); // the view's object is freed at the first frame's end
    // Sampled only after the view has been freed, because the arrow may still take a step before
    // that.
    const float last = arrow.Lerp();
    Frames(2);
    EXPECT_EQ(arrow.Lerp(), last);

    CircleArrowBehaviour& circle = MakeArrow<CircleArrowBehaviour>();
    Platform::Engine::SceneObject& view = PlayerView({1, 0, 1});
    circle.AttachTo(view.GetRef());
    circle.PointAt({5, 0, 5});
    circle.Enable();
    Frames(1);
    view.Destroy();
    Frames(3);
    // With its view gone the circle arrow keeps the last position it had there.
    ExpectNear(At(circle.Owner()), {1, 0, 1});
}

TEST_F(GuidanceArrow, ArrowsOwnObjectGoneStopsItsStep) {
    ArrowBehaviour& arrow = Gliding({0, 0, 0});
    arrow.PointAt({3, 0, 0});
    arrow.Enable();
    Frames(1);
    arrow.Owner().Destroy();
    // The reference to the arrow is not touched after Destroy; the frames show that no step still
    // scheduled reaches the freed object.
    EXPECT_NO_THROW(Frames(3));
}

// --- Elements, creation and attachment ---------------------------------------------------------------

TEST_F(GuidanceArrow, TheElementsOfBothArrows) {
    // The returned reference is not needed, since the fixture keeps the element of the newest
    // arrow in arrowElement.
    MakeArrow<ArrowBehaviour>();
    ASSERT_NE(arrowElement, nullptr);
    EXPECT_EQ(arrowElement->name().Value, "Root.Scene.ArrowPointer");
    EXPECT_EQ(arrowElement->uiType().Value, Ecs::Duderos::EUiType::Pointer);
    EXPECT_FALSE(arrowElement->sceneArrow().IsEnabled);
    EXPECT_EQ(arrowElement->sceneArrow().Position, Vector3{});
    EXPECT_TRUE(arrowElement->sceneArrowList().List.empty());
    EXPECT_FALSE(arrowElement->hasSceneArrowTarget());
    EXPECT_TRUE(arrowElement->isActive());

    // From here arrowElement is the circle arrow's element. Unlike the plain arrow's, it carries a
    // target component from the start, switched off and with an empty name.
    MakeArrow<CircleArrowBehaviour>();
    ASSERT_TRUE(arrowElement->hasSceneArrowTarget());
    EXPECT_FALSE(arrowElement->sceneArrowTarget().IsEnabled);
    EXPECT_EQ(arrowElement->sceneArrowTarget().Target, "");
    EXPECT_EQ(arrowElement->sceneArrowTarget().Type, EAddressType::Location);
}

// An empty behaviour that gives the player entity a view to hold, which is what the arrow gets
// attached to.
class PlainView final : public Platform::Engine::ABehaviour {};

// Attachment needs both the player's view and an arrow element. Execute has to be repeatable until
// both exist, and to do nothing more once IsAttached is true.
TEST_F(GuidanceArrow, CreateArrowSystemMakesTheEntityAndAttachesOnce) {
    Ui::Guidance::CreateArrowSystem system{{game, dudero}};
    system.Initialize();
    auto& arrows = game.GetGroup(GameMatcher::Prefab());
    ASSERT_EQ(arrows.count(), 1);
    GameEntity& entity = *arrows.GetSingleEntity();
    EXPECT_TRUE(entity.hasId());
    EXPECT_EQ(entity.position().Vector, (Vector3{0, -100, 0}));
    EXPECT_EQ(entity.rotation().Angle, 0.0f);
    EXPECT_EQ(entity.prefab().Name, "ArrowPointer");

    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    Platform::Engine::SceneObject& first = PlayerView({1, 0, 1});
    // The player already has its view here, so the missing arrow element alone holds back the
    // attachment below.
    player.AddBehaviour(first.GetBehaviourRef(first.AddBehaviour<PlainView>()));
    system.Execute(); // no arrow element yet
    EXPECT_FALSE(system.IsAttached());

    ArrowBehaviour& arrow = MakeArrow<ArrowBehaviour>();
    system.Execute();
    EXPECT_TRUE(system.IsAttached());
    arrow.PointAt({1, 0, 10});
    arrow.Enable();
    Frames(1);
    // This arrow is not made by Gliding and keeps its default settings, so the expected offset is
    // read from the field.
    EXPECT_NEAR(At(arrow.Owner()).z, 1.0f + arrow._fromRadius, 1e-4f);

    Platform::Engine::SceneObject& second = PlayerView({50, 0, 50});
    // A new view on the player is ignored after the first attachment; attaching again would bring
    // the arrow near x = 50.
    player.ReplaceBehaviour(second.GetBehaviourRef(second.AddBehaviour<PlainView>()));
    system.Execute();
    Frames(1);
    EXPECT_NEAR(At(arrow.Owner()).x, 1.0f, 1e-4f); // still beside the first view
}

// --- Actions that point -------------------------------------------------------------------------------

class ArrowActions : public Support::Guidance::GuidanceWorld {};

TEST_F(ArrowActions, AnActionPointsTheArrowAtItsStructureAndAGoneOneIsSkipped) {
    DuderoContext& dudero = contexts.dudero();
    ActionsContext& actions = contexts.actions();
    Ui::Guidance::ArrowPointAtActionsSystem system{{dudero, structures}, actions};
    StructureEntity& crate = Node({4, 0, 6}, Support::Guidance::EStructureType::Container);
    crate.AddName("Crate");
    ActionsEntity& open = *actions.CreateEntity();
    open.AddActionTarget(crate.id().Value);
    ActionsEntity& lost = *actions.CreateEntity();
    // No structure has this id, so the action's target cannot be resolved.
    lost.AddActionTarget(InstanceId(9999));

    open.isPointAt(true);
    system.Execute(); // no arrow request in the context: nothing
    EXPECT_FALSE(dudero.hasSceneArrow());

    dudero.SetSceneArrow(false, Vector3{});
    // The flag goes off and on again to give the system a fresh change, now that a request exists
    // in the context.
    open.isPointAt(false);
    open.isPointAt(true);
    system.Execute();
    EXPECT_TRUE(dudero.sceneArrow().IsEnabled);
    EXPECT_EQ(dudero.sceneArrow().Position, (Vector3{4, 0, 6}));
    // The test never set a target component, so the system itself must have added it.
    ASSERT_TRUE(dudero.hasSceneArrowTarget());
    EXPECT_TRUE(dudero.sceneArrowTarget().IsEnabled);
    EXPECT_EQ(dudero.sceneArrowTarget().Target, "Crate");
    EXPECT_EQ(dudero.sceneArrowTarget().Type, EAddressType::Structure);

    Platform::LogCapture log;
    lost.isPointAt(true);
    open.isPointAt(false);
    // Two actions changed since the last run. The unresolved one costs one logged error and is
    // passed over, and the other, no longer pointing, switches off both the request and the
    // target.
    system.Execute();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_FALSE(dudero.sceneArrow().IsEnabled); // the last live one wins: the crate's, now off
    EXPECT_FALSE(dudero.sceneArrowTarget().IsEnabled);
}

// --- The location arrow and the exits --------------------------------------------------------------------

TEST_F(ArrowActions, TheMapSystemDropsTheLocationRequestOnceStarted) {
    DuderoContext& dudero = contexts.dudero();
    // The system drops the entry of 50 and leaves the one of 100, but only after Build, with no
    // arrow target on and no destination set. The steps below lift one of these conditions at a
    // time, so each is seen to block the removal by itself.
    Ui::Guidance::ArrowMapSystem system{{shared, game, dudero}};
    StructureEntity& room = Node({0, 0, 0});
    Player(room, {0, 0, 0});
    DuderoEntity& element = *dudero.CreateEntity();
    element.AddSceneArrowTarget(false, std::string(), EAddressType::Location);
    element.AddSceneArrowList(std::vector<std::pair<std::int32_t, Vector3>>{{50, {1, 0, 0}}, {100, {2, 0, 0}}});

    system.Execute();
    EXPECT_EQ(element.sceneArrowList().List.size(), 2u); // not started
    system.Build();
    dudero.ReplaceSceneArrowTarget(true, "Crate", EAddressType::Structure);
    system.Execute();
    EXPECT_EQ(element.sceneArrowList().List.size(), 2u); // an arrow target is on
    dudero.ReplaceSceneArrowTarget(false, "", EAddressType::Location);
    shared.Context().playerEntity()->AddDestinationAddress(Plan::LocationId(std::string("Location.Test")), "Crate",
                                                           EAddressType::Structure);
    system.Execute();
    EXPECT_EQ(element.sceneArrowList().List.size(), 2u); // a destination is set
    shared.Context().playerEntity()->RemoveDestinationAddress();
    system.Execute();
    EXPECT_EQ(element.sceneArrowList().List, (std::vector<std::pair<std::int32_t, Vector3>>{{100, {2, 0, 0}}}));
}

// Load gathers the structures of type Exit in the order they were made and leaves out the room.
// Build comes after it and does not gather again, so the exit made in between stays out and the
// last one held is still the second.
TEST_F(ArrowActions, TheDrawerCollectsTheExitsOnce) {
    Ui::Guidance::ArrowDrawer drawer{{structures}};
    Node({1, 0, 0}, Support::Guidance::EStructureType::Exit);
    Node({2, 0, 0}, Support::Guidance::EStructureType::Room);
    StructureEntity& second = Node({3, 0, 0}, Support::Guidance::EStructureType::Exit);
    drawer.Load(::Saves::LocationSave{});
    ASSERT_EQ(drawer.Exits().size(), 2u);
    Node({4, 0, 0}, Support::Guidance::EStructureType::Exit);
    drawer.Build();
    EXPECT_EQ(drawer.Exits().size(), 2u);
    EXPECT_EQ(drawer.Exits().back(), second.id().Value);
    // Drawing towards an address that matches no named structure here has to pass quietly.
    EXPECT_NO_THROW(drawer.Draw(Address("Exit", EAddressType::Location)));
}

} // namespace

} // namespace ArrowTest
