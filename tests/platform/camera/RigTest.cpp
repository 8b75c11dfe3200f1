// The camera rig: which virtual camera is live, blends, follow, look-at, dolly carts, the
// camera-updated event in the frame, and impulses.
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraImpulses.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/TargetGroup.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"

#include "support/engine/HeadlessEngine.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Platform::Cameras::CameraBrain;
using Platform::Cameras::VirtualCamera;

// Frames of 0.1 s; the main camera carries the brain, which the rig finds.
class RigTest : public ::testing::Test {
protected:
    // Runs after the engine and the rig exist, and leaves the main object for the rig to find by
    // itself in the first frame. A blend time of 0 makes every change of live camera a cut, so
    // tests can read the final pose after one frame; the blend test sets its own time.
    RigTest() {
        engine.host.AddScene("Gameplay");
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Main");
        camera = &object.AddBehaviour<Platform::Cameras::Camera>();
        camera->IsMain = true;
        brain = &object.AddBehaviour<CameraBrain>();
        brain->DefaultBlend = 0.0f;
    }

    VirtualCamera& Virtual(const char* name, int priority, const Vector3& position = {},
                           const Quaternion& rotation = {}) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject(name);
        object.LocalPosition(position);
        object.LocalRotation(rotation);
        auto& virtualCamera = object.AddBehaviour<VirtualCamera>();
        brain->Add(virtualCamera);
        // Set after joining the brain, so cameras of equal priority rank by the order in which
        // they were made here, the latest first.
        virtualCamera.Priority(priority);
        return virtualCamera;
    }

    // The pose of the main camera's object, which is where the brain writes its result, and not
    // that of a virtual camera.
    Platform::Engine::WorldPose CameraPose() const { return Platform::Engine::PoseOf(camera->Owner()); }

    Support::Engine::HeadlessEngine engine{0.1};
    // Takes parts of the engine in its constructor, so it must stay declared after it. Members are
    // destroyed in reverse order, so the rig also goes before the engine it uses.
    Platform::Cameras::CameraRig rig{engine.loop, engine.host, engine.time};
    Platform::Cameras::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

// Virtual cameras join the main brain by themselves: the ones a scene brings once the brain is
// there as they become active, the ones already there when a brain comes.
TEST(RigJoinTest, VirtualCamerasJoinTheMainBrainWhicheverCameFirst) {
    // Builds its own engine instead of using the fixture, which would put a brain in the scene
    // before any virtual camera.
    Support::Engine::HeadlessEngine engine{0.1};
    Platform::Cameras::CameraRig rig{engine.loop, engine.host, engine.time};
    engine.host.AddScene("Map");
    Platform::Engine::SceneObject& earlyObject = engine.host.CreateObject("Early");
    earlyObject.LocalPosition({0, 30, -20});
    // The camera sits on a child while the parent holds the position, so the check below passes
    // only if the world pose is used and not the local one.
    auto& early = earlyObject.CreateChild("Lens").AddBehaviour<VirtualCamera>();
    Platform::Engine::SceneObject& sleeping = engine.host.CreateObject("Sleeping");
    sleeping.SetActive(false);
    auto& late = sleeping.AddBehaviour<VirtualCamera>();
    // Higher than the other camera's priority, so only its inactive object keeps it from being
    // live in the first frame.
    late.Priority(100);

    Platform::Engine::SceneObject& main = engine.host.CreateObject("Main");
    auto& camera = main.AddBehaviour<Platform::Cameras::Camera>();
    camera.IsMain = true;
    auto& brain = main.AddBehaviour<CameraBrain>();
    brain.DefaultBlend = 0.0f;
    engine.loop.RunFrame();
    EXPECT_EQ(brain.LiveCamera(), &early);
    EXPECT_VECTOR_NEAR(Platform::Engine::PoseOf(main).position, Vector3(0, 30, -20), 1e-5f);

    sleeping.SetActive(true); // taken in by the walk, live once active
    engine.loop.RunFrame();
    EXPECT_EQ(brain.LiveCamera(), &late);

    Platform::Engine::SceneObject& newcomer = engine.host.CreateObject("Newcomer");
    newcomer.LocalPosition({5, 10, 0});
    // Joins with no call to the brain. Its 200 beats the 100 of the camera woken before, so it
    // must be live after a single frame.
    newcomer.AddBehaviour<VirtualCamera>().Priority(200);
    engine.loop.RunFrame();
    EXPECT_EQ(brain.LiveCamera()->Owner().Name(), "Newcomer");
    EXPECT_VECTOR_NEAR(Platform::Engine::PoseOf(main).position, Vector3(5, 10, 0), 1e-5f);
}

