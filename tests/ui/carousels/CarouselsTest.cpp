// Carousels on an element panel: the circle's layout, snapping and wrap events, the range and the
// listed items; the strip's directions; the older carousel's differences; empty carousels.

#include "ui/carousels/ACarouselWidget.h"
#include "ui/carousels/CarouselWidget.h"

#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/WidgetPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Ui::Behaviours::ACarouselWidget;
using Ui::Behaviours::CircleCarouselWidget;
using Ui::Behaviours::EDirection;
using Ui::Behaviours::LinearCarouselWidget;

// Runs the carousels on a headless panel by feeding them pointer events and frames. Make builds a
// carousel, lists its items and runs the systems, so that a test starts from a laid-out state. On
// the circle a listed item's place is an angle from 0 to 180 with 90 as the centre; a drag sets an
// offset, the next frame subtracts it from the angles, and an item crossing an end wraps round and
// writes an event to the element. The circle's Items() follow the drawing order, which changes, so
// the helpers look items up by name.
struct Carousels : Tests::WidgetPanel {
    // A 600 x 600 carousel with count items of 100 x 100 named Item0, Item1, ..., all listed in
    // StringList as a presenter lists them (the element's first, empty list would leave none active).
    template <typename T>
    T& Make(int count, EDirection direction, bool magnetTo = true) {
        SceneObject& object =
            Box(*canvasObject, ("Carousel" + std::to_string(_made++)).c_str(), 960.0f, 540.0f, 600.0f, 600.0f);
        auto& widget = object.AddBehaviour<T>(engine.loop);
        widget.Setup(direction, 0.5f, magnetTo, {});
        widget.Rect(*object.GetBehaviour<Platform::Ui::RectTransform>());
        for (int i = 0; i < count; ++i) {
            SceneObject& item = Box(object, ("Item" + std::to_string(i)).c_str(), 0.0f, 0.0f, 100.0f, 100.0f);
            widget.AddItem(*item.GetBehaviour<Platform::Ui::RectTransform>());
        }
        // Points at the newest carousel's element; a test that makes a second carousel loses the
        // first one's.
        element = widget.BuildHierarchy(dudero, panel);
        Extensions::SubscribeOnChange(*element, [this](DuderoEntity&) { ++changes; });
        widget.Initialize();
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back("Item" + std::to_string(i));
        element->ReplaceStringList(names);
        Systems();
        // The setup itself may raise changes; dropping them leaves a test only its own to count.
        changes = 0;
        return widget;
    }

    template <typename T>
    static float AngleOf(const T& widget, const std::string& name) {
        for (const auto& item : widget.Items()) {
            if (item.Name() == name) return item.Angle;
        }
        // The NaN returned next fails the caller's tolerance checks as well.
        ADD_FAILURE() << "no item " << name;
        return NAN;
    }

    template <typename T>
    static std::vector<float> Angles(const T& widget, int count) {
        std::vector<float> angles;
        for (int i = 0; i < count; ++i) angles.push_back(AngleOf(widget, "Item" + std::to_string(i)));
        return angles;
    }

    static Platform::Ui::PointerEventData Pointer(float x, float y) {
        Platform::Ui::PointerEventData data;
        data.delta = {x, y};
        return data;
    }

    template <typename T>
    void Drag(T& widget, float x, float y, int moves) {
        auto data = Pointer(x, y);
        // No release follows in this helper, so snapping on release plays no part in the
        // positions.
        widget.OnBeginDrag(data);
        for (int i = 0; i < moves; ++i) {
            widget.OnDrag(data);
            engine.loop.RunFrame();
        }
    }

    static Platform::Vector2 At(const ACarouselWidget& widget, const std::string& name) {
        for (const auto& item : widget.Items()) {
            if (item.Name() == name) return item.Item.Get()->AnchoredPosition();
        }
        return {NAN, NAN};
    }

    DuderoEntity* element = nullptr;
    int changes = 0;

private:
    int _made = 0;
};

void ExpectAngles(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "item " << i;
}

