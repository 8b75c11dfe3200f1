// Layout groups and fitters on an element panel: the curves with one and two children, the flowing
// group's rows and preferred height, the offer preview's patterns and the fitters.

#include "ui/layouts/CurveLayouts.h"
#include "ui/layouts/LayoutGroups.h"

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "ui/elements/widgets/WidgetPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;

// The least an element behaviour needs: a type. The curve group takes element behaviours through
// AddChild, and a bare rectangle is not one.
class Plain final : public Dudero::AUiElementBehaviour {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
};

struct Layouts : Tests::WidgetPanel {
    // A rectangle of the size under parent, anchored and pivoted at its bottom left.
    RectTransform& Rect(SceneObject& parent, const std::string& name, float w, float h) {
        // Both anchors sit on one point, so the size delta is the whole size whatever the parent
        // measures. With the pivot in the same corner, the expected positions below can be worked
        // out from plain widths and heights.
        SceneObject& object = parent.CreateChild(name);
        auto& rect = object.AddBehaviour<RectTransform>();
        rect.AnchorMin({0.0f, 0.0f});
        rect.AnchorMax({0.0f, 0.0f});
        rect.Pivot({0.0f, 0.0f});
        rect.SizeDelta({w, h});
        return rect;
    }

    // The curve tests read where the scene object ended up, while the flowing group and the offer
    // preview are checked by their anchored position.
    static Platform::Vector2 Local(const RectTransform& rect) {
        return {rect.Owner().LocalPosition().x, rect.Owner().LocalPosition().y};
    }
};

// Also used for pivots and sizes. Both checks are non-fatal, so a wrong x doesn't hide a wrong y.
void ExpectAt(const Platform::Vector2& actual, float x, float y) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
}

// A child lands at t * width plus half its own width, and at curve(t) * height plus its own full
// height. A lone child gets t = 0.5, and two get 0 and 1. With a straight curve over 400 by 200
// and children of 50 by 20, the middle is (225, 120) and the ends are (25, 20) and (425, 220).
TEST_F(Layouts, ACurvePlacesOneChildAtItsMiddleAndTwoAtItsEnds) {
    RectTransform& group = Rect(*canvasObject, "Curve", 400.0f, 200.0f);
    auto& layout = group.Owner().AddBehaviour<Ui::Behaviours::CurveLayoutGroupBehaviour>();
    layout.Curve(Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    std::vector<RectTransform*> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(&Rect(group.Owner(), name, 50.0f, 20.0f));
        // This group knows its children through AddChild, and all three are handed over before
        // BuildHierarchy makes the entity.
        layout.AddChild(children.back()->Owner().AddBehaviour<Plain>());
    }
    DuderoEntity* element = layout.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Layout);

    // A list of names picks the children to show, and the ones left out are switched off. The new
    // value is acted on when Systems runs, so the checks must come after it.
    element->ReplaceGenericObject(
        Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"B"})));
    Systems();
    EXPECT_FALSE(children[0]->Owner().ActiveSelf());
    ExpectAt(Local(*children[1]), 400.0f * 0.5f + 25.0f, 200.0f * 0.5f + 20.0f);

    element->ReplaceGenericObject(
        Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"C", "A"})));
    Systems();
    EXPECT_FALSE(children[1]->Owner().ActiveSelf());
    ExpectAt(Local(*children[0]), 25.0f, 20.0f); // the children list's order, not the names'
    ExpectAt(Local(*children[2]), 425.0f, 220.0f);
}