TEST_F(RigTest, TheEnabledCameraOfHighestPriorityIsLive) {
    VirtualCamera& low = Virtual("Low", -1000);
    VirtualCamera& none = Virtual("None", 0);
    VirtualCamera& map = Virtual("Map", 750);
    VirtualCamera& building = Virtual("Building", 1000);
    struct Step {
        const char* label;
        VirtualCamera* disable;
        VirtualCamera* expected;
    };
    // The steps build on each other: a camera disabled in one row stays disabled in the rows after
    // it, until none is left.
    const Step steps[] = {
        {"1000 beats 750", nullptr, &building},
        {"750 beats 0", &building, &map},
        {"0 beats -1000", &map, &none},
        {"-1000 is still live when alone", &none, &low},
        {"nothing enabled: nothing live", &low, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        if (step.disable) step.disable->IsEnabled(false);
        engine.loop.RunFrame();
        EXPECT_EQ(brain->LiveCamera(), step.expected);
    }
}

TEST_F(RigTest, ATieGoesToTheLatestChangeAndADisabledCameraIsNeverLive) {
    VirtualCamera& first = Virtual("First", 1000);
    VirtualCamera& second = Virtual("Second", 1000);
    engine.loop.RunFrame();
    EXPECT_EQ(brain->LiveCamera(), &second);
    // Both writes happen before a frame runs, so no frame sees 999. What counts is that the last
    // change is now later than the second camera's.
    first.Priority(999);
    first.Priority(1000); // changed after the second: wins the tie
    engine.loop.RunFrame();
    EXPECT_EQ(brain->LiveCamera(), &first);
    second.IsEnabled(false);
    second.IsEnabled(true); // enabling again counts as a change
    engine.loop.RunFrame();
    EXPECT_EQ(brain->LiveCamera(), &second);
    // The highest priority of all does not help a disabled camera.
    first.Priority(5000);
    first.IsEnabled(false);
    engine.loop.RunFrame();
    EXPECT_EQ(brain->LiveCamera(), &second);
    // An inactive object hides its camera too, and a destroyed one drops out.
    second.Owner().SetActive(false);
    engine.loop.RunFrame();
    // The other camera is still disabled, so nothing can take over and the live camera is null.
    EXPECT_EQ(brain->LiveCamera(), nullptr);
    second.Owner().Destroy();
    first.IsEnabled(true);
    engine.loop.RunFrame();
    EXPECT_EQ(brain->LiveCamera(), &first);
}

TEST_F(RigTest, AChangeOfLiveCameraBlendsPositionStraightAndRotationAlongTheSphere) {
    // One second is ten frames of 0.1 s, so each frame moves the blend on by a tenth.
    brain->DefaultBlend = 1.0f;
    VirtualCamera& from = Virtual("From", 10, {0.0f, 0.0f, 0.0f});
    from.FieldOfView = 40.0f;
    VirtualCamera& to = Virtual("To", 0, {10.0f, 0.0f, 0.0f}, Quaternion::AngleAxis(90.0f, Vector3::Up()));
    to.FieldOfView = 80.0f;
    engine.loop.RunFrame(); // the first live camera cuts
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3{}, 1e-6f);

    to.Priority(20);
    // The frame that notices the change only starts the blend, at progress 0. Five more frames
    // give 0.5, and ten more end it.
    engine.loop.RunFrame(); // the change: the view is still where it was
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->BlendProgress(), 0.0f);
    engine.loop.RunFrames(5);
    EXPECT_NEAR(brain->BlendProgress(), 0.5f, 1e-5f);
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3(5.0f, 0.0f, 0.0f), 1e-4f);
    const Vector3 forward = CameraPose().rotation * Vector3::Forward();
    // Halfway between 0 and 90 degrees is 45 degrees, so the forward direction has equal x and z
    // parts of 1 / sqrt(2).
    const float half = 1.0f / std::sqrt(2.0f);
    EXPECT_VECTOR_NEAR(forward, Vector3(half, 0.0f, half), 1e-4f);
    // The field of view blends with the pose: halfway from 40 to 80 is 60.
    EXPECT_NEAR(camera->FieldOfView, 60.0f, 1e-3f);

    engine.loop.RunFrames(5);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3(10.0f, 0.0f, 0.0f), 1e-4f);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 80.0f);

    brain->DefaultBlend = 0.0f; // a cut
    from.Priority(30);
    engine.loop.RunFrame();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3{}, 1e-6f);
}

