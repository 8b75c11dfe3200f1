/*
 * Sends path requests through a navigation service over small floors and checks what comes back. A
 * request takes a path from the pool, sets its ends, claims it and starts it. The path then waits
 * in a queue until Step, called by the test or through the frame hook, has searched and returned
 * it. Claims decide when a returned path goes back to the pool, so tests that read a result hold
 * one. Floors are laid and scanned before a request starts. The last tests cover the list pool,
 * the fake service and repeatability.
 */
#include "NavWorld.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/nav/NavigationFrameHook.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace NavTests {
namespace {

using Nav::EPathState;

AgentPath& Request(Nav::PathPool<AgentPath>& pool, Nav::NavigationService& service, const Vector3& from,
                   const Vector3& to, int agent = 1) {
    // The agent is written after Get, because the reset hook sets it back to -1 when a used path
    // is handed out again.
    AgentPath& path = pool.Get();
    path.agent = agent;
    path.Setup(from, to);
    // The path's own address serves as the claimant. Without a claim before the start, the service
    // would give the path back to the pool on return, and the caller's reference would point at a
    // free path.
    path.Claim(&path);
    service.StartPath(path);
    return path;
}

// Starts a path in its first tick and notes the state in every pass after that.
class Walker final : public Platform::Engine::IFrameKernel {
public:
    Walker(Nav::NavigationService& service, Nav::PathPool<AgentPath>& pool) : _service(service), _pool(pool) {}
    void FixedTick() override {}
    void Tick() override {
        // The starting tick notes nothing, so the first entry comes from LateTick of the same
        // frame. LateTick and GuiRender read the path without a check and rely on this Tick having
        // run first.
        if (!path) {
            path = &Request(_pool, _service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
            return;
        }
        seen.push_back("tick " + Name());
    }
    void LateTick() override { seen.push_back("late " + Name()); }
    void GuiRender() override { seen.push_back("gui " + Name()); }

    AgentPath* path = nullptr;
    std::vector<std::string> seen;

private:
    // Every state other than Returned reads as "searching", a path still waiting in the queue
    // included.
    std::string Name() const { return path->PipelineState() == EPathState::Returned ? "returned" : "searching"; }
    Nav::NavigationService& _service;
    Nav::PathPool<AgentPath>& _pool;
};

TEST(NavRequestTest, StepsWithTheFrameLoopAndReturnsFromTheNextFrame) {
    Support::Engine::HeadlessEngine engine;
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    Walker walker(*nav.service, pool);
    Nav::NavigationFrameHook hook(engine.loop, *nav.service);
    engine.loop.AddKernel(walker);
    // Frame one gives two entries, late and gui, and frame two gives three, which makes the five
    // expected. That "tick returned" opens frame two shows the result is there before the walker's
    // own Tick.
    engine.loop.RunFrames(2);
    const std::vector<std::string> expected{"late searching", "gui searching", "tick returned", "late returned",
                                            "gui returned"};
    EXPECT_EQ(walker.seen, expected);
    ASSERT_FALSE(walker.path->error());
    EXPECT_FALSE(walker.path->vectorPath().empty());
    // The loop outlives the walker, which is declared after the engine, so the walker is taken out
    // before it goes.
    engine.loop.RemoveKernel(walker);
}

TEST(NavRequestTest, ResultIsTheNodeListWithNodePositions) {
    NavWorld nav;
    nav.Floor("CorridorA", 0.0f, 0.0f, 10, 2);
    // The corridors form an L that meets at x 8 to 10, z 0 to 2. The straight line from (1, 1) to
    // (9, 9) leaves the floor, so the path has to turn the corner.
    nav.Floor("CorridorB", 8.0f, 0.0f, 2, 10);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    AgentPath& path = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
    // Starting only queues the path; the search waits for the Step below.
    EXPECT_EQ(path.PipelineState(), EPathState::PathQueue);
    nav.service->Step();
    ASSERT_EQ(path.PipelineState(), EPathState::Returned);
    ASSERT_FALSE(path.error());
    // One point belongs to each node, and the loop below indexes both lists, so a mismatch has to
    // stop the test here.
    ASSERT_EQ(path.vectorPath().size(), path.path().size());
    for (std::size_t i = 0; i < path.path().size(); ++i) {
        EXPECT_EQ(path.vectorPath()[i], *nav.service->Position(path.path()[i]));
    }
    EXPECT_EQ(path.path().front(), path.startNode());
    EXPECT_EQ(path.path().back(), path.endNode());
    // The requested ends are kept apart from the point list, which holds node positions.
    EXPECT_EQ(path.originalStartPoint(), (Vector3{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(path.originalEndPoint(), (Vector3{9.0f, 0.0f, 9.0f}));
    EXPECT_GT(nav.service->Counters().expandedNodes, 0u);
    EXPECT_EQ(nav.service->Counters().searches, 1u);
}

TEST(NavRequestTest, SearchesRunInStartOrderWithinTheBudget) {
    NavWorld nav;
    nav.Floor("Strip", 0.0f, 0.0f, 60, 2);
    nav.Scan();
    nav.service->SearchBudget(2);
    Nav::PathPool<AgentPath> pool;
    AgentPath& longer = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {59.0f, 0.0f, 1.0f});
    // This one has a single unit to go against 58 for the first, so a service that took the
    // cheapest search first would finish it first.
    AgentPath& shorter = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 1.0f});
    std::vector<const AgentPath*> order;
    // The cap of 200 steps turns a search that stalls into a failed size check instead of an
    // endless loop.
    for (int step = 0; step < 200 && order.size() < 2; ++step) {
        nav.service->Step();
        for (const AgentPath* path : {&longer, &shorter}) {
            // The find keeps a path that stays done from being noted again on later steps. Within
            // one step the longer path is looked at first, so two finishing together count as
            // start order.
            if (path->IsDone() && std::find(order.begin(), order.end(), path) == order.end()) order.push_back(path);
        }
    }
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &longer);
    EXPECT_FALSE(longer.error());
    EXPECT_FALSE(shorter.error());
}

TEST(NavRequestTest, UnreachableEndGivesAPartialPathToTheNearestReachableNode) {
    NavWorld nav;
    nav.Floor("Home", 0.0f, 0.0f, 5, 5);
    // The gap from x 5 to x 10 has no floor, which leaves two areas with no link between them.
    nav.Floor("Island", 10.0f, 0.0f, 5, 5);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    AgentPath& path = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {12.0f, 0.0f, 2.0f});
    nav.service->Step();
    ASSERT_EQ(path.PipelineState(), EPathState::Returned);
    EXPECT_FALSE(path.error());
    ASSERT_FALSE(path.vectorPath().empty());
    Nav::NNConstraint home;
    home.constrainArea = true;
    home.area = nav.service->Area(path.startNode());
    // The asked point lies 7 units beyond the edge of Home, so a distance limit could turn down
    // the very node this lookup is meant to find.
    home.constrainDistance = false;
    EXPECT_EQ(path.endNode(), nav.service->GetNearest({12.0f, 0.0f, 2.0f}, home).node);
    EXPECT_EQ(path.path().back(), path.endNode());
    EXPECT_LT(path.vectorPath().back().x, 5.0f);
}

