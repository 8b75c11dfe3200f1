// The graph library: the fed provider's ring and columns, heights, noise, colours and layers.

#include "core/debug/Grizmo.h"
#include "core/debug/TestGrizmoBehaviour.h"

#include "platform/core/Exception.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace GrizmoTest {

using namespace Zelk::Extensions::Grizmo;

// Copies one series out while walking, because a column's span is not meant to be kept for the
// whole walk.
std::vector<float> Series(FixedSizeArrayGraphDataProvider& provider, int series) {
    std::vector<float> values;
    for (auto column : provider.Columns()) values.push_back(column[static_cast<std::size_t>(series)].Value);
    return values;
}

TEST(FixedSizeProvider, SizesStoreTheirLeast) {
    // Sizes below the least are raised without an error: one series and two columns at the
    // minimum, so -5 reads back as 1 and 2.
    const struct {
        int set;
        int points;
        int length;
    } cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 2, 2}, {3, 3, 3}, {-5, 1, 2}};
    for (const auto& item : cases) {
        FixedSizeArrayGraphDataProvider provider(EValue::Exact);
        provider.Points(item.set);
        provider.Length(item.set);
        EXPECT_EQ(provider.Points(), item.points) << item.set;
        EXPECT_EQ(provider.Length(), item.length) << item.set;
    }
}

TEST(FixedSizeProvider, ColumnsReadOldestFirst) {
    // With four columns, five values push out the first, two values leave zeros at the old end,
    // and nine go round the ring twice and leave 6 to 9.
    const struct {
        std::vector<float> added;
        std::vector<float> columns;
    } cases[] = {
        {{1, 2, 3, 4, 5}, {2, 3, 4, 5}},
        {{1, 2}, {0, 0, 1, 2}},
        {{}, {0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {6, 7, 8, 9}},
    };
    for (const auto& item : cases) {
        FixedSizeArrayGraphDataProvider provider(EValue::Percentage);
        provider.Points(2);
        provider.Length(4);
        // Without an index the value goes to series 0, which is why series 1 must still read all
        // zeros.
        for (float v : item.added) provider.Add(v);
        EXPECT_EQ(Series(provider, 0), item.columns);
        EXPECT_EQ(Series(provider, 1), (std::vector<float>{0, 0, 0, 0})) << "each series keeps its own count";
    }
}

TEST(FixedSizeProvider, AColumnStaysValidWhileTheWalkMovesOneFurther) {
    FixedSizeArrayGraphDataProvider provider(EValue::Exact);
    provider.Points(1);
    provider.Length(3);
    for (float v : {1.0f, 2.0f, 3.0f}) provider.Add(v);
    std::span<const GraphValue> previous;
    int c = 0;
    // The values equal their position plus one, so when column c is current the one before it must
    // still read c. At c = 2, for example, the previous span holds 2. A provider that reused one
    // buffer for every column would show 3 there.
    for (auto column : provider.Columns()) {
        if (c > 0) {
            EXPECT_EQ(previous[0].Value, static_cast<float>(c)) << c;
        }
        EXPECT_EQ(column[0].Type, EValue::Exact);
        previous = column;
        ++c;
    }
    // Guards against a walk that ends early and skips the checks inside the loop.
    EXPECT_EQ(c, 3);
}

TEST(FixedSizeProvider, ASeriesOutOfRangeIsRefusedAndNothingWritten) {
    FixedSizeArrayGraphDataProvider provider(EValue::Exact);
    provider.Points(3);
    provider.Length(2);
    provider.Add(2, 7.0f);
    // The two nearest indices outside the valid range 0 to 2: the count itself and the one below
    // zero.
    for (int bad : {3, -1}) {
        try {
            provider.Add(bad, 9.0f);
            // Reached only if the bad index was accepted without an exception.
            ADD_FAILURE() << bad;
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), "Point index [" + std::to_string(bad) + "] exceeds array size of [3]!");
        }
    }
    // Series 2 keeps its one good value in the newest column, behind a zero for the column not yet
    // filled, so neither refused 9 was stored.
    EXPECT_EQ(Series(provider, 2), (std::vector<float>{0, 7}));
    EXPECT_EQ(Series(provider, 0), (std::vector<float>{0, 0}));
}

TEST(FixedSizeProvider, ASizeChangeClearsAtTheNextAdd) {
    FixedSizeArrayGraphDataProvider provider(EValue::Exact);
    provider.Points(1);
    provider.Length(2);
    provider.Add(5.0f);
    provider.Add(6.0f);
    // The older values 5 and 6 do not carry over to the new length: after one more value the
    // columns read 0, 0, 1.
    provider.Length(3);
    provider.Add(1.0f);
    EXPECT_EQ(Series(provider, 0), (std::vector<float>{0, 0, 1}));
}

