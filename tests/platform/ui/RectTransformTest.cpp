/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, size delta and parent,
 * and that they stay right when any of these change. The simpler tests compare against fixed
 * numbers on the 1920 x 1080 canvas. The later ones aim at values kept between calls: they read or
 * set something, change what it depends on, then ask again. Stretched and Cornered build the two
 * kinds of rectangle whose results depend on the parent's size, and DimensionCounter counts the
 * size notices. The last test converts screen points with and without a camera.
 */
#include "support/ui/UiFixture.h"

#include "platform/ui/UiCamera.h"

#include <cmath>

namespace {

using Platform::Vector2;
using Platform::Ui::RectTransform;

class RectTransformTest : public Tests::UiFixture {};

// One row of the placement table. On each axis the size is the parent's size times the anchor
// span, plus the size delta.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Platform::Rect rect;     // local, around the pivot
    Vector2 worldBottomLeft; // screen pixels on the 1920 x 1080 overlay
};

TEST_F(RectTransformTest, AnchorsPivotsAndSizeDeltaPlaceTheRectangle) {
    // For the inset row the width is 1920 - 20 = 1900 and the height 1080 - 40 = 1040; centred on
    // (960, 540), its corner is at (10, 20). For the row stretched across only, the anchors meet
    // in y, so the height is the delta, 30, and the bottom lies at 540 + 100 - 15 = 625.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {910, 515}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {-100, -50, 100, 50}, {1820, 1030}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-950, -520, 1900, 1040}, {10, 20}},
        {"stretched across only",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {0, 30},
         {-960, -15, 1920, 30},
         {0, 625}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = canvasObject->CreateChild(c.name);
        auto& rect = object.AddBehaviour<RectTransform>();
        rect.AnchorMin(c.anchorMin);
        rect.AnchorMax(c.anchorMax);
        rect.Pivot(c.pivot);
        rect.SizeDelta(c.sizeDelta);
        rect.AnchoredPosition(c.anchored);
        EXPECT_EQ(rect.GetRect(), c.rect);
        const auto corners = rect.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.worldBottomLeft.x, 1e-3);
        EXPECT_NEAR(corners[0].y, c.worldBottomLeft.y, 1e-3);
        // Corner 0 is the bottom left and corner 2 the top right, so their distance in x is the
        // width.
        EXPECT_NEAR(corners[2].x - corners[0].x, c.rect.width, 1e-3);
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentAndKeepTheirAnchorsWhenSized) {
    auto& panel = Box(*canvasObject, "Panel", 100, 100, 400, 200);
    panel.GetBehaviour<RectTransform>()->Pivot({0, 0});
    auto& child = panel.CreateChild("Fill");
    auto& fill = child.AddBehaviour<RectTransform>();
    fill.AnchorMin({0, 0});
    fill.AnchorMax({1, 1});
    fill.SizeDelta({0, 0});
    EXPECT_EQ(fill.Size(), (Vector2{400, 200}));
    // Sizes the panel through its size delta and leaves its anchors alone; the stretched child has
    // to follow without being touched.
    panel.GetBehaviour<RectTransform>()->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, 600);
    EXPECT_EQ(fill.Size(), (Vector2{600, 200}));
    EXPECT_EQ(panel.GetBehaviour<RectTransform>()->AnchorMin(), (Vector2{0, 0}));
    fill.SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, 50);
    // The anchors already span the parent's 200, so a height of 50 is stored as 50 - 200 = -150.
    // The horizontal delta stays 0.
    EXPECT_EQ(fill.SizeDelta(), (Vector2{0, -150}));
    EXPECT_EQ(fill.AnchorMax(), (Vector2{1, 1}));
}

