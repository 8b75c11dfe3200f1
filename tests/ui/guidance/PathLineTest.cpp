// The guidance line: how a path becomes the line's points, its texture scroll, the rule that shows
// it, its creation and attachment, the Active switch, and the waypoints of a room route.

#include "GuidanceViews.h"
#include "GuidanceWorld.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Game/GameMatcher.h"
#include "ui/elements/scene/MovableLineRenderer.h"
#include "ui/guidance/ArrowBehaviours.h"
#include "ui/guidance/PathBuilder.h"
#include "ui/guidance/PathSystems.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Ecs::Shared::EAddressType;
using Platform::Vector3;
using Support::Guidance::ExpectNear;
using Ui::Guidance::PathBehaviour;

class PathLine : public Support::Guidance::GuidanceViews {};

// --- SetPath ---------------------------------------------------------------------------------------

std::vector<Vector3> Along(int count, float z = 0.0f) {
    // Points one unit apart in x from 0 to count - 1, all at the given z. A different z per case
    // shows that the line holds this case's points and not those of the one before.
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), 0.0f, z});
    return points;
}

struct SetPathCase {
    const char* name;
    std::vector<Vector3> points;
    std::vector<Vector3> expected; // the line's positions afterwards
};

// The cases share one path and run in order, since hiding, showing again and reusing arrays depend
// on what was set before. A drawn line has 20 points: shorter input is filled up along its first
// segment, longer input loses its tail, and fewer than two points leave none.
TEST_F(PathLine, SetPathGivesTheLineItsFixedNumberOfPoints) {
    // Three points: 19 on the first segment at 0 to 18/19 of the way, then the third point.
    std::vector<Vector3> three = Along(19);
    // The first segment runs from x = 0 to x = 19, so its 19 samples fall on 0, 1, ... 18. The
    // corner at 19 is not drawn; the line goes from 18 straight to the third point.
    three.push_back({0.0f, 0.0f, 10.0f});
    // Two points 20 apart: the line stops one twentieth short of the second.
    std::vector<Vector3> two = Along(20);
    const std::vector<SetPathCase> cases = {
        {"three points", {{0, 0, 0}, {19, 0, 0}, {0, 0, 10}}, three},
        {"two points", {{0, 0, 0}, {20, 0, 0}}, two},
        {"twenty points", Along(20, 1.0f), Along(20, 1.0f)},
        {"twenty-five points", Along(25, 2.0f), Along(20, 2.0f)},
        {"twenty-five points again", Along(25, 3.0f), Along(20, 3.0f)},
        {"one point hides", {{5, 0, 5}}, {}},
        {"short again after hiding", {{0, 0, 0}, {20, 0, 0}}, two},
        {"no points hide", {}, {}},
    };
    PathBehaviour& path = MakePath();
    for (const SetPathCase& test : cases) {
        SCOPED_TRACE(test.name);
        path.SetPath(test.points);
        const auto drawn = LineOf(path).Positions();
        // Fatal, because the loop below indexes expected by the drawn size. For the hiding cases
        // both are empty and the loop does not run.
        ASSERT_EQ(drawn.size(), test.expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) ExpectNear(drawn[i], test.expected[i]);
    }
    // Twenty points reused the array in hand (it had 20); twenty-five got one array, used twice.
    EXPECT_EQ(path.PooledLengths(), 1u);
}

// The hiding cases above start from a drawn line; here nothing was drawn before, and a single
// point must not make the line appear.
TEST_F(PathLine, OnePointAfterNothingLeavesTheLineAlone) {
    PathBehaviour& path = MakePath();
    path.SetPath(std::vector<Vector3>{{1, 0, 1}});
    EXPECT_EQ(LineOf(path).PositionCount(), 0u);
}

// --- Scrolling -----------------------------------------------------------------------------------

TEST_F(PathLine, TheTextureScrollsOnScaledTimeWhileEnabled) {
    PathBehaviour& path = MakePath();
    const auto& material = *LineOf(path).SharedMaterial();
    Frames(5);
    const double time = engine.time.ScaledTimeSinceStart();
    // The offset is worked out from the time since start, not added up frame by frame: -2 times
    // the scaled time, so 0.5 gives -1.
    EXPECT_NEAR(material.GetTextureOffset(PathBehaviour::MainTexture).x, -2.0 * time, 1e-4);
    EXPECT_EQ(material.GetTextureOffset(PathBehaviour::MainTexture).y, 0.0f);

    engine.time.TimeScale(0.0f); // paused: scaled time stands, so does the texture
    const float paused = material.GetTextureOffset(PathBehaviour::MainTexture).x;
    Frames(3);
    EXPECT_FLOAT_EQ(material.GetTextureOffset(PathBehaviour::MainTexture).x, paused);

    engine.time.TimeScale(1.0f);
    // Time runs again at full scale here, so an offset that still stands can only come from the
    // line being disabled.
    path.Disable();
    EXPECT_FALSE(path.Owner().ActiveSelf());
    Frames(3);
    EXPECT_FLOAT_EQ(material.GetTextureOffset(PathBehaviour::MainTexture).x, paused);
    path.Enable();
    Frames(1);
    // One frame after enabling, the offset matches the whole scaled time, including the frames
    // spent disabled. The texture jumps to where it would have been instead of going on from the
    // paused value.
    EXPECT_NEAR(material.GetTextureOffset(PathBehaviour::MainTexture).x, -2.0 * engine.time.ScaledTimeSinceStart(),
                1e-4);
}