TEST(FixedSizeProvider, ALongFeedKeepsTheRingInOrder) {
    FixedSizeArrayGraphDataProvider provider(EValue::Exact);
    provider.Points(1);
    provider.Length(3);
    // A thousand is not a multiple of three, so the feed stops partway through a round of the
    // ring, where a wrong starting point would show as a wrong order.
    for (int i = 1; i <= 1000; ++i) provider.Add(static_cast<float>(i));
    EXPECT_EQ(Series(provider, 0), (std::vector<float>{998, 999, 1000}));
}

TEST(GraphValueTest, HeightsAndWidthsByKind) {
    // At height 1 a percentage and an exact value of 0.5 give the same height; the wide context
    // separates width from height, with 0.5 giving 8 of 16 across and 4.5 of 9 up.
    const GraphContext small{{2, 1}, nullptr, nullptr};
    const GraphContext wide{{16, 9}, nullptr, nullptr};
    EXPECT_FLOAT_EQ((GraphValue{EValue::Percentage, 0.5f}).GetHeight(small), 0.5f);
    EXPECT_FLOAT_EQ((GraphValue{EValue::Exact, 0.5f}).GetHeight(small), 0.5f);
    EXPECT_FLOAT_EQ((GraphValue{EValue::Percentage, 0.5f}).GetHeight(wide), 4.5f);
    EXPECT_FLOAT_EQ((GraphValue{EValue::Percentage, 0.5f}).GetWidth(wide), 8.0f);
    // A kind outside the enumeration must throw instead of being treated as one of the known
    // kinds.
    EXPECT_THROW((GraphValue{static_cast<EValue>(5), 1.0f}).GetHeight(wide), Platform::Exception);
}

TEST(NoiseTest, TheTableIsAPermutationTwice) {
    // A set drops duplicates, so 256 members means that no value in the first half repeats.
    std::set<int> seen(Noise::PermOriginal, Noise::PermOriginal + 256);
    EXPECT_EQ(seen.size(), 256u);
    // The second half repeats the first, so an index from 256 to 511 reads the same entry as that
    // index less 256, with no wrapping needed.
    EXPECT_TRUE(std::equal(Noise::PermOriginal, Noise::PermOriginal + 256, Noise::PermOriginal + 256));
    EXPECT_EQ(Noise::PermOriginal[0], 151);
    EXPECT_EQ(Noise::PermOriginal[5], 15);
}

TEST(NoiseTest, EmptyWithoutWidthOrHeightAndInRangeAtNegativeCoordinates) {
    EXPECT_TRUE(Noise::Calc2DZeroOne(0.0f, 0, 5, 0.1f).empty());
    EXPECT_TRUE(Noise::Calc2DZeroOne(0.0f, 5, 0, 0.1f).empty());
    const auto field = Noise::Calc2DZeroOne(-1000.3f, 8, 8, 37.1f);
    ASSERT_EQ(field.size(), 8u);
    for (const auto& row : field) {
        ASSERT_EQ(row.size(), 8u);
        for (float v : row) {
            // The field is meant to lie between zero and one; the 0.1 either side is slack for
            // noise that slightly overshoots.
            EXPECT_GE(v, -0.1f);
            EXPECT_LE(v, 1.1f);
        }
    }
    // Negative coordinates are where dropping the fraction differs from rounding down: -0.01
    // becomes 0 one way and -1 the other. The wrong choice would put the point in the wrong cell
    // and could push the result out of range.
    for (float x : {-300.7f, -1.0f, -0.01f, 0.0f, 255.9f}) {
        const float n = Noise::Simplex(x, -x * 1.3f);
        EXPECT_GE(n, -1.1f) << x;
        EXPECT_LE(n, 1.1f) << x;
    }
}

