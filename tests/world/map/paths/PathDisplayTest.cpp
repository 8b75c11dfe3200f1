// The trips under way on the map: queued points become path entities with their lines, the moving
// points follow the real-time clock with the time left, the paths complete, their points hide, their
// lines go back for the next trip, and the markers at both ends are redrawn.

#include "PathWorld.h"

#include "ecs/Map/MapMatcher.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Ecs::WorldCanvas::EWorldCanvasUiType;
using PathTests::EMapPointPathType;
using PathTests::PathWorld;
using PathTests::Vector3;

// Drives the path systems over a PathWorld, either singly through its references or as a whole
// frame through Frame(), which runs Execute and then Cleanup. Queue() adds points to the list in
// the project context, and the create system turns them into named entities in the scene context
// and lines in the renderer. The update system then reads the test clock to move the points, write
// the time left and mark paths complete, so create has to run before it. The clock stands still
// until a test changes it.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Gives the names in the order in which the group returns its entities, which the callers compare
// with the queue order. The markers and the renderer's entity have names too, but carry no MapPath
// component and so stay out of the list.
std::vector<std::string> PathNames(MapContext& scene) {
    std::vector<std::string> names;
    for (MapEntity* path : scene.GetGroup(MapMatcher::MapPath()).GetEntities()) names.push_back(path->name().Value);
    return names;
}

TEST(PathQueue, TwoPointsQueuedAtOnceBecomeTwoPathsInQueueOrder) {
    PathWorld world;
    auto trip = world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, 5);
    trip.IsBoosted = true;
    // A quarter of a second is exact in a double even at this size, so the check below can ask for
    // equality. A detour through whole seconds or a float would lose the fraction.
    trip.DepartureTimestamp = 1'699'999'990.25;
    const auto attack =
        world.Point("Attack", EMapPointPathType::MutantAttack, PathWorld::AttackPoint, PathWorld::Base, 30);
    world.Queue({trip, attack});
    // Holds the component's address rather than a copy, so that the comparison after Execute tells
    // whether the component was exchanged while its points were taken out.
    const Ecs::Maps::MapPathPointsComponent* queue = &world.project.mapPathPoints();

    world.create.Execute();
    EXPECT_EQ(PathNames(world.scene), (std::vector<std::string>{"PlayerPoint", "Attack"}));
    EXPECT_TRUE(world.Queued().empty());
    EXPECT_EQ(&world.project.mapPathPoints(), queue) << "the same list stays in the component";

    const MapEntity& made = *world.Path("PlayerPoint");
    EXPECT_TRUE(made.hasId());
    EXPECT_NE(made.id().Value, world.Path("Attack")->id().Value);
    EXPECT_EQ(made.mapPathType().Type, EMapPointPathType::Player);
    EXPECT_EQ(made.mapPath().Reference, trip.Reference) << "the geometry is shared, not copied";
    EXPECT_EQ(made.departure().Location.Value(), PathWorld::Base);
    EXPECT_EQ(made.destination().Location.Value(), PathWorld::Forest);
    EXPECT_EQ(made.departureTimestamp().Value, 1'699'999'990.25);
    EXPECT_EQ(made.mapPathDuration().Value, 5);
    EXPECT_TRUE(made.isBoosted());
    EXPECT_FALSE(world.Path("Attack")->isBoosted());
    EXPECT_NE(world.renderer.behaviour->Shown("PlayerPoint"), nullptr);
    EXPECT_NE(world.renderer.behaviour->Shown("Attack"), nullptr);

    world.create.Execute();
    EXPECT_EQ(PathNames(world.scene).size(), 2u) << "an emptied queue makes nothing again";
}