// Here the offset is speed times scaled time times _offset on each axis: with speed 2 and _offset
// (0.5, 0.25), a time of 0.6 gives (0.6, 0.3).
TEST_F(PathLine, TheMovableLineScrollsOnlyWhileMoving) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("MapLine");
    auto& drawn = object.AddBehaviour<Platform::Render::LineRenderer>();
    drawn.SharedMaterial(std::make_shared<Platform::Render::Material>("MapPath"));
    auto& line = object.AddBehaviour<Ecs::Duderos::MovableLineRenderer>(&engine.loop);
    line._line = object.GetBehaviourRefTo(drawn);
    line._offset = {0.5f, 0.25f};
    line.SetSpeed(2.0f);
    // Asks the renderer for its material at each call, so the checks read the one it holds at that
    // moment.
    const auto offset = [&] {
        return drawn.SharedMaterial()->GetTextureOffset(Ecs::Duderos::MovableLineRenderer::MainTexture);
    };

    Frames(4);
    EXPECT_EQ(offset().x, 0.0f); // still
    line.IsMoving(true);
    Frames(2);
    const double time = engine.time.ScaledTimeSinceStart();
    EXPECT_NEAR(offset().x, 2.0 * time * 0.5, 1e-4);
    EXPECT_NEAR(offset().y, 2.0 * time * 0.25, 1e-4);

    // A copy steps on its own material from the same loop.
    auto& copy = Ecs::Duderos::MovableLineRenderer::Instantiate(line, object);
    // The copy is never told to move nor given a speed, so matching the formula shows that it took
    // both, and _offset, from the original.
    Frames(1);
    const double later = engine.time.ScaledTimeSinceStart();
    EXPECT_NEAR(copy.Line()->SharedMaterial()->GetTextureOffset(Ecs::Duderos::MovableLineRenderer::MainTexture).x,
                2.0 * later * 0.5, 1e-4);

    line.IsMoving(false);
    // Stopping keeps the offset reached and does not go back to zero.
    const float stopped = offset().x;
    Frames(2);
    EXPECT_FLOAT_EQ(offset().x, stopped);
}

// --- Showing and hiding ---------------------------------------------------------------------------

struct VisibleCase {
    const char* name;
    std::optional<bool> arrowTarget; // none: no SceneArrowTarget at all
    std::optional<EAddressType> destination;
    const char* target;
    bool disableDestination;
    bool active;
    bool startEnabled;
    bool expected;
};

// The rule behind the rows: the line shows if its element is Active and something asks for it. An
// enabled arrow target asks by itself. A destination asks unless it is ignored, and a Structure
// one needs a target name while a Location one does not.
TEST_F(PathLine, PathVisibleSystemFollowsTheWantedRule) {
    const std::vector<VisibleCase> cases = {
        {"arrow target enabled", true, std::nullopt, "", false, true, false, true},
        {"arrow target disabled, nothing else", false, std::nullopt, "", false, true, true, false},
        {"no arrow target, no destination", std::nullopt, std::nullopt, "", false, true, true, false},
        {"location with an empty target", std::nullopt, EAddressType::Location, "", false, true, false, true},
        {"structure with an empty target", false, EAddressType::Structure, "", false, true, false, false},
        {"structure with a target", false, EAddressType::Structure, "Crate", false, true, false, true},
        {"destination ignored", false, EAddressType::Structure, "Crate", true, true, true, false},
        {"destination ignored, arrow target on", true, EAddressType::Structure, "Crate", true, true, false, true},
        {"wanted but not Active", true, std::nullopt, "", false, false, false, false},
        {"wanted and already on", true, std::nullopt, "", false, true, true, true},
    };
    PathBehaviour& path = MakePath();
    Ui::Guidance::PathVisibleSystem system{{shared, dudero}};
    SharedEntity& player = *contexts.shared().playerEntity();
    for (const VisibleCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The contexts live through all rows, so what the last row set is taken away before this
        // row adds its own.
        if (dudero.hasSceneArrowTarget()) dudero.RemoveSceneArrowTarget();
        // Tests whether the optional holds a value, not the value itself: a stored false still
        // creates the component, with its flag off.
        if (test.arrowTarget) dudero.SetSceneArrowTarget(*test.arrowTarget, "Crate", EAddressType::Structure);
        if (player.hasDestinationAddress()) player.RemoveDestinationAddress();
        if (test.destination)
            player.AddDestinationAddress(Plan::LocationId(std::string("Location.Test")), test.target,
                                         *test.destination);
        contexts.shared().isDisableArrowDestinationAddress(test.disableDestination);
        pathElement->isActive(test.active);
        // The starting state is set on purpose, so that rows show the system both turning the line
        // on and turning it off.
        if (test.startEnabled) {
            path.Enable();
        } else {
            path.Disable();
        }
        system.Execute();
        EXPECT_EQ(path.Enabled(), test.expected);
        // The behaviour's flag and its object's active state have to agree; one without the other
        // would leave the line half switched.
        EXPECT_EQ(path.Owner().ActiveSelf(), test.expected);
    }
}

