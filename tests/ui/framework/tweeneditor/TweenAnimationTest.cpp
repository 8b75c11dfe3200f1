// Animations as data: how steps line up in the sequence, loops, links and their failures, and the
// behaviour that plays them.

#include "ui/framework/tweeneditor/TweenAnimation.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/tweeneditor/TweenAnimationBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TweenAnimationTest {

using namespace Zelk::TweenEditor;
using Platform::Vector3;
using Platform::Engine::SceneObject;
using EType = TweenLinkRequest::EType;

// Builds animations in code, plays them through a behaviour on a small scene and reads scales and
// alphas back at chosen times. The helpers make linear steps, so a value shows directly how much
// of its step has passed: a scale of 0.5 is half the duration. The fixture owns the clock, the
// tween manager and the scene, and Run moves them on in fixed frames. A test names its link
// requests, adds steps, calls Play and then Run. Other tests check how links resolve and that a
// build that fails leaves nothing playing.
std::unique_ptr<ScaleTweenAnimationStep> Scale(const std::string& target, float duration, EAppendType append,
                                               float delay = 0.0f) {
    auto step = std::make_unique<ScaleTweenAnimationStep>();
    step->Target = target;
    step->FromScale = Vector3(0.0f, 0.0f, 0.0f);
    step->ToScale = Vector3(1.0f, 1.0f, 1.0f);
    step->Duration = duration;
    step->Delay = delay;
    step->AppendType = append;
    auto linear = std::make_shared<TweenEaseParameter>();
    linear->Ease = Platform::Tween::EEase::Linear;
    step->Ease = linear;
    return step;
}

// Lasts one second and is linear, so the alpha after t seconds is from + (to - from) * t.
// Fade("Panel", 0.25f, 1.0f) stands at 0.625 after half a second.
std::unique_ptr<CanvasGroupAlphaTweenAnimationStep> Fade(const std::string& target, float from, float to) {
    auto step = std::make_unique<CanvasGroupAlphaTweenAnimationStep>();
    step->Target = target;
    step->From = from;
    step->To = to;
    step->Duration = 1.0f;
    auto linear = std::make_shared<TweenEaseParameter>();
    linear->Ease = Platform::Tween::EEase::Linear;
    step->Ease = linear;
    return step;
}

// The step shares ownership of the animation. Nesting an animation in itself therefore makes a
// cycle of shared pointers that has to be broken by hand.
std::unique_ptr<NestedTweenAnimationStep> Nested(std::shared_ptr<const TweenAnimation> animation, bool reset = false) {
    auto step = std::make_unique<NestedTweenAnimationStep>();
    step->Tween = std::move(animation);
    step->IsResetBeforePlay = reset;
    return step;
}

// The three objects differ on purpose: Panel has a canvas group, Other has just a RectTransform,
// and Icon has an image. Tests pick one according to whether the requested kind should be found.
struct Tweens : ::testing::Test {
    // Member initialisers run before this body, so the objects already exist and can take
    // behaviours here.
    Tweens() {
        host.AddScene("Ui");
        panel.AddBehaviour<Platform::Ui::RectTransform>();
        group = &panel.AddBehaviour<Platform::Ui::CanvasGroup>();
        other.AddBehaviour<Platform::Ui::RectTransform>();
        icon.AddBehaviour<Platform::Ui::Image>();
        behaviour = &panel.AddBehaviour<TweenAnimationBehaviour>(tweens);
        // Requests find their objects through these names, so a request for a name not listed here
        // ends up without a target.
        behaviour->_links = {{"Panel", panel.GetRef()}, {"Other", other.GetRef()}, {"Icon", icon.GetRef()}};
    }

    // Time passes in whole frames: Run(0.5f) makes four of 0.125, and a time that does not divide
    // evenly is rounded up, so 0.3 runs three frames, or 0.375 seconds. Test times are therefore
    // kept to multiples of 0.125.
    void Run(float seconds) {
        constexpr float Frame = 0.125f;
        // The small margin keeps a rounding error in the sum from adding one more frame.
        for (float done = 0.0f; done < seconds - 1e-6f; done += Frame) {
            time.BeginFrame(Frame);
            tweens.Step();
        }
    }