TEST(PathQueue, TheQueueIsMadeOnceAndWaitsForTheRenderer) {
    PathWorld world;
    EXPECT_TRUE(world.Queued().empty());
    world.Queue({world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, 5)});
    // The PathWorld constructor has already initialized the scene, so this is a repeated call.
    // With one point waiting, an initializer that put in a new list would lose it.
    world.initializer.Initialize();
    EXPECT_EQ(world.Queued().size(), 1u) << "a queue that exists is kept";

    // Without the renderer the points stay queued until it comes.
    MapEntity* renderer = ::GetEntityWithName(world.scene, "PathRenderer");
    // The reference is copied before the component is removed, because the same behaviour is
    // attached again further down.
    const auto behaviour = renderer->behaviour().Component;
    renderer->RemoveBehaviour();
    // The renderer has to be found before any point is taken off the queue. Otherwise the throw
    // would leave a point lost, or an entity without its line.
    EXPECT_THROW(world.create.Execute(), Platform::Exception);
    EXPECT_EQ(world.Queued().size(), 1u);
    EXPECT_EQ(world.Path("PlayerPoint"), nullptr);

    renderer->AddBehaviour(behaviour);
    // Puts the same points in once more, so that the second run follows a fresh replacement of the
    // component, just as it does after Queue().
    world.project.ReplaceMapPathPoints(world.Queued());
    world.create.Execute();
    EXPECT_NE(world.Path("PlayerPoint"), nullptr);
}

TEST(PathQueue, AnEmptyQueueNeedsNoRenderer) {
    PathWorld world;
    ::GetEntityWithName(world.scene, "PathRenderer")->RemoveBehaviour();
    // The list is empty already. Replacing it gives the system a new component value but no point
    // that would need a line.
    world.project.ReplaceMapPathPoints({});
    EXPECT_NO_THROW(world.create.Execute());
}

TEST(PathQueue, APointShownAlreadyIsRefusedWithoutBlockingTheQueue) {
    PathWorld world;
    const auto trip = world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, 5);
    const auto attack =
        world.Point("Attack", EMapPointPathType::MutantAttack, PathWorld::AttackPoint, PathWorld::Base, 30);
    auto shapeless = attack;
    shapeless.Name = "Shapeless";
    // A default-made Path has no points, so the reference is not null and yet there is nothing to
    // draw.
    shapeless.Reference = std::make_shared<const Ecs::Maps::Path>();
    // A damaged save may replay two trips of the player at once.
    world.Queue({trip, trip, shapeless, attack});
    // The exception leaves Execute only after the whole list has been worked through: the first
    // trip is made, the second is refused for its name, Shapeless for its geometry, and Attack,
    // the last one, is still made. The refused points are dropped as well, since keeping them
    // would raise the same exception on the next run.
    EXPECT_THROW(world.create.Execute(), Platform::Exception);
    EXPECT_EQ(PathNames(world.scene), (std::vector<std::string>{"PlayerPoint", "Attack"}));
    EXPECT_TRUE(world.Queued().empty());
    // Four points were queued but only two lines were copied, so a refused point leaves no stray
    // line behind.
    EXPECT_EQ(world.renderer.Copies(), 2u);

    // The next point is made as usual.
    world.Queue({world.Point("Second", EMapPointPathType::MutantAttack, PathWorld::Forest, PathWorld::Base, 30)});
    EXPECT_NO_THROW(world.create.Execute());
    EXPECT_NE(world.Path("Second"), nullptr);
    EXPECT_TRUE(world.Queued().empty());
}

// Progress is the elapsed time over the duration, held between 0 and 1: 2 s of 4 gives 0.5, 9 s of
// 4 would be 2.25 and becomes 1, and -3 s of 10 would be -0.3 and becomes 0. A duration of zero
// needs its own answer, because 0 / 0 is NaN: the share is 0 up to and including the departure and
// 1 from any moment after it.
TEST(PathProgress, TheShareOfTheTripIsClampedAndNeverNaN) {
    struct Case {
        const char* name;
        double elapsed;
        std::int32_t duration;
        float progress;
    };
    // Timestamps of this size need double precision until the subtraction is done. Neighbouring
    // floats are 128 seconds apart here, so the millisecond in the last case would vanish.
    const double departure = 1'700'000'000.5;
    for (const Case& test : {
             Case{"departure still ahead", -3.0, 10, 0.0f},
             Case{"at the departure", 0.0, 10, 0.0f},
             Case{"half way", 2.0, 4, 0.5f},
             Case{"over", 9.0, 4, 1.0f},
             Case{"no duration, at the departure", 0.0, 0, 0.0f},
             Case{"no duration, before the departure", -1.0, 0, 0.0f},
             Case{"no duration, just after the departure", 0.001, 0, 1.0f},
         }) {
        SCOPED_TRACE(test.name);
        const float progress =
            Ecs::Maps::UpdateMapPathSystem::Progress(departure + test.elapsed, departure, test.duration);
        EXPECT_FALSE(std::isnan(progress));
        EXPECT_EQ(progress, test.progress);
    }
}