TEST_F(RigTest, TheLogHoldsTheFramesChangesOfLiveCamera) {
    VirtualCamera& a = Virtual("A", 1);
    engine.loop.RunFrame();
    // Going from no camera to the first one counts as a change, with an empty From.
    ASSERT_EQ(brain->LiveCameraChanges().Entries().size(), 1u);
    EXPECT_EQ(brain->LiveCameraChanges().Entries()[0].From.Get(), nullptr);
    EXPECT_EQ(brain->LiveCameraChanges().Entries()[0].To.Get(), &a);
    VirtualCamera& b = Virtual("B", 2);
    engine.loop.RunFrame();
    // Still one entry after a second change: an entry written in a new frame replaces those of the
    // frame before.
    ASSERT_EQ(brain->LiveCameraChanges().Entries().size(), 1u);
    EXPECT_EQ(brain->LiveCameraChanges().Entries()[0].From.Get(), &a);
    EXPECT_EQ(brain->LiveCameraChanges().Entries()[0].To.Get(), &b);
    engine.loop.RunFrame(); // no change: the next entry starts a new frame, the old one stays readable
    EXPECT_EQ(brain->LiveCameraChanges().Entries().size(), 1u);
    b.Owner().Destroy(); // the live camera going is a change, to the next or to none
    engine.loop.RunFrame();
    ASSERT_EQ(brain->LiveCameraChanges().Entries().size(), 1u);
    EXPECT_EQ(brain->LiveCameraChanges().Entries()[0].To.Get(), &a);
    a.Owner().Destroy();
    engine.loop.RunFrame();
    ASSERT_EQ(brain->LiveCameraChanges().Entries().size(), 1u);
    // When the last camera goes, the change is logged with an empty To.
    EXPECT_EQ(brain->LiveCameraChanges().Entries()[0].To.Get(), nullptr);
    EXPECT_EQ(brain->LiveCamera(), nullptr);
    engine.loop.RunFrame();
    // The log keeps the number of the frame it was last written in. One frame without a change has
    // passed since, so it is one behind the frame count.
    EXPECT_EQ(brain->LiveCameraChanges().Frame(), engine.time.FrameCount() - 1) << "no change since";
    brain->ResetLog();
    EXPECT_TRUE(brain->LiveCameraChanges().Entries().empty());
}

TEST_F(RigTest, AFollowedTargetPlacesTheCameraAndALookAtTurnsIt) {
    Platform::Engine::SceneObject& target = engine.host.CreateObject("Target");
    target.LocalPosition({3.0f, 0.0f, 4.0f});
    VirtualCamera& follow = Virtual("Follow", 1);
    follow.Follow = target.GetRef();
    follow.FollowOffset = {0.0f, 10.0f, -10.0f};
    follow.LookAt = target.GetRef();
    engine.loop.RunFrame();
    // The target's position plus the offset: (3, 0, 4) + (0, 10, -10) = (3, 10, -6).
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3(3.0f, 10.0f, -6.0f), 1e-5f);
    const Vector3 toTarget = (Vector3{3.0f, 0.0f, 4.0f} - Vector3{3.0f, 10.0f, -6.0f}).Normalized();
    EXPECT_VECTOR_NEAR(CameraPose().rotation * Vector3::Forward(), toTarget, 1e-5f);
    // A forward direction alone would allow any roll about it, so the up direction is checked
    // separately.
    EXPECT_GT((CameraPose().rotation * Vector3::Up()).y, 0.0f) << "the view stays upright";
    target.Destroy(); // a gone target leaves the camera where its own object is
    engine.loop.RunFrame();
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3{}, 1e-6f);
}