    // Puts the animation on the behaviour and returns the same object still open to change, so
    // steps added by the test afterwards are seen by Play.
    std::shared_ptr<TweenAnimation> Animation(std::vector<TweenLinkRequest> requests) {
        auto animation = std::make_shared<TweenAnimation>();
        animation->Name = "Test";
        animation->LinkRequests = std::move(requests);
        behaviour->_animation = animation;
        return animation;
    }

    // The order matters both ways: the manager needs the clock and the references below need the
    // host when they are initialised, and on destruction the host goes before the manager that its
    // behaviour was given.
    Platform::Engine::EngineTime time;
    Platform::Tween::TweenManager tweens{time};
    Platform::Engine::SceneHost host;
    SceneObject& panel = host.CreateObject("Panel");
    SceneObject& other = host.CreateObject("Other");
    SceneObject& icon = host.CreateObject("Icon");
    Platform::Ui::CanvasGroup* group = nullptr;
    TweenAnimationBehaviour* behaviour = nullptr;
};

TEST_F(Tweens, StepsJoinTogetherOrAppendAfterAndDelaysUnderAHundredthAreIgnored) {
    struct Case {
        const char* name;
        EAppendType second;
        float secondDelay;
        float otherScaleAtQuarter; // seconds 0.25 in
        float otherScaleAtThreeQuarters;
    };
    // Both steps last 0.5 seconds. Appended, the second starts at 0.5, so it is at 0 after 0.25
    // seconds and at 0.5 after 0.75. Joined, it is at 0.5 and then 1. A delay of 0.005 that was
    // not ignored would give 0.49 at the first reading, well outside the tolerance of 1e-4.
    for (const Case& c :
         {Case{"join", EAppendType::Join, 0.0f, 0.5f, 1.0f}, Case{"append", EAppendType::Append, 0.0f, 0.0f, 0.5f},
          Case{"join, tiny delay", EAppendType::Join, 0.005f, 0.5f, 1.0f},
          Case{"join, half a second", EAppendType::Join, 0.5f, 0.0f, 0.5f}}) {
        SCOPED_TRACE(c.name);
        // The case before left both scales at 1, so they go back to the start value.
        panel.LocalScale(Vector3(0.0f, 0.0f, 0.0f));
        other.LocalScale(Vector3(0.0f, 0.0f, 0.0f));
        auto animation = Animation({{"Panel", EType::Transform}, {"Other", EType::Transform}});
        animation->Steps.push_back(Scale("Panel", 0.5f, EAppendType::Append));
        animation->Steps.push_back(Scale("Other", 0.5f, c.second, c.secondDelay));
        behaviour->Play();
        Run(0.25f);
        EXPECT_NEAR(panel.LocalScale().x, 0.5f, 1e-4f);
        EXPECT_NEAR(other.LocalScale().x, c.otherScaleAtQuarter, 1e-4f);
        // Adds to the 0.25 already run, which brings the reading to 0.75 seconds.
        Run(0.5f);
        EXPECT_NEAR(other.LocalScale().x, c.otherScaleAtThreeQuarters, 1e-4f);
        // Goes on to 1.75 seconds, past the longest sequence here, which takes one second, so
        // nothing is still running when the next case begins.
        Run(1.0f);
    }
}

