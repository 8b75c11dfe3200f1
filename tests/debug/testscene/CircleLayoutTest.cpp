// The circle layout: whole-degree steps, the radius handed on, the move and turn of a point, and
// Undo going back only as far as the last Do.

#include "debug/testscene/CircleLayout.h"

#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/TemplateParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace CircleLayoutTest {
namespace {

using Platform::Vector3;

struct Circle {
    // A layout of n points, each on an object of its own.
    explicit Circle(int n) {
        Platform::Engine::SceneObject& root = host.CreateObject("Circle");
        layout = &root.AddBehaviour<Tests::PointsOnCircle>();
        for (int i = 0; i < n; ++i) {
            auto& point = host.CreateObject("Point").AddBehaviour<Tests::PointOnCircle>();
            // The layout and the list below are filled in the same order, so the angle at place i
            // in Angles belongs to the layout's point i.
            layout->Points.push_back(Platform::Ui::TemplateParts::RefTo(point));
            points.push_back(&point);
        }
    }
    std::vector<float> Angles() const {
        std::vector<float> angles;
        for (const Tests::PointOnCircle* point : points) angles.push_back(point->Angle);
        return angles;
    }

    // Declared first and so destroyed last: the pointers below lead to behaviours on this host's
    // objects and are good only while it lives.
    Platform::Engine::SceneHost host;
    Tests::PointsOnCircle* layout = nullptr;
    std::vector<Tests::PointOnCircle*> points;
};

// Positions come from sines and cosines in floating point, where a quarter turn does not give an
// exact zero, so each axis is compared with a small tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PointsOnCircle, StepsAreWholeDegreesFromTheStartAngle) {
    struct Row {
        int count;
        float start;
        std::vector<float> angles;
    };
    // Five points give 360 / 5 = 72 degrees a step; three points from 10 give steps of 120, so 10,
    // 130 and 250. The row without points checks that Config copes with a count by which 360
    // cannot be divided.
    const std::vector<Row> rows = {
        {5, 0.0f, {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}},
        // 360 / 7 is 51 in whole degrees: the circle is not closed evenly.
        {7, 0.0f, {0.0f, 51.0f, 102.0f, 153.0f, 204.0f, 255.0f, 306.0f}},
        {3, 10.0f, {10.0f, 130.0f, 250.0f}},
        {0, 10.0f, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        Circle circle(row.count);
        circle.layout->StartAngle = row.start;
        circle.layout->Radius = 2.5f;
        circle.layout->Config();
        // Exact comparison works here because whole degrees of this size are exact in a float. It
        // compares the number of angles as well.
        EXPECT_EQ(circle.Angles(), row.angles);
        for (const Tests::PointOnCircle* point : circle.points) EXPECT_EQ(point->Radius, 2.5f);
    }
}

TEST(PointsOnCircle, PlaceAllMovesEachPointOntoTheCircleAndUndoAllPutsThemBack) {
    Circle circle(4);
    // Starting away from the origin shows that the move is added to the position: (1, 1, 1) plus
    // (0, 2, 0) gives (1, 3, 1), where placing around the origin would give (0, 2, 0).
    circle.points[1]->Owner().LocalPosition(Vector3{1.0f, 1.0f, 1.0f});
    circle.points[1]->Rotate = 15.0f;
    circle.layout->Radius = 2.0f;
    // The test makes no call to Config, so PlaceAll has to see to the angles and the radius
    // itself.
    circle.layout->PlaceAll();
    // The second point: 90 degrees, 2 up from where it stood, turned 90 + 15 about z.
    ExpectNear(circle.points[1]->Owner().LocalPosition(), Vector3{1.0f, 3.0f, 1.0f});
    const Platform::Quaternion turned = circle.points[1]->Owner().LocalRotation();
    const Platform::Quaternion expected = Platform::Quaternion::AngleAxis(105.0f, Vector3{0.0f, 0.0f, 1.0f});
    // A turn about z is held in z and w alone, as the sine and cosine of half the angle, here 52.5
    // degrees.
    EXPECT_NEAR(turned.z, expected.z, 1e-5f);
    EXPECT_NEAR(turned.w, expected.w, 1e-5f);
    // The third point stands at 180 degrees and started at the origin, so radius 2 takes it to x =
    // -2.
    ExpectNear(circle.points[2]->Owner().LocalPosition(), Vector3{-2.0f, 0.0f, 0.0f});

    circle.layout->UndoAll();
    ExpectNear(circle.points[1]->Owner().LocalPosition(), Vector3{1.0f, 1.0f, 1.0f});
    ExpectNear(circle.points[2]->Owner().LocalPosition(), Vector3{});
    // A w of exactly 1 is the unrotated state, so Undo has to restore the rotation along with the
    // position.
    EXPECT_EQ(circle.points[1]->Owner().LocalRotation().w, 1.0f);
}

TEST(PointOnCircle, UndoAfterTwoDoesGoesBackOnlyToBeforeTheSecond) {
    Circle circle(1);
    Tests::PointOnCircle& point = *circle.points[0];
    point.Radius = 1.0f;
    point.Do();
    // The moves add up: x goes from 0 to 1 and then to 2. The second Do replaces the remembered
    // position 0 with 1, which is where Undo leads.
    point.Do();
    point.Undo();
    ExpectNear(point.Owner().LocalPosition(), Vector3{1.0f, 0.0f, 0.0f});
}

} // namespace
} // namespace CircleLayoutTest