TEST_F(RigTest, ALookAtGroupAimsAtTheWeightedMeanOfItsMembers) {
    Platform::Engine::SceneObject& victim = engine.host.CreateObject("Victim");
    victim.LocalPosition({10.0f, 0.0f, 10.0f});
    Platform::Engine::SceneObject& player = engine.host.CreateObject("Player");
    player.LocalPosition({0.0f, 0.0f, 10.0f});
    Platform::Engine::SceneObject& groupObject = engine.host.CreateObject("Group");
    auto& group = groupObject.AddBehaviour<Platform::Cameras::TargetGroup>();
    // The third argument differs between the members, 2 and 1, and has no part in the mean; only
    // the weights 0.4 and 0.6 do.
    group.AddMember(victim, 0.4f, 2.0f);
    group.AddMember(player, 0.6f, 1.0f);
    ASSERT_TRUE(group.Center().has_value());
    // x is (0.4 * 10 + 0.6 * 0) / (0.4 + 0.6) = 4.
    EXPECT_VECTOR_NEAR(*group.Center(), Vector3(4.0f, 0.0f, 10.0f), 1e-5f);

    VirtualCamera& closeUp = Virtual("Near", 1000);
    closeUp.LookAt = groupObject.GetRef();
    engine.loop.RunFrame();
    // The virtual camera stands at the origin, so the direction to the centre is the centre
    // itself, normalized.
    EXPECT_VECTOR_NEAR(CameraPose().rotation * Vector3::Forward(), Vector3(4.0f, 0.0f, 10.0f).Normalized(), 1e-5f);

    victim.Destroy(); // the rest of the group carries the weight alone
    // The sum is divided by the weight still present, 0.6. Without that division the centre would
    // slip to z = 6. No frame runs in between, so the group has to notice the loss when asked.
    EXPECT_VECTOR_NEAR(*group.Center(), Vector3(0.0f, 0.0f, 10.0f), 1e-5f);
    player.Destroy();
    // With no member left there is no centre at all, which the empty optional keeps apart from a
    // centre at the origin.
    EXPECT_FALSE(group.Center().has_value());
}

TEST_F(RigTest, ACartPutBackToZeroMovesOnAtItsSpeedAndStopsAtTheEnd) {
    Platform::Engine::SceneObject& cartObject = engine.host.CreateObject("Cart");
    auto& cart = cartObject.AddBehaviour<Platform::Cameras::DollyCart>();
    // Two legs of 3 and 4 units; the cart's position is the distance along both, not an index of
    // points.
    cart.Track({{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 4.0f}}); // 7 m
    cart.Speed = 2.0f;
    brain->Add(cart);
    VirtualCamera& structure = Virtual("Structure", 1000);
    structure.Cart = cartObject.GetBehaviourRefTo(cart);
    engine.loop.RunFrames(10); // 2 m
    EXPECT_NEAR(cart.Position(), 2.0f, 1e-4f);
    // The camera is already at the cart's new place in the same frame, so the cart has to move
    // before the camera is placed.
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3(2.0f, 0.0f, 0.0f), 1e-4f);
    cart.Position(0.0f);
    engine.loop.RunFrames(20); // 4 m: one metre up the second leg
    EXPECT_NEAR(cart.Position(), 4.0f, 1e-4f);
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3(3.0f, 0.0f, 1.0f), 1e-4f);
    // Thirty frames would add 6 units and bring the cart to 10, but it stops at the track's length
    // of 7.
    engine.loop.RunFrames(30);
    EXPECT_FLOAT_EQ(cart.Position(), 7.0f);
    EXPECT_VECTOR_NEAR(CameraPose().position, Vector3(3.0f, 0.0f, 4.0f), 1e-5f);
    // Setting a position clamps as well, at once and without a frame.
    cart.Position(-5.0f);
    EXPECT_FLOAT_EQ(cart.Position(), 0.0f);
}

// Records the phases of the frame around the camera update.
class PhaseKernel final : public Platform::Engine::IFrameKernel {
public:
    // Keeps a reference, so the log must outlive the kernel.
    explicit PhaseKernel(std::vector<std::string>& log) : _log(log) {}
    // Records nothing, which keeps fixed steps out of the sequence the test compares.
    void FixedTick() override {}
    void Tick() override { _log.push_back("tick"); }
    void LateTick() override { _log.push_back("late tick"); }
    void GuiRender() override { _log.push_back("gui"); }

private:
    std::vector<std::string>& _log;
};

TEST_F(RigTest, TheCameraUpdatedEventFiresOncePerFrameAfterTheLateTick) {
    Virtual("Any", 1);
    std::vector<std::string> log;
    PhaseKernel kernel(log);
    engine.loop.AddKernel(kernel);
    brain->CameraUpdated().Subscribe([&](CameraBrain& updated) {
        EXPECT_EQ(&updated, brain);
        log.push_back("camera updated");
    });
    engine.loop.RunFrames(2);
    // The event belongs between the late tick and the gui: listeners see what the late tick moved,
    // and the gui is drawn with the camera already in place.
    const std::vector<std::string> frame = {"tick", "late tick", "camera updated", "gui"};
    std::vector<std::string> expected = frame;
    // Two frames are expected back to back, so an event fired twice or skipped in either one
    // breaks the comparison.
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(log, expected);
}

