// Walks from a destination to arrival: requests issued and applied in order, paths installed and
// followed, the walk ended by arrival, death, capture or a search that found nothing, and a frame
// of walking creatures that allocates nothing.

#include "ai/navigation/AgentPathSystems.h"

#include "PathFollowingFixture.h"
#include "platform/engine/DebugRecorders.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Ecs::Games::EImmobilizedReasonType;
using Ecs::Games::GameContextExtensions;
using NavigationTests::PathFollowing;
using Platform::Vector2;
using Platform::Vector3;

class AgentPathSystems : public ::testing::Test, public PathFollowing {
protected:
    AgentPathSystems() {
        Floor("Square", 0.0f, 0.0f, 10, 10);
        Floor("Island", 30.0f, 0.0f, 5, 5);
        Scan();
    }

    // Gives the walker a path of these points, as the request system would.
    void Install(GameEntity& agent, const std::vector<Vector3>& points) {
        std::vector<Vector3>& list = service->Lists().Claim(points.size());
        list.assign(points.begin(), points.end());
        agent.ReplacePath(Ecs::Games::PathPoints(service->Lists(), list));
    }

    bool AllListsBack() { return service->Lists().FreeCount() == service->Lists().TotalCreated(); }
    bool AllPathsBack() { return pool.Paths().FreeCount() == pool.Paths().TotalCreated(); }
};

TEST_F(AgentPathSystems, EveryAgentGetsOneInterpolator) {
    GameEntity& walker = Walker({1, 0, 1});
    Systems();
    ASSERT_TRUE(walker.hasPathInterpolator());
    const auto* first = walker.pathInterpolator().Reference.get();
    walker.isNavigationAgent(false);
    walker.isNavigationAgent(true);
    Systems();
    EXPECT_EQ(walker.pathInterpolator().Reference.get(), first);
    EXPECT_FALSE(Interpolator(walker).Valid());
}

TEST_F(AgentPathSystems, DestinationWithoutNavigationAgentIsKept) {
    GameEntity& statue = Walker({1, 0, 1});
    statue.isNavigationAgent(false);
    statue.AddDestination(Vector3{8, 0, 8});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(statue.hasDestination());
    EXPECT_EQ(service->PendingPaths(), 0u);
    EXPECT_EQ(createPath.PendingCount(), 0u);
}

TEST_F(AgentPathSystems, RequestIsAppliedNoEarlierThanTheNextFrame) {
    GameEntity& walker = Walker({1, 0, 1});
    walker.isDestinationReached(true);
    walker.AddDestination(Vector3{8, 0, 8});
    Systems();
    EXPECT_FALSE(walker.hasDestination());
    EXPECT_FALSE(walker.isDestinationReached());
    // Returned already, yet not applied until the next frame's run.
    service->Step();
    EXPECT_FALSE(walker.hasPath());
    Systems();
    ASSERT_TRUE(walker.hasPath());
    EXPECT_TRUE(Interpolator(walker).Valid());
    const auto* points = walker.path().Points.List();
    ASSERT_TRUE(points != nullptr && !points->empty());
    EXPECT_EQ(points->front(), (Vector3{1, 0, 1}));
    EXPECT_GT(walker.movementDesire().Direction.Magnitude(), 0.99f);
    EXPECT_EQ(createPath.PendingCount(), 0u);
    EXPECT_TRUE(AllPathsBack());
}

TEST_F(AgentPathSystems, OfTwoDestinationsTheLastAppliedStays) {
    GameEntity& walker = Walker({1, 0, 1});
    service->HoldSearches(true);
    walker.AddDestination(Vector3{8, 0, 2});
    Frame();
    walker.ReplaceDestination(Vector3{2, 0, 8});
    Frame();
    EXPECT_EQ(createPath.PendingCount(), 2u);
    service->HoldSearches(false);
    service->Step();
    Systems();
    ASSERT_TRUE(walker.hasPath());
    const auto* points = walker.path().Points.List();
    ASSERT_TRUE(points != nullptr && !points->empty());
    const Vector3 end = points->back();
    EXPECT_NEAR(end.x, 2.0f, 0.1f);
    EXPECT_NEAR(end.z, 8.0f, 0.1f);
    // The first path's list went back when the second replaced it; both requests were released.
    EXPECT_EQ(service->Lists().TotalCreated() - service->Lists().FreeCount(), 1u);
    EXPECT_EQ(createPath.PendingCount(), 0u);
    EXPECT_TRUE(AllPathsBack());
}