// MakePath is not called, so no element carries the scene path flag, though the arrow target asks
// for a line.
TEST_F(PathLine, PathVisibleSystemWithoutTheLineDoesNothing) {
    Ui::Guidance::PathVisibleSystem system{{shared, dudero}};
    dudero.SetSceneArrowTarget(true, "Crate", EAddressType::Structure);
    EXPECT_NO_THROW(system.Execute());
}

// This system acts on a change of the line element's Active, so each step below changes Active, or
// leaves it alone on purpose, before Execute.
TEST_F(PathLine, PathEnablerSwitchesWithActiveByTheArrowComponents) {
    Ui::Guidance::PathEnablerSystem system{{dudero}};
    PathBehaviour& path = MakePath();
    MakeArrow<Ui::Guidance::CircleArrowBehaviour>(); // brings SceneArrowTarget and SceneArrowList
    EXPECT_TRUE(path.Enabled());
    system.Execute(); // the element's creation set Active: nothing asks for the line yet
    EXPECT_FALSE(path.Enabled());

    // Replacing the target does not switch the line yet: it stays off while Active is false and
    // comes on once Active is true.
    dudero.ReplaceSceneArrowTarget(true, "Crate", EAddressType::Structure);
    pathElement->isActive(false);
    system.Execute();
    EXPECT_FALSE(path.Enabled());
    pathElement->isActive(true);
    system.Execute();
    EXPECT_TRUE(path.Enabled());

    dudero.ReplaceSceneArrowTarget(false, "", EAddressType::Location);
    dudero.ReplaceSceneArrowList({{100, Vector3{1, 0, 1}}});
    // Active is already true, so it goes off and on again to give the system a change. By the time
    // Execute runs it is true, and the one entry in the arrow list is what asks for the line, the
    // arrow target being off.
    pathElement->isActive(false);
    pathElement->isActive(true);
    system.Execute();
    EXPECT_TRUE(path.Enabled()); // a request keeps it on

    // Another element's Active is none of its business.
    arrowElement->isActive(false);
    // The arrow list still asks for the line and its element is still Active, so a pass over the
    // line would turn it on. That it stays off shows the arrow element's change was passed over.
    path.Disable();
    system.Execute();
    EXPECT_FALSE(path.Enabled());
}

// --- Creation and attachment ----------------------------------------------------------------------

// A view the Game entity's Behaviour can hold.
class PlainView final : public Platform::Engine::ABehaviour {};

// Attaching needs three things: the line element, a player entity, and a view on that player. They
// are added one at a time with an Execute between, and IsInitialized must stay false until the
// last is there.
TEST_F(PathLine, CreatePathSystemMakesTheLineEntityAndAttachesOnce) {
    Ui::Guidance::CreatePathSystem system{{game, dudero}};
    system.Initialize();
    auto& lines = game.GetGroup(GameMatcher::Prefab());
    // Fatal, since the next line takes the group's single entity.
    ASSERT_EQ(lines.count(), 1);
    GameEntity& line = *lines.GetSingleEntity();
    EXPECT_TRUE(line.hasId());
    EXPECT_EQ(line.position().Vector, Vector3{});
    EXPECT_EQ(line.rotation().Angle, 0.0f);
    EXPECT_EQ(line.prefab().Name, "PlayerPath");
    EXPECT_EQ(line.index().Value, 0);

    system.Execute(); // neither the element nor the player yet
    PathBehaviour& path = MakePath();
    system.Execute();
    EXPECT_FALSE(system.IsInitialized());
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    system.Execute(); // the player has no view yet
    EXPECT_FALSE(system.IsInitialized());

    Platform::Engine::SceneObject& first = PlayerView({1, 0, 1});
    // The view reaches the system through the entity's Behaviour; the path's target is then the
    // scene object that owns it.
    player.AddBehaviour(first.GetBehaviourRef(first.AddBehaviour<PlainView>()));
    system.Execute();
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(path.Target().Get(), &first);

    // Never again in this scene, even for a new view.
    Platform::Engine::SceneObject& second = PlayerView({2, 0, 2});
    // Replaces the player's view after attaching; the target checked below must still be the first
    // object.
    player.ReplaceBehaviour(second.GetBehaviourRef(second.AddBehaviour<PlainView>()));
    system.Execute();
    EXPECT_EQ(path.Target().Get(), &first);
}