TEST_F(Carousels, ThreeItemsStartCentredAndFourSnapTheNearestToTheCentre) {
    auto& three = Make<CircleCarouselWidget>(3, EDirection::Horizontal);
    // The step is 180 / 3 = 60 and the start 90 / 3 = 30, which puts Item1 on the centre.
    ExpectAngles(Angles(three, 3), {30.0f, 90.0f, 150.0f});
    // The empty name stands for an item already centred, with nothing left to snap to.
    EXPECT_EQ(three.GetLast(), "");
    three.Owner().Destroy();

    // The start is 90 / 4 in whole degrees, the step 180 / 4.
    auto& four = Make<CircleCarouselWidget>(4, EDirection::Horizontal);
    ExpectAngles(Angles(four, 4), {22.0f, 67.0f, 112.0f, 157.0f});
    // 112 is 22 from the centre and 67 is 23: cutting the start from 22.5 to 22 breaks the tie in
    // favour of Item2.
    EXPECT_EQ(four.GetLast(), "Item2");
    auto slow = Pointer(0.1f, 0.0f);
    four.OnBeginDrag(slow);
    four.OnEndDrag(slow);
    EXPECT_TRUE(four.IsTargetAngle()) << "a release slower than the least drag snaps at once";
    // The frames carry out the snap; once it has arrived, the target is cleared.
    for (int i = 0; i < 10; ++i) engine.loop.RunFrame();
    EXPECT_NEAR(AngleOf(four, "Item2"), 90.0f, 0.1f);
    EXPECT_FALSE(four.IsTargetAngle());
    EXPECT_EQ(four.GetLast(), "");
}

TEST_F(Carousels, ReleasesAndPointerMovesAreMeasuredInHalfPitchesAtMost) {
    struct Case {
        const char* name;
        float x;
        float offset; // after one move, at 0.2 per pixel
        bool snaps;   // on release with the same move
    };
    // A move counts for 50 pixels at most, half the 100-pixel pitch: 300 becomes 50, and 50 * 0.2
    // = 10. The sign turns, as the offset is taken off the angles.
    const Case cases[] = {
        {"a small move to the left", -30.0f, 6.0f, false},
        {"past half the pitch to the left counts half", -300.0f, 10.0f, false},
        {"past half the pitch to the right", 300.0f, -10.0f, false},
        {"slower than the least drag", -0.2f, 0.04f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& widget = Make<CircleCarouselWidget>(4, EDirection::Horizontal);
        auto data = Pointer(c.x, 0.0f);
        widget.OnBeginDrag(data);
        widget.OnDrag(data);
        // Read without a frame in between: the offset is set by OnDrag itself.
        EXPECT_NEAR(widget.CurrentOffset(), c.offset, 1e-4f);
        widget.OnEndDrag(data);
        EXPECT_EQ(widget.IsTargetAngle(), c.snaps);
        widget.Owner().Destroy();
    }
}

TEST_F(Carousels, StripsAndTheCircleMoveAsThePointerDoes) {
    auto& row = Make<LinearCarouselWidget>(4, EDirection::Horizontal);
    // The items lie one item size apart towards negative x: 0, -100, -200, -300.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(At(row, "Item" + std::to_string(i)).x, -100.0f * static_cast<float>(i));
    const float rowBefore = At(row, "Item1").x;
    Drag(row, 20.0f, 0.0f, 1); // the pointer to the right
    EXPECT_LT(At(row, "Item1").x, rowBefore) << "a horizontal strip moves to the left";
    row.Owner().Destroy();

    auto& column = Make<LinearCarouselWidget>(4, EDirection::Vertical);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(At(column, "Item" + std::to_string(i)).y, -100.0f * static_cast<float>(i));
    }
    const float columnBefore = At(column, "Item1").y;
    Drag(column, 0.0f, 20.0f, 1); // the pointer up
    EXPECT_GT(At(column, "Item1").y, columnBefore) << "a vertical strip follows the pointer";
    column.Owner().Destroy();

    auto& circle = Make<CircleCarouselWidget>(3, EDirection::Horizontal);
    const float circleBefore = At(circle, "Item1").x;
    Drag(circle, 20.0f, 0.0f, 1);
    EXPECT_GT(At(circle, "Item1").x, circleBefore) << "a horizontal circle follows the pointer";
}