TEST(NavRequestTest, NoStartNodeReturnsTheErrorFlagAndNoPoints) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    // The start is 290 units off the floor while the end lies on it, so the error can only come
    // from the start.
    AgentPath& path = Request(pool, *nav.service, {300.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 5.0f});
    nav.service->Step();
    EXPECT_EQ(path.PipelineState(), EPathState::Returned);
    EXPECT_TRUE(path.error());
    EXPECT_TRUE(path.vectorPath().empty());
    EXPECT_TRUE(path.path().empty());
}

TEST(NavRequestTest, ASearchBeyondASmallNodePoolFailsInsteadOfReturningACorridorPiece) {
    Nav::NavSettings settings;
    settings.maxSearchNodes = 4;
    NavWorld nav(settings);
    // A maze's long way round: a serpentine of strips.
    nav.Floor("Row0", 0.0f, 0.0f, 30, 2);
    // The only way runs east along Row0, back west along Row1 and east again along Row2, some 90
    // units for ends 28 apart in x and 8 in z. Four search nodes don't reach that far.
    nav.Floor("Turn0", 28.0f, 0.0f, 2, 6);
    nav.Floor("Row1", 0.0f, 4.0f, 30, 2);
    nav.Floor("Turn1", 0.0f, 4.0f, 2, 6);
    nav.Floor("Row2", 0.0f, 8.0f, 30, 2);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    // Capturing begins before the Step, so the one error logged by the failing search is counted.
    Platform::LogCapture log;
    AgentPath& path = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {29.0f, 0.0f, 9.0f});
    nav.service->Step();
    EXPECT_EQ(path.PipelineState(), EPathState::Returned);
    EXPECT_TRUE(path.error());
    EXPECT_TRUE(path.vectorPath().empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST(NavRequestTest, ClaimsResetHookAndPoolReuse) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    AgentPath& path = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f}, 7);
    // Only the address of this int matters: it stands for a second holder beside the path's own
    // claim.
    const int claimant = 0;
    path.Claim(&claimant);
    nav.service->Step();
    ASSERT_TRUE(path.IsDone());
    EXPECT_EQ(pool.FreeCount(), 0u); // claimed paths stay out
    path.Release(&path);
    // One of the two claims is left, and that is enough to keep the path out.
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_THROW(path.Release(&path), Platform::Exception); // that claim is gone
    path.Release(&claimant);
    EXPECT_EQ(pool.FreeCount(), 1u);

    AgentPath& again = pool.Get();
    // Both names now refer to one object, whose agent was 7 before the reset.
    EXPECT_EQ(&again, &path);
    EXPECT_EQ(again.agent, -1); // the hook ran after our reset
    EXPECT_EQ(again.PipelineState(), EPathState::Created);
    EXPECT_TRUE(again.vectorPath().empty());
    EXPECT_EQ(pool.TotalCreated(), 1u);

    // Returned with no claim at all: straight back to the pool.
    again.Setup({1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 2.0f});
    nav.service->StartPath(again);
    // A path already in the queue can't be started again. The refused call leaves the first start
    // in force, as the next Step still returns the path.
    EXPECT_THROW(nav.service->StartPath(again), Platform::Exception);
    nav.service->Step();
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST(NavRequestTest, ListPoolRefusesADoubleOrForeignRelease) {
    Nav::ListPool lists;
    std::vector<Vector3>& list = lists.Claim(16);
    EXPECT_GE(list.capacity(), 16u);
    list.push_back({1, 2, 3});
    Platform::LogCapture log;
    EXPECT_TRUE(lists.Release(list));
    // A released list is emptied but stays owned by the pool, so the reference can still be read
    // here.
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(lists.Release(list));
    std::vector<Vector3> foreign;
    EXPECT_FALSE(lists.Release(foreign));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    // Handed out once: the next two claims are two lists.
    std::vector<Vector3>& first = lists.Claim(4);
    std::vector<Vector3>& second = lists.Claim(4);
    EXPECT_NE(&first, &second);
    // The first claim made one list, the second got it back and the third needed a new one. Had
    // the refused double release stored it twice, both claims would share one list and the total
    // would stay at 1.
    EXPECT_EQ(lists.TotalCreated(), 2u);
}

