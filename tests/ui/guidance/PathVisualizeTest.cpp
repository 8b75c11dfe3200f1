// The guidance line kept up to date: one request a frame to the point guidance leads to, returned
// routes cut and drawn above the ground, the targets of each kind, and everything given back.

#include "GuidanceWorld.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/nav/ActiveNavigation.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/PathBehaviour.h"
#include "ui/guidance/PathVisualizeSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Ecs::Shared::EAddressType;
using Platform::Vector3;
using Ui::Guidance::PathVisualizeSystem;

// A line that keeps what it was last given.
class RecordingLine final : public Dudero::IUiElement, public Ui::Guidance::IPathBehaviour {
public:
    // The fixture makes the element itself, so there is no hierarchy to give.
    DuderoEntity* BuildHierarchy(DuderoContext&, DuderoEntity*) override { return nullptr; }
    bool Enabled() const override { return true; }
    void AttachTo(const Ui::Guidance::SceneNodeRef&) override {}
    void PointAt(const Vector3&) override {}
    // Copies the points, because a span does not own them and its list may go back to a pool. An
    // empty span empties drawn, which is how a cleared line shows.
    void SetPath(std::span<const Vector3> points) override {
        drawn.assign(points.begin(), points.end());
        ++calls;
    }
    void Disable() override {}
    void Enable() override {}

    std::vector<Vector3> drawn;
    int calls = 0;
};

class CountingModifier final : public Ecs::Games::Agents::IAgentPathModifier {
public:
    // Counts and leaves the route as it is, so expected points can be read straight from what
    // Return was given.
    void ApplyModifiers(Platform::Nav::NavPath&) override { ++calls; }
    int calls = 0;
};

class PathVisualize : public Support::Guidance::GuidanceWorld {
protected:
    // The order matters: the service is made active and the nodes stand before the heuristics, the
    // map and the finder are built over them, and the system comes last because it takes the
    // finder.
    PathVisualize()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(physics.host, physics.Physics().Layers())) {
        active.Service(service.get());
        // Searches stay out until a test finishes them through Return, so each test decides when
        // and with which points a route comes back.
        service->HoldSearches(true);
        DuderoEntity& element = *Ecs::Duderos::DuderoContextExtensions::Create(
            contexts.dudero(), "Root.Scene.PlayerPath", Ecs::Duderos::EUiType::Pointer,
            Dudero::UiElementRef(line, alive));
        // The flag marks this element, and with it the recording line, as the scene's guidance
        // line.
        element.isScenePath(true);
        // The arrow target exists but is off, so nothing is asked for until PointAt or a
        // destination.
        contexts.dudero().SetSceneArrowTarget(false, std::string(), EAddressType::Location);

        outdoor = &Node({0, 0, 0}, Support::Guidance::EStructureType::Outdoor);
        StructureEntity& crate = Node({30, 0, 0}, Support::Guidance::EStructureType::Container);
        crate.AddName("Crate");
        crate.AddParent(outdoor->id().Value);
        StructureEntity& exit = Node({0, 0, 50}, Support::Guidance::EStructureType::Exit);
        exit.AddName("Exit");
        exit.AddParent(outdoor->id().Value);
        player = &Player(*outdoor, {1, 0, 1});
        Ready();
        map.Build();
        finder.Build();
        system.emplace(
            Ui::Guidance::PathVisualizeSystemNeeds{game, contexts.dudero(), shared, modifier, finder, active, paths});
        system->Build();
    }
    ~PathVisualize() override {
        // The system goes first, while its service is still the active one, so that it can give
        // back the lists it holds.
        system.reset();
        active.Service(nullptr);
    }

    // One whole turn of the system. Tests that need to stop between reading a returned route and
    // giving it back call Execute alone.
    void Frame() {
        system->Execute();
        system->Cleanup();
    }
    void PointAt(const char* target) {
        contexts.dudero().ReplaceSceneArrowTarget(true, target, EAddressType::Structure);
    }
    // Finishes the oldest request still out with the given points.
    void Return(const std::vector<Vector3>& points) {
        for (auto* path : system->Pending()) {
            // Pending keeps requests in start order and returned ones stay in it until they are
            // cleaned up. Skipping those lets two calls in a row answer two different requests.
            if (path->PipelineState() == Platform::Nav::EPathState::Returned) continue;
            service->Finish(*path, points);
            return;
        }
        FAIL() << "no request out";
    }
    // Compares what is free with what was ever created, so a single path still out makes it false.
    bool AllPathsBack() { return paths.Paths().FreeCount() == paths.Paths().TotalCreated(); }
    bool AllListsBack() { return service->Lists().FreeCount() == service->Lists().TotalCreated(); }

    Support::Physics::TestWorld physics;
    Ecs::Games::Agents::AgentPathPool paths; // outlives the service's queue
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Platform::Nav::ActiveNavigation active;
    CountingModifier modifier;
    RecordingLine line;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    StructureEntity* outdoor = nullptr;
    GameEntity* player = nullptr;
    // Optional, so that tests can end the system early or put a fresh, unbuilt one in its place.
    std::optional<PathVisualizeSystem> system;
};

