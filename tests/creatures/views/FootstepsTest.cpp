// Footprints: a print per call a little above the ground, turned to its angle and apart by foot; one
// at every destination the planner marks while the controller listens; the interface asset's
// template bound as one shared effect; and prints along the paths a scene's seeker completes.

#include "creatures/views/FootstepsBehaviour.h"
#include "creatures/views/FootstepsPathBehaviour.h"
#include "creatures/views/TargetPositionSignal.h"

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/catalog/Registration.h"
#include "platform/engine/SceneHost.h"
#include "platform/nav/NavPath.h"
#include "platform/render/ParticleSystem.h"
#include "startup/scenes/UiPrefabs.h"
#include "support/core/ManualTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <vector>

namespace FootstepsTest {
namespace {

using Ecs::Games::Behaviours::FootstepsBehaviour;
using Ecs::Games::Behaviours::FootstepsController;
using Ecs::Games::Behaviours::FootstepsPathBehaviour;
using Ecs::Games::Behaviours::TargetPositionSignal;
using Platform::Vector3;
using Platform::Engine::SceneObject;

// One emit as the prints read: where, how it drifts and how it is turned.
struct Print {
    // Where the print lies, after the emitter has added its own lift above the ground.
    Vector3 position;
    // Tells the feet apart: zero for one foot, 0.01 along x for the other.
    Vector3 velocity;
    float rotation = 0.0f;
};

// Turns the effect's emit log into prints, in the order they were emitted. An emit that left a
// parameter unset gets -99 or -999, values no test expects, so the missing parameter fails a
// comparison instead of passing as a plausible zero. The count check is not fatal: a wrong count
// is reported and the print is still returned.
std::vector<Print> Prints(const Platform::Render::ParticleSystem& particles) {
    std::vector<Print> prints;
    for (const Platform::Render::EmitRecord& record : particles.EmitLog()) {
        EXPECT_EQ(record.Count, 1);
        prints.push_back({record.Params.Position.value_or(Vector3{-99.0f, -99.0f, -99.0f}),
                          record.Params.Velocity.value_or(Vector3{-99.0f, -99.0f, -99.0f}),
                          record.Params.Rotation.value_or(-999.0f)});
    }
    return prints;
}

// Compares each axis on its own with an absolute tolerance of 1e-5. A mismatch is reported at
// these lines and not at the caller, so loops that use this helper need a SCOPED_TRACE to tell
// which item failed.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Ready-built effect for the tests that emit directly or through the controller. The pointers are
// only looked up here, so they stay null if the builder adds no such behaviour; the first test
// asserts that they are set.
struct FootstepsWorld : testing::Test {
    FootstepsWorld() {
        host.AddScene("Base");
        // The builder fills an object that already exists, so both lookups have to come after it.
        Ecs::Games::Behaviours::BuildFootsteps(effect);
        footsteps = effect.GetBehaviour<FootstepsBehaviour>();
        particles = effect.GetBehaviour<Platform::Render::ParticleSystem>();
    }

