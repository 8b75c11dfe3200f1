// The plan's keeper of cached graphs: a known layout loads its cache, an unknown one scans, a cache
// that does not load is told and scanned, and keeping the default graph touches nothing.

#include "world/structures/creatures/NavGraphUpdateNavmeshBehaviour.h"

#include "platform/core/LogSink.h"
#include "platform/nav/NavCache.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "platform/physics/LayerTable.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace NavGraphUpdateTest {
namespace {

using Behaviours::NavGraphUpdateNavmeshBehaviour;

// Flat 4 x 4 squares of ground side by side along x, two triangles each: which cache a graph was
// last loaded from shows in its ground's triangle count, as a scan keeps the ground it has.
std::shared_ptr<const std::string> SquaresCache(int squares) {
    Platform::Nav::NavCacheData data;
    Platform::Nav::NavCacheData::Graph graph;
    for (int i = 0; i < squares; ++i) {
        const float x = 4.0f * static_cast<float>(i);
        const auto a = graph.mesh.AddVertex({x, 0.0f, 0.0f});
        const auto b = graph.mesh.AddVertex({x + 4.0f, 0.0f, 0.0f});
        const auto c = graph.mesh.AddVertex({x + 4.0f, 0.0f, 4.0f});
        const auto d = graph.mesh.AddVertex({x, 0.0f, 4.0f});
        graph.mesh.AddTriangle(a, c, b);
        graph.mesh.AddTriangle(a, d, c);
    }
    data.graphs.push_back(graph);
    return std::make_shared<const std::string>(Platform::Nav::WriteNavCache(data));
}

struct NavGraphUpdate : ::testing::Test {
    ~NavGraphUpdate() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    NavGraphUpdateNavmeshBehaviour& Keeper() {
        auto& keeper = scene.CreateObject("Plan").AddBehaviour<NavGraphUpdateNavmeshBehaviour>(&service);
        keeper._cachedGraphs = {{"City.Regular", square}, {"City.Night", square}};
        return keeper;
    }

    // The triangles of the ground graph 0 is built from, after the queued changes.
    std::int32_t Ground() {
        service.Step();
        return service.GraphCount() > 0 ? service.Graph(0).Baked().TriangleCount() : 0;
    }

    std::size_t Polygons() {
        service.Step();
        return service.GraphCount() > 0 ? service.Graph(0).PolygonCount() : 0;
    }

    // A walkable surface of the scene, far from the squares: only a scan reads it into the graph.
    void AddSurface(float x) {
        Platform::Engine::SceneObject& object = scene.CreateObject("Floor");
        object.LocalPosition({x, 0.0f, 0.0f});
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(object, 2, 2, 1.0f);
    }

    // One square loaded beforehand: a load of the keeper's cache makes it two, a scan keeps one.
    void LoadOneSquare() {
        ASSERT_TRUE(service.LoadCache(*SquaresCache(1)));
        ASSERT_EQ(Ground(), 2);
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("City");
    Platform::Physics::LayerTable layers;
    Platform::Nav::NavigationService service{engine.host, layers};
    std::shared_ptr<const std::string> square = SquaresCache(2);
};

TEST_F(NavGraphUpdate, AKnownLayoutLoadsItsCache) {
    LoadOneSquare();
    Keeper().UpdateGraph("City.Night");
    EXPECT_EQ(Ground(), 4);
}

TEST_F(NavGraphUpdate, AnUnknownLayoutScans) {
    LoadOneSquare();
    // Exact names only: a layout that differs in case is another layout.
    const std::size_t before = Polygons();
    AddSurface(100.0f);
    ASSERT_EQ(Polygons(), before) << "nothing reads the surface on its own";
    Keeper().UpdateGraph("city.night");
    EXPECT_GT(Polygons(), before) << "scanned";
    EXPECT_EQ(Ground(), 2) << "not loaded";
}

TEST_F(NavGraphUpdate, KeepingTheDefaultGraphDoesNothingEvenOnAMatch) {
    LoadOneSquare();
    const std::size_t before = Polygons();
    AddSurface(100.0f);
    auto& keeper = Keeper();
    keeper._isUseDefaultCache = true;
    const Platform::LogCapture log;
    keeper.UpdateGraph("City.Night");
    EXPECT_EQ(Ground(), 2) << "nothing loaded";
    keeper.UpdateGraph("Nowhere");
    EXPECT_EQ(Polygons(), before) << "nothing scanned";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NavGraphUpdate, ACacheThatDoesNotLoadIsToldAndScanned) {
    LoadOneSquare();
    auto& keeper = Keeper();
    keeper._cachedGraphs.insert(keeper._cachedGraphs.begin(),
                                {"City.Night", std::make_shared<const std::string>("not a cache")});
    keeper._cachedGraphs.push_back({"Base.Regular", nullptr});
    float x = 100.0f;
    for (const char* preset : {"City.Night", "Base.Regular"}) {
        SCOPED_TRACE(preset);
        const std::size_t before = Polygons();
        AddSurface(x);
        x += 100.0f;
        const Platform::LogCapture log;
        keeper.UpdateGraph(preset);
        EXPECT_GT(Polygons(), before) << "no half graph: the graphs are scanned";
        EXPECT_EQ(Ground(), 2);
        bool named = false;
        for (const auto& line : log.Lines()) named = named || line.text.find(preset) != std::string::npos;
        EXPECT_TRUE(named) << "the log names the preset";
    }
}

} // namespace
} // namespace NavGraphUpdateTest
