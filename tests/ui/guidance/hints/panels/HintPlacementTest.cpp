/*
 * Checks where a hint box lands, first as plain arithmetic and then on real canvases. The table
 * test passes rectangles straight to Place, with no scene at all. The canvas tests go through the
 * calls that first find the root canvas and measure the element, and then arrive at the same
 * numbers. Those calls share a root canvas cached in static state, so the canvas fixture clears it
 * before and after a test, and the order of lookups within a test matters.
 */
#include "ui/guidance/hints/panels/HintPlacement.h"

#include "ecs/Dudero/DuderoContext.h"
#include "support/ui/UiFixture.h"
#include "ui/inventory/keys/ACellDrawerView.h"

namespace HintPlacementTest {

namespace {

using Platform::Rect;
using Platform::Vector2;
using Platform::Engine::SceneObject;
using Platform::Ui::EAxis;
using Ui::Hints::HintHelper;
using Ui::Hints::HintPosition;

// At scale 1 the box may start at most at x = 1920 - 300 - 30 = 1590 and y = 1080 - 200 - 30 =
// 850.
constexpr Vector2 FullHd{1920.0f, 1080.0f};
constexpr Rect Box300x200{0.0f, 0.0f, 300.0f, 200.0f};

// One row of the table: what goes into Place, then the box and the arrow's anchor expected from
// it.
struct PlaceCase {
    const char* name;
    EAxis axis;
    // Lower-left corner and size, with the size still unscaled; Place multiplies it.
    Rect content;
    float scale;
    Rect hint; // placed
    Vector2 anchor;
};

// Beside a tall element: its top at 910 is over the limit of 820, and its bottom at 10 leaves no
// room for a box 200 high. So x is 180 + 30 = 210, and y is its centre less half the box, 460 -
// 100 = 360.
TEST(HintPlacementTest, BoxesGoWhereThereIsRoomWithTheArrowGapBetween) {
    const PlaceCase cases[] = {
        // Room above: centred, raised to the margin on the near side, the gap above the top edge.
        {"above, kept inside the left edge",
         EAxis::Vertical,
         {100, 100, 80, 80},
         1.0f,
         {30, 210, 300, 200},
         {140, 180}},
        // 980 > 1080 - 200 - 60: below, the anchor on the bottom edge.
        {"below", EAxis::Vertical, {100, 900, 80, 80}, 1.0f, {30, 670, 300, 200}, {140, 900}},
        // Too tall for above and its bottom lower than the box: placed beside it, anchored below.
        {"no room below: beside", EAxis::Vertical, {100, 10, 80, 900}, 1.0f, {210, 360, 300, 200}, {140, 10}},
        {"above, kept inside the right edge",
         EAxis::Vertical,
         {1800, 100, 80, 80},
         1.0f,
         {1590, 210, 300, 200},
         {1840, 180}},
        // Horizontal requests: to the right while there is room, else to the left; the anchor on the
        // edge facing the box, at the element's vertical centre.
        {"horizontal right", EAxis::Horizontal, {100, 500, 80, 80}, 1.0f, {210, 440, 300, 200}, {180, 540}},
        {"horizontal left", EAxis::Horizontal, {1700, 500, 80, 80}, 1.0f, {1370, 440, 300, 200}, {1700, 540}},
        {"horizontal low, raised to the margin",
         EAxis::Horizontal,
         {100, 0, 80, 40},
         1.0f,
         {210, 30, 300, 200},
         {180, 20}},
        {"horizontal high, lowered under the top",
         EAxis::Horizontal,
         {100, 1040, 80, 40},
         1.0f,
         {210, 850, 300, 200},
         {180, 1060}},
        // Scale 2: sizes and the gap doubled, the canvas 3840 by 2160 in those units.
        {"scaled above", EAxis::Vertical, {100, 100, 80, 80}, 2.0f, {30, 320, 600, 400}, {180, 260}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // At scale 2 the element is 160 wide and high, so its top is at 260 and the doubled gap of
        // 60 gives 320. The centred x, 180 - 300 = -120, is raised to 30: the margin is not
        // doubled.
        const HintPosition placed = HintHelper::Place(c.axis, FullHd, c.content, Box300x200, c.scale);
        EXPECT_EQ(placed.Hint, c.hint);
        EXPECT_EQ(placed.Anchor, c.anchor);
        // The position comes back unchanged and the size scaled, so 80 by 80 becomes 160 by 160 at
        // scale 2.
        EXPECT_EQ(placed.Content,
                  (Rect{c.content.x, c.content.y, c.content.width * c.scale, c.content.height * c.scale}));
    }
}

// A drawer measured by its own rectangle, as the hints do.
class Drawer final : public Ui::Inventory::AUiDrawerBehaviour {};

// Adds a clean canvas cache to the shared UI fixture, and elements whose coordinates name their
// lower-left corner.
class HintCanvasTest : public Tests::UiFixture {
protected:
    HintCanvasTest() {
        HintHelper::ResetCache();
        // The rectangle is added if the canvas object has none, since the lookups return it and
        // the placement measures by it.
        if (canvasObject->GetBehaviour<Platform::Ui::RectTransform>() == nullptr)
            canvasObject->AddBehaviour<Platform::Ui::RectTransform>();
        ui.RefreshCanvases();
    }
    ~HintCanvasTest() override { HintHelper::ResetCache(); }

    SceneObject& Element(SceneObject& parent, float x, float y) {
        SceneObject& object = Box(parent, "Element", x, y, 80, 80);
        // With this pivot an element made at (100, 100) covers 100 to 180 on both axes, the same
        // rectangle as in the table.
        object.GetBehaviour<Platform::Ui::RectTransform>()->Pivot({0, 0});
        return object;
    }
};

TEST_F(HintCanvasTest, AnElementOnTheCanvasIsPlacedOnItsRectangle) {
    SceneObject& object = Element(*canvasObject, 100, 100);
    Drawer& drawer = object.AddBehaviour<Drawer>();
    // No axis is passed, and the result equals the table's vertical case for the same rectangle.
    const HintPosition placed = HintHelper::GetHintPosition(drawer, Box300x200);
    EXPECT_EQ(placed.Hint, (Rect{30, 210, 300, 200}));
    EXPECT_EQ(placed.Anchor, (Vector2{140, 180}));
    EXPECT_EQ(HintHelper::GetElementRect(*object.GetBehaviour<Platform::Ui::RectTransform>()),
              (Rect{100, 100, 80, 80}));
    EXPECT_EQ(HintHelper::GetRootCanvasTransform(object), canvasObject->GetBehaviour<Platform::Ui::RectTransform>());
}

TEST_F(HintCanvasTest, AnElementElementIsMeasuredByItsHintedBehaviourElseItsRectangle) {
    DuderoContext dudero;
    SceneObject& object = Element(*canvasObject, 100, 900);
    auto& rect = *object.GetBehaviour<Platform::Ui::RectTransform>();
    // Has a rectangle but no UI element, so both ways of measuring fall back on that rectangle.
    DuderoEntity& plain = *dudero.CreateEntity();
    plain.AddRectTransform(object.GetBehaviourRefTo(rect));
    EXPECT_EQ(HintHelper::GetContentRect(plain), (Rect{100, 900, 80, 80}));
    EXPECT_EQ(HintHelper::GetElementRect(plain), (Rect{100, 900, 80, 80}));
    const HintPosition placed = HintHelper::GetHintPosition(plain, Box300x200, EAxis::Vertical);
    EXPECT_EQ(placed.Hint, (Rect{30, 670, 300, 200}));
    EXPECT_EQ(placed.Anchor, (Vector2{140, 900}));

    // Lies 10 by 10 inside the outer element, whose corner is at (100, 900), so its own corner is
    // at (110, 910).
    SceneObject& inner = Element(object, 10, 10);
    inner.AddBehaviour<Drawer>();
    DuderoEntity& hinted = *dudero.CreateEntity();
    hinted.AddRectTransform(object.GetBehaviourRefTo(rect));
    // This entity carries both the outer rectangle and the inner behaviour; the result below shows
    // that the behaviour wins.
    hinted.AddUiElement(Dudero::UiElementRef(inner.GetBehaviourRef<Dudero::IUiElement>()));
    EXPECT_EQ(HintHelper::GetContentRect(hinted), (Rect{110, 910, 80, 80}));
}

TEST_F(HintCanvasTest, WithoutACanvasEverythingIsFarOffScreen) {
    // Created at the top of the scene, outside the fixture's canvas, so the search upwards finds
    // nothing.
    SceneObject& loose = engine.host.CreateObject("Loose");
    SceneObject& object = Element(loose, 100, 100);
    Drawer& drawer = object.AddBehaviour<Drawer>();
    EXPECT_EQ(HintHelper::GetRootCanvas(object), nullptr);
    EXPECT_EQ(HintHelper::GetRootCanvasTransform(object), nullptr);
    // Even width and height are negative: the value marks a failed measurement and is no usable
    // rectangle.
    EXPECT_EQ(HintHelper::GetElementRect(*object.GetBehaviour<Platform::Ui::RectTransform>()),
              (Rect{-5000, -5000, -5000, -5000}));
    const HintPosition placed = HintHelper::GetHintPosition(drawer, Box300x200);
    EXPECT_EQ(placed.Hint, HintHelper::EmptyRect);
    EXPECT_EQ(placed.Anchor, (Vector2{-5000, -5000}));
}

TEST_F(HintCanvasTest, TheSearchStopsAfterTwentyTransforms) {
    SceneObject* deepest = canvasObject;
    for (int depth = 0; depth < 20; ++depth) deepest = &deepest->CreateChild("Level");
    // The search covers the object itself and 19 parents, so the canvas, 21st in the chain, is out
    // of reach. This lookup must come first: once the next one has cached the canvas, it would be
    // the answer here too.
    EXPECT_EQ(HintHelper::GetRootCanvas(*deepest), nullptr);
    EXPECT_EQ(HintHelper::GetRootCanvas(*deepest->Parent()), canvas);
}

TEST_F(HintCanvasTest, TheCanvasIsKeptUntilItsObjectGoesThenTheNewOneIsFound) {
    SceneObject& object = Element(*canvasObject, 100, 100);
    ASSERT_EQ(HintHelper::GetRootCanvas(object), canvas);
    // The lookup itself attached this behaviour to the canvas object; through it the cache learns
    // that the canvas has gone.
    EXPECT_NE(canvasObject->GetBehaviour<HintHelper::CanvasLinkDestroyer>(), nullptr);

    SceneObject& otherObject = engine.host.CreateObject("Other");
    otherObject.AddBehaviour<Platform::Ui::RectTransform>();
    auto& other = otherObject.AddBehaviour<Platform::Ui::Canvas>();
    // The cached canvas answers whatever is asked about.
    EXPECT_EQ(HintHelper::GetRootCanvas(otherObject), canvas);

    // Clears the cached canvas, so the next lookup searches again, starting from the object it is
    // given.
    canvasObject->Destroy();
    EXPECT_EQ(HintHelper::GetRootCanvas(otherObject), &other);
    EXPECT_EQ(HintHelper::GetRootCanvasTransform(otherObject), otherObject.GetBehaviour<Platform::Ui::RectTransform>());
}

TEST_F(HintCanvasTest, ANestedCanvasLeadsToItsRoot) {
    SceneObject& nestedObject = canvasObject->CreateChild("Nested");
    nestedObject.AddBehaviour<Platform::Ui::RectTransform>();
    nestedObject.AddBehaviour<Platform::Ui::Canvas>();
    // Refreshed after the nested canvas was added, so that the lookup below meets an up-to-date
    // canvas tree.
    ui.RefreshCanvases();
    SceneObject& object = Element(nestedObject, 0, 0);
    // The nearest canvas above the element is the nested one, yet the outermost is returned, so
    // positions stay in one coordinate space.
    EXPECT_EQ(HintHelper::GetRootCanvas(object), canvas);
}

} // namespace

} // namespace HintPlacementTest
