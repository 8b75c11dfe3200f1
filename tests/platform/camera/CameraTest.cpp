// The camera: projection to the viewport and the screen, rays, the camera-to-world matrix, the
// view-volume planes and the box test, and which camera is the main one.
#include "platform/camera/Camera.h"
#include "platform/camera/Frustum.h"
#include "platform/engine/SceneHost.h"

#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Platform::Bounds;
using Platform::Plane;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Cameras::Camera;

// Builds a fresh scene host for each test and hands out cameras whose numbers are easy to work by
// hand. The tests push world points, pixels and boxes through a camera and compare the results
// with those numbers, or send a result back through the opposite call to see that it returns.
// Planes computed from a camera are passed on to the box test, so the plane order and inward
// facing checked in one test are what the next one builds on. The last test uses no geometry and
// looks only at which camera the host yields as the main one.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { host.AddScene("Gameplay"); }

    // A 90-degree view of 1000 by 1000 pixels (wider when asked), near 0.3 and far 100.
    Camera& Add(const Vector3& position = {}, const Quaternion& rotation = {}, int width = 1000) {
        Platform::Engine::SceneObject& object = host.CreateObject("Camera");
        object.LocalPosition(position);
        object.LocalRotation(rotation);
        auto& camera = object.AddBehaviour<Camera>();
        // The tangent of half of 90 degrees is 1, so half the view's height equals the depth: at
        // depth 10 the view spans y from -10 to 10. The expected values in the tests rest on this.
        camera.FieldOfView = 90.0f;
        // The width sets the aspect ratio against the fixed height of 1000. With 2000 pixels the
        // view reaches x = 20 at depth 10, with 1000 it reaches x = 10.
        camera.PixelWidth = width;
        camera.PixelHeight = 1000;
        camera.FarClipPlane = 100.0f;
        // Every camera made here is marked main, so a test about the main camera has to unmark the
        // ones that should not count.
        camera.IsMain = true;
        return camera;
    }

    std::array<Plane, 6> Planes(const Camera& camera) {
        std::array<Plane, 6> planes;
        camera.CalculateFrustumPlanes(planes);
        return planes;
    }

    Platform::Engine::SceneHost host;
};

