/*
 * Checks the animator's parameters, its IK pass and the pivot weight it takes from a clip's
 * events. Parameters are declared when the animator is created and then read or written by name or
 * by hashed id; a wrong name or type is logged and changes nothing. The IK pass runs once a frame
 * while the animator is enabled and calls each receiver on the same object, which writes its goals
 * back into the animator. The pivot weight rests at 0.5, and Pivot events from a player on the
 * same object move it by their share of the blend.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/anim/AnimFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Platform::Anim::Animator;
using Platform::Anim::EAnimatorParameterType;
using Platform::Anim::EAvatarIkGoal;

// Records each IK pass and places the left foot as a foot-placement behaviour would.
class FootPlacer final : public Platform::Engine::ABehaviour, public Platform::Anim::IAnimatorIkReceiver {
public:
    void OnAnimatorIk(Animator& animator, int layer) override {
        ++Passes;
        Layer = layer;
        // The pivot weight is passed on as the height, so the test can see in the recorded goal
        // that the receiver was able to read the animator during the pass.
        animator.SetIkPosition(EAvatarIkGoal::LeftFoot, {0.0f, animator.PivotWeight(), 0.0f});
        animator.SetIkPositionWeight(EAvatarIkGoal::LeftFoot, 2.0f); // clamped
    }
    int Passes = 0;
    // Starts at -1 so that a pass for layer 0 can be told from no pass at all.
    int Layer = -1;
};

class AnimatorTest : public testing::Test {
protected:
    // After name and type each row holds the float, integer and bool defaults in that order. A
    // parameter starts from the one for its type: Speed from 1.5, Weapon from 3, Pressed from
    // true.
    AnimatorTest()
        : animator(world.Object("Finger").AddBehaviour<Animator>(
              world.clock, std::vector<Platform::Anim::AnimatorParameter>{
                               {"Cycle", EAnimatorParameterType::Bool, 0.0f, 0, false},
                               {"Pressed", EAnimatorParameterType::Bool, 0.0f, 0, true},
                               {"Speed", EAnimatorParameterType::Float, 1.5f, 0, false},
                               {"Weapon", EAnimatorParameterType::Int, 0.0f, 3, false},
                               {"IdleTrigger", EAnimatorParameterType::Trigger, 0.0f, 0, false}})) {}

    Support::Anim::AnimWorld world;
    Animator& animator;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAreSetByNameOrId) {
    EXPECT_FALSE(animator.GetBool("Cycle"));
    EXPECT_TRUE(animator.GetBool("Pressed"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("Weapon"), 3);
    // The id is computed from the name without an animator, so it can be worked out once and kept.
    // Writing by id and reading by name must reach the same parameter.
    const std::int32_t cycle = Animator::StringToHash("Cycle");
    animator.SetBool(cycle, true);
    EXPECT_TRUE(animator.GetBool("Cycle"));
    animator.SetFloat("Speed", 0.25f);
    animator.SetInteger("Weapon", -1);
    EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("Speed")), 0.25f);
    EXPECT_EQ(animator.GetInteger("Weapon"), -1);
}

TEST_F(AnimatorTest, TriggersStaySetUntilReset) {
    EXPECT_FALSE(animator.GetTrigger("IdleTrigger"));
    animator.SetTrigger("IdleTrigger");
    // Frames passing do not use a trigger up; only the reset clears it.
    world.engine.loop.RunFrames(3);
    EXPECT_TRUE(animator.GetTrigger("IdleTrigger"));
    animator.ResetTrigger("IdleTrigger");
    EXPECT_FALSE(animator.GetTrigger("IdleTrigger"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndReadAsTheDefault) {
    Platform::LogCapture capture;
    animator.SetBool("Missing", true);
    EXPECT_FALSE(animator.GetBool("Missing"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Cycle"), 0.0f); // a bool, not a float
    animator.SetInteger("Speed", 4);                   // a float: left alone
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    // Each of the four wrong calls is logged, including the second use of "Missing". The valid
    // read of Speed adds nothing.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 4u);
    EXPECT_THAT(capture.Lines()[0].text, testing::HasSubstr("\"Missing\" does not exist on \"Finger\""));
    // Two parameters of one name could not be told apart by name or id, so the animator refuses
    // them when it is created.
    EXPECT_THROW(world.Object().AddBehaviour<Animator>(world.clock,
                                                       std::vector<Platform::Anim::AnimatorParameter>{{"A"}, {"A"}}),
                 Platform::Exception);
}

TEST_F(AnimatorTest, TheIkPassRunsEachFrameWhileEnabledAndRecordsGoals) {
    FootPlacer& feet = animator.Owner().AddBehaviour<FootPlacer>();
    // Set before the frames run, so the receiver copies 1 into the height of the foot's goal.
    animator.PivotWeight(1.0f);
    world.engine.loop.RunFrames(2);
    EXPECT_EQ(feet.Passes, 2);
    EXPECT_EQ(feet.Layer, 0);
    EXPECT_FLOAT_EQ(animator.GetIkPosition(EAvatarIkGoal::LeftFoot).y, 1.0f);
    EXPECT_FLOAT_EQ(animator.GetIkPositionWeight(EAvatarIkGoal::LeftFoot), 1.0f);
    // No receiver sets this goal, so it must still have no weight.
    EXPECT_FLOAT_EQ(animator.GetIkRotationWeight(EAvatarIkGoal::RightFoot), 0.0f);
    animator.IsEnabled(false);
    world.engine.loop.RunFrames(2);
    EXPECT_EQ(feet.Passes, 2);
    animator.PivotWeight(-3.0f);
    // The value is clamped to the range from 0 to 1, even while the animator is disabled.
    EXPECT_FLOAT_EQ(animator.PivotWeight(), 0.0f);
}

// Tells the order of the pass through a shared list and, once, attaches another receiver while the
// pass runs.
class OrderedReceiver final : public Platform::Engine::ABehaviour, public Platform::Anim::IAnimatorIkReceiver {
public:
    OrderedReceiver(std::vector<std::string>& told, std::string name, bool attachesOne = false)
        : _told(told), _name(std::move(name)), _attachesOne(attachesOne) {}
    void OnAnimatorIk(Animator&, int) override {
        _told.push_back(_name);
        if (_attachesOne) {
            // Cleared before the new receiver is attached, so later passes do not attach yet
            // another.
            _attachesOne = false;
            Owner().AddBehaviour<OrderedReceiver>(_told, "during");
        }
    }

private:
    // A reference to the test's own list, shared by all receivers; the list must outlive every
    // pass.
    std::vector<std::string>& _told;
    std::string _name;
    bool _attachesOne;
};

// Receivers are told in the order they were attached, whenever they were attached; one attached
// during a pass is told from the next pass on.
TEST_F(AnimatorTest, TheIkPassTellsReceiversAttachedBeforeAndAfterItInOrder) {
    std::vector<std::string> told;
    auto& owner = animator.Owner();
    owner.AddBehaviour<OrderedReceiver>(told, "first");
    owner.AddBehaviour<Platform::Anim::Rig>(); // not a receiver
    // Called directly, so the test controls each pass without running frames. The rig on the same
    // object has to be passed over.
    animator.RunIkPass();
    EXPECT_EQ(told, (std::vector<std::string>{"first"}));
    // Attached after a pass has already run, so receivers found in the first pass must not be
    // taken as the full list for good.
    owner.AddBehaviour<OrderedReceiver>(told, "second", true);
    told.clear();
    animator.RunIkPass();
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
    told.clear();
    animator.RunIkPass();
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second", "during"}));
}

TEST_F(AnimatorTest, RigAndConstraintWeightsStayWithinZeroAndOne) {
    auto& hands = world.Object("Hands");
    auto& rig = hands.AddBehaviour<Platform::Anim::Rig>();
    auto& arm = hands.AddBehaviour<Platform::Anim::TwoBoneIkConstraint>();
    EXPECT_FLOAT_EQ(rig.Weight(), 1.0f);
    rig.Weight(0.4f);
    arm.Weight(7.0f);
    EXPECT_FLOAT_EQ(rig.Weight(), 0.4f);
    EXPECT_FLOAT_EQ(arm.Weight(), 1.0f);
    arm.Weight(-1.0f);
    EXPECT_FLOAT_EQ(arm.Weight(), 0.0f);
    // Values out of range are clamped, but NaN has no place in any range and is refused.
    EXPECT_THROW(rig.Weight(NAN), Platform::Exception);
}

} // namespace

namespace {

// A walk whose pivot events swing the weight onto the left foot, the middle and the right foot, on
// a model whose rig takes them beside another receiver of the clip's events.
TEST(AnimatorPivotTest, TheClipsPivotEventsSetTheWeightAndOtherEventsAreNotTheRigs) {
    Support::Anim::AnimWorld world;
    const auto table = Support::Anim::ClipTableBuilder()
                           .Clip("Walk", 1.0f, true)
                           .Event(0.25f, "Pivot", "0")
                           .Event(0.5f, "Pivot", "0.5")
                           .Event(0.75f, "Pivot", "1")
                           .Event(0.75f, "FootR")
                           .Build();
    Platform::Anim::AnimationPlayer& player = world.Player();
    auto& animator =
        player.Owner().AddBehaviour<Animator>(world.clock, std::vector<Platform::Anim::AnimatorParameter>{});
    // This log accepts FootR only, so the Pivot events are left to the animator.
    auto& feet = player.Owner().AddBehaviour<Support::Anim::EventLog>(std::set<std::string, std::less<>>{"FootR"});
    player.Play(table->Clip("Walk"), 0.0f);

    EXPECT_FLOAT_EQ(animator.PivotWeight(), 0.5f); // the middle until a clip says otherwise
    std::vector<float> weights;
    // The steps end on 0.25, 0.5, 0.75 and 1.0. The last one passes no pivot event, so the weight
    // stays where the one before left it.
    for (int i = 0; i < 4; ++i) {
        Support::Anim::Step(player, 0.25f);
        weights.push_back(animator.PivotWeight());
    }
    EXPECT_THAT(weights, testing::ElementsAre(0.0f, 0.5f, 1.0f, 1.0f));
    // The foot's own receiver still hears its event.
    EXPECT_THAT(feet.Fired, testing::ElementsAre("FootR()"));
    // The parameter would be a valid weight, so it is the name alone that makes the animator
    // decline the event, return false and keep its weight.
    EXPECT_FALSE(animator.OnAnimationEvent("FootR", "0.2"));
    EXPECT_FLOAT_EQ(animator.PivotWeight(), 1.0f);
}

// A walk blended with a still pose swings the weight by its share of the blend only: a walk that
// hardly shows (a creature at a standstill) leaves it near the middle.
TEST(AnimatorPivotTest, AWalkSwingsTheWeightByItsShareOfTheBlend) {
    Support::Anim::AnimWorld world;
    const auto table = Support::Anim::ClipTableBuilder()
                           .Clip("Idle", 1.0f, true)
                           .Clip("Walk", 1.0f, true)
                           .Event(0.25f, "Pivot", "0")
                           .Event(0.75f, "Pivot", "1")
                           .Mixer("Move", {{"Idle", 0.0f}, {"Walk", 1.0f}})
                           .Build();
    struct Case {
        float speed;
        float left, right;
    };
    // The swing is measured from the middle: 0.5 + share × (event - 0.5). With a share of 0.5 the
    // events 0 and 1 give 0.25 and 0.75. Starting from the current weight would give 0.625 for the
    // second one. With a share of 1e-6 the change is lost in the tolerance.
    for (const Case& c : {Case{1.0f, 0.0f, 1.0f}, Case{0.5f, 0.25f, 0.75f}, Case{1e-6f, 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.speed);
        Platform::Anim::AnimationPlayer& player = world.Player();
        auto& animator =
            player.Owner().AddBehaviour<Animator>(world.clock, std::vector<Platform::Anim::AnimatorParameter>{});
        // Both clips last 1 s, so the loop does too at any blend, and the steps below end exactly
        // on the events at 0.25 and 0.75.
        player.Play(table->Mixer("Move"), 0.0f)->Parameter(c.speed);
        Support::Anim::Step(player, 0.25f);
        EXPECT_NEAR(animator.PivotWeight(), c.left, 1e-5f);
        Support::Anim::Step(player, 0.5f);
        EXPECT_NEAR(animator.PivotWeight(), c.right, 1e-5f);
    }
}

TEST(AnimatorPivotTest, ThePivotWeightIsReadOnlyFromAPlainNumberFromZeroToOne) {
    struct Case {
        const char* parameter;
        // No value means the text was refused, which is not the same as a weight of 0.
        std::optional<float> weight;
    };
    // Both ends of the range are allowed, and the whole text must be the number, so a space before
    // or after it is refused. "nan" can parse as a float and is neither below 0 nor above 1, so it
    // has to be ruled out as well.
    for (const Case& c : {Case{"0", 0.0f}, Case{"1", 1.0f}, Case{"0.25", 0.25f}, Case{"", std::nullopt},
                          Case{"-0.1", std::nullopt}, Case{"1.01", std::nullopt}, Case{"nan", std::nullopt},
                          Case{" 0.5", std::nullopt}, Case{"0.5 ", std::nullopt}}) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(Animator::PivotOf(c.parameter), c.weight);
    }
}

} // namespace
