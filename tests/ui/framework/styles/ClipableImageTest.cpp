// The clipped picture: a child that shows the part of the picture under it.

#include "ui/framework/styles/ClipableImage.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Platform::Rect;
using Ui::Styles::ClipableImage;
using Ui::Styles::ClipableSource;

// Compares field by field with the float tolerance of the macro, as the clip values come from
// divisions. A failure then also names the field that differs.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A 200 x 100 frame with its source made by the authoring reset.
struct Clipped : ::testing::Test {
    // The order matters: size, sprite and colour are set before Reset, because Reset moves the
    // picture over to the child it creates. The source pointer can be fetched only afterwards.
    Clipped() {
        host.AddScene("Clip");
        auto& object = host.CreateObject("Frame");
        object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({200.0f, 100.0f});
        image = &object.AddBehaviour<Platform::Ui::Image>();
        image->SetSprite(std::make_shared<Platform::Ui::Sprite>("Map", 64.0f, 32.0f));
        image->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        frame = &object.AddBehaviour<ClipableImage>();
        frame->Reset();
        source = frame->Source();
    }

    Platform::Engine::SceneHost host;
    Platform::Ui::Image* image = nullptr;
    ClipableImage* frame = nullptr;
    ClipableSource* source = nullptr;
};

// The picture moves to the child, and the frame's own image loses its sprite and is disabled, so
// it isn't drawn twice. Anchors and pivot at (0, 1) put the child's origin at the frame's top-left
// corner, where moving down means a negative y.
TEST_F(Clipped, TheResetMakesASourceChildThatTakesTheImage) {
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Owner().Name(), "Source");
    EXPECT_EQ(source->Owner().Parent(), &frame->Owner());
    EXPECT_EQ(frame->SourceRect(), &source->RectTransform());
    EXPECT_EQ(source->GetSprite()->Name(), "Map");
    EXPECT_EQ(source->GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(image->Enabled());
    const auto& rect = source->RectTransform();
    EXPECT_EQ(rect.AnchorMin(), (Platform::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(rect.AnchorMax(), (Platform::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(rect.Pivot(), (Platform::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(rect.Size(), (Platform::Vector2{200.0f, 100.0f}));
    // Covering the whole frame, it shows the whole picture.
    source->Mesh();
    // Clip is filled while the source builds its mesh, so it is read only after a call to Mesh().
    ExpectRect(frame->Clip, {0.0f, 0.0f, 1.0f, 1.0f});
}

// In Clip the width and height fields hold the right and top edges, not extents. Moved right, a
// 100-wide child at x 50 in the 200-wide frame runs from 50 / 200 = 0.25 to 150 / 200 = 0.75.
// Moved down by 50 of 100, its top edge is at 0.5 and its bottom edge at 0.
TEST_F(Clipped, TheChildsPlaceInTheFrameIsItsWindowOntoThePicture) {
    struct Case {
        const char* name;
        Platform::Vector2 position;
        Rect clip;
    };
    const Case cases[] = {
        {"top-left quarter", {0.0f, 0.0f}, {0.0f, 0.5f, 0.5f, 1.0f}},
        {"moved right", {50.0f, 0.0f}, {0.25f, 0.5f, 0.75f, 1.0f}},
        {"moved down", {0.0f, -50.0f}, {0.0f, 0.0f, 0.5f, 0.5f}},
    };
    source->RectTransform().SizeDelta({100.0f, 50.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->RectTransform().AnchoredPosition(c.position);
        // Asks for a rebuild after the move, so that Mesh() computes the clip for the new place.
        source->SetVerticesDirty();
        const auto& mesh = source->Mesh();
        ExpectRect(frame->Clip, c.clip);
        // The child's own rectangle, measured from its top-left pivot: y runs from -50 to 0. It is
        // the same in all three cases, as moving the child doesn't change it.
        ExpectRect(frame->PixelAdjustedRect, {0.0f, -50.0f, 100.0f, 50.0f});
        ASSERT_EQ(mesh.CurrentVertCount(), 4u);
        // Bottom-left, top-left, top-right, bottom-right, in the source's colour.
        EXPECT_FLOAT_EQ(mesh.GetVertex(0).uv[0][0], c.clip.x);
        EXPECT_FLOAT_EQ(mesh.GetVertex(0).uv[0][1], c.clip.y);
        // Vertex 2 is the top-right corner, so it takes the two far edges that Clip keeps in width
        // and height.
        EXPECT_FLOAT_EQ(mesh.GetVertex(2).uv[0][0], c.clip.width);
        EXPECT_FLOAT_EQ(mesh.GetVertex(2).uv[0][1], c.clip.height);
        EXPECT_EQ(mesh.GetVertex(1).color, (Platform::Color32{255, 0, 0, 255}));
        EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    }
}

// Each Mesh() call before a resize brings the source up to date, so the dirty mark seen afterwards
// comes from that resize. Resizing the frame marks the source as well, and ClipFrame stores the
// frame's position and size.
TEST_F(Clipped, SizeChangesMarkTheSourceAndRecordTheFrame) {
    source->Mesh();
    source->RectTransform().SizeDelta({40.0f, 40.0f});
    EXPECT_TRUE(source->IsDirty());
    source->Mesh();
    frame->RectTransform().AnchoredPosition({5.0f, 6.0f});
    frame->RectTransform().SizeDelta({300.0f, 120.0f});
    ExpectRect(frame->ClipFrame, {5.0f, 6.0f, 300.0f, 120.0f});
    EXPECT_TRUE(source->IsDirty());
}

// The clip is a share of the frame's size, so a zero width or height has no valid result. The mesh
// comes out empty and Clip keeps its last value.
TEST_F(Clipped, AFrameWithoutWidthOrHeightDrawsNothing) {
    source->Mesh();
    const Rect before = frame->Clip;
    for (const Platform::Vector2 size : {Platform::Vector2{0.0f, 100.0f}, Platform::Vector2{200.0f, 0.0f}}) {
        frame->RectTransform().SizeDelta(size);
        source->SetVerticesDirty();
        EXPECT_EQ(source->Mesh().CurrentVertCount(), 0u);
        ExpectRect(frame->Clip, before);
    }
}

// No Reset runs here, so nothing has linked the two. Building the mesh makes the source look for a
// frame on its own object, and the link is then set on the frame's side too.
TEST_F(Clipped, ASourceWithoutAFrameTakesTheOneOnItsOwnObject) {
    auto& object = host.CreateObject("Both");
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({100.0f, 100.0f});
    auto& own = object.AddBehaviour<ClipableImage>();
    auto& alone = object.AddBehaviour<ClipableSource>();
    EXPECT_EQ(alone.Mesh().CurrentVertCount(), 4u);
    EXPECT_EQ(own.Source(), &alone);
}

} // namespace