// --- The length cut -------------------------------------------------------------------------------

struct ClampCase {
    const char* name;
    std::vector<Vector3> points;
    std::size_t kept;
};

// When the running length reaches 80, the segment that got there goes with both its ends. Six
// points 20 apart reach 80 at the fifth, so the fourth goes too and three stay. The first point is
// kept even if the first segment alone is too long, and a total of 79 is left whole.
TEST(PathClamp, TheRouteIsCutBeforeItsLengthReaches80) {
    const std::vector<ClampCase> cases = {
        {"six points 20 apart", {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}, {80, 0, 0}, {100, 0, 0}}, 3},
        {"a first segment of 90", {{0, 0, 0}, {90, 0, 0}, {100, 0, 0}}, 1},
        {"two segments reaching 80 exactly", {{0, 0, 0}, {40, 0, 0}, {80, 0, 0}}, 1},
        {"a shorter route", {{0, 0, 0}, {30, 0, 0}, {30, 0, 49}}, 3},
        {"one point", {{5, 0, 5}}, 1},
        {"no points", {}, 0},
    };
    for (const ClampCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Vector3> points = test.points;
        PathVisualizeSystem::ClampLength(points);
        // Fatal, so the comparison below cannot run past the points of the case. What is kept has
        // to be the unchanged start of the route.
        ASSERT_EQ(points.size(), test.kept);
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], test.points[i]);
    }
}

// --- Requests and returned routes ------------------------------------------------------------------

TEST_F(PathVisualize, AReturnedRouteIsDrawnFromThePlayerAboveTheGround) {
    PointAt("Crate");
    Frame();
    ASSERT_EQ(system->Pending().size(), 1u);
    EXPECT_EQ(system->Pending()[0]->originalEndPoint(), (Vector3{30, 0, 0}));
    EXPECT_EQ(system->Pending()[0]->Agent, player->id().Value);
    // The search is still held, so there is no route to draw.
    EXPECT_TRUE(line.drawn.empty());

    // The segments are 10, 10, 20 and 90 long: 40 up to the fourth point, 130 at the fifth. The
    // fourth and fifth go and three remain.
    Return({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {30, 0, 10}, {30, 0, 100}}); // the last segment passes 80
    // The player moves while the search is out. The drawn line must start at (2, 0.2, 1), where
    // the player is now, and not at the route's own first point.
    player->ReplacePosition(Vector3{2, 0, 1});
    Frame();
    // Cut at the segment that passes 80: its start goes too.
    EXPECT_EQ(line.drawn, (std::vector<Vector3>{{2, 0.2f, 1}, {10, 0.2f, 0}, {10, 0.2f, 10}}));
    EXPECT_EQ(modifier.calls, 1);
    // A new request every frame while there is a target; the returned one went back.
    EXPECT_EQ(system->Pending().size(), 1u);
    // Created minus free is the number of paths in use: just the new request.
    EXPECT_EQ(paths.Paths().TotalCreated() - paths.Paths().FreeCount(), 1u);
}