TEST_F(Tweens, LoopsZeroPlaysOnceAndThreeYoyoLoopsGoForwardBackAndForward) {
    struct Case {
        int loops;
        float at; // seconds since the play
        float alpha;
    };
    // With three yoyo loops the second second runs backwards: 1.25 is a quarter into it, so the
    // alpha is 0.75, and 1.75 gives 0.25. The third goes forward again, with 0.25 at 2.25, and the
    // end value is 1 because an odd number of loops finishes forward.
    for (const Case& c : {Case{0, 0.5f, 0.5f}, Case{0, 1.5f, 1.0f}, Case{3, 0.5f, 0.5f}, Case{3, 1.25f, 0.75f},
                          Case{3, 1.75f, 0.25f}, Case{3, 2.25f, 0.25f}, Case{3, 4.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops at " << c.at);
        // Some cases end in the middle of a fade, so the manager is emptied and the alpha put back
        // before the next one starts.
        tweens.KillAll();
        group->Alpha(0.0f);
        auto animation = Animation({{"Panel", EType::CanvasGroup}});
        animation->Loops = c.loops;
        animation->LoopType = Platform::Tween::ELoopType::Yoyo;
        animation->Steps.push_back(Fade("Panel", 0.0f, 1.0f));
        behaviour->Play();
        Run(c.at);
        EXPECT_NEAR(group->Alpha(), c.alpha, 1e-4f);
    }
}

TEST_F(Tweens, PlayingTwiceLeavesOneSequenceAndStopLeavesValuesWhereTheyAre) {
    auto animation = Animation({{"Panel", EType::CanvasGroup}});
    animation->Steps.push_back(Fade("Panel", 0.0f, 1.0f));
    group->Alpha(0.0f);
    behaviour->Play();
    behaviour->Play();
    // The second Play replaces the first sequence; two of them would both write to the same alpha.
    EXPECT_EQ(tweens.PlayingCount(), 1u);
    Run(0.5f);
    behaviour->Stop();
    EXPECT_EQ(tweens.PlayingCount(), 0u);
    // If Stop had left the fade running, this half second would take the alpha to 1. It stays at
    // 0.5, neither rewound nor completed.
    Run(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
}

TEST_F(Tweens, AResetStepTakesItsStartValueAtBuildAndClearPutsItBack) {
    auto animation = Animation({{"Panel", EType::CanvasGroup}});
    animation->Steps.push_back(Fade("Panel", 0.25f, 1.0f));
    animation->Steps.back()->IsResetBeforePlay = true;
    // Neither the start nor the end value of the step, so the 0.25 read after Play can only come
    // from the reset.
    group->Alpha(0.9f);
    behaviour->Play();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    Run(0.5f);
    // The fade has reached 0.625 by now. Clear returns to the step's From, not to the 0.9 the
    // group had before playing.
    behaviour->Clear();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(Tweens, ALinkWithoutATargetStillTweensButCannotBeCleared) {
    // The request is there, but no link on the behaviour is called "Gone".
    auto animation = Animation({{"Gone", EType::CanvasGroup}});
    animation->Steps.push_back(Fade("Gone", 0.0f, 1.0f));
    // Built from the same requests and links as the behaviour uses, to look at the entries
    // directly: a request without a link keeps its entry, with an empty value.
    TweenContext context(tweens, animation->LinkRequests, behaviour->_links);
    ASSERT_TRUE(context.Links.contains("Gone"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(context.Links.at("Gone")));
    const Platform::Tween::SequenceHandle sequence = behaviour->Play();
    EXPECT_TRUE(sequence.IsActive());
    // Runs past the one second fade, so that sequence has ended before the checks below.
    Run(1.5f);
    // Clear has to write the start value to an object, and here there is none, so it throws where
    // the tween itself did not.
    EXPECT_THROW(animation->Steps.front()->Clear(context), Platform::Exception);
    // A step naming no entry at all fails too.
    animation->Steps.push_back(Fade("Nowhere", 0.0f, 1.0f));
    EXPECT_THROW(behaviour->Play(), Platform::Exception);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(Tweens, LinksResolveByKindOrFailNamingTheTarget) {
    SceneObject& bare = host.CreateObject("Bare");
    // A link can hold a whole object or a single behaviour, and the two fail differently. An
    // object that lacks the requested behaviour gives an empty result, while a behaviour of the
    // wrong kind, or an empty link, throws.
    const std::vector<TweenLink> links = {
        {"Object", bare.GetRef()},
        {"Rect", panel.GetBehaviourRef(*panel.GetBehaviour<Platform::Ui::RectTransform>())},
        {"Icon", icon.GetRef()},
        {"Empty", {}},
    };
    // Of the same name only the first link counts.
    const std::vector<TweenLink> twice = {{"Icon", icon.GetRef()}, {"Icon", bare.GetRef()}};
    EXPECT_FALSE(std::holds_alternative<std::monostate>(TweenContext::GetObject({"Icon", EType::Image}, twice)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(TweenContext::GetObject({"Object", EType::Image}, links)));
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(TweenContext::GetObject({"Object", EType::RectTransform}, links)));
    // The link holds a RectTransform behaviour, which also serves a request for a Transform.
    EXPECT_FALSE(std::holds_alternative<std::monostate>(TweenContext::GetObject({"Rect", EType::Transform}, links)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(TweenContext::GetObject({"Missing", EType::Image}, links)));
    struct Failure {
        TweenLinkRequest request;
        const char* message;
    };
    // The message gives the requested kind and what the link holds, as the object's name with the
    // behaviour in brackets, or '' for an empty link.
    for (const Failure& f :
         {Failure{{"Rect", EType::Image}, "Can't extract type 'Image' from 'Panel (RectTransform)'!"},
          Failure{{"Rect", EType::CanvasGroup}, "Can't extract type 'CanvasGroup' from 'Panel (RectTransform)'!"},
          Failure{{"Empty", EType::Transform}, "Can't extract type 'Transform' from ''!"},
          Failure{{"Empty", EType::RectTransform}, "Can't extract type 'RectTransform' from ''!"}}) {
        try {
            (void)TweenContext::GetObject(f.request, links);
            ADD_FAILURE() << f.message;
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), f.message);
        }
    }
    // These two kinds are refused with an exception type of their own, even though the "Icon" link
    // itself is valid.
    for (EType type : {EType::Graphic, EType::TweenAnimation})
        EXPECT_THROW((void)TweenContext::GetObject({"Icon", type}, links), Platform::ArgumentOutOfRangeException);
}

TEST_F(Tweens, ANestedAnimationNeedsItsLinksAmongItsParents) {
    auto inner = std::make_shared<TweenAnimation>();
    inner->Name = "Inner";
    // The behaviour does have an "Icon" link, but the outer animation does not request it. A
    // nested animation sees just the entries of its parent's context, so Play has to fail.
    inner->LinkRequests = {{"Icon", EType::Image}};
    auto animation = Animation({{"Panel", EType::CanvasGroup}});
    animation->Steps.push_back(Nested(inner));
    try {
        behaviour->Play();
        FAIL() << "expected the missing link to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Link with ID 'Icon' was not found in context!");
    }
    // With the link in the parent the nested steps run in the parent's sequence.
    inner->LinkRequests = {{"Panel", EType::CanvasGroup}};
    // The nest shares this object, so changing it here also changes what the next Play finds; the
    // outer steps need no rebuilding.
    inner->Steps.push_back(Fade("Panel", 0.0f, 1.0f));
    group->Alpha(0.0f);
    behaviour->Play();
    Run(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
}

TEST_F(Tweens, AnAnimationThatContainsItselfFailsNamingItInsteadOfRecursing) {
    // Glow is the go-between for the second round: first Pulse nests itself, then Pulse nests Glow
    // and Glow nests Pulse. The error names Pulse both times, since that is where the walk comes
    // back to.
    auto outer = Animation({{"Panel", EType::CanvasGroup}});
    outer->Name = "Pulse";
    auto inner = std::make_shared<TweenAnimation>();
    inner->Name = "Glow";
    // Directly, and one level deeper.
    for (TweenAnimation* holder : {outer.get(), inner.get()}) {
        // Both lists are emptied so that the second round does not keep the direct nest from the
        // first.
        outer->Steps.clear();
        inner->Steps.clear();
        outer->Steps.push_back(Fade("Panel", 0.0f, 1.0f));
        // Reset steps, so that Clear walks into the nested animations too.
        if (holder == inner.get()) outer->Steps.push_back(Nested(inner, true));
        holder->Steps.push_back(Nested(outer, true));
        try {
            behaviour->Play();
            ADD_FAILURE() << "expected the loop to be refused";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Tween animation 'Pulse' contains itself!");
        }
        // Clear goes down the same nests as Play, so it has to notice the loop too instead of
        // recursing without end.
        EXPECT_THROW(behaviour->Clear(), Platform::Exception);
        EXPECT_EQ(tweens.PlayingCount(), 0u);
    }
    // The assets hold each other: let go of the loop.
    outer->Steps.clear();
    inner->Steps.clear();
}

TEST_F(Tweens, AStepsResetAndClearFailWithoutItsObject) {
    // The link to Other exists, unlike "Gone" above, but it resolves to nothing. A plain fade
    // would still play on an empty target; the reset needs the object to write its start value, so
    // Play throws.
    auto animation = Animation({{"Other", EType::CanvasGroup}});
    animation->Steps.push_back(Fade("Other", 0.0f, 1.0f));
    animation->Steps.back()->IsResetBeforePlay = true;
    EXPECT_THROW(behaviour->Play(), Platform::Exception); // Other has no canvas group
    // The failure comes while the sequence is being built, and no part of it may stay in the
    // manager.
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

} // namespace TweenAnimationTest