TEST_F(RectTransformTest, AMovedObjectMovesItsAnchoredPositionAndSiblingsReorder) {
    auto& a = Box(*canvasObject, "A", 100, 100, 10, 10);
    auto& b = Box(*canvasObject, "B", 100, 100, 10, 10);
    auto pos = a.LocalPosition();
    // Moving the object directly must be carried back into the anchored position: (100 + 5, 100 -
    // 5). The z of 3 has no part in it.
    a.LocalPosition({pos.x + 5, pos.y - 5, 3});
    EXPECT_EQ(a.GetBehaviour<RectTransform>()->AnchoredPosition(), (Vector2{105, 95}));
    EXPECT_EQ(b.GetBehaviour<RectTransform>()->GetSiblingIndex(), 1u);
    a.GetBehaviour<RectTransform>()->SetAsLastSibling();
    EXPECT_EQ(a.GetBehaviour<RectTransform>()->GetSiblingIndex(), 1u);
    // An index past the end is cut to the last place, which is 1 with two children.
    b.GetBehaviour<RectTransform>()->SetSiblingIndex(5);
    EXPECT_EQ(b.SiblingIndex(), 1u);
}

struct DimensionCounter final : Platform::Engine::ABehaviour, Platform::Ui::IRectDimensionsListener {
    int count = 0;
    void OnRectTransformDimensionsChange() override { ++count; }
};

TEST_F(RectTransformTest, ADimensionChangeIsToldOnceAndNotForAMove) {
    auto& box = Box(*canvasObject, "Box", 100, 100, 10, 10);
    auto& counter = box.AddBehaviour<DimensionCounter>();
    auto& rect = *box.GetBehaviour<RectTransform>();
    rect.AnchoredPosition({300, 300});
    EXPECT_EQ(counter.count, 0);
    rect.SizeDelta({20, 10});
    EXPECT_EQ(counter.count, 1);
    // The same size again is no change, so listeners hear nothing.
    rect.SizeDelta({20, 10});
    EXPECT_EQ(counter.count, 1);
}

// A rectangle stretched over its parent: its size is the parent's.
RectTransform& Stretched(Platform::Engine::SceneObject& object) {
    auto& rect = object.AddBehaviour<RectTransform>();
    rect.AnchorMin({0, 0});
    rect.AnchorMax({1, 1});
    // A new rectangle has a size delta of 100 x 100, which on stretched anchors would make it that
    // much larger than its parent.
    rect.SizeDelta({0, 0});
    return rect;
}

// The parent's rectangle is kept between calls: it must follow the object to each new parent,
// inactive or not (an inactive one is not watched), and a parent that gains a rectangle later.
TEST_F(RectTransformTest, AStretchedRectangleTakesTheSizeOfWhicheverParentItHangsFrom) {
    auto& wide = Box(*canvasObject, "Wide", 500, 500, 400, 200);
    auto& small = Box(*canvasObject, "Small", 500, 500, 100, 50);
    auto& bare = canvasObject->CreateChild("Bare");
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        auto& object = wide.CreateChild("Fill");
        // Made inactive before the rectangle is added, so in the second round the rectangle has
        // not been active at any time.
        object.SetActive(active);
        auto& fill = Stretched(object);
        struct Step {
            const char* name;
            Platform::Engine::SceneObject* parent;
            Vector2 size;
        };
        // Without a parent rectangle the anchors have nothing to span, so just the size delta of 0
        // is left. The last step returns to the first parent, which a size kept from the small box
        // or the bare object would get wrong.
        const Step steps[] = {
            {"under the wide box", &wide, {400, 200}},
            {"moved under the small box", &small, {100, 50}},
            {"moved under an object without a rectangle", &bare, {0, 0}},
            {"moved back under the wide box", &wide, {400, 200}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            object.SetParent(step.parent);
            EXPECT_EQ(fill.Size(), step.size);
            EXPECT_EQ(fill.GetRect(), (Platform::Rect{-step.size.x / 2, -step.size.y / 2, step.size.x, step.size.y}));
        }
        object.SetParent(&small);
        // The parent stays the same here and its size changes, so keeping the parent must not mean
        // keeping its size.
        small.GetBehaviour<RectTransform>()->SizeDelta({60, 30});
        EXPECT_EQ(fill.Size(), (Vector2{60, 30}));
        // Back to 100 x 50, which the steps of the second round expect.
        small.GetBehaviour<RectTransform>()->SizeDelta({100, 50});
        object.Destroy();
    }
    // The bare object, asked of while it had no rectangle, gains one.
    auto& object = bare.CreateChild("Fill");
    auto& fill = Stretched(object);
    // This read matters: it lets the rectangle find that its parent has none, an answer that must
    // not be kept once the parent gains one.
    EXPECT_EQ(fill.Size(), (Vector2{0, 0}));
    bare.AddBehaviour<RectTransform>().SizeDelta({70, 20});
    EXPECT_EQ(fill.Size(), (Vector2{70, 20}));
}

