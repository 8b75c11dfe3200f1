// The interpolator's answers on small paths: lengths, points by distance, nearest points and the
// edges where a path is empty, a single point or has a repeated point.

#include "creatures/agents/AgentPathInterpolator.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ecs::Games::Agents::AgentPathInterpolator;
using Platform::Vector3;

// The length reported when there is no path or no point to measure, which sets it apart from the 0
// of a one-point path.
constexpr float Infinity = std::numeric_limits<float>::infinity();

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An L: 2 along x, then 3 along z.
std::vector<Vector3> LPath() { return {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}}; }

TEST(AgentPathInterpolator, StartsWithoutAPath) {
    // Const, so the questions below are shown to need no change to the interpolator.
    const AgentPathInterpolator interpolator;
    EXPECT_FALSE(interpolator.Valid());
    EXPECT_EQ(interpolator.Length(), Infinity);
    const auto nearest = interpolator.GetNearestPointWithDistance({1, 0, 1}, 0);
    // Index and distance of -1 mark "nothing found". The zero point alone could not, since a path
    // may pass through the origin.
    EXPECT_EQ(nearest.Index, -1);
    EXPECT_EQ(nearest.Point, Vector3{});
    EXPECT_EQ(nearest.Distance, -1.0f);
    EXPECT_EQ(interpolator.GetPointAt(1.0f), Vector3{});
    EXPECT_EQ(interpolator.GetSegment(0, 0.5f), Vector3{});
    EXPECT_EQ(interpolator.GetClosestPoint({1, 0, 1}), Vector3{});
    EXPECT_EQ(interpolator.GetClosestSegment({1, 0, 1}, -1.0f), Vector3{});
}

TEST(AgentPathInterpolator, PathShapes) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        float length;
        // The size of the caller's own list after SetPath, which may add a point to it.
        std::size_t storedPoints;
    };
    for (const Case& c :
         {Case{"one point becomes two equal points", {{1, 2, 3}}, 0.0f, 2}, Case{"the L path", LPath(), 5.0f, 3},
          Case{"a duplicate point adds a zero segment", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 3}}, 5.0f, 4}}) {
        // A copy, because SetPath takes a list it can change and the case is const.
        std::vector<Vector3> points = c.points;
        AgentPathInterpolator interpolator;
        interpolator.SetPath(&points);
        EXPECT_TRUE(interpolator.Valid()) << c.what;
        // The repeated point counts as a segment of length 0, so 2 + 0 + 3 is still 5.
        EXPECT_FLOAT_EQ(interpolator.Length(), c.length) << c.what;
        EXPECT_EQ(points.size(), c.storedPoints) << c.what;
    }

    // Valid tells that a list is set, not that it holds points. With an empty list the answers are
    // those of having no path, and only passing null makes Valid false.
    std::vector<Vector3> empty;
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&empty);
    EXPECT_TRUE(interpolator.Valid());
    EXPECT_EQ(interpolator.Length(), Infinity);
    EXPECT_EQ(interpolator.GetPointAt(0.0f), Vector3{});
    EXPECT_EQ(interpolator.GetNearestPointWithDistance({1, 0, 0}, 0).Index, -1);
    interpolator.SetPath(nullptr);
    EXPECT_FALSE(interpolator.Valid());
}

TEST(AgentPathInterpolator, OnePointPathGivesItsPointAtAnyDistance) {
    std::vector<Vector3> points{{1, 2, 3}};
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&points);
    // Both ends of the single segment are equal, so distances before, on and beyond it all give
    // the one point.
    for (const float distance : {-1.0f, 0.0f, 0.5f, 100.0f}) {
        ExpectNear(interpolator.GetPointAt(distance), {1, 2, 3}, "distance " + std::to_string(distance));
    }
    const auto nearest = interpolator.GetNearestPointWithDistance({5, 5, 5}, 0);
    EXPECT_EQ(nearest.Index, 0);
    ExpectNear(nearest.Point, {1, 2, 3}, "nearest");
    // Distance is measured along the path from its start, not from the asked position, so it is 0
    // although (5, 5, 5) lies far off.
    EXPECT_EQ(nearest.Distance, 0.0f);
}

TEST(AgentPathInterpolator, PointsByDistance) {
    std::vector<Vector3> points = LPath();
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&points);
    struct Case {
        float distance;
        Vector3 expected;
    };
    // The distance is used up segment by segment: for 3.5 the first takes 2, and the 1.5 left of
    // the second's 3 is half of it, giving z = 1.5. Below 0 the answer stays at the start, and
    // beyond the length of 5 at the end.
    for (const Case& c : {Case{-3.0f, {0, 0, 0}}, Case{0.0f, {0, 0, 0}}, Case{1.0f, {1, 0, 0}},
                          Case{2.0f, {2, 0, 0}}, // exactly at the first segment's end
                          Case{3.5f, {2, 0, 1.5f}}, Case{5.0f, {2, 0, 3}}, Case{7.0f, {2, 0, 3}}}) {
        ExpectNear(interpolator.GetPointAt(c.distance), c.expected, "distance " + std::to_string(c.distance));
    }
    EXPECT_FLOAT_EQ(interpolator.GetSegmentLength(1), 3.0f);
    // Three points make two segments, so 1 is the last index; on either side the call throws
    // instead of clamping, unlike a distance.
    EXPECT_THROW((void)interpolator.GetSegmentLength(2), Platform::Exception);
    EXPECT_THROW((void)interpolator.GetSegmentLength(-1), Platform::Exception);
}