TEST_F(CameraTest, ProjectsWorldPointsToViewportAndScreen) {
    struct Case {
        const char* label;
        int width;
        Vector3 world;
        Vector3 viewport;
    };
    // A viewport coordinate is 0.5 plus the offset over twice the half extent at that depth. For
    // the point on the far plane, 50 / (2 * 100) + 0.5 = 0.75; behind the camera, 5 / (2 * -10) +
    // 0.5 = 0.25. The third number is the depth in world units, not a value scaled to 0..1.
    const Case cases[] = {
        {"centre", 1000, {0.0f, 0.0f, 10.0f}, {0.5f, 0.5f, 10.0f}},
        {"top right corner", 1000, {10.0f, 10.0f, 10.0f}, {1.0f, 1.0f, 10.0f}},
        {"bottom left corner", 1000, {-10.0f, -10.0f, 10.0f}, {0.0f, 0.0f, 10.0f}},
        {"right edge of a wide view", 2000, {20.0f, 0.0f, 10.0f}, {1.0f, 0.5f, 10.0f}},
        {"on the near plane", 1000, {0.0f, 0.0f, 0.3f}, {0.5f, 0.5f, 0.3f}},
        {"on the far plane", 1000, {50.0f, 0.0f, 100.0f}, {0.75f, 0.5f, 100.0f}},
        // Behind the camera the depth is negative and x, y mirror through the centre.
        {"behind", 1000, {5.0f, 0.0f, -10.0f}, {0.25f, 0.5f, -10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Camera& camera = Add({}, {}, c.width);
        EXPECT_VECTOR_NEAR(camera.WorldToViewportPoint(c.world), c.viewport, 1e-5f);
        // Only x and y scale to pixels, the depth passes through unchanged. The tolerance is wider
        // than for the viewport because the same rounding error grows by a factor of up to 2000.
        const Vector3 screen{c.viewport.x * static_cast<float>(c.width), c.viewport.y * 1000.0f, c.viewport.z};
        EXPECT_VECTOR_NEAR(camera.WorldToScreenPoint(c.world), screen, 1e-2f);
        camera.Owner().Destroy();
    }
}

TEST_F(CameraTest, FollowsItsObjectsPlacement) {
    // Turned to look down -x from (5, 0, 0): the world origin is straight ahead, 5 units deep.
    Camera& camera = Add({5.0f, 0.0f, 0.0f}, Quaternion::AngleAxis(-90.0f, Vector3::Up()));
    // An unturned camera looks down +z, and -90 degrees about the up axis swings that to -x.
    EXPECT_VECTOR_NEAR(camera.WorldToViewportPoint({}), Vector3(0.5f, 0.5f, 5.0f), 1e-5f);
    // Parents move and turn it too.
    Platform::Engine::SceneObject& rig = host.CreateObject("Rig");
    rig.LocalPosition({0.0f, 10.0f, 0.0f});
    // The expected value holds only if the camera keeps its local placement under the new parent:
    // its world position becomes (5, 10, 0), so the point (0, 10, 0) is again 5 units ahead.
    camera.Owner().SetParent(&rig);
    EXPECT_VECTOR_NEAR(camera.WorldToViewportPoint({0.0f, 10.0f, 0.0f}), Vector3(0.5f, 0.5f, 5.0f), 1e-5f);
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Camera& camera = Add({0.0f, 2.0f, 0.0f}, Quaternion::AngleAxis(30.0f, Vector3::Right()), 1600);
    // The centre, two opposite corners and a point off both axes, for a view of 1600 by 1000
    // pixels.
    const Vector2 screens[] = {{800.0f, 500.0f}, {0.0f, 0.0f}, {1600.0f, 1000.0f}, {1200.0f, 250.0f}};
    for (const Vector2& screen : screens) {
        const Platform::Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(ray.Direction.Magnitude(), 1.0f, 1e-5f);
        // Projecting the ray's origin back must give the same pixel, at the depth of the near
        // plane.
        const Vector3 start = camera.WorldToScreenPoint(ray.Origin);
        EXPECT_VECTOR_NEAR(Vector2(start.x, start.y), screen, 1e-2f);
        EXPECT_NEAR(start.z, camera.NearClipPlane, 1e-5f);
        // A second point on the ray must land on the same pixel, which fixes the direction as well
        // as the start. Its depth is not compared, because the 40 units run along the slanted ray
        // and not along the view axis.
        const Vector3 far = camera.WorldToScreenPoint(ray.GetPoint(40.0f));
        EXPECT_VECTOR_NEAR(Vector2(far.x, far.y), screen, 1e-2f);
        // The divisors must match the camera's pixel size: (1200, 250) becomes (0.75, 0.25) and
        // has to give the same ray.
        const Platform::Ray same = camera.ViewportPointToRay({screen.x / 1600.0f, screen.y / 1000.0f});
        EXPECT_VECTOR_NEAR(same.Origin, ray.Origin, 1e-5f);
        EXPECT_VECTOR_NEAR(same.Direction, ray.Direction, 1e-5f);
    }
}

TEST_F(CameraTest, CameraToWorldLooksAlongLocalMinusZ) {
    Camera& camera = Add({1.0f, 2.0f, 3.0f}, Quaternion::AngleAxis(90.0f, Vector3::Up()));
    const Platform::Matrix4x4 m = camera.CameraToWorldMatrix();
    // Applies the matrix to a column vector with an implied fourth component of 1, so the
    // translation sits in column 3.
    const auto apply = [&](const Vector3& p) {
        return Vector3{m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                       m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                       m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
    };
    // Facing +x in the world: five units in front, and right of the view is -z.
    EXPECT_VECTOR_NEAR(apply({0.0f, 0.0f, -5.0f}), Vector3(6.0f, 2.0f, 3.0f), 1e-5f);
    EXPECT_VECTOR_NEAR(apply({1.0f, 0.0f, 0.0f}), Vector3(1.0f, 2.0f, 2.0f), 1e-5f);
    EXPECT_VECTOR_NEAR(apply({0.0f, 1.0f, 0.0f}), Vector3(1.0f, 3.0f, 3.0f), 1e-5f);
    // The bottom row of a matrix that only turns and moves is 0, 0, 0, 1; its first and last
    // entries are checked here.
    EXPECT_EQ(m(3, 0), 0.0f);
    EXPECT_EQ(m(3, 3), 1.0f);
}

TEST_F(CameraTest, FrustumPlanesComeLeftRightBottomTopNearFarFacingInwards) {
    Camera& camera = Add({}, {}, 2000); // 90 degrees high, about 127 degrees wide
    const std::array<Plane, 6> planes = Planes(camera);
    const float h = 1.0f / std::sqrt(2.0f);
    // The left edge of the view runs along (-2, 0, 1). The inward normal (1, 0, 2) is at right
    // angles to it, since -2 + 2 = 0, and has length sqrt(5).
    const float w = 1.0f / std::sqrt(5.0f); // the view's sides run two across for one deep
    // The four side planes pass through the camera at the origin, so their distance is 0. For the
    // near plane the signed distance of a point is z - 0.3, for the far plane 100 - z.
    const Plane expected[] = {{{w, 0.0f, 2.0f * w}, 0.0f}, {{-w, 0.0f, 2.0f * w}, 0.0f}, {{0.0f, h, h}, 0.0f},
                              {{0.0f, -h, h}, 0.0f},       {{0.0f, 0.0f, 1.0f}, -0.3f},  {{0.0f, 0.0f, -1.0f}, 100.0f}};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_VECTOR_NEAR(planes[i].Normal, expected[i].Normal, 1e-5f);
        EXPECT_NEAR(planes[i].Distance, expected[i].Distance, 1e-4f);
    }
    // Points just inside each face are in front of every plane; just outside, behind exactly one.
    const Vector3 inside[] = {{-19.9f, 0.0f, 10.0f}, {19.9f, 0.0f, 10.0f}, {0.0f, -9.9f, 10.0f},
                              {0.0f, 9.9f, 10.0f},   {0.0f, 0.0f, 0.31f},  {0.0f, 0.0f, 99.9f}};
    // Entry i lies beyond plane i, so both arrays must keep the order of the planes. At depth 10
    // the sides are at x = 20 and y = 10, and each point misses its face by a small margin.
    const Vector3 outside[] = {{-20.1f, 0.0f, 10.0f}, {20.1f, 0.0f, 10.0f}, {0.0f, -10.1f, 10.0f},
                               {0.0f, 10.1f, 10.0f},  {0.0f, 0.0f, 0.29f},  {0.0f, 0.0f, 100.1f}};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        SCOPED_TRACE(i);
        for (const Plane& plane : planes) EXPECT_GT(plane.GetDistanceToPoint(inside[i]), 0.0f);
        EXPECT_LT(planes[i].GetDistanceToPoint(outside[i]), 0.0f);
    }
}

TEST_F(CameraTest, BoxesTestAgainstThePlanes) {
    Camera& camera = Add();
    const std::array<Plane, 6> planes = Planes(camera);
    struct Case {
        const char* label;
        Bounds box;
        bool expected;
    };
    // The second vector of a box is its half size: the box crossing the near plane reaches z =
    // 0.5, past 0.3, while a full size of 0.5 would end at 0.25 and be ruled out.
    const Case cases[] = {
        {"wholly inside", {{0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}}, true},
        {"crossing the left plane", {{-10.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}}, true},
        {"crossing the near plane", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}}, true},
        {"around the camera", {{0.0f, 0.0f, 0.0f}, {200.0f, 200.0f, 200.0f}}, true},
        {"outside the left plane", {{-15.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}}, false},
        {"outside the top plane", {{0.0f, 15.0f, 10.0f}, {1.0f, 1.0f, 1.0f}}, false},
        {"behind the camera", {{0.0f, 0.0f, -5.0f}, {1.0f, 1.0f, 1.0f}}, false},
        {"beyond the far plane", {{0.0f, 0.0f, 110.0f}, {1.0f, 1.0f, 1.0f}}, false},
        // Past the edge where the right and far planes meet: every point nearer than the far plane
        // lies right of the view, yet neither plane has the whole box behind it.
        {"just outside a corner", {{102.0f, 0.0f, 101.0f}, {1.0f, 1.0f, 2.0f}}, true},
        {"a point inside", {{0.0f, 0.0f, 50.0f}, {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Platform::Cameras::TestPlanesAABB(planes, c.box), c.expected);
    }
    EXPECT_TRUE(Platform::Cameras::TestPlanesAABB({}, {{1e6f, 0.0f, 0.0f}, {}})) << "no plane rules nothing out";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::Main(host), nullptr);
    Camera& side = Add();
    side.IsMain = false;
    Camera& off = Add();
    off.IsEnabled(false);
    // Two cameras exist, and each fails one condition: the first is not marked main, the second is
    // marked but disabled.
    EXPECT_EQ(Camera::Main(host), nullptr);
    Camera& hidden = Add();
    hidden.Owner().SetActive(false);
    Camera& shown = Add();
    // The camera on the inactive object was created earlier and is marked main, yet it is passed
    // over.
    EXPECT_EQ(Camera::Main(host), &shown);
    off.IsEnabled(true);
    // Order of creation decides, not the time of enabling: this camera was made before the one
    // shown until now.
    EXPECT_EQ(Camera::Main(host), &off);
}

} // namespace