TEST_F(PathLine, TheLineElementIsAScenePointer) {
    MakePath();
    ASSERT_NE(pathElement, nullptr);
    // The name is made of the parent's name, a dot and the object's own name.
    EXPECT_EQ(pathElement->name().Value, "Root.Scene.PlayerPath");
    EXPECT_EQ(pathElement->uiType().Value, Ecs::Duderos::EUiType::Pointer);
    // Pins the number as well as the name, so a value put in before Pointer in the enum fails
    // here.
    EXPECT_EQ(static_cast<int>(pathElement->uiType().Value), 11);
    EXPECT_TRUE(pathElement->isScenePath());
    EXPECT_TRUE(pathElement->isActive());
    // The context finds the line by its scene path flag, and must give back the same entity that
    // BuildHierarchy returned.
    EXPECT_EQ(dudero.scenePathEntity(), pathElement);
    EXPECT_NE(Ui::Guidance::PathBehaviourOf(*pathElement), nullptr);
}

// --- Waypoints of a room route -----------------------------------------------------------------------

class PathWaypoints : public Support::Guidance::GuidanceWorld {
protected:
    Ui::Guidance::PathBuilder builder{{structures, dereferencer}};
};

// No route and an empty route mean the same to the builder: the path is the target's position
// alone, in both directions.
TEST_F(PathWaypoints, WithoutPassagesOnlyTheTarget) {
    StructureEntity& room = Node({0, 0, 0});
    StructureEntity& crate = Node({4, 0, 3}, Support::Guidance::EStructureType::Container);
    crate.AddName("Crate");
    crate.AddParent(room.id().Value);
    const auto address = Address("Crate", EAddressType::Structure);
    const std::vector<InstanceId> none;
    // The cast gives both list entries one type; a bare nullptr beside a pointer would not let the
    // list's type be deduced.
    for (const std::vector<InstanceId>* passages : {static_cast<const std::vector<InstanceId>*>(nullptr), &none}) {
        const std::vector<Vector3> to = builder.BuildPathTo(room.id().Value, address, passages);
        ASSERT_EQ(to.size(), 1u);
        EXPECT_EQ(to[0], (Vector3{4, 0, 3}));
        EXPECT_EQ(builder.BuildPathFrom(room.id().Value, address, passages), to);
    }
    // A target that cannot be found gives the zero point.
    EXPECT_EQ(builder.BuildPathTo(room.id().Value, Address("Nothing", EAddressType::Structure), nullptr),
              std::vector<Vector3>{Vector3{}});
}

// For each passage the builder compares the given room with the passage's From room. BuildPathTo
// takes the To side if they match and the From side if not; BuildPathFrom takes the opposite. The
// target's position closes the list.
TEST_F(PathWaypoints, TheGivenRoomDecidesEverySide) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    StructureEntity& c = Node({20, 0, 0});
    StructureEntity& ab = Passage(&a, &b, {5, 0, 0});  // From a: sides (4,0,0) and (6,0,0)
    StructureEntity& cb = Passage(&c, &b, {15, 0, 0}); // From c: sides (14,0,0) and (16,0,0)
    StructureEntity& crate = Node({21, 0, 1}, Support::Guidance::EStructureType::Container);
    crate.AddName("Crate");
    crate.AddParent(c.id().Value);
    const auto address = Address("Crate", EAddressType::Structure);
    // Ids are counted up from 100, so 9999 belongs to no entity here. It must add no point, which
    // is why each result below has two sides and the target, not four points.
    const std::vector<InstanceId> route{ab.id().Value, cb.id().Value, InstanceId(9999)}; // the last is gone

    // Not advanced along the route: the second passage is judged by room a too.
    EXPECT_EQ(builder.BuildPathTo(a.id().Value, address, &route),
              (std::vector<Vector3>{{6, 0, 0}, {14, 0, 0}, {21, 0, 1}}));
    EXPECT_EQ(builder.BuildPathFrom(a.id().Value, address, &route),
              (std::vector<Vector3>{{4, 0, 0}, {16, 0, 0}, {21, 0, 1}}));
    // Room c is From of cb but not of ab, so the sides come out as they do for BuildPathFrom from
    // a.
    EXPECT_EQ(builder.BuildPathTo(c.id().Value, address, &route),
              (std::vector<Vector3>{{4, 0, 0}, {16, 0, 0}, {21, 0, 1}}));
}

} // namespace