TEST_F(PathVisualize, ReturnedRequestsAreReadInStartOrder) {
    PointAt("Crate");
    Frame();
    Frame();
    // Both come back before the next frame: the later one is drawn.
    Return({{0, 0, 0}, {5, 0, 0}});
    Return({{0, 0, 0}, {7, 0, 0}});
    Frame();
    ASSERT_EQ(line.drawn.size(), 2u);
    // Each route is handed to the line in turn, so the last one read is what remains, ending at x
    // = 7. The modifier has run on both.
    EXPECT_EQ(line.drawn[1], (Vector3{7, 0.2f, 0}));
    EXPECT_EQ(modifier.calls, 2);
}

TEST_F(PathVisualize, AShortReturnedRouteLeavesTheLineAndIsReleased) {
    PointAt("Crate");
    Frame();
    Return({{0, 0, 0}, {5, 0, 0}});
    Frame();
    // A copy, because the recorder overwrites drawn on the next SetPath.
    const std::vector<Vector3> before = line.drawn;
    ASSERT_EQ(before.size(), 2u);
    const std::size_t out = paths.Paths().TotalCreated() - paths.Paths().FreeCount();
    Return({{0, 0, 0}}); // one point only
    Frame();
    EXPECT_EQ(line.drawn, before);
    // Still 1 from the first route: one with fewer than two points is dropped before the modifier
    // sees it.
    EXPECT_EQ(modifier.calls, 1);
    EXPECT_EQ(paths.Paths().TotalCreated() - paths.Paths().FreeCount(), out); // one back, one new
}

struct TargetCase {
    const char* name;
    std::optional<EAddressType> destination;
    const char* location;
    const char* target;
    bool disable;
    std::optional<Vector3> requested; // the end of the request made, none for no request
};

// With the arrow target off, the destination decides. A structure in the player's location leads
// to the structure itself, anything in another location leads to the nearest exit at (0, 0, 50),
// and being in the wanted location already asks for nothing.
TEST_F(PathVisualize, TheTargetOfEachKind) {
    const std::vector<TargetCase> cases = {
        {"no destination", std::nullopt, "", "", false, std::nullopt},
        {"a structure here", EAddressType::Structure, Support::Guidance::LocationName, "Crate", false,
         Vector3{30, 0, 0}},
        {"a structure with no target", EAddressType::Structure, Support::Guidance::LocationName, "", false,
         std::nullopt},
        {"the location the player is in", EAddressType::Location, Support::Guidance::LocationName, "", false,
         std::nullopt},
        {"another location: its nearest exit", EAddressType::Location, "Location.Other", "", false, Vector3{0, 0, 50}},
        {"a structure elsewhere: the nearest exit", EAddressType::Structure, "Location.Other", "Shed", false,
         Vector3{0, 0, 50}},
        {"destination ignored", EAddressType::Structure, Support::Guidance::LocationName, "Crate", true, std::nullopt},
    };
    SharedEntity& sharedPlayer = *contexts.shared().playerEntity();
    for (const TargetCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A drawn line first, so that clearing it shows.
        PointAt("Crate");
        Frame();
        Return({{0, 0, 0}, {5, 0, 0}});
        Frame();
        Frame();
        ASSERT_FALSE(line.drawn.empty());
        // Turns the arrow target off, as it would otherwise go on asking for the crate whatever
        // the destination.
        contexts.dudero().ReplaceSceneArrowTarget(false, std::string(), EAddressType::Location);
        if (sharedPlayer.hasDestinationAddress()) sharedPlayer.RemoveDestinationAddress();
        if (test.destination)
            sharedPlayer.AddDestinationAddress(Plan::LocationId(std::string(test.location)), test.target,
                                               *test.destination);
        contexts.shared().isDisableArrowDestinationAddress(test.disable);
        // Requests from earlier rows may still be out, so the check is on the change in number and
        // not on a fixed count.
        const std::size_t before = system->Pending().size();
        Frame();
        if (test.requested) {
            ASSERT_EQ(system->Pending().size(), before + 1);
            // New requests go to the end, so the last one is this row's.
            EXPECT_EQ(system->Pending().back()->originalEndPoint(), *test.requested);
        } else {
            EXPECT_EQ(system->Pending().size(), before);
            Frame();
            EXPECT_TRUE(line.drawn.empty()); // cleared: the next frame draws nothing
        }
    }
}