TEST(RandomColorProviderTest, AHueStaysUntilClearAndBrightnessHasAFloor) {
    // A fixed seed makes the hues the same on every run.
    Platform::Engine::SeededRandom random(7);
    RandomColorProvider colors(random, 0.9f);
    const GraphContext context{{1, 1}, nullptr, nullptr};
    const Platform::Color first = colors.Get(context, 0, 1.0f);
    const Platform::Color again = colors.Get(context, 0, 1.0f);
    EXPECT_EQ(first, again);
    // Brightness 0.9 up to amount 9, above it beyond.
    const auto brightness = [](const Platform::Color& c) { return std::max({c.r, c.g, c.b}); };
    // The largest channel is the brightness of a colour whatever its hue, so these checks hold for
    // any hue drawn.
    EXPECT_FLOAT_EQ(brightness(colors.Get(context, 0, 9.0f)), 0.9f);
    EXPECT_FLOAT_EQ(brightness(colors.Get(context, 0, 0.0f)), 0.9f);
    EXPECT_GT(brightness(colors.Get(context, 0, 20.0f)), 0.9f);
    colors.Clear();
    bool changed = false;
    // A new hue could happen to equal the old one, so up to five are drawn, with a clear after
    // each, before the test gives up.
    for (int i = 0; i < 5 && !changed; ++i) {
        changed = colors.Get(context, 0, 1.0f) != first;
        colors.Clear();
    }
    EXPECT_TRUE(changed);
}

// Two series over four columns: series 0 reads 1, 3, 3, 2 and series 1, given only two values,
// reads 0, 0, -1, -2. The layer tests take their expected numbers from these.
class GraphLayers : public ::testing::Test {
protected:
    Platform::Engine::DebugDrawRecorder draw;
    Platform::Engine::Gizmos gizmos{draw};
    std::shared_ptr<FixedSizeArrayGraphDataProvider> data =
        std::make_shared<FixedSizeArrayGraphDataProvider>(EValue::Exact);
    std::shared_ptr<ExactColorProvider> red = std::make_shared<ExactColorProvider>(Platform::Color{1, 0, 0, 1});

    void SetUp() override {
        data->Points(2);
        data->Length(4);
        for (float v : {1.0f, 3.0f, 3.0f, 2.0f}) data->Add(0, v);
        for (float v : {-1.0f, -2.0f}) data->Add(1, v);
    }
};

TEST_F(GraphLayers, LinesJoinNeighbouringColumnsPerSeries) {
    auto graph = Grizmo::Create(data, red, {8, 4});
    graph.AddLayer(std::make_shared<AxisGraphLayer>(Platform::Color{1, 0, 1, 1}))
        .AddLayer(std::make_shared<LineGraphLayer>(0.5f));
    graph.Draw(gizmos);
    const auto& lines = draw.Commands();
    // Two axis lines, then three gaps between four columns for each of two series. Segments go
    // column by column with the series inside, so 3 is series 1 in the first gap and 4 is series 0
    // in the second.
    ASSERT_EQ(lines.size(), 2u + 3u * 2u);
    // The axes span the graph's full size, 8 across and 4 up.
    EXPECT_FLOAT_EQ(lines[0].b.x, 8.0f);
    EXPECT_FLOAT_EQ(lines[1].b.y, 4.0f);
    // Column 1 to 2 of series 0: x from 2 to 4 (step 8 / 4), heights 3 and 3.
    EXPECT_FLOAT_EQ(lines[4].a.x, 2.0f);
    EXPECT_FLOAT_EQ(lines[4].b.x, 4.0f);
    EXPECT_FLOAT_EQ(lines[4].b.y, 3.0f);
    EXPECT_FLOAT_EQ(lines[3].a.z, 0.5f) << "series 1 at depth 0.5";
    EXPECT_EQ(lines[3].color, (Platform::Color{1, 0, 0, 1}));
}

TEST_F(GraphLayers, TheMaximumIsTheFirstColumnStrictlyAboveAndZeroWithoutOne) {
    auto maximum = std::make_shared<MaximumGraphLayer>(1.0f);
    Grizmo::Create(data, red, {8, 4}).AddLayer(maximum).Draw(gizmos);
    // This layer only prepares labels and records no shapes.
    EXPECT_TRUE(draw.Commands().empty());
    ASSERT_EQ(maximum->Labels().size(), 2u);
    // The second 3 does not replace the first, so the label sits at column 1, with x = 1 * 8 / 4 =
    // 2.
    EXPECT_EQ(maximum->Labels()[0].Text, "3.00");
    EXPECT_FLOAT_EQ(maximum->Labels()[0].Position.x, 2.0f);
    // Series 1 never rises above zero, so its maximum stays 0 at the first column, not its largest
    // negative value.
    EXPECT_EQ(maximum->Labels()[1].Text, "0.00");
    EXPECT_FLOAT_EQ(maximum->Labels()[1].Position.x, 0.0f);
    EXPECT_FLOAT_EQ(maximum->Labels()[1].Position.z, 1.0f);
}

