/*
 * Tests two scene behaviours of the raids. The cage tests send signal values to a linked behaviour
 * and check which state it enters and how the clip for that state is played. The pose test builds
 * a small bone hierarchy, collects its line segments and checks the printed text. Both run on a
 * headless engine, and whatever they put in the scene is unloaded before the engine goes.
 */
#include "progression/raids/RaidBehaviours.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/LogSink.h"
#include "platform/engine/WorldPose.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RaidBehavioursTest {
namespace {

using namespace Ecs::Raids;

Platform::Anim::AnimationClipPtr Clip(const std::string& name) {
    Platform::Anim::AnimationClipData data;
    data.name = name;
    data.length = 2.0f;
    return std::make_shared<const Platform::Anim::AnimationClip>(data);
}

// Sets up one cage with its player and a linked entity. Captured is listed twice so that a test
// can show that the first match is used. The last value of each entry selects a still pose: true
// gives speed 0 and false gives normal speed 1.
struct CageScene : ::testing::Test {
    CageScene() : scene(engine.host.AddScene("Raid")) {
        structures.InitializeEntityIndices();
        Platform::Engine::SceneObject& object = scene.CreateObject("Cage");
        auto& player = object.AddBehaviour<Platform::Anim::AnimationPlayer>(clock);
        cage = &object.AddBehaviour<CageAnimationStateBehaviour>();
        cage->_animationPlayer = object.GetBehaviourRefTo(player);
        cage->_stateAnimations = {{ECageState::Default, Clip("Idle"), false},
                                  {ECageState::Captured, Clip("Captured"), true},
                                  {ECageState::Captured, Clip("Second"), false}};
        entity = structures.CreateEntity();
        // The signal exists before Link, so the entity the cage is linked to already has a value,
        // here 0.
        entity->AddSignal(0.0);
        cage->Link(*entity, structures);
    }
    ~CageScene() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }
    // Replaces the component and then calls the handler by hand, since nothing in this fixture
    // passes the change on to the listeners.
    void Signal(double value) {
        entity->ReplaceSignal(value);
        cage->OnSignalChanged(*entity);
    }

    Support::Engine::HeadlessEngine engine;
    // Takes the engine's loop, so it must be declared after engine. The player uses this clock,
    // and the destructor unloads the scene before the clock is destroyed.
    Platform::Anim::AnimationClock clock{engine.loop};
    Platform::Engine::Scene& scene;
    StructureContext structures;
    StructureEntity* entity = nullptr;
    CageAnimationStateBehaviour* cage = nullptr;
};

TEST_F(CageScene, SignalOnePlaysCapturedAsAStillPoseAndBackToZeroKeepsIt) {
    ASSERT_TRUE(entity->hasOnSignalChangedListeners());
    Signal(0.0);
    // A signal of 0 does not select Default: the state stays empty until a 1 arrives.
    EXPECT_FALSE(cage->State().has_value());
    Signal(1.0);
    ASSERT_EQ(cage->State(), ECageState::Captured);
    Platform::Anim::AnimationState* played = cage->CurrentAnimation();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Clip()->Name(), "Captured");
    EXPECT_FLOAT_EQ(played->Time(), 0.0f);
    EXPECT_FLOAT_EQ(played->Speed(), 0.0f);
    Signal(0.0);
    EXPECT_EQ(cage->State(), ECageState::Captured);
    // The same pointer as before means that the clip was neither stopped nor started again.
    EXPECT_EQ(cage->CurrentAnimation(), played);
}

TEST_F(CageScene, AStateWithoutAnAnimationLeavesTheCageWithout) {
    // Keeps the Default entry only, so Captured is left without a clip.
    cage->_stateAnimations.resize(1);
    cage->SetStateAnimation(ECageState::Default);
    ASSERT_NE(cage->CurrentAnimation(), nullptr);
    EXPECT_FLOAT_EQ(cage->CurrentAnimation()->Speed(), 1.0f);
    Signal(1.0);
    EXPECT_EQ(cage->State(), ECageState::Captured);
    // The earlier Default clip must not go on playing under the new state, so the current
    // animation is cleared.
    EXPECT_EQ(cage->CurrentAnimation(), nullptr);
}

TEST(HumanPoseGrabberBehaviour, SkipsFingerBonesWithTheirChildrenAndDropsTheFirstSegment) {
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("Pose");
    Platform::Engine::SceneObject& root = scene.CreateObject("Root");
    // The offset of 10 must not appear in the results, where x is 0: positions are taken relative
    // to the target.
    root.LocalPosition({10.0f, 0.0f, 0.0f});
    Platform::Engine::SceneObject& hips = root.CreateChild("B_Hips");
    hips.LocalPosition({0.0f, 1.0f, 0.0f});
    Platform::Engine::SceneObject& head = hips.CreateChild("B_Head");
    head.LocalPosition({0.0f, 0.5f, 0.0f});
    Platform::Engine::SceneObject& finger = hips.CreateChild("B_Finger_1");
    // The tip's own name does not mark it as a finger. It is left out only because its parent is,
    // and its x of 1 would otherwise show up in the lines.
    finger.CreateChild("B_Tip").LocalPosition({1.0f, 0.0f, 0.0f});
    auto& grabber = root.AddBehaviour<HumanPoseGrabberBehaviour>();
    grabber._target = root.GetRef();
    grabber.Grab();
    // Root to hips dropped; hips to head kept; the finger and its tip skipped.
    ASSERT_EQ(grabber._lines.size(), 2u);
    EXPECT_FLOAT_EQ(grabber._lines[0].y, 1.0f);
    // Heights add up along the chain: 1 for the hips plus 0.5 for the head gives 1.5. Each segment
    // takes two entries in the list, its start and its end.
    EXPECT_FLOAT_EQ(grabber._lines[1].y, 1.5f);
    EXPECT_FLOAT_EQ(grabber._lines[1].x, 0.0f);
    EXPECT_FLOAT_EQ(grabber._headPosition.y, 1.5f);

    Platform::LogCapture log;
    const std::string text = grabber.Print();
    EXPECT_EQ(text, "(0.000, 1.000, 0.000) (0.000, 1.500, 0.000)\nHead (0.000, 1.500, 0.000)");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("[HumanPoseGrabberBehaviour]"), std::string::npos);
    engine.host.UnloadSceneImmediate(scene);
    engine.host.CollectDestroyed();
}

} // namespace

} // namespace RaidBehavioursTest
