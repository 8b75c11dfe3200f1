// The debug pictures: one element per node, box and triangle, in a document that parses as XML.
#include "platform/spatial/SvgDump.h"

#include "platform/engine/Files.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Elements in a document that opens and closes each tag in order, with quoted attributes: the
// little of XML that the pictures use. Empty when the text is not well-formed.
std::vector<std::string> ElementsOf(const std::string& text) {
    std::vector<std::string> elements;
    // A stack of the tags still open; a closing tag must match the last one.
    std::vector<std::string> open;
    std::size_t at = 0;
    if (text.rfind("<?xml ", 0) == 0) at = text.find("?>") + 2;
    bool closedRoot = false;
    while ((at = text.find('<', at)) != std::string::npos) {
        const std::size_t end = text.find('>', at);
        // Once the root has closed, a further tag means a second root or a second document in the
        // text.
        if (end == std::string::npos || closedRoot) return {};
        const std::string tag = text.substr(at + 1, end - at - 1);
        at = end + 1;
        if (tag.empty()) return {};
        // The first > ends a tag, so one inside a quoted value cuts the tag short, leaves an odd
        // number of quotes and fails here.
        std::size_t quotes = 0;
        for (const char c : tag) quotes += c == '"';
        if (quotes % 2 != 0) return {};
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return {};
            open.pop_back();
            closedRoot = open.empty();
            continue;
        }
        // The name ends at a space or slash; with neither, the search gives npos and substr takes
        // the whole tag.
        const std::string name = tag.substr(0, tag.find_first_of(" /"));
        elements.push_back(name);
        if (tag.back() != '/') open.push_back(name);
    }
    // Both conditions count: text without tags leaves nothing open, yet never closed a root.
    return open.empty() && closedRoot ? elements : std::vector<std::string>{};
}

// A file that cannot be opened reads as empty text, for which ElementsOf returns no elements.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::size_t CountOf(const std::vector<std::string>& elements, const std::string& name) {
    std::size_t count = 0;
    for (const std::string& element : elements) count += element == name;
    return count;
}

TEST(SvgDump, AnOctreePictureHasOneRectanglePerNodeAndBox) {
    Platform::Spatial::LooseOctree<int> octree(2.0f, {}, 1.0f, 1.0f);
    for (int i = 0; i < 12; ++i)
        octree.Add(i, {{static_cast<float>(i), 0.5f, static_cast<float>(-i)}, {0.4f, 0.5f, 0.4f}});
    std::size_t nodes = 0;
    octree.ForEachNode([&](const Platform::Bounds&, int) { ++nodes; });
    // With the root alone, the count below would not show that child nodes are drawn.
    ASSERT_GT(nodes, 1u) << "the scene should have split the root";
    const Support::Engine::TempFolder folder;
    const auto path = folder.Path() / "octree.svg";
    ASSERT_TRUE(Platform::Spatial::WriteOctreeSvg(octree, Platform::Spatial::EProjection::Xz, path).Ok());
    const std::string text = Read(path);
    const std::vector<std::string> elements = ElementsOf(text);
    ASSERT_FALSE(elements.empty()) << text;
    EXPECT_EQ(elements.front(), "svg");
    // An exact count: one more rectangle, such as a background, would break it.
    EXPECT_EQ(CountOf(elements, "rect"), nodes + 12);
    EXPECT_EQ(text.find("class=\"object\"") != std::string::npos, true);
}

TEST(SvgDump, AMeshPictureHasOneTrianglePerFace) {
    Platform::Engine::Mesh mesh;
    mesh.name = "Quad";
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles share the diagonal from vertex 0 to vertex 2, hence two polygons.
    const std::vector<std::int32_t> indices{0, 1, 2, 0, 2, 3};
    mesh.SetTriangles(indices, 0);
    const Support::Engine::TempFolder folder;
    for (const auto view : {Platform::Spatial::EMeshView::Uv, Platform::Spatial::EMeshView::Xy}) {
        // Both views write to the same path, so the second must replace the first. Appending would
        // give two roots and a count of 0.
        const auto path = folder.Path() / "mesh.svg";
        ASSERT_TRUE(Platform::Spatial::WriteMeshSvg(mesh, view, path).Ok());
        EXPECT_EQ(CountOf(ElementsOf(Read(path)), "polygon"), 2u);
    }
    // Without texture coordinates the Uv view has nothing to draw: the write must report failure
    // and leave no file behind.
    mesh.uv.clear();
    const auto refused =
        Platform::Spatial::WriteMeshSvg(mesh, Platform::Spatial::EMeshView::Uv, folder.Path() / "no.svg");
    EXPECT_FALSE(refused.Ok());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no.svg"));
}

} // namespace
