// The geometry of trips: the polyline and its point at a distance, the arc between two markers, the
// all-paths search and the shortest route through an authored node network.

#include "world/map/Graph.h"
#include "world/map/MapPathBehaviours.h"
#include "world/map/MapPathCalculator.h"
#include "world/map/SimpleMapPathCalculator.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Maps::Graph;
using Ecs::Maps::Path;
using Platform::Vector3;

// Compares each coordinate with a small tolerance, because points between two ends come from float
// arithmetic and need not match the written value bit for bit.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(MapPath, ThePositionWalksTheSegmentsAndStopsAtTheLastPoint) {
    // Two segments of 3 and 4 units, 7 in all, with the corner at distance 3.
    const Path path({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(3, 4, 0)});
    EXPECT_EQ(path.Length(), 7.0f);
    struct Case {
        double distance;
        Vector3 position;
    };
    // Distance 5 uses up the first segment's 3 and goes 2 of the second's 4, which gives (3, 2,
    // 0). Past the end, 70 stays at the last point. The start has no such stop: -2 continues the
    // first segment backwards to (-2, 0, 0).
    const Case cases[] = {{0, {0, 0, 0}}, {1.5, {1.5f, 0, 0}}, {3, {3, 0, 0}},  {5, {3, 2, 0}},
                          {7, {3, 4, 0}}, {70, {3, 4, 0}},     {-2, {-2, 0, 0}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.distance);
        ExpectNear(path.GetPosition(each.distance), each.position);
    }
    const Path single({Vector3(1, 2, 3)});
    EXPECT_EQ(single.Length(), 0.0f);
    ExpectNear(single.GetPosition(5), Vector3(1, 2, 3));
    // A path needs at least one point to have a position. A single point answers for every
    // distance, but an empty path throws.
    EXPECT_THROW((void)Path().GetPosition(0), Platform::Exception);
}

TEST(MapArc, EqualPointsRiseAndFallOnTheSpot) {
    const Ecs::Maps::SimpleMapPathCalculator calculator;
    const auto path = calculator.GetPath(Vector3(2, 1, 5), Vector3(2, 1, 5));
    ASSERT_EQ(path->Points().size(), 7u);
    ExpectNear(path->Points().front(), Vector3(2, 1, 5));
    // Index 3 is the middle of the seven points. It lies 0.375 above the height of 1, and going up
    // and down again gives the length of 0.75.
    ExpectNear(path->Points()[3], Vector3(2, 1.375f, 5));
    ExpectNear(path->Points().back(), Vector3(2, 1, 5));
    EXPECT_NEAR(path->Length(), 0.75f, 1e-5f);
}

TEST(MapArc, TheMiddleLiesAboveTheStraightLine) {
    const Ecs::Maps::SimpleMapPathCalculator calculator;
    const auto path = calculator.GetPath(Vector3(0, 0, 0), Vector3(10, 0, 0));
    ASSERT_EQ(path->Points().size(), 7u);
    // The lift is the same 0.375 as for two equal points, so it does not grow with the distance of
    // 10.
    ExpectNear(path->Points()[3], Vector3(5, 0.375f, 0));
    ExpectNear(path->Points().back(), Vector3(10, 0, 0));
}

// 0-1, 1-2, 2-3, 3-0, each both ways.
Graph Square() {
    Graph graph(4);
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}) {
        // Edges have a direction, so each side of the square takes two calls.
        graph.AddEdge(a, b);
        graph.AddEdge(b, a);
    }
    return graph;
}

// The search returns pointers to paths in a list that the graph uses again for its next search, so
// the node numbers are copied out for comparison.
std::vector<std::vector<int>> Copy(const Graph::PathList& paths) {
    std::vector<std::vector<int>> copy;
    for (const auto* path : paths) copy.push_back(*path);
    return copy;
}

TEST(MapGraph, EverySimplePathComesDepthFirstInEdgeOrder) {
    Graph graph = Square();
    // Node 0 got its edge to 1 first and its edge to 3 last, so the route through 1 comes first.
    EXPECT_EQ(Copy(graph.GetAllPaths(0, 2)), (std::vector<std::vector<int>>{{0, 1, 2}, {0, 3, 2}}));
    // A search from a node to itself gives one path made of that node alone, not the way around
    // the square.
    EXPECT_EQ(Copy(graph.GetAllPaths(1, 1)), (std::vector<std::vector<int>>{{1}}));
    graph.AddEdge(0, 1); // once only
    EXPECT_EQ(Copy(graph.GetAllPaths(0, 1)), (std::vector<std::vector<int>>{{0, 1}, {0, 3, 2, 1}}));
    Graph lonely(2);
    EXPECT_TRUE(lonely.GetAllPaths(0, 1).empty());
}

TEST(MapGraph, TwoSearchesReturnTheSameListWithTheSecondResult) {
    Graph graph = Square();
    const Graph::PathList& first = graph.GetAllPaths(0, 2);
    const Graph::PathList& second = graph.GetAllPaths(0, 1);
    // The first reference does not keep the first result: after the second call both show the
    // paths from 0 to 1. A caller that needs both results has to copy the first.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Copy(second), (std::vector<std::vector<int>>{{0, 1}, {0, 3, 2, 1}}));
}

TEST(MapGraph, ANodeOutsideTheGraphIsRefused) {
    Graph graph = Square();
    // With four nodes the valid numbers are 0 to 3. Both AddEdge and GetAllPaths refuse a number
    // on either side of that range.
    EXPECT_THROW(graph.AddEdge(0, 4), Platform::Exception);
    EXPECT_THROW(graph.AddEdge(-1, 0), Platform::Exception);
    EXPECT_THROW((void)graph.GetAllPaths(0, 9), Platform::Exception);
    EXPECT_THROW((void)graph.GetAllPaths(-3, 0), Platform::Exception);
}

