// The box-to-box arrow: boxes on one centre, straight arrows along an axis, bends and their side,
// overlapping boxes, the stretch of short arrows, and boxes of no size.
#include "ui/framework/geometry/BoxToBoxArrow.h"

#include "platform/core/Exception.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BoxToBoxArrowTest {

using Orvantis::Ruz::BoxToBoxArrow;
using Platform::Rect;
using Platform::Vector2;

// Straight-line distance between two points, used below for an arrow's length and for how far its
// control point lies from the middle.
float Distance(const Vector2& a, const Vector2& b) { return std::hypot(b.x - a.x, b.y - a.y); }
Vector2 Mid(const Vector2& a, const Vector2& b) { return {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f}; }
// Which side of the line from a to b the point lies on.
float Side(const Vector2& a, const Vector2& b, const Vector2& p) {
    // The cross product of the line and the point: its sign is the side and 0 means on the line.
    // From (0,0) to (10,0), the point (5,2) gives 20 and (5,-2) gives -20.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

struct Arrow : ::testing::Test {
    // The settings are static and shared by all arrows. Resetting before and after each test keeps
    // one test's changes from reaching the next.
    Arrow() { BoxToBoxArrow::ResetSettings(); }
    ~Arrow() override { BoxToBoxArrow::ResetSettings(); }
    // Bound before the constructor's body resets the settings, so ResetSettings has to change this
    // same object in place.
    BoxToBoxArrow::Options& settings = BoxToBoxArrow::Settings();
};

TEST_F(Arrow, BoxesOnOneCentreRunFromPaddedTopToPaddedTop) {
    // Both boxes have their centre at (5,5). The start is the first box's top at y 0, the end is
    // the second's top less its padding, 2 - 4 = -2, and the control point lies halfway at -1.
    const auto a = BoxToBoxArrow::GetBoxToBoxArrow(0, 0, 10, 10, 2, 2, 6, 6);
    // The end box is padded by 4 by default, the start box not.
    const float expected[] = {5, 0, 5, -1, 5, -2};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(a[i], expected[i]) << i;
    // The last three values are angles, here a quarter turn towards smaller y for all of them.
    for (int i = 6; i < 9; ++i) EXPECT_FLOAT_EQ(a[i], -BoxToBoxArrow::PI / 2.0f) << i;
}

TEST_F(Arrow, SideBySideBoxesGetAStraightArrowBetweenTheirOutlines) {
    const auto a = BoxToBoxArrow::GetBoxToBoxArrow(Rect{0, 0, 10, 10}, Rect{50, 0, 10, 10});
    // The arrow leaves the right edge at x 10 and stops at 50 - 4 = 46, with the control point at
    // (10 + 46) / 2 = 28. The middle angle must be minus PI; plus PI is the same direction but
    // would fail.
    const float expected[] = {10, 5, 28, 5, 46, 5, 0, -BoxToBoxArrow::PI, 0};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], expected[i], 1e-4f) << i;
}

TEST_F(Arrow, WithoutStraightsItBendsAndFlipBendsTheOtherWay) {
    const Rect from{0, 0, 10, 10};
    const Rect to{50, 0, 10, 10};
    // With Straights on, these two boxes would get the straight arrow of the test above and there
    // would be no side to compare.
    settings.Straights = false;
    const auto bent = BoxToBoxArrow::GetArrow(from, to);
    const float side = Side(bent.Start, bent.End, bent.Control);
    EXPECT_GT(std::abs(side), 1.0f) << "the control point leaves the line";
    settings.Flip = true;
    const auto flipped = BoxToBoxArrow::GetArrow(from, to);
    const float flippedSide = Side(flipped.Start, flipped.End, flipped.Control);
    EXPECT_GT(std::abs(flippedSide), 1.0f);
    // The product is negative exactly when the two sides have opposite signs.
    EXPECT_LT(side * flippedSide, 0.0f) << "flip puts the control point on the other side";
}