// Every case gets a world of its own and one update. The time left is limited at both ends: 5 s
// before the departure of a 4-second trip it is 4 and not 9, and 100 s after it is 0 and not -96.
// The last case shows that no time left does not by itself complete a trip: at its departure the
// share is still 0.
TEST(PathProgress, ThePlayersPointFollowsTheClockWithTheTimeLeft) {
    struct Case {
        const char* name;
        double elapsed;
        std::int32_t duration;
        float share; // of the path's length
        float left;
        bool complete;
    };
    for (const Case& test : {
             Case{"departure in the future", -5.0, 4, 0.0f, 4.0f, false},
             Case{"half of a 4-second trip", 2.0, 4, 0.5f, 2.0f, false},
             Case{"a trip whose time has passed", 100.0, 4, 1.0f, 0.0f, true},
             Case{"a trip of no duration at its departure", 0.0, 0, 0.0f, 0.0f, false},
         }) {
        SCOPED_TRACE(test.name);
        PathWorld world;
        const WorldCanvasEntity& point = world.Element(EWorldCanvasUiType::PlayerPoint);
        const WorldCanvasEntity& other = world.Element(EWorldCanvasUiType::HousePoint);
        const WorldCanvasEntity& attack = world.Element(EWorldCanvasUiType::MutantAttackPoint);
        const auto trip =
            world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, test.duration);
        world.Queue({trip});
        world.create.Execute();
        world.clock.now += test.elapsed;
        world.update.Execute();

        ASSERT_TRUE(point.hasWorldPosition());
        // The position is taken by distance along the arc and not by point index. Half of the trip
        // lies at half of the length, however the arc's points are spaced.
        ExpectNear(point.worldPosition().Vector, trip.Reference->GetPosition(test.share * trip.Reference->Length()));
        ASSERT_TRUE(point.hasFloat());
        EXPECT_EQ(point.float_().Value, test.left);
        EXPECT_FALSE(other.hasFloat()) << "only the player's point moves";
        EXPECT_FALSE(other.hasWorldPosition());
        EXPECT_EQ(world.Path("PlayerPoint")->isComplete(), test.complete);
        EXPECT_FALSE(attack.hasFloat()) << "an attack's point is left alone";
    }
}

// The limit of one redraw a second is shared by the paths and not kept for each of them, which is
// why Second's line keeps its first shape throughout while First gets each turn.
TEST(PathProgress, OneLineASecondIsRedrawnTheFirstPathReachedGetsIt) {
    PathWorld world;
    world.Queue({world.Point("First", EMapPointPathType::MutantAttack, PathWorld::AttackPoint, PathWorld::Base, 10),
                 world.Point("Second", EMapPointPathType::MutantAttack, PathWorld::Forest, PathWorld::Base, 10)});
    world.create.Execute();
    const auto& lines = *world.renderer.behaviour;
    // Lines are stored from the destination to the departure, so the last position is the end that
    // follows the moving point.
    const auto lineEnd = [&](const char* name) { return lines.Shown(name)->Line()->Positions().back(); };
    const Vector3 secondStart = lineEnd("Second");
    // A redrawn attack line runs from the path's end back to where the attack's map point is now.
    const auto redrawn = [&] {
        const Vector3 point = ::GetEntityWithName(world.scene, PathWorld::AttackPoint)->position().Vector;
        return (lineEnd("First") - point).Magnitude() < 1e-4f;
    };

    const double start = world.clock.now;
    world.clock.now = start + 1.0;
    world.update.Execute();
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(lineEnd("Second"), secondStart);

    // The wait counts from the last redraw, at start + 1.0. The gaps here are 0.5 s and exactly 1
    // s, and neither is more than a second. At start + 2.25 the gap is 1.25 s and the line is
    // drawn again, which also shows that updates without a redraw do not restart the wait.
    for (const double later : {1.5, 2.0}) { // within the second, and exactly one second later
        SCOPED_TRACE(later);
        world.clock.now = start + later;
        world.update.Execute();
        EXPECT_FALSE(redrawn());
        EXPECT_EQ(lineEnd("Second"), secondStart);
    }

    world.clock.now = start + 2.25;
    world.update.Execute();
    EXPECT_TRUE(redrawn()) << "the first path reached after the second has passed";
    EXPECT_EQ(lineEnd("Second"), secondStart);
}

