// The gradients that colour and re-cut interface meshes.

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/UiAdvancedGradient.h"
#include "ui/framework/styles/UiSpriteGradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Platform::Color;
using Platform::Color32;
using Platform::Rect;
using Platform::Tween::Gradient;
using Platform::Tween::GradientAlphaKey;
using Platform::Tween::GradientColorKey;
using Platform::Ui::UiVertex;
using Platform::Ui::VertexHelper;
using Zelk::UiAdvancedGradient;

constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};

// The texture coordinates follow the position, with -50 mapped to 0 and 50 to 1, so they match a
// 100 x 100 quad centred on the origin.
UiVertex Vertex(float x, float y, Color32 color = {255, 255, 255, 255}) {
    UiVertex vertex;
    vertex.position = {x, y, 0.0f};
    vertex.color = color;
    vertex.uv[0] = {(x + 50.0f) / 100.0f, (y + 50.0f) / 100.0f, 0.0f, 0.0f};
    return vertex;
}

// The 100 x 100 quad of a pivot-centred image: (0, 1, 2) and (2, 3, 0).
VertexHelper Quad(Color32 color = {255, 255, 255, 255}, float halfWidth = 50.0f) {
    VertexHelper mesh;
    // Corners go bottom-left, top-left, top-right, bottom-right: vertices 0 and 1 lie on the left
    // edge, 2 and 3 on the right. The tests pick vertices by these numbers. A half width of 0 puts
    // both edges at the same x.
    mesh.AddUIVertexQuad({Vertex(-halfWidth, -50.0f, color), Vertex(-halfWidth, 50.0f, color),
                          Vertex(halfWidth, 50.0f, color), Vertex(halfWidth, -50.0f, color)});
    return mesh;
}

// Black to white, with the given extra colour keys between (each green).
Gradient Keys(std::vector<float> inner) {
    // The inner keys go between the two ends in the order given, so callers list them by rising
    // time. Alpha is 1 throughout, which leaves only the colour to change.
    std::vector<GradientColorKey> colours{{Black, 0.0f}};
    for (float time : inner) colours.push_back({Green, time});
    colours.push_back({White, 1.0f});
    return Gradient(colours, {GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 1.0f}});
}

// Tells whether each index names an existing vertex. The check runs after meshes are re-cut, where
// an index could outlive its vertex.
bool IndicesInRange(const VertexHelper& mesh) {
    for (auto index : mesh.Indices()) {
        if (index >= mesh.CurrentVertCount()) return false;
    }
    return true;
}

// Sums the triangle areas, each as half the absolute cross product, so winding doesn't matter. A
// lost triangle lowers the sum and a doubled one raises it, which shows whether a cut still covers
// the shape.
float CoveredArea(const VertexHelper& mesh) {
    float area = 0.0f;
    const auto& indices = mesh.Indices();
    // Written as i + 2 < size so that an empty index list doesn't wrap the unsigned subtraction.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto& a = mesh.GetVertex(indices[i]).position;
        const auto& b = mesh.GetVertex(indices[i + 1]).position;
        const auto& c = mesh.GetVertex(indices[i + 2]).position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}

// Looks for a cut at x, with a small tolerance because stop positions are computed in floats.
bool HasVertexAtX(const VertexHelper& mesh, float x) {
    for (const auto& vertex : mesh.Vertices()) {
        if (std::fabs(vertex.position.x - x) < 1e-4f) return true;
    }
    return false;
}

struct Gradients : ::testing::Test {
    Gradients() { host.AddScene("Gradients"); }

    // Puts a gradient on a fresh object each time, so the cases of a loop don't affect one
    // another. The scene owns the behaviour and the reference stays usable while the host lives.
    UiAdvancedGradient& Make(UiAdvancedGradient::SceneValues values = {}) {
        auto& object = host.CreateObject("Graphic");
        return object.AddBehaviour<UiAdvancedGradient>(values);
    }

    Platform::Engine::SceneHost host;
};