// Here the flags go by position, not by name. The flat curve gives 0.5 everywhere, so each placed
// child has y = 100 * 0.5 + 10 = 60, and x is t * 400 plus half of 40.
TEST_F(Layouts, TheBooleanCurveShowsChildrenByPlaceAndStopsAtItsLastChild) {
    RectTransform& group = Rect(*canvasObject, "Row", 400.0f, 100.0f);
    std::vector<RectTransform*> children;
    // The children exist before the group is added, because no AddChild call follows to tell the
    // group about them.
    for (const char* name : {"A", "B", "C"}) children.push_back(&Rect(group.Owner(), name, 40.0f, 10.0f));
    auto& layout = group.Owner().AddBehaviour<Ui::Behaviours::HorizontalLayoutCurveGroup>(group);
    layout.Curve(Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    // Rect gave the children a pivot of (0, 0), so (1, 1) is the group's doing. Its own pivot must
    // stay as it was.
    for (RectTransform* child : children) ExpectAt(child->Pivot(), 1.0f, 1.0f);
    ExpectAt(group.Pivot(), 0.0f, 0.0f);
    DuderoEntity* element = layout.BuildHierarchy(dudero, panel);

    Platform::LogCapture log;
    // The fourth flag has no child: it costs one logged error, and the children before it are
    // still laid out. It doesn't count towards the spacing either. With two shown children C gets
    // t = 1 and x = 420; counted as three, it would have stood at t = 0.5 and x = 220.
    element->ReplaceGenericObject(
        Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<bool>>(std::vector<bool>{true, false, true, true})));
    Systems();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u) << "one flag more than children";
    EXPECT_FALSE(children[1]->Owner().ActiveSelf());
    // A hidden child keeps the pivot it got when the group was made, while a placed one is set
    // back to (0, 0).
    ExpectAt(children[1]->Pivot(), 1.0f, 1.0f);
    ExpectAt(children[0]->Pivot(), 0.0f, 0.0f);
    ExpectAt(Local(*children[0]), 20.0f, 60.0f);
    ExpectAt(Local(*children[2]), 420.0f, 60.0f);
}

TEST_F(Layouts, TheBooleanCurveMadeOnAHiddenObjectStillShowsItsChildrenByTheFlags) {
    // A group made while its panel is hidden is ready at once: flags sent before it shows still
    // pick and place its children.
    RectTransform& group = Rect(*canvasObject, "HiddenRow", 400.0f, 100.0f);
    // Hidden before the group is added, so whatever the group needs must be ready without the
    // object ever having been active.
    group.Owner().SetActive(false);
    std::vector<RectTransform*> children;
    for (const char* name : {"A", "B"}) children.push_back(&Rect(group.Owner(), name, 40.0f, 10.0f));
    auto& layout = group.Owner().AddBehaviour<Ui::Behaviours::HorizontalLayoutCurveGroup>(group);
    layout.Curve(Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    ExpectAt(group.Pivot(), 0.0f, 0.0f);
    ExpectAt(children[0]->Pivot(), 1.0f, 1.0f);
    DuderoEntity* element = layout.BuildHierarchy(dudero, panel);

    element->ReplaceGenericObject(
        Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<bool>>(std::vector<bool>{false, true})));
    Systems();
    EXPECT_FALSE(children[0]->Owner().ActiveSelf());
    EXPECT_TRUE(children[1]->Owner().ActiveSelf());
    // One shown child out of two takes the middle: 400 * 0.5 + 20 = 220.
    ExpectAt(Local(*children[1]), 200.0f + 20.0f, 60.0f);
    // UpdateGroup goes by which children are active now, not by the last flags, which still say
    // false for A. With both active they move to the two ends, x = 20 and x = 420.
    children[0]->Owner().SetActive(true);
    group.Owner().SetActive(true);
    layout.UpdateGroup();
    ExpectAt(Local(*children[0]), 20.0f, 60.0f);
    ExpectAt(Local(*children[1]), 420.0f, 60.0f);
}