TEST_F(GraphLayers, PointsBarsAndLegend) {
    Grizmo::Create(data, red, {8, 4})
        .AddLayer(std::make_shared<PointGraphLayer>(0.1f))
        .AddLayer(std::make_shared<SurfaceHeightGraphLayer>(0.2f))
        .AddLayer(std::make_shared<HorizontalLineGraphLayer>(
            std::make_shared<SerializedGraphValueProvider>(EValue::Percentage, 0.5f), Platform::Color{0, 1, 0, 1}))
        .Draw(gizmos);
    const auto& drawn = draw.Commands();
    // Three shapes for each of the eight points, then eight bars, then one line: 24 + 8 + 1.
    ASSERT_EQ(drawn.size(), 4u * 2u * 3u + 4u * 2u + 1u);
    const auto& bar = drawn[24 + 2]; // column 1, series 0: height 3
    EXPECT_EQ(bar.shape, Platform::Engine::EDebugShape::Cube);
    // A cube is recorded by centre and size, so a bar of height 3 standing on the axis has its
    // centre at 1.5.
    EXPECT_FLOAT_EQ(bar.a.y, 1.5f);
    EXPECT_FLOAT_EQ(bar.b.y, 3.0f);
    // Half of the graph's height of 4.
    EXPECT_FLOAT_EQ(drawn.back().a.y, 2.0f);
    // The colour set by the last layer is still in force once the graph has been drawn.
    EXPECT_EQ(gizmos.color(), (Platform::Color{0, 1, 0, 1}));
}

} // namespace GrizmoTest

namespace GrizmoTest {

TEST(GridMesh, CellsTrianglesAndCoordinatesAndNoCellsForSizeZero) {
    const auto grid = BuildGridMesh(2, 1, "Procedural Grid");
    // A grid of 2 by 1 cells has 3 by 2 corners. Vertices run row by row, so index 4 is row 1,
    // column 1: 1 * 3 + 1.
    ASSERT_EQ(grid.vertices.size(), 6u);
    EXPECT_EQ(grid.vertices[4], (Platform::Vector3{1, 1, 0}));
    // Coordinates are the position over the size: 1 / 2 across and 1 / 1 up.
    EXPECT_EQ(grid.uv[4], (Platform::Vector2{0.5f, 1.0f}));
    const auto triangles = grid.GetTriangles(0);
    // Two cells of two triangles with three indices each. The first cell has corners 0, 1, 3 and
    // 4, and its triangles share the edge from 1 to 3.
    ASSERT_EQ(triangles.size(), 12u);
    EXPECT_EQ(std::vector<std::int32_t>(triangles.begin(), triangles.begin() + 6),
              (std::vector<std::int32_t>{0, 3, 1, 1, 3, 4}));
    // A size of zero along either axis leaves no cells, and dividing by it would turn 0 / 0 into a
    // NaN coordinate, which is what the inner loop looks for.
    for (const auto& size : {std::pair{0, 0}, std::pair{0, 3}, std::pair{1, 0}}) {
        const auto flat = BuildGridMesh(size.first, size.second, "g");
        EXPECT_TRUE(flat.GetTriangles(0).empty());
        for (const auto& uv : flat.uv) {
            EXPECT_FALSE(std::isnan(uv.x) || std::isnan(uv.y));
        }
    }
}

TEST(SurfaceLayer, ASingleSeriesMakesNoCellsAndFiniteCoordinates) {
    Platform::Engine::DebugDrawRecorder draw;
    Platform::Engine::Gizmos gizmos{draw};
    auto data = std::make_shared<FixedSizeArrayGraphDataProvider>(EValue::Exact);
    data->Points(1);
    data->Length(3);
    for (float v : {1.0f, 2.0f, 3.0f}) data->Add(v);
    auto surface = std::make_shared<SurfaceGraphLayer>();
    Grizmo::Create(data, nullptr, {3, 3}).AddLayer(surface).Draw(gizmos);
    EXPECT_TRUE(draw.Commands().empty());
    EXPECT_EQ(surface->LastMesh().name, "Grid");
    // The mesh is still built with one row of three vertices; only the cells are absent, since a
    // cell needs two neighbouring series.
    ASSERT_EQ(surface->LastMesh().vertices.size(), 3u);
    EXPECT_EQ(surface->LastMesh().vertices[2], (Platform::Vector3{2, 3, 0}));
    for (const auto& uv : surface->LastMesh().uv) EXPECT_FALSE(std::isnan(uv.x) || std::isnan(uv.y));
}

TEST(SurfaceLayer, TwoSeriesDrawEveryTriangleEdge) {
    Platform::Engine::DebugDrawRecorder draw;
    Platform::Engine::Gizmos gizmos{draw};
    auto data = std::make_shared<FixedSizeArrayGraphDataProvider>(EValue::Exact);
    data->Points(2);
    data->Length(2);
    // One value for series 1 lands in its newest column; the other three corners stay at height
    // zero.
    data->Add(1, 4.0f);
    auto surface = std::make_shared<SurfaceGraphLayer>();
    Grizmo::Create(data, nullptr, {1, 1}).AddLayer(surface).Draw(gizmos);
    // One cell makes two triangles with three edges each, so the edge they share is drawn twice.
    EXPECT_EQ(draw.Commands().size(), 6u);
    // A vertex is column index, value and series index. The column spacing is not fitted to the
    // graph's width: that is 1 here, yet column 1 still sits at x = 1.
    EXPECT_EQ(surface->LastMesh().vertices[3], (Platform::Vector3{1, 4, 1}));
}

TEST(GridBehaviour, BuildsItsMeshOnItsFilterWhenItComesAlive) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Graph");
    // The filter has to be on the object before the grid, which puts its mesh there as soon as it
    // is added.
    auto& filter = object.AddBehaviour<Platform::Engine::MeshFilter>();
    auto& grid = object.AddBehaviour<Grid>(2, 2);
    ASSERT_NE(filter.mesh, nullptr);
    EXPECT_EQ(filter.mesh->name, "Procedural Grid");
    // Three by three corners for 2 by 2 cells, and four cells of six indices each.
    EXPECT_EQ(grid.vertices.size(), 9u);
    EXPECT_EQ(filter.mesh->GetTriangles(0).size(), 24u);
}

} // namespace GrizmoTest