TEST_F(Carousels, AWrapAcrossEitherEndWritesTheItemAndItsDirection) {
    struct Case {
        const char* name;
        float x;
        const char* wrapped;
        // -1 for leaving past 180, 1 for leaving below 0.
        int level;
        const char* selected;
    };
    // Four moves of 10 degrees from 30 / 90 / 150.
    const Case cases[] = {
        {"across 180", 300.0f, "Item2", -1, "Item0"},
        {"across 0", -300.0f, "Item0", 1, "Item2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        auto& widget = Make<CircleCarouselWidget>(3, EDirection::Horizontal, false);
        // To the right, each move adds 10: Item2 goes from 150 to 190 and comes back in at 10,
        // while Item0 at 70 becomes the nearest to 90. To the left, Item0 goes from 30 to -10 and
        // comes back in at 170, with Item2 nearest at 110.
        Drag(widget, c.x, 0.0f, 4);
        EXPECT_EQ(element->label().Value, c.wrapped);
        EXPECT_EQ(element->level().Value, c.level);
        // The mark is already up after the drag; the run below brings it to the subscriber, once.
        EXPECT_TRUE(element->isChanged());
        EXPECT_EQ(element->targetName().Value, c.selected);
        EXPECT_NEAR(element->float_().Value, widget.CurrentOffset(), 1e-5f);
        Systems();
        EXPECT_EQ(changes, 1);
        widget.Owner().Destroy();
    }
}

TEST_F(Carousels, ARangeOfHalfTheCircleHoldsTheItemsThatWouldLeaveIt) {
    auto& widget = Make<CircleCarouselWidget>(4, EDirection::Horizontal, false);
    // False switches the range on, and the index gives its length in steps: 2 * 45 = 90.
    element->ReplaceBoolean(false);
    element->ReplaceIndex(2);
    // This run lays the items out anew, farthest first: Item0 (68 from the centre), Item3 (67),
    // Item1 (23) and Item2 (22) take 22, 67, 112 and 157.
    Systems();
    EXPECT_FLOAT_EQ(widget.Range().Max, 90.0f);
    // Laid out again in the drawing order the first refresh left: Item0, Item3, Item1, Item2.
    ExpectAngles(Angles(widget, 4), {22.0f, 112.0f, 157.0f, 67.0f});
    Drag(widget, -50.0f, 0.0f, 1); // 10 degrees back
    // Item0 and Item3 go back by 10, from 22 and 67; Item1 and Item2 lie past 90 and keep their
    // angles.
    ExpectAngles(Angles(widget, 4), {12.0f, 112.0f, 157.0f, 57.0f});
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_FALSE(widget.HasRange());
}

TEST_F(Carousels, UnlistedItemsGoPastTheEndAndStayStillAndSilent) {
    auto& widget = Make<CircleCarouselWidget>(5, EDirection::Horizontal, false);
    element->ReplaceStringList({"Item3", "Item0", "Item4"});
    Systems();
    // The step comes from the three listed items, 180 / 3 = 60, but the start from all five, 90 /
    // 5 = 18; the two unlisted ones are placed on past 180.
    ExpectAngles({AngleOf(widget, "Item3"), AngleOf(widget, "Item0"), AngleOf(widget, "Item4"),
                  AngleOf(widget, "Item1"), AngleOf(widget, "Item2")},
                 {18.0f, 78.0f, 138.0f, 198.0f, 258.0f});
    for (const auto& item : widget.Items()) {
        if (!item.IsActive) {
            // Scaled to nothing, so an item parked past the end is not seen.
            EXPECT_FLOAT_EQ(item.Item->Owner().LocalScale().x, 0.0f) << item.Name();
        }
    }
    element->isChanged(false);
    Drag(widget, -10.0f, 0.0f, 1); // 2 degrees: no listed item wraps
    EXPECT_FLOAT_EQ(AngleOf(widget, "Item1"), 198.0f);
    EXPECT_FLOAT_EQ(AngleOf(widget, "Item2"), 258.0f);
    EXPECT_NEAR(AngleOf(widget, "Item3"), 16.0f, 1e-4f);
    EXPECT_FALSE(element->isChanged());
}

TEST_F(Carousels, EqualOffsetsKeepTheirOrderAndDrawFarthestFirst) {
    auto& widget = Make<CircleCarouselWidget>(2, EDirection::Horizontal);
    // 45 and 135: both 45 from the centre.
    for (int i = 0; i < 3; ++i) widget.RefreshAll();
    // A sort that does not keep ties in order could swap the two on some refresh; hence the
    // repeated refreshes and the exact order expected.
    ASSERT_EQ(widget.Items().size(), 2u);
    EXPECT_EQ(widget.Items()[0].Name(), "Item0");
    EXPECT_EQ(widget.Items()[1].Name(), "Item1");
    auto& five = Make<CircleCarouselWidget>(5, EDirection::Horizontal);
    std::vector<float> offsets;
    for (const auto& item : five.Items()) offsets.push_back(item.Offset());
    // Read backwards the offsets must not fall: in list order they are 72, 72, 36, 36, 0.
    EXPECT_TRUE(std::is_sorted(offsets.rbegin(), offsets.rend()));
    for (std::size_t i = 0; i < five.Items().size(); ++i) {
        // The sibling index follows the list, so the centred item comes last and is drawn over its
        // neighbours.
        EXPECT_EQ(five.Items()[i].Item.Get()->Owner().SiblingIndex(), i);
    }
}

TEST_F(Carousels, EmptyCarouselsAndCirclesWithNothingActiveDoNothing) {
    auto& empty = Make<CircleCarouselWidget>(0, EDirection::Horizontal);
    Drag(empty, 40.0f, 0.0f, 2);
    auto release = Pointer(40.0f, 0.0f);
    empty.OnEndDrag(release);
    for (int i = 0; i < 3; ++i) engine.loop.RunFrame();
    EXPECT_EQ(empty.GetLast(), "");
    element->ReplaceBoolean(false);
    element->ReplaceIndex(2);
    Systems();
    EXPECT_FALSE(empty.HasRange()) << "no items, no range";
    empty.Owner().Destroy();

    auto& strip = Make<LinearCarouselWidget>(0, EDirection::Horizontal);
    Drag(strip, 40.0f, 0.0f, 2);
    EXPECT_FLOAT_EQ(strip.PossibleHeight(), 0.0f);
    strip.Owner().Destroy();

    auto& idle = Make<CircleCarouselWidget>(3, EDirection::Horizontal);
    // No item has this name, so the listed count is 0; a step of 180 / 0 would be infinite, which
    // the finite check rules out.
    element->ReplaceStringList({"Nobody"});
    Systems();
    for (const auto& item : idle.Items()) {
        EXPECT_FALSE(item.IsActive);
        EXPECT_TRUE(std::isfinite(item.Angle));
    }
    Drag(idle, 40.0f, 0.0f, 2);
    EXPECT_FALSE(element->isChanged());
}

TEST_F(Carousels, TheOlderCarouselDiffersWhereItsTableSays) {
    SceneObject& object = Box(*canvasObject, "Old", 960.0f, 540.0f, 600.0f, 600.0f);
    auto& old = object.AddBehaviour<Ui::Behaviours::CarouselWidget>(engine.loop);
    old.Rect(*object.GetBehaviour<Platform::Ui::RectTransform>());
    for (int i = 0; i < 3; ++i) {
        SceneObject& item = Box(object, ("Item" + std::to_string(i)).c_str(), 0.0f, 0.0f, 100.0f, 100.0f);
        old.AddItem(*item.GetBehaviour<Platform::Ui::RectTransform>());
    }
    DuderoEntity* own = old.BuildHierarchy(dudero, panel);
    EXPECT_TRUE(own->hasFloat() && own->hasLabel() && own->hasStringList() && own->hasOnChangeSubscribers());
    // The circle's wrap direction, selected name and range switches have no place on this element.
    EXPECT_FALSE(own->hasLevel() || own->hasTargetName() || own->hasIndex() || own->hasBoolean());

    // Scrolling works before the carousel is initialised.
    own->ReplaceString("Item1");
    old.OnStringChanged(*own);
    EXPECT_FLOAT_EQ(old.InertialDrag(), 1.0f);
    auto data = Pointer(-250.0f, 0.0f);
    old.OnBeginDrag(data);

    // Its list lays it out from 90 over all items; 210 wraps to 30 without an event.
    Systems();
    // The start is the centre itself and the step 180 / 3 = 60: 90, 150 and 210 - 180 = 30.
    ExpectAngles(Angles(old, 3), {90.0f, 150.0f, 30.0f});
    EXPECT_FALSE(own->isChanged());

    // No cap on a move: 250 pixels are 50 degrees; a slow release snaps without a magnet switch.
    old.OnDrag(data);
    // 250 * 0.2 = 50; with the circle's cap it would be 10.
    EXPECT_FLOAT_EQ(old.Angle(), 50.0f);
    engine.loop.RunFrame();
    // Item2 goes from 30 to -20 and comes back in at 160.
    ExpectAngles(Angles(old, 3), {40.0f, 100.0f, 160.0f});
    EXPECT_TRUE(own->isChanged()) << "30 - 50 wraps";
    EXPECT_EQ(own->label().Value, "Item2");
    auto slow = Pointer(-0.1f, 0.0f);
    old.OnEndDrag(slow);
    EXPECT_FLOAT_EQ(old.InertialDrag(), 1.0f);

    // The circle does not snap without its magnet.
    auto& circle = Make<CircleCarouselWidget>(4, EDirection::Horizontal, false);
    circle.OnBeginDrag(slow);
    circle.OnEndDrag(slow);
    EXPECT_FALSE(circle.IsTargetAngle());
}

} // namespace
