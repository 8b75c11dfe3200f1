/*
 * Saves navigation graphs as cache text, loads them back and checks what the loader accepts. The
 * service tests load through LoadCache or LoadCacheFile and then call Step before they look at the
 * graph, while the parser tests call ParseNavCache and LoadNavCacheFile directly and need no
 * world. Cache and Copies build the parser's input by hand, so counts and lists can be made to
 * disagree or to grow past a limit. A refused load has to leave the live graph as it was and log
 * one error; a refused parse has to say what was wrong.
 */
#include "NavWorld.h"

#include "platform/core/LogSink.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace NavTests {
namespace {

// The text, the nearest answer and the polygon count outlive the inner block, but the world that
// made them does not. The second world has no floors and no crate, so its graph can come from the
// text alone.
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
    // Compared exactly, not within a tolerance: the numbers in the text must bring back the same
    // floats.
    EXPECT_EQ(after.position, before.position);
    // Saving what was loaded must give the same text, so a round trip neither drops nor reorders
    // anything that is saved.
    EXPECT_EQ(empty.service->SaveCache(), cache);
}

// Each location loads its own cache: one of fewer graphs than the last leaves none of the extra ones.
TEST(NavCacheTest, ACacheOfFewerGraphsLeavesNoneOfTheOldExtraGraphs) {
    std::string two;
    {
        NavWorld nav;
        nav.Floor("Square", 0.0f, 0.0f, 10, 10);
        // AddGraph runs as an argument of Floor: the graph exists, and its index is known, before
        // the floor is assigned to it.
        nav.Floor("Other", 20.0f, 0.0f, 5, 5, 0.0f, nav.service->AddGraph({}));
        nav.Scan();
        two = nav.service->SaveCache();
    }
    std::string one;
    {
        NavWorld nav;
        nav.Floor("Corridor", 0.0f, 0.0f, 10, 2);
        nav.Scan();
        one = nav.service->SaveCache();
    }
    NavWorld world;
    ASSERT_TRUE(world.service->LoadCache(two));
    world.service->Step();
    ASSERT_EQ(world.service->GraphCount(), 2u);
    // The floor Other covers x 20 to 25 and z 0 to 5 in the added graph, so this point yields a
    // handle into graph 1, the one that the next load has to remove.
    const Nav::NodeHandle inSecond = world.service->GetNearest({22.0f, 0.0f, 2.0f}).node;
    ASSERT_EQ(world.service->GraphOf(inSecond), 1);

    ASSERT_TRUE(world.service->LoadCache(one));
    world.service->Step();
    EXPECT_EQ(world.service->GraphCount(), 1u);
    // A handle into the removed graph must read as invalid, not reach into whatever was loaded in
    // its place.
    EXPECT_FALSE(world.service->IsValid(inSecond));
    EXPECT_EQ(world.service->SaveCache(), one);
}

// The source floor is 4 by 4 cells, so it has 5 * 5 = 25 vertices and 4 * 4 * 2 = 32 triangles.
// Those are the counts the replacements below look for.
TEST(NavCacheTest, BadCachesAreRefusedAndTheGraphStays) {
    NavWorld source;
    source.Floor("Square", 0.0f, 0.0f, 4, 4);
    source.Scan();
    const std::string good = source.service->SaveCache();
    // Changes the first match in a copy of the good text, so each case differs from a valid cache
    // in one place. If the saved format changes and the text isn't found, the expectation names it
    // before replace throws for a position past the end.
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
    // With 25 vertices the valid indices are 0 to 24, so 25 is the first one out of range. The
    // count 4000000000 fits 32 unsigned bits but not 32 signed ones, and 1e300 is a valid double
    // far beyond the range of a float.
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
    // The live floor is 10 by 10 and the source 4 by 4, so a bad cache applied even in part would
    // change the polygon count.
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    const Nav::NodeHandle node = nav.Node({5.0f, 0.0f, 5.0f});
    const std::size_t polygons = nav.service->Graph(0).PolygonCount();
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count of one error belongs to this load.
        Platform::LogCapture log;
        EXPECT_FALSE(nav.service->LoadCache(c.text));
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        // A load shows in the graph after a Step, so the step comes before the checks: a refused
        // cache that had left work queued would replace the graph here. The old handle must
        // survive too, which an equal polygon count alone would not prove.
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
    // The goal is at z = 15. An end beyond 12 shows that the path comes near it and does not stop
    // part of the way there.
    EXPECT_GT(path.vectorPath().back().z, 12.0f);

    Platform::LogCapture log;
    EXPECT_FALSE(nav.service->LoadCacheFile(city + "missing.navcache.json"));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// A one-graph cache of the given vertices and triangles, with the shipped City's settings unless
// replaced.
std::string Cache(const std::string& vertices, const std::string& triangles, std::size_t vertexCount,
                  std::size_t triangleCount,
                  const std::string& settings = R"("maxTiles": 4096, "maxPolysPerTile": 1024)") {
    return R"({"format": "varnholt.navcache", "version": 1, "graphs": [{"settings": {"agentRadius": 0.35,
        "agentHeight": 1.8, "agentClimb": 0.4, "maxSlope": 45.0, "cellSize": 0.1, "cellHeight": 0.1,
        "tileSize": 64, )" +
           settings + R"(, "maxSearchNodes": 0, "rasterizeColliders": true},
        "vertexCount": )" +
           std::to_string(vertexCount) + R"(, "vertices": [)" + vertices + R"(], "triangleCount": )" +
           std::to_string(triangleCount) + R"(, "triangles": [)" + triangles + "]}]}";
}