// A child goes on the current row while it fits the group's width; otherwise a new row starts one
// gap below. Only active children count, both for the places and for the height.
TEST_F(Layouts, TheFlowingGroupWrapsRowsAndTakesItsPreferredHeight) {
    struct Case {
        const char* name;
        float width;
        std::vector<float> widths;
        std::vector<Platform::Vector2> at;
        float height;
    };
    // Padding left 3, top 10, bottom 5; gaps 10 across and 7 down; children 100 high.
    const Case cases[] = {
        {"one row: |-10| + 100 + 5", 400.0f, {100.0f, 100.0f, 100.0f}, {{3, -10}, {113, -10}, {223, -10}}, 115.0f},
        {"the third child wraps", 250.0f, {100.0f, 100.0f, 100.0f}, {{3, -10}, {113, -10}, {3, -117}}, 222.0f},
        {"a first child wider than the group starts a row of its own", 50.0f, {100.0f}, {{3, -7}}, 112.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& group = Rect(*canvasObject, c.name, c.width, 0.0f);
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            children.push_back(&Rect(group.Owner(), "Child" + std::to_string(i), c.widths[i], 100.0f));
        }
        // An inactive child of the same size as the others. If it were counted, the first case
        // would need a second row and the height would no longer be 115.
        Rect(group.Owner(), "Hidden", 100.0f, 100.0f).Owner().SetActive(false);
        auto& flow = group.Owner().AddBehaviour<Ui::Behaviours::FlexibleLayoutGroup>(engine.loop);
        flow.Padding({3, 4, 10, 5});
        flow.Space({10.0f, 7.0f});
        flow.IsPreferredHeight(true);
        // The group is driven by the engine loop, so the padding, gaps and height option set above
        // show in the rectangles after this frame.
        engine.loop.RunFrame();
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectAt(children[i]->AnchoredPosition(), c.at[i].x, c.at[i].y);
            // Positions are measured from the top left, which is why the expected y values are
            // negative.
            ExpectAt(children[i]->Pivot(), 0.0f, 1.0f);
        }
        EXPECT_FLOAT_EQ(group.GetRect().height, c.height);
        group.Owner().Destroy();
    }
}

// The index picks a pattern, a list of how many cells each row holds, and the number of cells in a
// row picks their side length. An index without a pattern falls back to the default.
TEST_F(Layouts, TheOfferPreviewFollowsItsPatternOrTheDefaultOne) {
    auto database = std::make_shared<Ui::Offers::Database::OfferSettingsDatabase>();
    // Index 3 means one cell above two. A row of one has a 200 cell, a row of two has 100 cells
    // and a row of three has 80 cells.
    database->GridSettings.Counts = {{3, {1, 2}}};
    database->GridSettings.Sizes = {{1, 200}, {2, 100}, {3, 80}};
    database->GridSettings.Default = {0, {3}};
    RectTransform& group = Rect(*canvasObject, "Offer", 400.0f, 400.0f);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&Rect(group.Owner(), "Cell" + std::to_string(i), 10.0f, 10.0f));
    auto& widget = group.Owner().AddBehaviour<Ui::Behaviours::OfferPreviewLayoutGroupWidget>();
    widget.Space({5.0f, 6.0f});
    widget.Database(database);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);

    element->AddIndex(3);
    Systems();
    ExpectAt(cells[0]->SizeDelta(), 200.0f, 200.0f);
    ExpectAt(cells[0]->AnchoredPosition(), 0.0f, 0.0f);
    ExpectAt(cells[2]->SizeDelta(), 100.0f, 100.0f);
    // The last cell is second in the second row: x = 100 + 5, and y = -(200 + 6), below the big
    // cell and the row gap.
    ExpectAt(cells[2]->AnchoredPosition(), 105.0f, -206.0f);

    element->ReplaceIndex(7); // no entry: the default line of three
    Systems();
    for (int j = 0; j < 3; ++j) {
        // Three cells of 80 with a gap of 5 step by 85: 0, 85, 170.
        ExpectAt(cells[static_cast<std::size_t>(j)]->AnchoredPosition(), 85.0f * static_cast<float>(j), 0.0f);
    }

    // A frame runs between destroying the cell and the layout call, so the pattern of three meets
    // two children. That is logged once and doesn't throw.
    cells[2]->Owner().Destroy();
    engine.loop.RunFrame();
    Platform::LogCapture log;
    widget.Layout(7);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u) << "three cells for two children";

    // The widget shares the database, so a change made here is seen by the next Layout without
    // handing it over again. Sizes has no entry for a row of four.
    database->GridSettings.Default = {0, {4}};
    EXPECT_THROW(widget.Layout(7), Platform::Exception) << "no size for four cells is a configuration error";
}