TEST(PathTrip, ACompletedTripPutsItsLineAwayForTheNextTrip) {
    PathWorld world;
    const WorldCanvasEntity& point = world.Element(EWorldCanvasUiType::PlayerPoint);
    world.Queue({world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, 4)});
    world.Frame();
    ASSERT_NE(world.Path("PlayerPoint"), nullptr);
    // This pointer is compared again after the trip has ended. It stays valid because hiding a
    // line only deactivates its object and keeps it for reuse.
    const Ecs::Duderos::MovableLineRenderer* line = world.renderer.behaviour->Shown("PlayerPoint");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(point.hasBoolean() && point.boolean().Value) << "the timer shows while the trip runs";

    world.clock.now += 2.0;
    world.Frame();
    EXPECT_TRUE(point.hasFloat() && point.float_().Value == 2.0f);
    // Half way through, the player still counts as being at the departure. The location changes in
    // one step, on completion.
    EXPECT_EQ(world.shared.playerEntity()->location().Name.Value(), PathWorld::Base);

    world.clock.now += 2.0;
    // At 4 of 4 seconds a single frame has to do it all: complete the path, move the player's
    // location, turn the timer off, put the line away and destroy the entity.
    world.Frame();
    EXPECT_EQ(world.Path("PlayerPoint"), nullptr) << "the completed path is destroyed in its frame";
    EXPECT_EQ(world.shared.playerEntity()->location().Name.Value(), PathWorld::Forest);
    EXPECT_TRUE(point.hasBoolean() && !point.boolean().Value);
    EXPECT_EQ(world.renderer.behaviour->Shown("PlayerPoint"), nullptr);
    EXPECT_EQ(world.renderer.behaviour->IdleCount(), 1u);
    EXPECT_FALSE(line->Owner().ActiveSelf());

    // The way back uses the same name, which is possible only because the finished path has given
    // it up. A name still shown would be refused.
    world.Queue({world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Forest, PathWorld::Base, 4)});
    world.Frame();
    EXPECT_EQ(world.renderer.behaviour->Shown("PlayerPoint"), line) << "the same line, taken from the stack";
    EXPECT_TRUE(line->Owner().ActiveSelf());
    EXPECT_EQ(world.renderer.Copies(), 1u);
    EXPECT_TRUE(point.hasBoolean() && point.boolean().Value);
}

// An attack writes to two entities: its position goes to the named map point in the scene, its
// time left to the canvas element. The element is shown and hidden by its visible flag, whereas
// the player's element uses a boolean value for its timer.
TEST(PathTrip, AnAttacksPointMovesItsMapPointAndHidesAtTheEnd) {
    PathWorld world;
    const WorldCanvasEntity& point = world.Element(EWorldCanvasUiType::MutantAttackPoint);
    const auto attack =
        world.Point("Attack", EMapPointPathType::MutantAttack, PathWorld::AttackPoint, PathWorld::Base, 10);
    world.Queue({attack});
    world.Frame();
    EXPECT_TRUE(point.isVisible());
    EXPECT_TRUE(world.renderer.behaviour->Shown("Attack")->IsMoving());

    world.clock.now += 5.0;
    world.Frame();
    // After 5 of 10 seconds the map point lies at half the arc's length. The arc was calculated
    // when the point was queued, so moving the map point does not change it.
    ExpectNear(::GetEntityWithName(world.scene, PathWorld::AttackPoint)->position().Vector,
               attack.Reference->GetPosition(0.5 * attack.Reference->Length()));
    EXPECT_TRUE(point.hasFloat() && point.float_().Value == 5.0f);

    world.clock.now += 5.0;
    world.Frame();
    EXPECT_FALSE(point.isVisible());
    EXPECT_EQ(world.Path("Attack"), nullptr);
    EXPECT_EQ(world.renderer.behaviour->IdleCount(), 1u);
    EXPECT_EQ(world.shared.playerEntity()->location().Name.Value(), PathWorld::Base) << "only the player travels";
}