// A search that stays in one triangle returns a single point; the fixed ends keep where the walk
// starts as well as its goal, so the walker walks there and arrives, instead of counting itself
// arrived where it stands.
TEST_F(AgentPathSystems, AOneNodeSearchStillWalksFromTheStartToTheGoal) {
    GameEntity& walker = Walker({3.0f, 0, 3.0f});
    walker.AddDestination(Vector3{3.2f, 0, 3.05f}); // in the same triangle: a one-node search
    Frame();
    Systems();
    ASSERT_TRUE(walker.hasPath());
    EXPECT_FALSE(walker.isDestinationReached());
    const auto* points = walker.path().Points.List();
    ASSERT_TRUE(points != nullptr && !points->empty());
    EXPECT_EQ(points->front(), (Vector3{3.0f, 0, 3.0f}));
    int frames = 0;
    while (!walker.isDestinationReached()) {
        Move(walker);
        Systems();
        ASSERT_LT(++frames, 200) << "never arrived";
    }
    EXPECT_LT((walker.position().Vector - Vector3{3.2f, 0, 3.05f}).Magnitude(), 0.2f);
    EXPECT_FALSE(walker.isMovementInterrupted());
}

// A path of a single point is one of no length: the walker arrives in the frame it is installed.
TEST_F(AgentPathSystems, OnePointPathArrivesInTheFrameItIsInstalled) {
    GameEntity& walker = Walker({3.0f, 0, 3.0f});
    Install(walker, {{3.02f, 0, 3.01f}});
    Systems();
    EXPECT_FALSE(walker.hasPath());
    EXPECT_TRUE(walker.isDestinationReached());
    EXPECT_FALSE(walker.isMovementInterrupted());
    EXPECT_EQ(walker.movementDesire().Direction, Vector2{});
    EXPECT_TRUE(AllListsBack());
}

TEST_F(AgentPathSystems, ArrivalCountsAlongThePathNotInSpace) {
    // A hook whose end comes back beside its start.
    GameEntity& walker = Walker({0.0f, 0, 0.1f});
    Systems();
    Install(walker, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0.1f, 0, 1}, {0.1f, 0, 0.15f}});
    Systems();
    EXPECT_TRUE(walker.hasPath());
    EXPECT_FALSE(walker.isDestinationReached());
    EXPECT_GT(walker.movementDesire().Direction.x, 0.8f); // heads along the first segment

    // Within the tolerance of the end along the path: arrived.
    walker.ReplacePosition(Vector3{0.1f, 0, 0.2f});
    Systems();
    EXPECT_FALSE(walker.hasPath());
    EXPECT_TRUE(walker.isDestinationReached());
}

TEST_F(AgentPathSystems, DesireShrinksWithinTheLastStretch) {
    GameEntity& walker = Walker({0.0f, 0, 0.0f});
    Systems();
    Install(walker, {{0, 0, 0}, {4, 0, 0}});
    walker.ReplacePosition(Vector3{3.85f, 0, 0.0f});
    Systems();
    ASSERT_TRUE(walker.hasPath());
    EXPECT_NEAR(walker.movementDesire().Direction.x, 0.75f, 1e-4f); // 0.15 left, times 5
    EXPECT_NEAR(walker.movementDesire().Direction.y, 0.0f, 1e-6f);
}

TEST_F(AgentPathSystems, DeathAndCaptureEndTheWalkAsReached) {
    struct Case {
        const char* what;
        void (*hold)(GameEntity&);
        bool ends;
    };
    for (const Case& c :
         {Case{"dead", [](GameEntity& e) { e.isDead(true); }, true},
          Case{"captured", [](GameEntity& e) { e.AddImmobilized(EImmobilizedReasonType::Captured); }, true},
          Case{"held for another reason",
               [](GameEntity& e) { e.AddImmobilized(static_cast<EImmobilizedReasonType>(1)); }, false}}) {
        GameEntity& walker = Walker({1, 0, 1});
        Systems();
        Install(walker, {{1, 0, 1}, {8, 0, 1}});
        Systems();
        c.hold(walker);
        Systems();
        EXPECT_EQ(walker.hasPath(), !c.ends) << c.what;
        EXPECT_EQ(walker.isDestinationReached(), c.ends) << c.what;
        EXPECT_FALSE(walker.isMovementInterrupted()) << c.what;
        EXPECT_EQ(walker.movementDesire().Direction == Vector2{}, c.ends) << c.what;
    }
}

