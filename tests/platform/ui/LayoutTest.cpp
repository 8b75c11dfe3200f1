/*
 * Checks how layout groups size and place children, by building a small panel, having it laid out
 * and comparing the results with fixed numbers. Panel makes the parent, Child adds rectangles with
 * a minimum and a preferred size, and TopLeft turns the results into distances from the panel's
 * top-left corner. Three tests call the rebuild themselves; the fitter test runs frames instead,
 * since it is about when the layout happens.
 */
#include "support/ui/UiFixture.h"

#include "platform/ui/Layout.h"

namespace LayoutTest {
namespace {

using Platform::Vector2;
using namespace Platform::Ui;

class LayoutTest : public Tests::UiFixture {
protected:
    // A 300 x 200 panel, pivot at its top left, with three children of minimum width 40 and 60.
    Platform::Engine::SceneObject& Panel() {
        auto& panel = Box(*canvasObject, "Panel", 0, 1080, 300, 200);
        panel.GetBehaviour<RectTransform>()->Pivot({0, 1});
        return panel;
    }
    RectTransform& Child(Platform::Engine::SceneObject& panel, const char* name, float min, float preferred) {
        auto& object = panel.CreateChild(name);
        auto& rect = object.AddBehaviour<RectTransform>();
        auto& element = object.AddBehaviour<LayoutElement>();
        element.MinWidth(min);
        element.MinHeight(min);
        element.PreferredWidth(preferred);
        element.PreferredHeight(preferred);
        return rect;
    }
    // Top-left corner of a child in the panel's space, y down.
    static Vector2 TopLeft(const RectTransform& child) {
        // The child's position is its pivot seen from the panel's pivot, and its rectangle is
        // measured from its own pivot, so the sum gives an edge. With a centred pivot, a 270 x 50
        // child at (145, -30) has its left edge at 145 - 135 = 10 and its top at -(-30 + 25) = 5.
        // The panel's pivot must stay at its top left for this to hold.
        const auto p = child.Owner().LocalPosition();
        const auto r = child.GetRect();
        return {p.x + r.x, -(p.y + r.YMax())};
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksActiveChildrenWithPaddingAndSpacing) {
    auto& panel = Panel();
    auto& group = panel.AddBehaviour<VerticalLayoutGroup>();
    group.Padding({10, 20, 5, 0});
    group.Spacing(4);
    // Keeps the preferred heights: the children and gaps need 119 of the 200 pixels, and a forced
    // expansion would hand out the other 81.
    group.ChildForceExpandHeight(false);
    auto& a = Child(panel, "A", 40, 50);
    auto& hidden = Child(panel, "Hidden", 40, 50);
    auto& ignored = Child(panel, "Ignored", 40, 50);
    auto& b = Child(panel, "B", 60, 60);
    hidden.Owner().SetActive(false);
    ignored.Owner().GetBehaviour<LayoutElement>()->IgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel.GetBehaviour<RectTransform>());
    // The width is what the side paddings leave, 300 - 10 - 20 = 270. B starts at 5 + 50 + 4 = 59,
    // so neither the inactive child nor the ignored one takes up room or a gap.
    EXPECT_EQ(a.Size(), (Vector2{270, 50}));
    EXPECT_EQ(TopLeft(a), (Vector2{10, 5}));
    EXPECT_EQ(TopLeft(b), (Vector2{10, 59}));
    EXPECT_EQ(group.PreferredHeight(), 5 + 50 + 4 + 60);
    EXPECT_EQ(ignored.Size(), (Vector2{100, 100})); // untouched
}

TEST_F(LayoutTest, AHorizontalGroupShrinksToMinimumsAndAlignsLeftovers) {
    struct Case {
        const char* name;
        float width;
        ETextAnchor alignment;
        float aWidth, bX;
    };
    // A and B need 80 together and prefer 110. At 105 each gets the same share of its own range,
    // (105 - 80) / (110 - 80) = 0.8333, so A is 40 + 10 * 0.8333 = 48.3333 wide. At 50 both keep
    // their 40 and B runs past the panel's edge.
    const Case cases[] = {
        {"room for preferred, centred", 300, ETextAnchor::MiddleCenter, 50, 145}, // 95 free on each side
        {"between min and preferred", 105, ETextAnchor::UpperLeft, 48.333336f, 48.333336f},
        {"below the minimums", 50, ETextAnchor::UpperLeft, 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& panel = Panel();
        panel.GetBehaviour<RectTransform>()->SizeDelta({c.width, 200});
        auto& group = panel.AddBehaviour<HorizontalLayoutGroup>();
        group.ChildForceExpandWidth(false);
        group.ChildAlignment(c.alignment);
        auto& a = Child(panel, "A", 40, 50);
        auto& b = Child(panel, "B", 40, 60);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel.GetBehaviour<RectTransform>());
        EXPECT_NEAR(a.Size().x, c.aWidth, 1e-3);
        EXPECT_NEAR(TopLeft(b).x, c.bX, 1e-3);
        panel.Destroy();
    }
}

TEST_F(LayoutTest, AGridFillsRowsOfFixedColumns) {
    auto& panel = Panel();
    auto& grid = panel.AddBehaviour<GridLayoutGroup>();
    grid.Padding({5, 5, 5, 5});
    grid.CellSize({50, 40});
    grid.Spacing({10, 20});
    grid.Constraint(EGridConstraint::FixedColumnCount);
    grid.ConstraintCount(2);
    std::vector<RectTransform*> cells;
    // The children ask for no size at all, so the 50 x 40 checked below can come from the grid
    // alone.
    for (const char* name : {"0", "1", "2"}) cells.push_back(&Child(panel, name, 0, 0));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel.GetBehaviour<RectTransform>());
    EXPECT_EQ(cells[1]->Size(), (Vector2{50, 40}));
    // Column two starts at 5 + 50 + 10 = 65; the third child wraps to a second row at 5 + 40 + 20
    // = 65.
    EXPECT_EQ(TopLeft(*cells[1]), (Vector2{65, 5}));
    EXPECT_EQ(TopLeft(*cells[2]), (Vector2{5, 65}));
    EXPECT_EQ(grid.PreferredWidth(), 5 + 50 + 10 + 50 + 5);
    EXPECT_EQ(grid.PreferredHeight(), 5 + 40 + 20 + 40 + 5);
}

TEST_F(LayoutTest, AFitterTakesThePreferredSizeAtTheEndOfTheFrame) {
    auto& panel = Panel();
    auto& group = panel.AddBehaviour<VerticalLayoutGroup>();
    group.Spacing(10);
    panel.AddBehaviour<ContentSizeFitter>().VerticalFit(EFitMode::PreferredSize);
    Child(panel, "A", 30, 30);
    Child(panel, "B", 30, 30);
    auto& rect = *panel.GetBehaviour<RectTransform>();
    EXPECT_EQ(rect.Size().y, 200); // nothing until the frame ends
    engine.loop.RunFrame();
    EXPECT_EQ(rect.Size().y, 70);
    // A child added after the first layout must cause another one: 3 * 30 + 2 * 10 = 110.
    Child(panel, "C", 30, 30);
    engine.loop.RunFrame();
    EXPECT_EQ(rect.Size().y, 110);
}

} // namespace

} // namespace LayoutTest