    // Must stay declared before the effect, whose initializer creates its object from this host.
    // That initializer also runs before the constructor's body, so the object is made before the
    // scene is added.
    Platform::Engine::SceneHost host;
    SceneObject& effect = host.CreateObject("Footsteps");
    FootstepsBehaviour* footsteps = nullptr;
    Platform::Render::ParticleSystem* particles = nullptr;
};

// Calls the emitter directly and reads back all three parameters. The flag is the only difference
// between the first two calls, so the drift of 0.01 along x can come from nothing else.
TEST_F(FootstepsWorld, APrintLiesALittleAboveItsPlaceTurnedToItsAngleAndARightOneDriftsAside) {
    ASSERT_NE(footsteps, nullptr);
    ASSERT_NE(particles, nullptr);
    // The effect's own height equals the lift each print gets: 0 becomes 0.1 for the first print
    // and 0.5 becomes 0.6 for the end point.
    ExpectNear(effect.LocalPosition(), {0.0f, 0.1f, 0.0f});

    footsteps->Emit({1.0f, 0.0f, 2.0f}, 30.0f, true);
    footsteps->Emit({1.0f, 0.0f, 2.0f}, 30.0f, false);
    // An end point takes no foot flag; its drift below shows that it prints like a call with
    // false.
    footsteps->EmitEndPoint({-3.0f, 0.5f, 4.0f}, -90.0f);

    const std::vector<Print> prints = Prints(*particles);
    ASSERT_EQ(prints.size(), 3u);
    ExpectNear(prints[0].position, {1.0f, 0.1f, 2.0f});
    ExpectNear(prints[0].velocity, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(prints[0].rotation, 30.0f);
    ExpectNear(prints[1].velocity, {0.01f, 0.0f, 0.0f});
    // A destination's print is a right one.
    ExpectNear(prints[2].position, {-3.0f, 0.6f, 4.0f});
    ExpectNear(prints[2].velocity, {0.01f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(prints[2].rotation, -90.0f);
    EXPECT_EQ(particles->ParticleCount(), 3u);
}

// Covers both ways to have no particles: a behaviour that was never given any, and one whose
// reference was cleared later. Neither call may fail.
TEST_F(FootstepsWorld, AnEffectWhoseParticlesAreGonePrintsNothing) {
    SceneObject& bare = host.CreateObject("Bare");
    auto& alone = bare.AddBehaviour<FootstepsBehaviour>();
    alone.Emit({0.0f, 0.0f, 0.0f}, 0.0f, true); // no particles given

    // The particle system itself is still on the effect and still has its log, so an empty log
    // shows that the cleared reference is not replaced by a lookup on the owner.
    footsteps->_particles = {};
    footsteps->Emit({0.0f, 0.0f, 0.0f}, 0.0f, true);
    EXPECT_TRUE(particles->EmitLog().empty());
}

// Adds the signal bus to the built effect. Tests read the log right after a mark, so they rely on
// the signal being delivered inside Fire.
struct FootstepsControllerTest : FootstepsWorld {
    void Mark(const Vector3& position, float angle) { bus.Fire(TargetPositionSignal{position, angle}); }

    // Belongs to the fixture, so it outlives the controllers the tests create as locals, which
    // still have to unsubscribe from it when they are destroyed.
    Platform::Di::SignalBus bus{"Gameplay"};
};

// Walks one controller through its life: constructed, listening, disposed. Only the mark made in
// the middle stage may add to the log.
TEST_F(FootstepsControllerTest, EachMarkedDestinationIsPrintedWhileTheControllerListens) {
    FootstepsController controller{{*footsteps, bus}};
    // Declared by the controller itself, so a mark before it listens is no error and prints nothing.
    ASSERT_TRUE(bus.IsDeclared<TargetPositionSignal>());
    Mark({1.0f, 0.0f, 1.0f}, 0.0f);
    EXPECT_TRUE(particles->EmitLog().empty());

    controller.Initialize();
    // A second subscription would make the next mark print twice, and the size check of 1 below
    // would fail.
    controller.Initialize(); // once is enough: still one print a mark
    Mark({2.0f, 0.0f, 5.0f}, 45.0f);
    const std::vector<Print> prints = Prints(*particles);
    ASSERT_EQ(prints.size(), 1u);
    ExpectNear(prints[0].position, {2.0f, 0.1f, 5.0f});
    EXPECT_FLOAT_EQ(prints[0].rotation, 45.0f);

    // The log still holds the one earlier print, so a size of 1 after the next mark means nothing
    // was added. The destructor later runs on a controller that is already disposed, which has to
    // be harmless.
    controller.Dispose();
    Mark({3.0f, 0.0f, 3.0f}, 0.0f);
    EXPECT_EQ(particles->EmitLog().size(), 1u);
}

// The controller has to accept a signal that is already declared, and its destructor has to end
// the subscription without a call to Dispose.
TEST_F(FootstepsControllerTest, TheSignalThePlannerDeclaredFirstIsKeptAndAControllerGoneListensNoMore) {
    bus.DeclareSignal<TargetPositionSignal>().OptionalSubscriber();
    {
        FootstepsController controller{{*footsteps, bus}};
        controller.Initialize();
        Mark({0.0f, 0.0f, 0.0f}, 0.0f);
    } // disposed with it
    // If the destroyed controller were still subscribed, this mark would call into a dead object.
    // The single print comes from the mark inside the block.
    Mark({0.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(particles->EmitLog().size(), 1u);
}

// The interface asset's footprints: read from the asset's address, bound as one shared effect made
// from the template.
struct InterfaceAssetFootsteps : testing::Test {
    InterfaceAssetFootsteps() { host.AddScene("Base"); }

    // Reads the asset with a template lookup that notes each request, address first and class name
    // second. Only one address yields a template; any other gets an empty one, which the reader
    // has to treat as an error. The template points at the fixture's binder, so the fixture must
    // outlive the asset.
    std::shared_ptr<Ecs::UiPrefabs> Read(const nlohmann::json& document) {
        return Ecs::UiPrefabs::Read(document, "ui_prefabs.json", {},
                                    [this](std::string_view address, std::string_view className) {
                                        asked.emplace_back(address);
                                        asked.emplace_back(className);
                                        if (address != "Prefabs/Footsteps") return Ecs::BehaviourTemplate{};
                                        return Ecs::BehaviourTemplate{&Ecs::Games::Behaviours::BuildFootsteps, &binder};
                                    });
    }

    Platform::Engine::SceneHost host;
    Composition::ClassBinder binder = Composition::MakeBinder<FootstepsBehaviour>("FootstepsBehaviour", "tests");
    std::vector<std::string> asked;
};

TEST_F(InterfaceAssetFootsteps, TheAssetsTemplateIsBoundAsOneSharedEffect) {
    const auto asset = Read(nlohmann::json{{"Icons", nlohmann::json::array()}, {"Footsteps", "Prefabs/Footsteps"}});
    // Exactly two entries mean that the lookup was asked once, with the address from the document
    // and the class the binding needs.
    EXPECT_THAT(asked, testing::ElementsAre("Prefabs/Footsteps", "FootstepsBehaviour"));
    Platform::Di::Container container{"Gameplay"};
    // The scene host is bound before the asset installs its bindings, so it is there when the
    // effect's object has to be made.
    container.BindInstance(host);
    asset->InstallBindings(container);
    container.Build();

    FootstepsBehaviour& first = container.Resolve<FootstepsBehaviour>();
    // Comparing addresses shows that both resolves give the same effect and not two equal ones.
    EXPECT_EQ(&container.Resolve<FootstepsBehaviour>(), &first);
    EXPECT_NE(first.Owner().GetBehaviour<Platform::Render::ParticleSystem>(), nullptr);
    ExpectNear(first.Owner().LocalPosition(), {0.0f, 0.1f, 0.0f});
}

// Three documents without a usable template: an unknown address and a value of the wrong type are
// errors, while a missing key is allowed and leaves the container without the binding.
TEST_F(InterfaceAssetFootsteps, AnAddressWithoutTemplateIsRefusedNamingItAndNoneBindsNothing) {
    try {
        (void)Read(nlohmann::json{{"Icons", nlohmann::json::array()}, {"Footsteps", "Prefabs/Nowhere"}});
        FAIL() << "an unknown address was taken";
    } catch (const Platform::DataException& error) {
        // The message has to name the file, the key and the address, so that whoever edits the
        // asset can find the entry.
        EXPECT_THAT(error.what(), testing::HasSubstr("ui_prefabs.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr("\"Footsteps\""));
        EXPECT_THAT(error.what(), testing::HasSubstr("Prefabs/Nowhere"));
    }
    // A number in place of the address is a data error as well, even though no lookup is supplied
    // here.
    EXPECT_THROW((void)Ecs::UiPrefabs::Read(nlohmann::json{{"Icons", nlohmann::json::array()}, {"Footsteps", 3}},
                                            "ui_prefabs.json", {}, {}),
                 Platform::DataException);

    const auto none = Read(nlohmann::json{{"Icons", nlohmann::json::array()}});
    Platform::Di::Container container{"Map"};
    container.BindInstance(host);
    none->InstallBindings(container);
    container.Build();
    EXPECT_TRUE(container.ResolveAll<FootstepsBehaviour>().empty());
}

// A path finder that completes the paths a test hands it.
class FakeSeeker final : public Platform::Engine::ABehaviour, public Platform::Nav::ISeeker {
public:
    Platform::Event<const Platform::Nav::NavPath&>& PathCompleted() override { return Completed; }
    Platform::Engine::ABehaviour* Follower() const override { return FollowerBehaviour; }

    // Public so that a test can complete a path by firing it, and can see from Empty() whether the
    // effect is subscribed.
    Platform::Event<const Platform::Nav::NavPath&> Completed;
    Platform::Engine::ABehaviour* FollowerBehaviour = nullptr;
};

class Walker final : public Platform::Engine::ABehaviour {};

struct TestPath final : Platform::Nav::NavPath {};

// Sets the path effect up by hand: a particle system limited to 50 particles, a stride of 0.4 and
// a manual clock, so that each Update counts as a frame of 0.1 s.
struct PathPrints : testing::Test {
    PathPrints() {
        host.AddScene("Forest");
        auto& made = effect.AddBehaviour<Platform::Render::ParticleSystem>();
        Platform::Render::ParticleSettings settings;
        settings.MaxParticles = 50;
        made.Configure(settings);
        particles = &made;
        prints = &effect.AddBehaviour<FootstepsPathBehaviour>(host, time);
        prints->_particles = effect.GetBehaviourRefTo(made);
        prints->_length = 0.4f;
        time.SetUnscaledDelta(0.1f);
    }

    // The seeker sits on a child object and its follower on the parent. The seeker's Owner() is
    // therefore the child: hiding or destroying it leaves the agent and its Walker alone.
    FakeSeeker& Seeker() {
        SceneObject& agent = host.CreateObject("Agent");
        auto& seeker = agent.CreateChild("Brain").AddBehaviour<FakeSeeker>();
        seeker.FollowerBehaviour = &agent.AddBehaviour<Walker>();
        return seeker;
    }

    // The path lives only for this call, so the effect must copy the points it wants to keep;
    // LastPoints() is read after the path is gone.
    void Complete(FakeSeeker& seeker, std::vector<Vector3> points) {
        TestPath path;
        path.vectorPath() = std::move(points);
        seeker.Completed.Fire(path);
    }

    Platform::Engine::SceneHost host;
    CoreTests::ManualTime time;
    SceneObject& effect = host.CreateObject("PathPrints");
    Platform::Render::ParticleSystem* particles = nullptr;
    FootstepsPathBehaviour* prints = nullptr;
};

// Before a seeker is found nothing is printed, however many frames pass. Afterwards the pattern
// runs on its own timer, without any completed path.
TEST_F(PathPrints, NothingIsPrintedUntilASeekerIsFoundThenThePatternEveryFewFrames) {
    for (int i = 0; i < 5; ++i) prints->Update();
    EXPECT_TRUE(particles->EmitLog().empty());

    // An inactive one is not found.
    FakeSeeker& hidden = Seeker();
    hidden.Owner().SetActive(false);
    prints->Update();
    EXPECT_TRUE(particles->EmitLog().empty());

    FakeSeeker& seeker = Seeker();
    std::vector<int> printed;
    for (int frame = 1; frame <= 7; ++frame) {
        const std::size_t before = particles->EmitLog().size();
        prints->Update();
        if (particles->EmitLog().size() != before) printed.push_back(frame);
    }
    // 0.22 s apart at 0.1 s frames: the first at once, then every third frame.
    EXPECT_THAT(printed, testing::ElementsAre(1, 4, 7));
    // The follower is the one the visible seeker reports, and only that seeker's event has a
    // subscriber; the hidden one was never subscribed to.
    EXPECT_EQ(prints->Follower(), seeker.FollowerBehaviour);
    EXPECT_TRUE(hidden.Completed.Empty());
    EXPECT_FALSE(seeker.Completed.Empty());

    // Step n lies at z = 0.4 * n and is turned by 4 * n degrees: step 2 gives 0.8 and 8. Odd steps
    // go to x = 0.1 with a drift, even ones to -0.1 without.
    const std::vector<Print> pattern = Prints(*particles);
    ASSERT_EQ(pattern.size(), 3u);
    // Steps 1, 2, 3: right of the middle, left of it, right again, each further along.
    ExpectNear(pattern[0].position, {0.1f, 0.06f, 0.4f});
    ExpectNear(pattern[0].velocity, {0.01f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(pattern[0].rotation, 4.0f);
    ExpectNear(pattern[1].position, {-0.1f, 0.06f, 0.8f});
    ExpectNear(pattern[1].velocity, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(pattern[1].rotation, 8.0f);
    ExpectNear(pattern[2].position, {0.1f, 0.06f, 1.2f});
}

// Follows one path with a corner and a repeated point, and checks place, foot and heading of every
// print.
TEST_F(PathPrints, APathIsPrintedStrideByStrideAlternatingFeetAndGoingOnFromTheLastPrint) {
    FakeSeeker& seeker = Seeker();
    // With no time passing, the pattern prints just once, on the Update that finds the seeker.
    // Clearing the log then leaves only the path's prints to count.
    time.SetUnscaledDelta(0.0f);
    prints->Update(); // finds the seeker, prints the pattern's first
    particles->ResetLog();
    time.SetRealtimeSinceStartup(12.5);

    // 1 m north, then 0.6 m east: three strides on the first leg end 0.2 past its end, two on the
    // second go on from there.
    Complete(seeker, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {0.6f, 0.0f, 1.0f}});
    const std::vector<Print> path = Prints(*particles);
    ASSERT_EQ(path.size(), 5u);
    // At 0.4 a stride the first leg takes 1 / 0.4 = 2.5, so three prints, and the last takes 0.6 /
    // 0.4 = 1.5, so two. The repeated point makes a leg of no length and adds none. The second leg
    // starts at the last print and not at the corner, which keeps z at 1.2. Heights are those of
    // the path, with no lift.
    const Vector3 expected[] = {
        {0.0f, 0.0f, 0.4f}, {0.0f, 0.0f, 0.8f}, {0.0f, 0.0f, 1.2f}, {0.4f, 0.0f, 1.2f}, {0.8f, 0.0f, 1.2f}};
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(path[i].position, expected[i]);
        // The first print is a right one, then the feet alternate.
        ExpectNear(path[i].velocity, i % 2 == 0 ? Vector3{0.01f, 0.0f, 0.0f} : Vector3{0.0f, 0.0f, 0.0f});
        // Headings are measured from +z towards +x, so north is 0 and east is 90.
        EXPECT_NEAR(path[i].rotation, i < 3 ? 0.0f : 90.0f, 1e-4f);
    }
    // All four points are kept, the repeated one included, with the real time at which the path
    // was completed.
    EXPECT_EQ(prints->LastPoints().size(), 4u);
    EXPECT_DOUBLE_EQ(prints->LastPathTime(), 12.5);
}

// Bad strides and bad points must end without a print and without an endless loop. A stride of
// zero, for example, would never reach the end of the leg.
TEST_F(PathPrints, AStrideOfNothingOrAnEndlessPathLaysNoPathPrintsAndAFullEffectStops) {
    FakeSeeker& seeker = Seeker();
    prints->Update();
    particles->ResetLog();
    const std::vector<Vector3> leg{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
    for (const float stride : {0.0f, -0.5f, NAN, INFINITY}) {
        SCOPED_TRACE(stride);
        prints->_length = stride;
        Complete(seeker, leg);
        EXPECT_TRUE(particles->EmitLog().empty());
        EXPECT_EQ(prints->LastPoints().size(), 2u); // still kept
    }
    prints->_length = 0.4f;
    // Here the stride is good again and the points are not finite, so it is the leg that has to be
    // rejected.
    Complete(seeker, {{0.0f, 0.0f, 0.0f}, {INFINITY, 0.0f, 0.0f}, {NAN, 0.0f, 0.0f}});
    EXPECT_TRUE(particles->EmitLog().empty());
    Complete(seeker, {});
    EXPECT_TRUE(particles->EmitLog().empty());

    // A thousand strides would not show past the effect's fifty prints.
    prints->_length = 0.001f;
    // The leg of 2 m is far longer than fifty strides of 0.001, so the prints stop at the limit of
    // 50 set in the fixture. The log is only bounded, because the print from the first Update may
    // still hold one of the places.
    Complete(seeker, leg);
    EXPECT_EQ(particles->ParticleCount(), 50u);
    EXPECT_LE(particles->EmitLog().size(), 50u);
}

// Covers both ends of the subscription: a destroyed seeker must be replaced by the next one found,
// and a destroyed effect must take its handler off the seeker's event.
TEST_F(PathPrints, TheEffectLeavesTheSeekerWhenItGoesAndALostSeekerIsLookedForAgain) {
    FakeSeeker& first = Seeker();
    prints->Update();
    ASSERT_FALSE(first.Completed.Empty());

    // The first seeker goes with its object, so its reference is not used after this. A single
    // Update is then enough to find the second.
    first.Owner().Destroy();
    FakeSeeker& second = Seeker();
    prints->Update();
    EXPECT_FALSE(second.Completed.Empty());

    // A handler left behind would be called on a destroyed behaviour when the next path completes.
    effect.Destroy();
    EXPECT_TRUE(second.Completed.Empty());
}

} // namespace
} // namespace FootstepsTest