TEST(NavRequestTest, FakeHoldsFinishesFailsAndForcesNearest) {
    NavWorldOf<Support::Nav::FakeNavigationService> nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    // Held before the Step, or all three searches would finish in it. Fail and Finish then settle
    // a single path without any step.
    nav.service->HoldSearches(true);
    AgentPath& held = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
    AgentPath& failed = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
    AgentPath& given = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
    nav.service->Step();
    EXPECT_FALSE(held.IsDone());
    nav.service->Fail(failed);
    EXPECT_TRUE(failed.IsDone());
    EXPECT_TRUE(failed.error());
    nav.service->Finish(given, {{1, 0, 1}, {4, 0, 4}});
    ASSERT_EQ(given.vectorPath().size(), 2u);
    EXPECT_FALSE(given.error());
    nav.service->HoldSearches(false);
    nav.service->Step();
    EXPECT_TRUE(held.IsDone());
    EXPECT_FALSE(held.error());

    // An empty result is itself a forced answer, "nothing found", while nullopt lifts the forcing
    // and brings the real lookup back.
    nav.service->ForceNearest(Nav::NNInfo{});
    EXPECT_FALSE(nav.service->GetNearest({5.0f, 0.0f, 5.0f}).Found());
    nav.service->ForceNearest(std::nullopt);
    EXPECT_TRUE(nav.service->GetNearest({5.0f, 0.0f, 5.0f}).Found());
}

TEST(NavRequestTest, SameRequestsGiveTheSamePoints) {
    auto run = [] {
        NavWorld nav;
        nav.Floor("CorridorA", 0.0f, 0.0f, 10, 2);
        nav.Floor("CorridorB", 8.0f, 0.0f, 2, 10);
        // The crate covers x 3.7 to 4.3 and z 0.7 to 1.3, right on the corridor's middle line, so
        // the route has an obstacle to get round in both runs.
        nav.world.Box("Crate", {4.0f, 0.5f, 1.0f}, {0.6f, 1.0f, 0.6f});
        nav.Scan();
        Nav::PathPool<AgentPath> pool;
        AgentPath& path = Request(pool, *nav.service, {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
        nav.service->Step();
        // The lambda returns by value, so the points outlive the pool and world that made them.
        return path.vectorPath();
    };
    const std::vector<Vector3> first = run();
    // Two empty lists would compare equal too, so the first run has to have found something.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace NavTests