TEST(AgentPathInterpolator, SegmentsClampTheFractionAndNameAWrongIndex) {
    std::vector<Vector3> points = LPath();
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&points);
    ExpectNear(interpolator.GetSegment(1, 0.5f), {2, 0, 1.5f}, "middle");
    // A fraction beyond 0 to 1 is held to the segment's end or start; only a wrong index is an
    // error.
    ExpectNear(interpolator.GetSegment(1, 2.0f), {2, 0, 3}, "above 1");
    ExpectNear(interpolator.GetSegment(0, -1.0f), {0, 0, 0}, "below 0");
    for (const int index : {2, -1}) {
        try {
            (void)interpolator.GetSegment(index, 0.5f);
            ADD_FAILURE() << "index " << index << " did not throw";
        } catch (const Platform::Exception& error) {
            // The whole text is compared, so a change of wording breaks this test.
            EXPECT_STREQ(error.what(),
                         ("Index `" + std::to_string(index) + "` are wrong, it must be between [0, 2]").c_str());
        }
    }
}

TEST(AgentPathInterpolator, NearestPoints) {
    std::vector<Vector3> points = LPath();
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&points);
    struct Case {
        const char* what;
        Vector3 position;
        int start;
        int index;
        Vector3 point;
        // Length along the path up to the found point, counted from the path's start even when the
        // search begins later: the case with start 1 finds the second segment's first point and
        // still reports 2.
        float distance;
    };
    // For (3, 0, 2) the first segment offers (2, 0, 0), about 2.24 away, and the second offers (2,
    // 0, 2), 1 away. The second wins with distance 2 + 2 = 4. A start past the end gives index 0,
    // the zero point and distance 0, not the -1 of an empty path, so a caller can't tell it from a
    // real hit at the start.
    for (const Case& c : {
             Case{"beside the first segment", {1, 0, -1}, 0, 0, {1, 0, 0}, 1.0f},
             Case{"beside the second", {3, 0, 2}, 0, 1, {2, 0, 2}, 4.0f},
             // (3, 0, -1) is as near to (2, 0, 0) on both segments: the earlier one wins.
             Case{"a tie goes to the earlier segment", {3, 0, -1}, 0, 0, {2, 0, 0}, 2.0f},
             Case{"the search starts at the start index", {1, 0, -1}, 1, 1, {2, 0, 0}, 2.0f},
             Case{"a start past the end searches nothing", {2, 0, 3}, 9, 0, {0, 0, 0}, 0.0f},
             Case{"a negative start is the first segment", {1, 0, -1}, -4, 0, {1, 0, 0}, 1.0f},
         }) {
        const auto nearest = interpolator.GetNearestPointWithDistance(c.position, c.start);
        EXPECT_EQ(nearest.Index, c.index) << c.what;
        ExpectNear(nearest.Point, c.point, c.what);
        EXPECT_NEAR(nearest.Distance, c.distance, 1e-5f) << c.what;
    }
    ExpectNear(interpolator.GetClosestPoint({3, 0, 2}), {2, 0, 2}, "closest point");
    // A negative fraction asks for the point's own place on the nearest segment.
    ExpectNear(interpolator.GetClosestSegment({3, 0, 2}, -1.0f), {2, 0, 2}, "own fraction");
    // A given fraction replaces that place but not the choice of segment: segment 1 at 1.0 is its
    // end.
    ExpectNear(interpolator.GetClosestSegment({3, 0, 2}, 1.0f), {2, 0, 3}, "given fraction");
    // Behind the start the factor stays unclamped inside but the point is the segment's start.
    ExpectNear(interpolator.GetClosestPoint({-5, 0, 0}), {0, 0, 0}, "before the start");
}

TEST(AgentPathInterpolator, ZeroLengthSegmentsGiveFinitePoints) {
    // Segment 1 runs from (2, 0, 0) to itself, so dividing by its length would give values that
    // are not finite.
    std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&points);
    EXPECT_TRUE(Finite(interpolator.GetSegment(1, 0.5f)));
    ExpectNear(interpolator.GetSegment(1, 0.5f), {2, 0, 0}, "on the repeated point");
    const auto nearest = interpolator.GetNearestPointWithDistance({2, 0, 0}, 1);
    EXPECT_TRUE(Finite(nearest.Point));
    // The repeated point lies 2 along the path, whichever of the two segments that touch it is
    // picked.
    EXPECT_NEAR(nearest.Distance, 2.0f, 1e-5f);
    // Steps of 0.25 are exact in binary, so the loop hits the joint at 2 and the end at 5 exactly.
    for (float d = 0.0f; d <= 5.0f; d += 0.25f) EXPECT_TRUE(Finite(interpolator.GetPointAt(d))) << d;
}

TEST(AgentPathInterpolator, ClearEmptiesTheListAndForgetLeavesIt) {
    std::vector<Vector3> points = LPath();
    AgentPathInterpolator interpolator;
    interpolator.SetPath(&points);
    // Clears the caller's list too, as the interpolator works on that list and not on a copy.
    interpolator.Clear();
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(interpolator.Valid());
    EXPECT_EQ(interpolator.Length(), Infinity);

    // Refilling the list does not bring the path back; it has to be set again.
    points = LPath();
    std::vector<Vector3> other = LPath();
    interpolator.SetPath(&points);
    // Holds equal points but is another object: Forget goes by which list it is, not by its
    // contents.
    interpolator.Forget(other); // not its list
    EXPECT_TRUE(interpolator.Valid());
    interpolator.Forget(points);
    EXPECT_FALSE(interpolator.Valid());
    // Forget only lets go of the list; the points stay with their owner.
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(interpolator.Length(), Infinity);
    // After Forget no link to the list is left, so Clear must not reach its three points.
    interpolator.Clear(); // nothing to empty
    EXPECT_EQ(points.size(), 3u);
}

} // namespace