namespace GrizmoTest {

TEST(RandomProvider, SizesStoreTheirLeastAndColumnsFollowTheCurve) {
    CoreTests::ManualTime time;
    RandomGraphDataProvider provider(time);
    // The least number of series is two here, unlike the fed provider, which accepts one.
    provider.Points(0);
    provider.Length(1);
    EXPECT_EQ(provider.Points(), 2);
    EXPECT_EQ(provider.Length(), 2);
    provider.Length(4);
    // A curve held at 2 doubles the noise, so its range of -0.1 to 1.1 becomes the -0.2 to 2.2
    // checked below.
    provider.Curve(Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    // Time step and speed must both be nonzero, or the noise would not scroll and the two walks
    // would be equal.
    time.SetUnscaledDelta(0.5f);
    provider.Speed(1.0f);
    std::vector<float> first;
    for (auto column : provider.Columns()) {
        ASSERT_EQ(column.size(), 2u);
        EXPECT_EQ(column[0].Type, EValue::Percentage);
        EXPECT_GE(column[0].Value, -0.2f);
        EXPECT_LE(column[0].Value, 2.2f);
        first.push_back(column[0].Value);
    }
    EXPECT_EQ(first.size(), 4u);
    std::vector<float> second;
    // Walking the columns changes the provider's state: the clock is untouched between the walks,
    // yet the values differ.
    for (auto column : provider.Columns()) second.push_back(column[0].Value);
    EXPECT_NE(first, second) << "each walk scrolls the noise on";
}

} // namespace GrizmoTest

namespace GrizmoTest {

TEST(TryingGraphs, TheFirstPassBuildsAndLaterPassesDrawTheChosenLayers) {
    Platform::Engine::SceneHost host;
    CoreTests::ManualTime time;
    Platform::Engine::SeededRandom random(3);
    Platform::Engine::DebugDrawRecorder draw;
    Platform::Engine::Gizmos gizmos{draw};
    auto& behaviour = host.CreateObject("Try").AddBehaviour<TestGrizmoBehaviour>(time, random);
    behaviour._addLineLayer = true;
    // The first pass only builds the graph, so a caller sees no shapes until the second.
    behaviour.OnDrawGizmos(gizmos);
    EXPECT_TRUE(behaviour.HasGraph());
    EXPECT_TRUE(draw.Commands().empty());
    behaviour.OnDrawGizmos(gizmos);
    // Axes, two levels, then 31 segments for each of the 4 series.
    ASSERT_EQ(draw.Commands().size(), 2u + 2u + 31u * 4u);
    EXPECT_EQ(draw.Commands()[0].color, (Platform::Color{1, 0, 1, 1}));
    behaviour._addLineLayer = false;
    // The changed layer choice is applied through a restart. Unlike the very first pass, the
    // restarting pass also draws, leaving just the two axes and two levels.
    behaviour._restart = true;
    // The recorder keeps adding to its list, so it is emptied for the count to cover the last pass
    // alone.
    draw.Clear();
    behaviour.OnDrawGizmos(gizmos);
    EXPECT_EQ(draw.Commands().size(), 4u);
}

} // namespace GrizmoTest