TEST(PathTrip, AnAttackWithoutItsMapPointStillCountsDown) {
    PathWorld world;
    const WorldCanvasEntity& point = world.Element(EWorldCanvasUiType::MutantAttackPoint);
    // The path is made while the map point still exists, because Point() reads that entity's
    // position to calculate the arc.
    world.Queue({world.Point("Attack", EMapPointPathType::MutantAttack, PathWorld::AttackPoint, PathWorld::Base, 10)});
    world.create.Execute();
    ::GetEntityWithName(world.scene, PathWorld::AttackPoint)->Destroy();
    world.clock.now += 4.0;
    // Opened just before the update, so that the count covers the messages of this one call.
    Platform::LogCapture capture;
    world.update.Execute();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // 10 - 4 = 6 seconds are left. The missing map point costs one logged error but does not stop
    // the time from being written.
    EXPECT_TRUE(point.hasFloat() && point.float_().Value == 6.0f);
}

TEST(PathPoints, TheMovingPointShowsByTheKindOfPath) {
    PathWorld world;
    // A bare entity with just a kind is enough here: the setter needs no name, geometry or
    // timestamps, and decides between showing and hiding by the completion flag.
    MapEntity& path = *world.scene.CreateEntity();
    path.AddMapPathType(EMapPointPathType::Player);
    EXPECT_NO_THROW(world.setter.ChangeVisible(path)) << "no point to show";

    const WorldCanvasEntity& first = world.Element(EWorldCanvasUiType::PlayerPoint);
    const WorldCanvasEntity& second = world.Element(EWorldCanvasUiType::PlayerPoint);
    const WorldCanvasEntity& attack = world.Element(EWorldCanvasUiType::MutantAttackPoint);
    EXPECT_EQ(world.setter.GetEntityByType(EWorldCanvasUiType::PlayerPoint), &first);
    EXPECT_EQ(world.setter.GetEntityByType(EWorldCanvasUiType::IncidentPoint), nullptr);

    world.setter.ChangeVisible(path);
    EXPECT_TRUE(first.hasBoolean() && first.boolean().Value);
    EXPECT_FALSE(second.hasBoolean()) << "only the first point";
    // The same call now hides the point, so callers have to set the flag before they ask for the
    // change.
    path.isComplete(true);
    world.setter.ChangeVisible(path);
    EXPECT_TRUE(first.hasBoolean() && !first.boolean().Value);
    EXPECT_FALSE(attack.isVisible());

    // The kind is checked even though the path is already complete. The message carries the number
    // of the kind, and an exception of another type would not be caught here and would fail the
    // test.
    path.ReplaceMapPathType(static_cast<EMapPointPathType>(7));
    try {
        world.setter.ChangeVisible(path);
        FAIL() << "an unknown kind of path is refused";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Type '7' not found!");
    }
}

TEST(PathMarkers, APlayersPathRedrawsTheMarkersAtBothEnds) {
    PathWorld world;
    // Reading a flag also clears it, so each call reports just the markers flagged since the call
    // before. The names come in the order of this list, whatever the order of flagging.
    const auto refreshed = [&] {
        std::vector<std::string> names;
        for (const char* name : {PathWorld::Base, PathWorld::Forest, PathWorld::AttackPoint}) {
            MapEntity* marker = ::GetEntityWithName(world.scene, name);
            if (marker->isNeedRefresh()) names.emplace_back(name);
            marker->isNeedRefresh(false);
        }
        return names;
    };
    // The attack ends at the base, so a system that ignored the kind of path would flag that
    // marker and be noticed.
    world.Queue({world.Point("Attack", EMapPointPathType::MutantAttack, PathWorld::AttackPoint, PathWorld::Base, 10)});
    world.create.Execute();
    world.buttons.Execute();
    EXPECT_TRUE(refreshed().empty()) << "an attack's path";

    world.Queue({world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, 10)});
    world.create.Execute();
    world.buttons.Execute();
    EXPECT_EQ(refreshed(), (std::vector<std::string>{PathWorld::Base, PathWorld::Forest}));

    // This only flags the path. No Cleanup runs in this test, so the entity still has its
    // departure and destination when the button system looks for the markers to redraw.
    world.Path("PlayerPoint")->isDestroyed(true);
    world.buttons.Execute();
    EXPECT_EQ(refreshed(), (std::vector<std::string>{PathWorld::Base, PathWorld::Forest})) << "and one that goes";
}

} // namespace