TEST_F(Arrow, OverlappingBoxesBendByHalfTheLengthAwayFromTheEndBox) {
    const struct {
        Rect from;
        Rect to;
    } cases[] = {
        {{0, 0, 20, 20}, {10, 5, 20, 20}},
        {{0, 0, 40, 40}, {5, 30, 10, 10}},
        {{0, 0, 30, 30}, {-20, -8, 30, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        const auto arrow = BoxToBoxArrow::GetArrow(c.from, c.to);
        const Vector2 m = Mid(arrow.Start, arrow.End);
        const float length = Distance(arrow.Start, arrow.End);
        EXPECT_GE(Distance(arrow.Control, m), 0.5f * length - 1e-3f);
        // The control point reflected through the midpoint, which is where a bend to the other
        // side would put it: midpoint (5,5) and control (5,9) give (5,1).
        const Vector2 mirrored{2.0f * m.x - arrow.Control.x, 2.0f * m.y - arrow.Control.y};
        const Vector2 c1 = c.to.Center();
        // Equal distances pass, as when neither side is farther from the end box's centre.
        EXPECT_GE(Distance(arrow.Control, c1), Distance(mirrored, c1));
    }
}

TEST_F(Arrow, OnlyShortArrowsTakeTheStretch) {
    settings.Straights = false;
    // Small enough that twice the bend still lies inside the bend's clamp.
    settings.Stretch = 0.1f;
    // The bend of the control point from the line's midpoint, as a share of the line.
    const auto bend = [](const Rect& to) {
        const auto arrow = BoxToBoxArrow::GetArrow(Rect{0, 0, 10, 10}, to);
        // Dividing by the arrow's length makes bends of short and long arrows comparable; 0 means
        // straight.
        return Distance(arrow.Control, Mid(arrow.Start, arrow.End)) / Distance(arrow.Start, arrow.End);
    };
    const Rect shortTo{20, 0, 10, 10}; // 6 between the outlines, under StretchMin
    const Rect longTo{120, 0, 10, 10}; // 106 between them, past StretchMax
    const float shortBend = bend(shortTo);
    EXPECT_NEAR(bend(longTo), 0.0f, 1e-5f);
    EXPECT_GT(shortBend, 0.1f);
    // The lambda computes a new arrow on each call, so the bends below already use the doubled
    // stretch.
    settings.Stretch = 0.2f;
    EXPECT_NEAR(bend(shortTo), 2.0f * shortBend, 1e-4f) << "all of the stretch";
    EXPECT_NEAR(bend(longTo), 0.0f, 1e-5f) << "none of the stretch";
}

TEST_F(Arrow, BoxesOfNoSizeWithoutPaddingAreRefused) {
    // The default end padding of 4 would give the second box a size, so it has to be 0 for both
    // boxes to have none.
    settings.PadEnd = 0.0f;
    EXPECT_THROW(BoxToBoxArrow::GetBoxToBoxArrow(0, 0, 0, 0, 30, 20, 0, 0), Platform::Exception);
}

TEST(BoxToBoxArrowParts, TouchingBoxesDoNotCollideAndClampedRangesMayRunDown) {
    // These share the edge x = 10 and the next pair the edge y = 10; neither counts as a
    // collision. The third pair overlaps by half a unit each way and does.
    EXPECT_FALSE(BoxToBoxArrow::DoRectanglesCollide(0, 0, 10, 10, 10, 0, 10, 10));
    EXPECT_FALSE(BoxToBoxArrow::DoRectanglesCollide(0, 0, 10, 10, 0, 10, 10, 10));
    EXPECT_TRUE(BoxToBoxArrow::DoRectanglesCollide(0, 0, 10, 10, 9.5f, 9.5f, 10, 10));
    // The range 10 to 84 maps onto 1 down to 0. With clamping, 5 counts as 10 and gives 1, and 100
    // counts as 84 and gives 0. 47 lies (47 - 10) / 74 = 0.5 of the way.
    EXPECT_FLOAT_EQ(BoxToBoxArrow::Modulate(5, 10, 84, 1, 0, true), 1.0f);
    EXPECT_FLOAT_EQ(BoxToBoxArrow::Modulate(100, 10, 84, 1, 0, true), 0.0f);
    EXPECT_FLOAT_EQ(BoxToBoxArrow::Modulate(47, 10, 84, 1, 0, true), 0.5f);
    // Without clamping the result leaves the output range: 100 lies 90 / 74 of the way, which
    // gives about -0.22.
    EXPECT_FLOAT_EQ(BoxToBoxArrow::Modulate(100, 10, 84, 1, 0, false), 1.0f - 90.0f / 74.0f);
    // 1 for a direction along an axis and 0 on the diagonal.
    EXPECT_FLOAT_EQ(BoxToBoxArrow::GetIntermediate(0.0f), 1.0f);
    EXPECT_NEAR(BoxToBoxArrow::GetIntermediate(BoxToBoxArrow::PI / 4.0f), 0.0f, 1e-6f);
}

} // namespace BoxToBoxArrowTest