TEST_F(AgentPathSystems, SearchThatFindsNothingEndsTheWalkAsInterrupted) {
    // Far off every mesh: the search has no start node and returns no points.
    GameEntity& lost = Walker({500, 0, 500});
    lost.AddDestination(Vector3{5, 0, 5});
    Frame();
    Systems();
    EXPECT_FALSE(lost.isDestinationReached());
    EXPECT_TRUE(lost.isMovementInterrupted());
    EXPECT_EQ(createPath.PendingCount(), 0u);
    EXPECT_TRUE(AllPathsBack());

    // While following an earlier path, that walk ends too and its list goes back.
    GameEntity& walker = Walker({1, 0, 1});
    Systems();
    Install(walker, {{1, 0, 1}, {8, 0, 1}});
    Systems();
    walker.ReplacePosition(Vector3{500, 0, 500});
    walker.AddDestination(Vector3{5, 0, 5});
    Frame();
    Systems();
    EXPECT_FALSE(walker.hasPath());
    EXPECT_TRUE(walker.isMovementInterrupted());
    EXPECT_EQ(walker.movementDesire().Direction, Vector2{});
    EXPECT_FALSE(Interpolator(walker).Valid());
    EXPECT_TRUE(AllListsBack());
}

TEST_F(AgentPathSystems, PathOfAGoneCreatureIsDropped) {
    GameEntity& walker = Walker({1, 0, 1});
    walker.AddDestination(Vector3{8, 0, 8});
    Systems();
    walker.isDestroyed(true);
    walker.Destroy();
    service->Step();
    Systems();
    EXPECT_EQ(createPath.PendingCount(), 0u);
    EXPECT_TRUE(AllPathsBack());
    EXPECT_TRUE(AllListsBack());
}

TEST_F(AgentPathSystems, ReleasedPathIsForgottenByTheInterpolator) {
    GameEntity& walker = Walker({1, 0, 1});
    Systems();
    Install(walker, {{1, 0, 1}, {8, 0, 1}});
    Systems();
    ASSERT_TRUE(Interpolator(walker).Valid());
    GameContextExtensions::ReleasePath(walker, false);
    EXPECT_FALSE(Interpolator(walker).Valid());
    EXPECT_EQ(Interpolator(walker).Length(), std::numeric_limits<float>::infinity());
    // The list is back in the pool and may be claimed by anyone: the interpolator never reads it.
    std::vector<Vector3>& reused = service->Lists().Claim(2);
    reused.assign({{9, 0, 9}, {9, 0, 9}});
    EXPECT_EQ(Interpolator(walker).GetPointAt(1.0f), Vector3{});
}

TEST_F(AgentPathSystems, DrawsEachPathLiftedInGreen) {
    GameEntity& walker = Walker({1, 0, 1});
    Systems();
    Install(walker, {{1, 0, 1}, {4, 0, 1}, {4, 0, 5}});
    Platform::Engine::DebugDrawRecorder recorder;
    draw.Draw(recorder);
    ASSERT_EQ(recorder.Commands().size(), 2u);
    EXPECT_EQ(recorder.Commands()[1].a, (Vector3{4, 0.1f, 1}));
    EXPECT_EQ(recorder.Commands()[1].b, (Vector3{4, 0.1f, 5}));
    EXPECT_EQ(recorder.Commands()[0].color, (Platform::Color{0, 1, 0, 1}));
}

TEST_F(AgentPathSystems, FrameOfWalkingCreaturesAllocatesNothing) {
    std::vector<GameEntity*> walkers;
    for (int i = 0; i < 8; ++i) {
        GameEntity& walker = Walker({1.0f + 0.5f * static_cast<float>(i), 0, 1});
        walker.AddDestination(Vector3{8, 0, 9});
        walkers.push_back(&walker);
    }
    Frame();
    Frame();
    for (GameEntity* walker : walkers) ASSERT_TRUE(walker->hasPath());
    // Warm the component pools with a few frames of walking.
    for (int i = 0; i < 3; ++i) {
        for (GameEntity* walker : walkers) Move(*walker);
        Frame();
    }
    const Support::Counting::Scope scope;
    for (int i = 0; i < 5; ++i) {
        for (GameEntity* walker : walkers) Move(*walker);
        Frame();
    }
    EXPECT_EQ(scope.Count(), 0u);
    for (GameEntity* walker : walkers) EXPECT_TRUE(walker->hasPath());
}

} // namespace