// A change of a rectangle reaches the rectangles of its children as they are now: one made in the
// place of a destroyed child, and one an existing child gained.
TEST_F(RectTransformTest, AResizedParentTellsTheChildrenItHasNow) {
    auto& panel = Box(*canvasObject, "Panel", 500, 500, 400, 200);
    auto& rect = *panel.GetBehaviour<RectTransform>();
    auto& first = panel.CreateChild("First");
    auto& firstCounter = first.AddBehaviour<DimensionCounter>();
    Stretched(first);
    auto& later = panel.CreateChild("Later");
    // Counts are compared with a value taken just before the resize, because the counter was added
    // before the rectangle was stretched and may have heard that change too.
    const int firstBefore = firstCounter.count;
    rect.SizeDelta({300, 200});
    EXPECT_EQ(firstCounter.count, firstBefore + 1);
    first.Destroy();
    auto& second = panel.CreateChild("Second");
    auto& secondCounter = second.AddBehaviour<DimensionCounter>();
    Stretched(second);
    // This child was there without a rectangle during the first resize, so a list of child
    // rectangles made then would lack it.
    auto& laterCounter = later.AddBehaviour<DimensionCounter>();
    Stretched(later);
    const int secondBefore = secondCounter.count;
    const int laterBefore = laterCounter.count;
    rect.SizeDelta({200, 100});
    EXPECT_EQ(secondCounter.count, secondBefore + 1);
    EXPECT_EQ(laterCounter.count, laterBefore + 1);
    EXPECT_EQ(second.GetBehaviour<RectTransform>()->Size(), (Vector2{200, 100}));
    // The parent's pivot moves its children's places with it.
    rect.Pivot({0, 0});
    // Children hang from the middle of the 200 x 100 panel. With the panel's pivot at its bottom
    // left, the middle is at (100, 50) in its space, where it was (0, 0) before.
    EXPECT_EQ(second.LocalPosition().x, 100.0f);
    EXPECT_EQ(later.LocalPosition().y, 50.0f);
}

// A rectangle hung from its parent's top-right corner, its pivot at its own bottom-left.
RectTransform& Cornered(Platform::Engine::SceneObject& object) {
    auto& rect = object.AddBehaviour<RectTransform>();
    rect.AnchorMin({1, 1});
    rect.AnchorMax({1, 1});
    rect.Pivot({0, 0});
    return rect;
}

// Setting the position a rectangle already has is cheap, but it must still place the rectangle
// anew after whatever it stands on changed since.
TEST_F(RectTransformTest, TheSamePositionSetAgainPlacesTheRectangleAfterWhatItDependsOnChanged) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas in the table can become because they capture
        // nothing.
        void (*change)(Platform::Engine::SceneObject& child, Platform::Engine::SceneObject& other);
        Vector2 local; // where the child must stand afterwards
    };
    // The child stands at half the parent's size plus its position: 400 / 2 + 30 = 230 and 200 / 2
    // + 40 = 140. Under a 600 x 300 parent it is 300 + 30 = 330 and 150 + 40 = 190.
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, {230, 140}},
        {"the object moved itself",
         [](auto& child, auto&) {
             child.LocalPosition({0, 0, 0});
         },
         {230, 140}},
        {"its parent was resized",
         [](auto& child, auto&) {
             // The word template is needed because child has a deduced type, so the compiler can't
             // tell by itself that GetBehaviour is a template.
             child.Parent()->template GetBehaviour<RectTransform>()->SizeDelta({600, 300});
         },
         {330, 190}},
        {"it moved to another parent while inactive",
         [](auto& child, auto& other) {
             child.SetActive(false);
             child.SetParent(&other);
         },
         {330, 190}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& panel = Box(*canvasObject, "Panel", 500, 500, 400, 200);
        auto& other = Box(*canvasObject, "Other", 500, 500, 600, 300);
        auto& child = panel.CreateChild("Child");
        auto& rect = Cornered(child);
        auto& fill = Stretched(child.CreateChild("Fill"));
        rect.AnchoredPosition({30, 40});
        // Set twice so that the repeated position has been handled once before anything changes;
        // whatever that call keeps must not outlive the change.
        rect.AnchoredPosition({30, 40});
        c.change(child, other);
        rect.AnchoredPosition({30, 40});
        EXPECT_EQ(child.LocalPosition().x, c.local.x);
        EXPECT_EQ(child.LocalPosition().y, c.local.y);
        EXPECT_EQ(rect.AnchoredPosition(), (Vector2{30, 40}));
        // The child keeps its own 100 x 100 through each change, and the rectangle stretched
        // inside it still sees that size.
        EXPECT_EQ(fill.Size(), (Vector2{100, 100}));
        panel.Destroy();
        other.Destroy();
        child.Destroy();
    }
}