TEST_F(RigTest, AListenerMayUnsubscribeWhileTheEventFires) {
    int first = 0;
    int second = 0;
    // Declared before subscribing and captured by reference, because the listener needs a value
    // that is known only once Subscribe has returned.
    Platform::Event<CameraBrain&>::Token token = 0;
    token = brain->CameraUpdated().Subscribe([&](CameraBrain&) {
        ++first;
        brain->CameraUpdated().Unsubscribe(token);
    });
    brain->CameraUpdated().Subscribe([&](CameraBrain&) { ++second; });
    engine.loop.RunFrames(3);
    EXPECT_EQ(first, 1);
    // The second listener must run in all three frames, including the one in which the listener
    // ahead of it removes itself during the call.
    EXPECT_EQ(second, 3);
}

TEST_F(RigTest, TheRigFindsANewMainCameraWhenTheOldOneGoes) {
    engine.loop.RunFrame();
    EXPECT_EQ(rig.Brain(), brain);
    Platform::Engine::SceneObject& next = engine.host.CreateObject("Next");
    auto& nextCamera = next.AddBehaviour<Platform::Cameras::Camera>();
    nextCamera.IsMain = true;
    auto& nextBrain = next.AddBehaviour<CameraBrain>();
    // The new main camera with its brain already exists at this point, so one frame must be enough
    // for the rig to move over. The fixture's own camera and brain are not used after this.
    camera->Owner().Destroy();
    engine.loop.RunFrame();
    EXPECT_EQ(rig.Brain(), &nextBrain);
}

TEST(CameraImpulses, EventsAreLoggedWithTimeIdPositionAndVelocity) {
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Cameras::CameraImpulses impulses(engine.time);
    const auto& shot = impulses.Add("ShotgunKick", 1.5f, 0.2f);
    EXPECT_EQ(impulses.Find("ShotgunKick"), &shot);
    EXPECT_EQ(impulses.Find("Missing"), nullptr);
    // Time moves on before the first event, so a logged time left at zero would not match.
    engine.loop.RunFrames(2);
    shot.CreateEvent({1.0f, 2.0f, 3.0f}, {0.0f, -1.0f, 0.0f});
    shot.CreateEvent({4.0f, 5.0f, 6.0f}, {0.0f, -1.0f, 0.0f});
    const auto events = impulses.Events().Entries();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Id, "ShotgunKick");
    EXPECT_DOUBLE_EQ(events[0].Time, engine.time.ScaledTimeSinceStart());
    // Zero tolerance, because the values are stored as given and nothing is computed from them.
    EXPECT_VECTOR_NEAR(events[1].Position, Vector3(4.0f, 5.0f, 6.0f), 0.0f);
    EXPECT_VECTOR_NEAR(events[1].Velocity, Vector3(0.0f, -1.0f, 0.0f), 0.0f);
    engine.loop.RunFrame();
    // The new frame alone does not show the reset; it takes an event in it, after which the two
    // older entries are gone.
    shot.CreateEvent({}, {});
    EXPECT_EQ(impulses.Events().Entries().size(), 1u) << "a new frame starts a new log";
    impulses.ResetLog();
    EXPECT_TRUE(impulses.Events().Entries().empty());
}

TEST(CameraImpulses, BadDefinitionsAreRefusedAndChangeNothing) {
    // A bare clock is enough, as no event is fired and no frame runs.
    Platform::Engine::EngineTime time;
    Platform::Cameras::CameraImpulses impulses(time);
    impulses.Add("Hit", 1.0f, 0.1f);
    struct Case {
        const char* label;
        std::string id;
        float amplitude;
        float duration;
    };
    // Infinity passes a check for negative values, and so does NaN, since comparing it with
    // anything gives false. Both have to be refused on their own account.
    const Case cases[] = {
        {"no id", "", 1.0f, 0.1f},
        {"repeated id", "Hit", 1.0f, 0.1f},
        {"negative amplitude", "A", -1.0f, 0.1f},
        {"infinite duration", "B", 1.0f, std::numeric_limits<float>::infinity()},
        {"not a number", "C", std::numeric_limits<float>::quiet_NaN(), 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_THROW(impulses.Add(c.id, c.amplitude, c.duration), Platform::DataException);
    }
    // A refused definition must not stay behind under its id, and the one added before must still
    // be found.
    EXPECT_EQ(impulses.Find("A"), nullptr);
    EXPECT_FLOAT_EQ(impulses.Find("Hit")->Amplitude(), 1.0f);
}

} // namespace