// A key at time t lies at left + t x width: 0.25 on the 100-wide graphic gives -25. A stop less
// than two units after the one before is dropped, so 0.51 at x 1 falls to 0.5 at x 0. Zoom 2 shows
// only times 0.25 to 0.75, which leaves out 0.2 and 0.8.
TEST_F(Gradients, StopsFallWhereTheKeysLieInsideTheGraphic) {
    struct Case {
        const char* name;
        std::vector<float> keys;
        float offset;
        float zoom;
        float width;
        std::vector<float> stops;
    };
    const std::vector<Case> cases{
        {"only the end keys", {}, 0.0f, 1.0f, 100.0f, {}},
        {"two inner keys", {0.25f, 0.5f}, 0.0f, 1.0f, 100.0f, {-25.0f, 0.0f}},
        {"closer than two units", {0.5f, 0.51f}, 0.0f, 1.0f, 100.0f, {0.0f}},
        {"narrower than two units", {0.2f, 0.8f}, 0.0f, 1.0f, 1.5f, {-0.75f + 0.3f}},
        {"zoom 2 keeps the middle half", {0.2f, 0.5f, 0.8f}, 0.0f, 2.0f, 100.0f, {0.0f}},
        // The black key at 0 lands in the middle and the one at 0.25 three quarters in.
        {"offset moves the span", {0.25f}, 0.5f, 1.0f, 100.0f, {0.0f, 25.0f}},
        {"every key outside the zoomed span", {0.1f, 0.9f}, 0.0f, 2.0f, 100.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& gradient = Make({.offset = c.offset, .zoom = c.zoom, .effectGradient = Keys(c.keys)});
        const Rect bounds{-c.width / 2.0f, -50.0f, c.width, 100.0f};
        // The share of the gradient that zooming cuts off at each end: 0 at zoom 1, and (1 - 0.5)
        // x 0.5 = 0.25 at zoom 2.
        const float zoomOffset = (1.0f - 1.0f / c.zoom) * 0.5f;
        const auto stops = gradient.FindStops(zoomOffset, bounds);
        ASSERT_EQ(stops.size(), c.stops.size());
        for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_NEAR(stops[i], c.stops[i], 1e-4f);
    }
}

// A gradient with just its end keys has no stops, so nothing is cut and the triangles keep their
// indices. Override writes the gradient colour directly, which makes t readable from the vertices.
TEST_F(Gradients, WithoutStopsTheMeshStaysAndIsOnlyColoured) {
    auto& gradient = Make({.blendMode = UiAdvancedGradient::Blend::Override});
    auto mesh = Quad();
    // A copy, since auto drops the reference and ModifyMesh works on the same mesh afterwards.
    const auto before = mesh.Indices();
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(mesh.CurrentVertCount(), 4u);
    EXPECT_EQ(mesh.Indices(), before);
    EXPECT_EQ(mesh.GetVertex(0).color, (Color32{0, 0, 0, 255}));       // left edge: t 0
    EXPECT_EQ(mesh.GetVertex(2).color, (Color32{255, 255, 255, 255})); // right edge: t 1
}

// At zoom 2 the edges sit at t 0.25 and 0.75, and 63.75 and 191.25 round to 64 and 191. With
// modifyVertices off the quad keeps its four vertices, so vertex 3 is still on the right edge.
TEST_F(Gradients, ZoomMapsTheBoundsEdgesIntoTheMiddleOfTheGradient) {
    struct Case {
        float zoom;
        std::uint8_t left;
        std::uint8_t right;
    };
    // Black to white: the grey level is t x 255.
    for (const auto& c : {Case{1.0f, 0, 255}, Case{2.0f, 64, 191}}) {
        SCOPED_TRACE(c.zoom);
        auto& gradient =
            Make({.blendMode = UiAdvancedGradient::Blend::Override, .modifyVertices = false, .zoom = c.zoom});
        auto mesh = Quad();
        gradient.ModifyMesh(mesh);
        EXPECT_EQ(mesh.GetVertex(0).color.r, c.left);
        EXPECT_EQ(mesh.GetVertex(3).color.r, c.right);
    }
}

// Offset is limited to -1 to 1 and zoom to 0.1 to 10. The limits have to hold on both ways in,
// because values from a scene don't pass through the setters called here.
TEST_F(Gradients, OffsetAndZoomAreClampedBySettersAndSceneValues) {
    auto& set = Make();
    set.Offset(5.0f);
    set.Zoom(0.0f);
    EXPECT_EQ(set.Offset(), 1.0f);
    EXPECT_EQ(set.Zoom(), 0.1f);
    set.Offset(-7.0f);
    set.Zoom(50.0f);
    EXPECT_EQ(set.Offset(), -1.0f);
    EXPECT_EQ(set.Zoom(), 10.0f);

    // A zoom of 0 from a scene would divide by zero on every rebuild.
    auto& loaded = Make({.offset = -3.0f, .zoom = 0.0f});
    EXPECT_EQ(loaded.Offset(), -1.0f);
    EXPECT_EQ(loaded.Zoom(), 0.1f);
    auto mesh = Quad();
    loaded.ModifyMesh(mesh);
    for (const auto& vertex : mesh.Vertices()) EXPECT_EQ(vertex.color.a, 255);
}

// The image is built once with the first colours, so the dirty mark after Zoom comes from the
// setter, and the next Mesh() shows the new left edge at t 0.25, or 64.
TEST_F(Gradients, SettingAPropertyRebuildsTheGraphic) {
    auto& object = host.CreateObject("Graphic");
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    auto& gradient = object.AddBehaviour<UiAdvancedGradient>();
    gradient.BlendMode(UiAdvancedGradient::Blend::Override);
    EXPECT_EQ(image.Mesh().GetVertex(0).color, (Color32{0, 0, 0, 255}));
    gradient.Zoom(2.0f);
    EXPECT_TRUE(image.IsDirty());
    EXPECT_EQ(image.Mesh().GetVertex(0).color.r, 64);
}

// The quad counts as two separate triangles, or six vertices. A stop crosses two edges of each
// triangle and so adds four vertices in all: 6 + 4 = 10, then 14. The first cut turns each
// triangle into three and the second adds two more to each, which gives 6 and then 10 triangles.
TEST_F(Gradients, VerticalStopsCutAQuadIntoCoveringTriangles) {
    struct Case {
        std::vector<float> keys;
        std::vector<float> stops;
        std::size_t vertices;
        std::size_t triangles;
    };
    const std::vector<Case> cases{
        {{0.5f}, {0.0f}, 10, 6},
        {{0.25f, 0.75f}, {-25.0f, 25.0f}, 14, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.size());
        auto& gradient = Make({.effectGradient = Keys(c.keys)});
        auto mesh = Quad();
        gradient.ModifyMesh(mesh);
        EXPECT_EQ(mesh.CurrentVertCount(), c.vertices);
        EXPECT_EQ(mesh.CurrentIndexCount(), c.triangles * 3);
        EXPECT_TRUE(IndicesInRange(mesh));
        EXPECT_NEAR(CoveredArea(mesh), 100.0f * 100.0f, 1e-2f);
        for (float stop : c.stops) EXPECT_TRUE(HasVertexAtX(mesh, stop)) << stop;
    }
}

// New vertices on a stop start white and don't take the mixed colour of their neighbours. At x 0
// white times green stays (0, 255, 0), where the quad's grey would have given half of it. Original
// corners keep their grey, as the right edge shows.
TEST_F(Gradients, SplitVerticesAreWhiteSoMultiplyGivesThePureGradientThere) {
    auto& gradient = Make({.effectGradient = Keys({0.5f})});
    auto mesh = Quad({128, 128, 128, 255});
    gradient.ModifyMesh(mesh);
    for (const auto& vertex : mesh.Vertices()) {
        if (std::fabs(vertex.position.x) < 1e-4f) {
            EXPECT_EQ(vertex.color, (Color32{0, 255, 0, 255}));
        } else if (vertex.position.x > 0.0f) {
            EXPECT_EQ(vertex.color, (Color32{128, 128, 128, 255})); // white x grey
        }
    }
}

TEST_F(Gradients, ANineSlicedImageWithEightKeysStaysAValidMesh) {
    auto& object = host.CreateObject("Sliced");
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    image.SetSprite(std::make_shared<Platform::Ui::Sprite>("Frame", 30.0f, 30.0f, Rect{10.0f, 10.0f, 10.0f, 10.0f}));
    image.Type(Platform::Ui::EImageType::Sliced);
    image.GetRectTransform().SizeDelta({200.0f, 60.0f});
    // Nine slices of two triangles with three vertices each make 54. This is checked before the
    // gradient is added, as the baseline for the larger count below.
    ASSERT_EQ(image.Mesh().GetUIVertexStream().size(), 54u);

    auto& gradient = object.AddBehaviour<UiAdvancedGradient>(
        UiAdvancedGradient::SceneValues{.effectGradient = Keys({0.1f, 0.2f, 0.3f, 0.4f, 0.55f, 0.7f, 0.8f, 0.9f})});
    Platform::LogCapture log;
    // The mesh was already built for the count above, so it is marked again to go through the
    // gradient.
    image.SetVerticesDirty();
    const auto& mesh = image.Mesh();
    EXPECT_TRUE(IndicesInRange(mesh));
    EXPECT_GT(mesh.CurrentVertCount(), 54u);
    EXPECT_NEAR(CoveredArea(mesh), 200.0f * 60.0f, 0.1f);
    // No warning means that no triangle was dropped during the cuts.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 0u);
    // The bounds of the 200 x 60 image around its centred pivot, with zoom offset 0 for zoom 1;
    // each stop found there must appear as a cut in the mesh.
    for (float stop : gradient.FindStops(0.0f, Rect{-100.0f, -30.0f, 200.0f, 60.0f})) {
        EXPECT_TRUE(HasVertexAtX(mesh, stop)) << stop;
    }
}

TEST_F(Gradients, ATriangleNamingAVertexNeverAddedIsDroppedWithOneLogLine) {
    // The last triangle is cut twice with a corner between the stops and none past the last one,
    // so its final cut names a vertex that no later step adds.
    VertexHelper mesh;
    // The keys put the stops at x -25 and 25. The second triangle has corners at x -50, 0 and 25:
    // one between the stops, and its last exactly on the second one.
    for (const auto& vertex :
         {Vertex(-50, -50), Vertex(-50, 50), Vertex(50, 50), Vertex(-50, -50), Vertex(0, 50), Vertex(25, -50)}) {
        mesh.AddVert(vertex);
    }
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(3, 4, 5);
    auto& gradient = Make({.effectGradient = Keys({0.25f, 0.75f})});
    Platform::LogCapture log;
    EXPECT_NO_THROW(gradient.ModifyMesh(mesh));
    EXPECT_TRUE(IndicesInRange(mesh));
    // One line for the whole mesh, while the other triangles stay and can still be drawn.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_GT(mesh.CurrentIndexCount(), 0u);
}

// A fan has its rim points plus one centre, and one triangle per rim point: 64 + 1 vertices with
// 64 triangles for the radial type, 6 + 1 with 6 for the diamond. The sliced image gives the same
// counts as the plain one, so the original vertices don't survive the rebuild.
TEST_F(Gradients, RadialAndDiamondRebuildTheMeshAsFans) {
    struct Case {
        UiAdvancedGradient::Type type;
        bool sliced;
        std::size_t vertices;
        std::size_t triangles;
    };
    const std::vector<Case> cases{
        {UiAdvancedGradient::Type::Radial, false, 65, 64},
        {UiAdvancedGradient::Type::Radial, true, 65, 64},
        {UiAdvancedGradient::Type::Diamond, false, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& object = host.CreateObject("Fan");
        auto& image = object.AddBehaviour<Platform::Ui::Image>();
        if (c.sliced) {
            image.SetSprite(std::make_shared<Platform::Ui::Sprite>("Frame", 30.0f, 30.0f, Rect{10, 10, 10, 10}));
            image.Type(Platform::Ui::EImageType::Sliced);
        }
        object.AddBehaviour<UiAdvancedGradient>(UiAdvancedGradient::SceneValues{.gradientType = c.type});
        const auto& mesh = image.Mesh();
        EXPECT_EQ(mesh.CurrentVertCount(), c.vertices);
        EXPECT_EQ(mesh.CurrentIndexCount(), c.triangles * 3);
        EXPECT_TRUE(IndicesInRange(mesh));
        // The centre is the pivot for a pivot-centred rectangle: t 0, black under Multiply.
        EXPECT_EQ(mesh.Vertices().back().position, (Platform::Vector3{0.0f, 0.0f, 0.0f}));
        // The centre is the last vertex in the list, so the fan is read from the back.
        EXPECT_EQ(mesh.Vertices().back().color, (Color32{0, 0, 0, 255}));
    }
}

// With both edges at x 0 there is no width to divide a position by. The vertices stay as they
// were, even under Override and with an inner key that would otherwise cause a cut.
TEST_F(Gradients, AFlatRectangleKeepsItsColours) {
    for (auto type :
         {UiAdvancedGradient::Type::Horizontal, UiAdvancedGradient::Type::Radial, UiAdvancedGradient::Type::Diamond}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& gradient = Make(
            {.gradientType = type, .blendMode = UiAdvancedGradient::Blend::Override, .effectGradient = Keys({0.5f})});
        auto mesh = Quad({10, 20, 30, 255}, 0.0f);
        // Copied before the call, so positions, colours and texture coordinates can be compared
        // with the result.
        const auto before = mesh.Vertices();
        gradient.ModifyMesh(mesh);
        EXPECT_EQ(mesh.Vertices(), before);
    }
}

TEST_F(Gradients, GetBoundsOfNothingIsAnError) {
    // An empty list has no first vertex to start the minimum and maximum from, so it is refused
    // instead of giving an empty rectangle.
    EXPECT_THROW(UiAdvancedGradient::GetBounds({}), Platform::Exception);
    // The result holds the lowest corner and the extents: x runs from -5 to 7, so the width is 12,
    // and y from -3 to 2, so the height is 5.
    EXPECT_EQ(UiAdvancedGradient::GetBounds({Vertex(-5, 2), Vertex(7, -3)}), (Rect{-5.0f, -3.0f, 12.0f, 5.0f}));
}

// Add gives 0.8 + 0.7 = 1.5 and keeps it, alpha included; Multiply gives 0.8 x 0.7 = 0.56;
// Override returns the second colour unchanged. Code that uses the blended value directly must
// therefore expect channels above 1.
TEST_F(Gradients, BlendColorCombinesByModeAndAddIsClampedOnlyWhenWritten) {
    struct Case {
        UiAdvancedGradient::Blend mode;
        Color expected;
    };
    const Color a{0.8f, 0.5f, 0.2f, 1.0f};
    const Color b{0.7f, 0.5f, 0.4f, 0.5f};
    const std::vector<Case> cases{
        {UiAdvancedGradient::Blend::Override, b},
        {UiAdvancedGradient::Blend::Add, {1.5f, 1.0f, 0.6f, 1.5f}},
        {UiAdvancedGradient::Blend::Multiply, {0.56f, 0.25f, 0.08f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& gradient = Make({.blendMode = c.mode});
        const auto mixed = gradient.BlendColor(a, b);
        EXPECT_NEAR(mixed.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(mixed.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(mixed.b, c.expected.b, 1e-6f);
        EXPECT_NEAR(mixed.a, c.expected.a, 1e-6f);
    }
    // The conversion to bytes is where the limit applies: 1.5 becomes 255, and 0.6 x 255 gives
    // 153.
    EXPECT_EQ(Platform::Ui::ToColor32(Make({.blendMode = UiAdvancedGradient::Blend::Add}).BlendColor(a, b)),
              (Color32{255, 255, 153, 255}));
}

// 0.5 x 255 is 127.5 and goes to 128, the even neighbour, while 126.5 would go to 126. Values
// outside 0 to 1 are limited to 0 or 255.
TEST_F(Gradients, WritingEightBitsRoundsHalvesToEven) {
    EXPECT_EQ(Platform::Ui::ToColor32({0.5f, -0.2f, 1.0f, 3.0f}), (Color32{128, 0, 255, 255}));
    // Every value whose x 255 is exactly a half goes to the even neighbour.
    int halves = 0;
    for (int k = 0; k < 255; ++k) {
        const float value = (static_cast<float>(k) + 0.5f) / 255.0f;
        // Dividing and multiplying again in floats doesn't bring back an exact half for each k,
        // and a value that is slightly off says nothing about halves, so it is skipped.
        if (value * 255.0f != static_cast<float>(k) + 0.5f) continue;
        ++halves;
        EXPECT_EQ(Platform::Ui::ToColor32({value, 0, 0, 0}).r, k % 2 == 0 ? k : k + 1) << k;
    }
    // Keeps the loop from passing without having checked anything, should no value land on an
    // exact half.
    EXPECT_GT(halves, 1);
    EXPECT_EQ(Zelk::ToColor({51, 0, 255, 0}).r, 0.2f);
}

// The two-colour and four-corner gradients over a 100 x 100 image centred on its pivot.
struct SpriteGradients : Gradients {
    // Adds a centred image of the given width. A width of 100 puts the corners at exactly -50 and
    // 50, the positions that ColourAt is asked for.
    Platform::Ui::Image& Image(Platform::Engine::SceneObject& object, float width = 100.0f) {
        auto& image = object.AddBehaviour<Platform::Ui::Image>();
        image.GetRectTransform().SizeDelta({width, 100.0f});
        return image;
    }
};

// Finds a vertex by exact float equality, so the callers pass corner positions that floats hold
// exactly. If none matches, the failure is recorded and a default colour returned, and the test
// runs on.
Color32 ColourAt(const VertexHelper& mesh, float x, float y) {
    for (const auto& vertex : mesh.Vertices()) {
        if (vertex.position.x == x && vertex.position.y == y) return vertex.color;
    }
    ADD_FAILURE() << "no vertex at " << x << ", " << y;
    return {};
}

// At 0 degrees the colours run along y, so both top corners are red. At 90 they run along x, so
// the top-left corner turns blue while the other two stay. That corner is what tells the two
// angles apart.
TEST_F(SpriteGradients, TwoColoursFollowTheAngle) {
    struct Case {
        float angle;
        Color32 bottomLeft;
        Color32 topRight;
        Color32 topLeft;
    };
    const Color32 red{255, 0, 0, 255};
    const Color32 blue{0, 0, 255, 255};
    // m_color1 red, m_color2 blue: blue at the bottom at 0 degrees, at the left at 90.
    for (const auto& c : {Case{0.0f, blue, red, red}, Case{90.0f, blue, red, blue}}) {
        SCOPED_TRACE(c.angle);
        auto& object = host.CreateObject("Graphic");
        auto& image = Image(object);
        auto& gradient = object.AddBehaviour<Ui::Styles::UiSpriteGradient>();
        gradient.m_color1 = {1, 0, 0, 1};
        gradient.m_color2 = {0, 0, 1, 1};
        // The fields are set before the first Mesh() call, so the first build already uses them
        // and no rebuild has to be asked for.
        gradient.m_angle = c.angle;
        const auto& mesh = image.Mesh();
        EXPECT_EQ(ColourAt(mesh, -50, -50), c.bottomLeft);
        EXPECT_EQ(ColourAt(mesh, 50, 50), c.topRight);
        EXPECT_EQ(ColourAt(mesh, -50, 50), c.topLeft);
    }
}

// The gradient multiplies the image's colours, and white as the factor changes nothing at any
// angle. The image has a colour of its own so that a replaced colour would be noticed.
TEST_F(SpriteGradients, WhiteOnBothEndsLeavesColoursAlone) {
    auto& object = host.CreateObject("Graphic");
    auto& image = Image(object);
    image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    const auto before = image.Mesh().Vertices();
    object.AddBehaviour<Ui::Styles::UiSpriteGradient>().m_angle = 33.0f;
    image.SetVerticesDirty();
    EXPECT_EQ(image.Mesh().Vertices(), before);
}

TEST_F(SpriteGradients, AspectCompensationTiltsTheGradientOnAWideRectangle) {
    // At 45 degrees on a 400 x 100 rectangle the plain direction puts the bottom-right corner
    // halfway; compensated for the ratio, it lies near the light end.
    const auto rect = Rect{-200.0f, -50.0f, 400.0f, 100.0f};
    // Equal components are scaled by the ratio 400 / 100, so y / x goes from 1 to 4, and the
    // result is brought back to length 1.
    const auto dir = Ui::Styles::UIGradientUtils::CompensateAspectRatio(rect, {0.70710678f, 0.70710678f});
    EXPECT_NEAR(dir.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(dir.y / dir.x, 4.0f, 1e-4f);

    auto& object = host.CreateObject("Graphic");
    auto& image = Image(object, 400.0f);
    auto& gradient = object.AddBehaviour<Ui::Styles::UiSpriteGradient>();
    gradient.m_color1 = White;
    gradient.m_color2 = Black;
    gradient.m_angle = 45.0f;
    const auto plain = ColourAt(image.Mesh(), 200.0f, -50.0f);
    gradient.m_ignoreRatio = false;
    // A plain field write doesn't mark the image, so without this call Mesh() would return the
    // picture built with the old setting.
    image.SetVerticesDirty();
    const auto compensated = ColourAt(image.Mesh(), 200.0f, -50.0f);
    EXPECT_EQ(plain.r, 128);       // u 0.5, v -0.5 at 45 degrees: halfway
    EXPECT_GT(compensated.r, 200); // turned towards x across the wide rectangle
}

TEST_F(SpriteGradients, MatrixAndBilerpFollowTheirDefinitions) {
    using Ui::Styles::UIGradientUtils;
    // The first row subtracts its second term: 1 - 2 + 3 = 2. The second row adds all of its
    // terms: 4 + 5 + 6 = 15. The last number of each row is the translation.
    const UIGradientUtils::Matrix2x3 m{1, 2, 3, 4, 5, 6};
    const auto p = m * Platform::Vector2{1.0f, 1.0f};
    EXPECT_EQ(p.x, 1.0f - 2.0f + 3.0f);
    EXPECT_EQ(p.y, 4.0f + 5.0f + 6.0f);
    // Unclamped: t past 1 extrapolates.
    const auto c = UIGradientUtils::Bilerp(Black, White, Black, White, {1.5f, 0.0f});
    // Black to white along x at 1.5 gives 1.5; a clamped blend would stop at 1.
    EXPECT_FLOAT_EQ(c.r, 1.5f);
}

// Four different colours, so two swapped corners would show. The quad's vertices lie exactly on
// the corners, where the blend comes down to a single colour.
TEST_F(SpriteGradients, EachCornerGetsItsColour) {
    auto& object = host.CreateObject("Graphic");
    auto& image = Image(object);
    auto& corners = object.AddBehaviour<Ui::Styles::UISpriteCornersGradient>();
    corners.m_bottomLeftColor = {1, 0, 0, 1};
    corners.m_bottomRightColor = {0, 1, 0, 1};
    corners.m_topLeftColor = {0, 0, 1, 1};
    corners.m_topRightColor = {1, 1, 0, 1};
    const auto& mesh = image.Mesh();
    EXPECT_EQ(ColourAt(mesh, -50, -50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ColourAt(mesh, 50, -50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ColourAt(mesh, -50, 50), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(ColourAt(mesh, 50, 50), (Color32{255, 255, 0, 255}));
}

} // namespace