// Joins with a comma between items and none at the ends, as JSON needs: two copies of "0,2,1" give
// "0,2,1, 0,2,1".
std::string Copies(const std::string& item, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i == 0 ? "" : ", ") + item;
    return text;
}

TEST(NavCacheTest, DegenerateTrianglesAreDroppedWithACountInTheLog) {
    // A square, a triangle with a corner twice, one whose corners lie in a line, one over two
    // vertices at the same place.
    const std::string vertices = "0,0,0, 4,0,0, 4,0,4, 0,0,4, 2,0,0, 4,0,4";
    const std::string triangles = "0,2,1, 0,3,2, 0,0,1, 0,4,1, 2,5,1";
    Platform::LogCapture log;
    auto data = Nav::ParseNavCache(Cache(vertices, triangles, 6, 5));
    ASSERT_TRUE(data) << data.Error();
    // The two good triangles keep their order and their indices; dropping the other three
    // renumbers nothing.
    EXPECT_EQ(data->graphs[0].mesh.triangles, (std::vector<std::int32_t>{0, 2, 1, 0, 3, 2}));
    // Both facts, the dropped triangles and the repeated vertex, have to share one warning. This
    // also stops the test before Lines()[0] is read from an empty list.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Graph 0: dropped 3 degenerate triangles"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("1 vertices repeat the place of an earlier one"), std::string::npos)
        << log.Lines()[0].text;

    // A clean mesh says nothing.
    Platform::LogCapture quiet;
    ASSERT_TRUE(Nav::ParseNavCache(Cache("0,0,0, 4,0,0, 4,0,4", "0,2,1", 3, 1)));
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST(NavCacheTest, KeysGivenTwiceDeepNestingAndUnboundedWorkAreRefused) {
    const std::string square = "0,0,0, 4,0,0, 4,0,4, 0,0,4";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // In the first case the second "format" key spans columns 33 to 40, so the column reported is
    // that of its closing quote.
    const Case cases[] = {
        {"a key twice", R"({"format": "varnholt.navcache", "format": "varnholt.navcache"})",
         R"(duplicate key at line 1, column 40, field "format")"},
        {"a graph key twice",
         [&] {
             std::string text = Cache(square, "0,2,1", 4, 1);
             // Replacing zero characters inserts a second "vertexCount" in front of the first one.
             return text.replace(text.find("\"vertexCount\""), 0, R"("vertexCount": 4, )");
         }(),
         R"(duplicate key at line 4, column)"},
        {"nested past the limit", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 64 levels"},
        // 100,000 copies of one triangle: one tile can't take them.
        {"one tile overfull", Cache(square, Copies("0,2,1", 100000), 4, 100000),
         "graph 0: tile (-1, -1) takes more triangles than the settings allow (1024 a tile)"},
        {"a triangle over too many tiles", Cache("0,0,0, 60000,0,0, 60000,0,60000", "0,2,1", 3, 1),
         "graph 0: triangle 0 spans more tiles than the settings allow (4096)"},
        {"too many tiles",
         [] {
             // Small triangles 20 m apart: each fits the limit, together they pass it.
             std::string vertices;
             std::string triangles;
             // For i = 1 this adds the vertices (20,0,0), (21,0,0), (21,0,1) and the triangle
             // 3,5,4, wound like "0,2,1" elsewhere so that it faces up. Ten triangles can pass a
             // limit of 16 tiles because a triangle may touch more than one.
             for (int i = 0; i < 10; ++i) {
                 const std::string x = std::to_string(20 * i);
                 const std::string x1 = std::to_string(20 * i + 1);
                 vertices += (i == 0 ? "" : ", ") + x + ",0,0, " + x1 + ",0,0, " + x1 + ",0,1";
                 triangles.append(i == 0 ? "" : ", ")
                     .append(std::to_string(3 * i))
                     .append(",")
                     .append(std::to_string(3 * i + 2))
                     .append(",")
                     .append(std::to_string(3 * i + 1));
             }
             return Cache(vertices, triangles, 30, 10, R"("maxTiles": 16, "maxPolysPerTile": 1024)");
         }(),
         "graph 0: the triangles touch more tiles than the settings allow (16)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = Nav::ParseNavCache(c.text);
        ASSERT_FALSE(data);
        EXPECT_NE(data.Error().find(c.error), std::string::npos) << data.Error();
    }
}

TEST(NavCacheTest, OnlyARegularFileIsReadAsACache) {
    Support::Engine::TempFolder folder;
    const std::string fifo = (folder.Path() / "fifo.navcache.json").string();
    // Both paths exist, so a refusal can't be put down to a missing file. Opening a fifo to read
    // normally blocks until something opens it to write, so a loader that opened it that way would
    // hang this test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = (folder.Path() / "folder.navcache.json").string();
    std::filesystem::create_directory(directory);
    for (const std::string& path : {fifo, directory}) {
        SCOPED_TRACE(path);
        const auto data = Nav::LoadNavCacheFile(path); // returns at once: nothing waits for a writer
        ASSERT_FALSE(data);
        EXPECT_NE(data.Error().find("not a file"), std::string::npos) << data.Error();
    }
    const std::string good = (folder.Path() / "good.navcache.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(good) << Cache("0,0,0, 4,0,0, 4,0,4", "0,2,1", 3, 1);
    EXPECT_TRUE(Nav::LoadNavCacheFile(good));
}

} // namespace
} // namespace NavTests