// Three nodes A, B, C in a row, A-B drawn from A and B-C drawn only from C to B; and A-C directly.
struct Network {
    Network() {
        a = &host.CreateObject("A").AddBehaviour<Ecs::Maps::MapNodeBehaviour>();
        b = &host.CreateObject("B").AddBehaviour<Ecs::Maps::MapNodeBehaviour>();
        c = &host.CreateObject("C").AddBehaviour<Ecs::Maps::MapNodeBehaviour>();
        // Each connection is listed at one end only: B names C but not A, and C names nobody. The
        // tests still travel from C to B, so a connection counts in both directions once the graph
        // is built.
        a->Connections = {Ref(*b), Ref(*c)};
        b->Connections = {Ref(*c)};
        // The middle point is there to be dropped. On the plane it is about 0.71 from the start,
        // but with its z of 9 it would be about 9 away, so z has to be flattened before the
        // distance is measured.
        Segment(*a, *a, *b, {Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 9), Vector3(10, 0, 0)});
        Segment(*c, *c, *b, {Vector3(10, 10, 0), Vector3(10, 5, 0), Vector3(10, 0, 0)});
    }
    static Platform::Engine::Ref<Ecs::Maps::MapNodeBehaviour> Ref(Ecs::Maps::MapNodeBehaviour& node) {
        return node.Owner().GetBehaviourRefTo(node);
    }
    Ecs::Maps::MapPathBehaviour& Segment(Ecs::Maps::MapNodeBehaviour& on, Ecs::Maps::MapNodeBehaviour& from,
                                         Ecs::Maps::MapNodeBehaviour& to, std::vector<Vector3> points) {
        auto& segment = on.Owner().AddBehaviour<Ecs::Maps::MapPathBehaviour>();
        segment.From = Ref(from);
        segment.To = Ref(to);
        segment.Path = std::move(points);
        return segment;
    }

    // Holds the objects the three node pointers lead to, so the pointers are valid for as long as
    // the network exists.
    Platform::Engine::SceneHost host;
    Ecs::Maps::MapNodeBehaviour* a = nullptr;
    Ecs::Maps::MapNodeBehaviour* b = nullptr;
    Ecs::Maps::MapNodeBehaviour* c = nullptr;
};

TEST(MapNetwork, ARouteWalksASegmentDrawnTheOtherWayBackwards) {
    Network network;
    // The direct segment A-C is longer than A-B-C.
    network.Segment(*network.a, *network.a, *network.c, {Vector3(0, 0, 0), Vector3(-30, 0, 0), Vector3(10, 10, 0)});
    Ecs::Maps::MapPathCalculator calculator;
    calculator.BuildGraph(*network.a);
    const auto path = calculator.GetPath("A", "C");
    ASSERT_NE(path, nullptr);
    // The point within the square root of 2 of the start is dropped, and z is flattened away.
    std::vector<Vector3> expected = {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 5, 0), Vector3(10, 10, 0)};
    // Ten units from A to B and then twice five up to C make 20. B ends one segment and begins the
    // next, yet it appears only once in the route.
    EXPECT_EQ(path->Points(), expected);
    EXPECT_EQ(path->Length(), 20.0f);
}

TEST(MapNetwork, AMissingSegmentAndAnUnknownNodeAreRefused) {
    Network network;
    Ecs::Maps::MapPathCalculator calculator;
    EXPECT_THROW((void)calculator.GetPath("A", "B"), Platform::Exception) << "no graph built yet";
    calculator.BuildGraph(*network.a);
    // A is joined to C but nothing is drawn between them: the route A-C-B is measured first.
    EXPECT_THROW((void)calculator.GetPath("A", "B"), Platform::Exception);
    EXPECT_THROW((void)calculator.GetPath("A", "Nowhere"), Platform::Exception);
    Ecs::Maps::MapPathNetwork::SegmentTable none;
    std::vector<Platform::Vector2> points;
    EXPECT_THROW((void)Ecs::Maps::MapPathNetwork::BuildPath(none, {}, points), Platform::Exception);
}

TEST(MapNetwork, TheRendererMovesItsManAlongTheShortestRoute) {
    Network network;
    network.Segment(*network.a, *network.a, *network.c, {Vector3(0, 0, 0), Vector3(-30, 0, 0), Vector3(10, 10, 0)});
    Platform::Engine::SceneObject& view = network.host.CreateObject("Route");
    auto& renderer = view.AddBehaviour<Ecs::Maps::MapPathRenderer>();
    Platform::Engine::SceneObject& man = network.host.CreateObject("Man");
    renderer._man = man.GetRef();
    renderer.From = Network::Ref(*network.a);
    renderer.To = Network::Ref(*network.c);
    // Three quarters of the route's 20 units is 15: 10 along x to B and 5 up towards C, which puts
    // the man at (10, 5, 0).
    renderer._progress = 0.75f;
    renderer.Update();
    EXPECT_EQ(renderer.CurrentPath(), nullptr) << "off without a line to draw in";

    // Any behaviour will do as the line here, so the renderer is given a reference to itself. From
    // then on Update builds the path and moves the man.
    renderer.Renderer = view.GetBehaviourRefTo<Platform::Engine::ABehaviour>(renderer);
    renderer.Update();
    ASSERT_NE(renderer.CurrentPath(), nullptr);
    EXPECT_EQ(renderer.CurrentPath()->Length(), 20.0f);
    ExpectNear(man.LocalPosition(), Vector3(10, 5, 0));
}

} // namespace