TEST_F(Layouts, TheFittersStackSquareCopyAndClamp) {
    // The vertical fitter: one child gives height 0; three stack with a gap.
    RectTransform& stack = Rect(*canvasObject, "Stack", 100.0f, 50.0f);
    auto& fitter = stack.Owner().AddBehaviour<Ui::Behaviours::UiVerticalContentFitter>();
    // Entry 0 of the fitter's children is the stack's own rectangle, so the rows added later are
    // entries 1 and 2.
    fitter.Reset();
    fitter.Refresh();
    EXPECT_FLOAT_EQ(stack.GetRect().height, 0.0f) << "its own rectangle is its one child";
    for (const float h : {10.0f, 20.0f}) Rect(stack.Owner(), "Row" + std::to_string(h), 100.0f, h);
    // Reset comes again after the rows are made, so that the list can take them in.
    fitter.Reset();
    fitter.space = 4;
    fitter.Refresh();
    // The stack's own entry adds no height, but the gap after it counts. The first row is at 4,
    // the second at 4 + 10 + 4 = 18, and the total is 18 + 20 = 38.
    EXPECT_FLOAT_EQ(fitter.children[1].Get()->AnchoredPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(fitter.children[2].Get()->AnchoredPosition().y, 18.0f);
    EXPECT_FLOAT_EQ(stack.GetRect().height, 38.0f);

    // The ratio keeps its rectangle square.
    RectTransform& square = Rect(*canvasObject, "Square", 10.0f, 10.0f);
    square.Owner().AddBehaviour<Ui::Behaviours::UiPreferRatioBehaviour>();
    // No frame is run here: changing the width is enough to make the height follow, and the 30
    // given for it is overridden.
    square.SizeDelta({120.0f, 30.0f});
    EXPECT_FLOAT_EQ(square.GetRect().height, 120.0f);

    // The background takes the source's placement after the frame's updates.
    RectTransform& source = Rect(*canvasObject, "Source", 70.0f, 30.0f);
    source.AnchoredPosition({300.0f, 200.0f});
    source.Pivot({0.25f, 0.75f});
    RectTransform& background = Rect(*canvasObject, "Background", 10.0f, 10.0f);
    auto& copier = source.Owner().AddBehaviour<Ui::Behaviours::AutoSizeBackgroundBehaviour>(engine.loop);
    copier.Reset();
    copier.Target(background);
    engine.loop.RunFrame();
    ExpectAt(background.SizeDelta(), 70.0f, 30.0f);
    ExpectAt(background.Pivot(), 0.25f, 0.75f);
    // Both rectangles hang under the same parent, so equal local positions mean the same place on
    // the canvas.
    EXPECT_FLOAT_EQ(background.Owner().LocalPosition().x, source.Owner().LocalPosition().x);
    EXPECT_FLOAT_EQ(background.Owner().LocalPosition().y, source.Owner().LocalPosition().y);

    // The arena block takes the smaller of its parents' sizes on each clamped axis.
    auto& block = Rect(*canvasObject, "Block", 10.0f, 10.0f);
    auto& clamp = block.Owner().AddBehaviour<Ui::Behaviours::ArenaParameterBlockAutoPositionBehaviour>(engine.loop);
    clamp.MinSizeParent = Rect(*canvasObject, "Low", 300.0f, 90.0f).Owner().GetBehaviourRef<RectTransform>();
    clamp.MaxSizeParent = Rect(*canvasObject, "High", 200.0f, 500.0f).Owner().GetBehaviourRef<RectTransform>();
    clamp.Target = block.Owner().GetBehaviourRef<RectTransform>();
    // Only the horizontal axis is clamped. The width becomes the smaller of 300 and 200, and the
    // height keeps its 10 although the parents are 90 and 500 high.
    clamp.ClampHorizontal = true;
    engine.loop.RunFrame();
    ExpectAt(block.SizeDelta(), 200.0f, 10.0f);

    // The border scales by its current over its target size, without a centre.
    auto& image = Rect(*canvasObject, "Border", 10.0f, 10.0f).Owner().AddBehaviour<Platform::Ui::Image>();
    auto& border = image.Owner().AddBehaviour<Ui::Behaviours::UiBorderSizeFitterBehaviour>();
    border.Reset();
    // The target size comes first and the current one second: 3 / 6 = 0.5.
    border.Sizes(6.0f, 3.0f);
    border.Apply();
    EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), 0.5f);
    EXPECT_FALSE(image.FillCenter());
}

} // namespace
