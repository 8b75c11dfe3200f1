// Frames of the rig allocate nothing once warmed up: choosing the live camera, blending, carts,
// look-at groups and the camera-updated event.
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraImpulses.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/Frustum.h"
#include "platform/camera/TargetGroup.h"

#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Builds a full rig with two virtual cameras, a look-at group, a cart and an impulse, runs it
// until its storage has grown, then counts allocations over 600 further frames. The same engine
// and rig types serve the second test, which measures the search for a brain while none can be
// found. In both, the counting scope has to open after the warm-up frames, or first-time growth
// would be counted too.
TEST(RigAllocation, FramesOfTheRigAllocateNothing) {
    Support::Engine::HeadlessEngine engine(1.0 / 60.0);
    Platform::Cameras::CameraRig rig(engine.loop, engine.host, engine.time);
    Platform::Cameras::CameraImpulses impulses(engine.time);
    const auto& impulse = impulses.Add("Hit", 1.0f, 0.1f);
    engine.host.AddScene("Gameplay");
    auto& main = engine.host.CreateObject("Main");
    auto& camera = main.AddBehaviour<Platform::Cameras::Camera>();
    camera.IsMain = true;
    auto& brain = main.AddBehaviour<Platform::Cameras::CameraBrain>();
    brain.DefaultBlend = 0.5f;

    auto& a = engine.host.CreateObject("A");
    auto& b = engine.host.CreateObject("B");
    b.LocalPosition({5.0f, 0.0f, 0.0f});
    auto& groupObject = engine.host.CreateObject("Group");
    auto& group = groupObject.AddBehaviour<Platform::Cameras::TargetGroup>();
    group.AddMember(a, 0.4f, 1.0f);
    group.AddMember(b, 0.6f, 1.0f);
    auto& cart = engine.host.CreateObject("Cart").AddBehaviour<Platform::Cameras::DollyCart>();
    cart.Track({{0.0f, 1.0f, -10.0f}, {10.0f, 1.0f, -10.0f}});
    cart.Speed = 3.0f;
    brain.Add(cart);

    auto& first = engine.host.CreateObject("First").AddBehaviour<Platform::Cameras::VirtualCamera>();
    first.LookAt = groupObject.GetRef();
    // The first camera is placed by the cart and aimed at the group, the second follows and aims
    // at a single object, so switching between them runs both kinds of placement and aiming.
    first.Cart = cart.Owner().GetBehaviourRefTo(cart);
    auto& second = engine.host.CreateObject("Second").AddBehaviour<Platform::Cameras::VirtualCamera>();
    second.Follow = a.GetRef();
    second.FollowOffset = {0.0f, 5.0f, -5.0f};
    second.LookAt = a.GetRef();
    brain.Add(first);
    brain.Add(second);
    int updates = 0;
    // Subscribing happens before the counting scope opens, so whatever the listener list needs for
    // it is not measured.
    brain.CameraUpdated().Subscribe([&](Platform::Cameras::CameraBrain&) { ++updates; });
    std::array<Platform::Plane, 6> planes;
    int visible = 0;

    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Switch every 20 frames, so blends start and end inside the measured run.
            if (i % 20 == 0) (i % 40 == 0 ? first : second).Priority(100 + i);
            // 30 frames are half a second, in which the cart covers 1.5 of its 10 units. Putting
            // it back this often keeps it moving for the whole run instead of resting at the end.
            if (i % 30 == 0) cart.Position(0.0f);
            // One event per frame makes the impulse log be written in every measured frame.
            impulse.CreateEvent({1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
            engine.loop.RunFrame();
            camera.CalculateFrustumPlanes(planes);
            visible += Platform::Cameras::TestPlanesAABB(planes, {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}) ? 1 : 0;
        }
    };
    frames(60); // warm up: the logs' first entries, the first blends
    Support::Counting::Scope counting;
    frames(600);
    EXPECT_EQ(counting.Count(), 0u);
    // The counter also includes the 60 warm-up frames: 60 + 600, one update per frame.
    EXPECT_EQ(updates, 660);
    EXPECT_GT(visible, 0);
}

TEST(RigAllocation, LookingForABrainThatIsNotThereAllocatesNothing) {
    Support::Engine::HeadlessEngine engine(1.0 / 60.0);
    Platform::Cameras::CameraRig rig(engine.loop, engine.host, engine.time);
    engine.host.AddScene("Gameplay");
    auto& root = engine.host.CreateObject("Root");
    // Three cameras that each fail one condition, so the search has candidates to reject in every
    // frame rather than an empty scene.
    root.CreateChild("Side").AddBehaviour<Platform::Cameras::Camera>(); // not marked main
    auto& hidden = engine.host.CreateObject("Hidden").AddBehaviour<Platform::Cameras::Camera>();
    hidden.IsMain = true;
    hidden.IsEnabled(false);
    auto& inactive = engine.host.CreateObject("Inactive");
    inactive.AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
    inactive.SetActive(false);

    const auto measure = [&] {
        // A few frames run uncounted before each measurement, since the scene may have changed
        // since the last one.
        engine.loop.RunFrames(5);
        Support::Counting::Scope counting;
        engine.loop.RunFrames(100);
        return counting.Count();
    };
    EXPECT_EQ(measure(), 0u) << "no main camera";
    // From here the search does find a main camera and fails one step later, at the missing brain.
    engine.host.CreateObject("Brainless").AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
    EXPECT_EQ(measure(), 0u) << "a main camera without a brain";
    EXPECT_EQ(rig.Brain(), nullptr);
}

} // namespace