TEST_F(PathVisualize, NothingBeforeTheLocationStandsOrWithoutItsParts) {
    // Replaces the fixture's built system with one on which neither Build nor Load has been
    // called.
    system.emplace(
        Ui::Guidance::PathVisualizeSystemNeeds{game, contexts.dudero(), shared, modifier, finder, active, paths});
    PointAt("Crate");
    Frame();
    EXPECT_TRUE(system->Pending().empty()); // neither loaded nor built yet
    // Load stands in for Build here: after it, and with a target, the system makes requests.
    system->Load(::Saves::LocationSave{});
    // Loaded, but with the arrow target component gone altogether, not merely switched off: still
    // no request.
    contexts.dudero().RemoveSceneArrowTarget();
    Frame();
    EXPECT_TRUE(system->Pending().empty());
    PointAt("Crate");
    Frame();
    EXPECT_EQ(system->Pending().size(), 1u);
}

// --- Given back -----------------------------------------------------------------------------------

TEST_F(PathVisualize, ASceneEndingWithRequestsInFlightGivesEverythingBackOnce) {
    PointAt("Crate");
    Frame();
    Return({{0, 0, 0}, {5, 0, 0}});
    Frame(); // a line drawn from a pooled list
    Frame();
    // Checks that there is something to give back; without requests out and a list in use, the
    // checks after the reset would pass on nothing.
    ASSERT_GE(system->Pending().size(), 2u);
    ASSERT_FALSE(AllListsBack());
    // One request returned but not yet cleaned up, the others still searching.
    Return({{0, 0, 0}, {6, 0, 0}});
    // Execute without Cleanup leaves the returned request in the system's hands, so its end has to
    // deal with that one as well as with the searches still out.
    system->Execute();
    // Set up before the reset, so that errors logged while the system goes are counted.
    Platform::LogCapture log;
    system.reset();
    EXPECT_TRUE(AllListsBack());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    // The searches still running come back to the pool as they return, never to the system.
    service->HoldSearches(false);
    EXPECT_NO_THROW(service->Step());
    EXPECT_TRUE(AllPathsBack());
}

TEST_F(PathVisualize, AListFromAServiceThatWentIsNotGivenBack) {
    PointAt("Crate");
    Frame();
    Return({{0, 0, 0}, {5, 0, 0}});
    Frame();
    system->Cleanup();
    // The location's service goes before the scene's systems.
    for (auto* path : system->Pending()) {
        // Requests still searching are failed first, so none is left unanswered when their service
        // is destroyed.
        if (path->PipelineState() != Platform::Nav::EPathState::Returned) service->Fail(*path);
    }
    auto replacement = std::make_unique<Support::Nav::FakeNavigationService>(physics.host, physics.Physics().Layers());
    // The active service is now another one than that which lent the drawn list. The system must
    // notice this as it ends and not hand the list to the new one, which the empty error log
    // stands for.
    active.Service(replacement.get());
    service.reset();
    Platform::LogCapture log;
    system.reset();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    // Paths come from the fixture's own pool, not from the service, so they still have to go back.
    EXPECT_TRUE(AllPathsBack());
    active.Service(nullptr);
    // Moved into the member so that the replacement lives as long as the fixture and not just to
    // the end of this test body.
    service = std::move(replacement);
}

} // namespace