TEST_F(RectTransformTest, TheSamePositionSetAgainFindsAParentRectangleGainedWhileInactive) {
    auto& holder = canvasObject->CreateChild("Holder");
    holder.SetActive(false);
    auto& child = holder.CreateChild("Child");
    auto& rect = Cornered(child);
    rect.AnchoredPosition({30, 40});
    // The holder has no rectangle yet, so the anchors add nothing and the position is used as it
    // is.
    EXPECT_EQ(child.LocalPosition().x, 30.0f);
    // An inactive object's new rectangle is not enabled, so it does not place its children.
    holder.AddBehaviour<RectTransform>();
    rect.AnchoredPosition({30, 40});
    // The holder's new rectangle is 100 x 100 around its centre, so its top-right corner is at
    // (50, 50), which gives 50 + 30 = 80 and 50 + 40 = 90.
    EXPECT_EQ(child.LocalPosition().x, 80.0f);
    EXPECT_EQ(child.LocalPosition().y, 90.0f);
}

TEST_F(RectTransformTest, ASignedZeroPositionIsKeptAsGiven) {
    auto& rect = Cornered(canvasObject->CreateChild("Zero"));
    rect.AnchoredPosition({0.0f, 0.0f});
    // 0.0f == -0.0f is true, so a plain comparison would take this for the same position and drop
    // the sign. The check below reads the sign bit for the same reason.
    rect.AnchoredPosition({-0.0f, 0.0f});
    EXPECT_TRUE(std::signbit(rect.AnchoredPosition().x));
}

// Looks down the z axis from z = -10; one world unit a pixel, the screen centre at the origin.
class OrthoCamera final : public Platform::Ui::IUiCamera {
public:
    Platform::Vector3 ScreenToWorldPoint(const Platform::Vector3& s) const override {
        // The z given is the distance from the camera, so (1060, 540, 10) becomes (100, 0, 0) in
        // the world.
        return {s.x - 960.0f, s.y - 540.0f, -10.0f + s.z};
    }
    Vector2 WorldToScreenPoint(const Platform::Vector3& w) const override { return {w.x + 960.0f, w.y + 540.0f}; }
    Platform::Quaternion Rotation() const override { return {}; }
};

TEST_F(RectTransformTest, AScreenPointReachesLocalPointsThroughOverlayAndCameraCanvases) {
    auto& box = Box(*canvasObject, "Box", 200, 100, 100, 100);
    Vector2 local;
    // An overlay canvas is asked with no camera. The box is centred on (200, 100), so the point
    // lies 10 to the right of its pivot and 10 below.
    ASSERT_TRUE(Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *box.GetBehaviour<RectTransform>(), {210, 90}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, -10, 1e-3);

    OrthoCamera camera;
    canvas->RenderMode(Platform::Ui::ERenderMode::ScreenSpaceCamera);
    canvas->WorldCamera(&camera);
    canvas->ScaleFactor(2.0f);
    // The new mode, camera and scale are applied to the canvas here, before its size is read: 1920
    // / 2 = 960 and 1080 / 2 = 540.
    ui.RefreshCanvases();
    auto& root = *canvasObject->GetBehaviour<RectTransform>();
    EXPECT_EQ(root.Size(), (Vector2{960, 540}));
    ASSERT_TRUE(
        Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {1060, 540}, &camera, local));
    EXPECT_NEAR(local.x, 50, 1e-3); // 100 pixels right of centre at two pixels a unit
    EXPECT_NEAR(local.y, 0, 1e-3);
}

} // namespace
