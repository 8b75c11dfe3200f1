#include "NavWorld.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>

namespace NavTests {
namespace {

TEST(NavCacheTest, RoundTripRebuildsTheSameGraphWithoutTheScene) {
    std::string cache;
    Nav::NNInfo before;
    std::size_t polygons = 0;
    {
        NavWorld nav;
        nav.Floor("CorridorA", 0.0f, 0.0f, 10, 2);
        nav.Floor("CorridorB", 8.0f, 0.0f, 2, 10);
        nav.world.Box("Crate", {4.0f, 0.5f, 1.0f}, {0.6f, 1.0f, 0.6f});
        nav.Scan();
        cache = nav.service->SaveCache();
        before = nav.service->GetNearest({3.0f, 0.0f, 1.5f});
        polygons = nav.service->Graph(0).PolygonCount();
    }
    NavWorld empty;
    ASSERT_TRUE(empty.service->LoadCache(cache));
    empty.service->Step();
    EXPECT_EQ(empty.service->Graph(0).PolygonCount(), polygons);
    const Nav::NNInfo after = empty.service->GetNearest({3.0f, 0.0f, 1.5f});
    EXPECT_EQ(after.position, before.position);
    EXPECT_EQ(empty.service->SaveCache(), cache);
}

TEST(NavCacheTest, BadCachesAreRefusedAndTheGraphStays) {
    NavWorld source;
    source.Floor("Square", 0.0f, 0.0f, 4, 4);
    source.Scan();
    const std::string good = source.service->SaveCache();
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct BadCase {
        const char* name;
        std::string text;
    };
    const BadCase cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"vertex count larger than the list", replaced("\"vertexCount\":25", "\"vertexCount\":26")},
        {"triangle count too large", replaced("\"triangleCount\":32", "\"triangleCount\":4000000000")},
        {"index past the vertices", replaced("\"triangles\":[0", "\"triangles\":[25")},
        {"negative index", replaced("\"triangles\":[0", "\"triangles\":[-1")},
        {"coordinate not a number", replaced("\"vertices\":[0.0", "\"vertices\":[\"x\"")},
        {"coordinate beyond a location", replaced("\"vertices\":[0.0", "\"vertices\":[1e300")},
        {"bad settings", replaced("\"cellSize\":0.1", "\"cellSize\":-1")},
        {"other format", replaced("varnholt.navcache", "tiles")},
    };
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    const Nav::NodeHandle node = nav.Node({5.0f, 0.0f, 5.0f});
    const std::size_t polygons = nav.service->Graph(0).PolygonCount();
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::LogCapture log;
        EXPECT_FALSE(nav.service->LoadCache(c.text));
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        nav.service->Step();
        EXPECT_TRUE(nav.service->IsValid(node));
        EXPECT_EQ(nav.service->Graph(0).PolygonCount(), polygons);
    }
}

TEST(NavCacheTest, ALocationMeshLoadsFromContentAndARequestThereReturnsAPath) {
    const std::string city = std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/";
    NavWorld nav;
    ASSERT_TRUE(nav.service->LoadCacheFile(city + "City.navcache.json"));
    nav.service->Step();
    Nav::PathPool<AgentPath> pool;
    AgentPath& path = pool.Get();
    path.Setup({1.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 15.0f});
    path.Claim(&path);
    nav.service->StartPath(path);
    nav.service->Step();
    ASSERT_TRUE(path.IsDone());
    ASSERT_FALSE(path.error());
    EXPECT_GE(path.vectorPath().size(), 2u);
    EXPECT_GT(path.vectorPath().back().z, 12.0f);

    Platform::LogCapture log;
    EXPECT_FALSE(nav.service->LoadCacheFile(city + "missing.navcache.json"));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
} // namespace NavTests
