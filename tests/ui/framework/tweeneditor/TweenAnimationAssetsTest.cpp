// Animation assets read from the content: every step's fields land where the player reads them, a
// read asset plays, nests share their animation, and bad rows (loops through nests among them) are
// refused naming the file, the row and the field.

#include "ui/framework/tweeneditor/TweenAnimationAssets.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/tweeneditor/TweenAnimationBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace TweenAnimationAssetsTest {

using namespace Zelk::TweenEditor;
using Platform::Vector3;
using EType = TweenLinkRequest::EType;

// Feeds JSON text to the asset parser and checks the animations, or the exact error, that come
// out. Good rows are compared field by field with the step objects built from them, and one is
// also played on a scene to show that the data works in the player. Bad rows must stop the whole
// parse with a message that leads to the faulty place. The remaining tests cover nests, which
// refer to other rows by Id, and the two ways to look up an animation.
constexpr const char* File = "tween_animations.json";

// Gives the step as its concrete class. The reference points into the animation, which has to stay
// alive while it is used.
template <class T>
const T& StepOf(const TweenAnimation& animation, std::size_t index) {
    // at() throws for an index past the end, and the pointer form of dynamic_cast gives null for a
    // step of another class. Either mistake therefore ends the test with an exception instead of
    // reading a wrong object.
    const auto* step = dynamic_cast<const T*>(animation.Steps.at(index).get());
    if (step == nullptr) throw Platform::Exception("step " + std::to_string(index) + " is of another class");
    return *step;
}

TEST(TweenAnimationAssets, EveryStepClassReadsItsFieldsAndANestSharesTheNamedAnimation) {
    // Inner stands after Outer, so the nest can only be tied to its animation by a look-up that
    // does not depend on row order. The move step has a duration of 0, which is accepted; only
    // negative ones are refused.
    const TweenAnimationAssets assets = TweenAnimationAssets::Parse(R"([
      {"Id": "Outer", "LinkRequests": [{"Name": "Panel", "Type": "CanvasGroup"}, {"Name": "Icon", "Type": "Graphic"},
                                       {"Name": "Root", "Type": "RectTransform"}],
       "Loops": 3, "LoopType": "Yoyo",
       "Steps": [
         {"Step": "CanvasGroupAlphaTweenAnimationStep", "Target": "Panel", "From": 0.25, "To": 0.75, "Duration": 1,
          "Delay": 0.5, "Ease": "OutBack", "IsResetBeforePlay": true},
         {"Step": "GraphicAlphaTweenAnimationStep", "AppendType": "Join", "Target": "Icon", "Duration": 0.5,
          "EaseCurve": [[0, 0], [1, 1]], "IsRelative": true},
         {"Step": "MoveTweenAnimationStep", "Target": "Root", "IsLocal": true, "FromPosition": [1, 2, 3],
          "ToPosition": [4, 5, 6], "Duration": 0},
         {"Step": "RotateTweenAnimationStep", "Target": "Root", "FromAngle": [0, 0, 10], "ToAngle": [0, 0, 90],
          "Duration": 0.2},
         {"Step": "ScaleTweenAnimationStep", "Target": "Root", "ToScale": [2, 2, 2], "Duration": 0.3},
         {"Step": "NestedTweenAnimationStep", "AppendType": "Join", "Tween": "Inner"}
       ]},
      {"Id": "Inner", "Steps": []}
    ])",
                                                                    File);

    const auto outer = assets.Find("Outer");
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->Name, "Outer");
    ASSERT_EQ(outer->LinkRequests.size(), 3u);
    EXPECT_EQ(outer->LinkRequests[1].Name, "Icon");
    EXPECT_EQ(outer->LinkRequests[1].Type, EType::Graphic);
    EXPECT_EQ(outer->LinkRequests[2].Type, EType::RectTransform);
    EXPECT_EQ(outer->Loops, 3);
    EXPECT_EQ(outer->LoopType, Platform::Tween::ELoopType::Yoyo);
    // Stops here on a wrong count, before the steps are taken by index.
    ASSERT_EQ(outer->Steps.size(), 6u);

    const auto& fade = StepOf<CanvasGroupAlphaTweenAnimationStep>(*outer, 0);
    EXPECT_EQ(fade.Target, "Panel");
    EXPECT_FLOAT_EQ(fade.From, 0.25f);
    EXPECT_FLOAT_EQ(fade.To, 0.75f);
    EXPECT_FLOAT_EQ(fade.Duration, 1.0f);
    EXPECT_FLOAT_EQ(fade.Delay, 0.5f);
    EXPECT_TRUE(fade.IsResetBeforePlay);
    // The row gives no AppendType, so this is the default: the step follows the one before it.
    EXPECT_EQ(fade.AppendType, EAppendType::Append);
    // Ease is held through a base pointer, and the class behind it tells the two forms apart:
    // TweenEaseParameter for a name, TweenEaseCurveParameter for a list of points.
    const auto* named = dynamic_cast<const TweenEaseParameter*>(fade.Ease.get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Ease, Platform::Tween::EEase::OutBack);

    const auto& graphic = StepOf<GraphicAlphaTweenAnimationStep>(*outer, 1);
    EXPECT_EQ(graphic.AppendType, EAppendType::Join);
    EXPECT_TRUE(graphic.IsRelative);
    const auto* curve = dynamic_cast<const TweenEaseCurveParameter*>(graphic.Ease.get());
    ASSERT_NE(curve, nullptr);
    // The curve runs from (0, 0) to (1, 1), so halfway along it gives 0.5.
    EXPECT_FLOAT_EQ(curve->Curve.Evaluate(0.5f), 0.5f);

    const auto& move = StepOf<MoveTweenAnimationStep>(*outer, 2);
    EXPECT_TRUE(move.IsLocal);
    EXPECT_EQ(move.FromPosition, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(move.ToPosition, Vector3(4.0f, 5.0f, 6.0f));
    // A row with neither Ease nor EaseCurve leaves the pointer null, so code that uses a step has
    // to allow for that.
    EXPECT_EQ(move.Ease, nullptr);

    const auto& rotate = StepOf<RotateTweenAnimationStep>(*outer, 3);
    // IsLocal was left out of this row and reads as false.
    EXPECT_FALSE(rotate.IsLocal);
    EXPECT_EQ(rotate.ToAngle, Vector3(0.0f, 0.0f, 90.0f));

    // A scale left without its start keeps the class's own.
    const auto& scale = StepOf<ScaleTweenAnimationStep>(*outer, 4);
    EXPECT_EQ(scale.FromScale, Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(scale.ToScale, Vector3(2.0f, 2.0f, 2.0f));

    const auto& nested = StepOf<NestedTweenAnimationStep>(*outer, 5);
    // The same pointer, not an equal copy: the nest and the look-up share one animation object.
    EXPECT_EQ(nested.Tween, assets.Find("Inner"));
    EXPECT_EQ(nested.AppendType, EAppendType::Join);
}

TEST(TweenAnimationAssets, AReadAnimationPlaysOnItsLinks) {
    const TweenAnimationAssets assets = TweenAnimationAssets::Parse(R"([
      {"Id": "Fade", "LinkRequests": [{"Name": "Panel", "Type": "CanvasGroup"}],
       "Steps": [{"Step": "CanvasGroupAlphaTweenAnimationStep", "Target": "Panel", "From": 0, "To": 1, "Duration": 1,
                  "Ease": "Linear", "IsResetBeforePlay": true}]}
    ])",
                                                                    File);
    // Locals are destroyed in reverse order, so the host and its behaviours go first, then the
    // tween manager they were given, then the clock that the manager was given.
    Platform::Engine::EngineTime time;
    Platform::Tween::TweenManager tweens{time};
    Platform::Engine::SceneHost host;
    host.AddScene("Ui");
    Platform::Engine::SceneObject& panel = host.CreateObject("Panel");
    panel.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = panel.AddBehaviour<Platform::Ui::CanvasGroup>();
    // Differs from the step's From of 0, so the reset can be seen as soon as Play returns.
    group.Alpha(0.8f);
    auto& behaviour = panel.AddBehaviour<TweenAnimationBehaviour>(tweens);
    behaviour._animation = assets.Get("Fade");
    // The name has to match the request's "Panel"; that is how the step's target finds this
    // object.
    behaviour._links = {{"Panel", panel.GetRef()}};

    behaviour.Play();
    // No frame has run yet, so the 0 comes from IsResetBeforePlay while the sequence is being
    // built.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Four frames of 0.125 make 0.5 seconds, half of a linear one second fade from 0 to 1, hence
    // an alpha of 0.5.
    for (int i = 0; i < 4; ++i) {
        // The clock moves first, since the manager advances its tweens by the time of the current
        // frame.
        time.BeginFrame(0.125f);
        tweens.Step();
    }
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
}

TEST(TweenAnimationAssets, BadRowsAreRefusedNamingTheFileTheRowAndTheField) {
    // The messages are compared whole. Rows and steps count from zero, and a field is given by its
    // path, as in "Steps[0].Duration". Loops through nests are the exception: they involve more
    // than one row, so the message names the animation instead of a row and field.
    const struct {
        const char* name;
        // Each text has one fault, so there is no doubt which error comes out. In the deepest loop
        // A nests B, B nests C and C nests A again, and the error names A, where the walk began. A
        // repeated id is reported at the second row, [1], and points back to row [0].
        const char* text;
        const char* error;
    } cases[] = {
        {"unknown step class", R"([{"Id": "A", "Steps": [{"Step": "Blink", "Duration": 1}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].Step\": unknown step \"Blink\""},
        {"unknown link kind", R"([{"Id": "A", "LinkRequests": [{"Name": "P", "Type": "Sprite"}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"LinkRequests[0].Type\": unknown link kind \"Sprite\""},
        {"negative duration",
         R"([{"Id": "A", "Steps": [{"Step": "ScaleTweenAnimationStep", "Target": "R", "Duration": -0.5}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].Duration\": expected at least 0, found -0.5"},
        {"no duration", R"([{"Id": "A", "Steps": [{"Step": "ScaleTweenAnimationStep", "Target": "R"}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].Duration\": missing"},
        {"loops below for ever", R"([{"Id": "A", "Loops": -2}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Loops\": expected at least -1, found -2"},
        {"both eases",
         R"([{"Id": "A", "Steps": [{"Step": "ScaleTweenAnimationStep", "Target": "R", "Duration": 1,
              "Ease": "Linear", "EaseCurve": [[0, 0], [1, 1]]}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].EaseCurve\": a step eases by a named kind or "
         "by a curve, not both"},
        {"unknown ease",
         R"([{"Id": "A", "Steps": [{"Step": "ScaleTweenAnimationStep", "Target": "R", "Duration": 1, "Ease": "Wobble"}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].Ease\": unknown ease \"Wobble\""},
        {"vector of two",
         R"([{"Id": "A", "Steps": [{"Step": "ScaleTweenAnimationStep", "Target": "R", "Duration": 1, "ToScale": [1, 2]}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].ToScale\": expected [x, y, z], found 2 numbers"},
        {"misspelt field",
         R"([{"Id": "A", "Steps": [{"Step": "ScaleTweenAnimationStep", "Target": "R", "Duration": 1, "Dely": 1}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].Dely\": unknown field"},
        {"id twice", R"([{"Id": "A"}, {"Id": "A"}])",
         "tween_animations.json: row [1] (id \"A\"), field \"Id\": duplicate id, first in row [0]"},
        {"nest of no row", R"([{"Id": "A", "Steps": [{"Step": "NestedTweenAnimationStep", "Tween": "B"}]}])",
         "tween_animations.json: row [0] (id \"A\"), field \"Steps[0].Tween\": unknown tween animation \"B\""},
        {"nests itself", R"([{"Id": "A", "Steps": [{"Step": "NestedTweenAnimationStep", "Tween": "A"}]}])",
         "tween_animations.json: tween animation \"A\" contains itself"},
        {"nests itself deeper",
         R"([{"Id": "A", "Steps": [{"Step": "NestedTweenAnimationStep", "Tween": "B"}]},
             {"Id": "B", "Steps": [{"Step": "NestedTweenAnimationStep", "Tween": "C"}]},
             {"Id": "C", "Steps": [{"Step": "NestedTweenAnimationStep", "Tween": "A"}]}])",
         "tween_animations.json: tween animation \"A\" contains itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only DataException is caught. An exception of another type leaves the loop and fails the
        // test, and the cases after it do not run.
        try {
            (void)TweenAnimationAssets::Parse(c.text, File);
            // Records the failure without leaving the test, so the remaining cases are still
            // tried.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

// Two rows nesting one animation is no loop.
TEST(TweenAnimationAssets, AnAnimationNestedTwiceIsNoLoop) {
    // Leaf is reached twice, but never from within itself. A loop check that kept Leaf marked
    // after leaving it would wrongly refuse this content. Leaf also shows that a row may do
    // without Steps.
    const TweenAnimationAssets assets = TweenAnimationAssets::Parse(R"([
      {"Id": "Both", "Steps": [{"Step": "NestedTweenAnimationStep", "Tween": "Leaf"},
                               {"Step": "NestedTweenAnimationStep", "Tween": "Leaf"}]},
      {"Id": "Leaf"}
    ])",
                                                                    File);
    // Index 1 is the second nest, which has to lead to the same shared object as the look-up.
    EXPECT_EQ(StepOf<NestedTweenAnimationStep>(*assets.Get("Both"), 1).Tween, assets.Find("Leaf"));
}

TEST(TweenAnimationAssets, AMissingAssetIsNoneToFindAndAnErrorToGet) {
    // An empty array is valid content: it parses without an error and holds no animations.
    const TweenAnimationAssets assets = TweenAnimationAssets::Parse("[]", File);
    // Find suits a caller that can go on without the animation, as it answers null; Get throws,
    // and its message carries the id asked for.
    EXPECT_EQ(assets.Find("DropboxReward.Show"), nullptr);
    try {
        (void)assets.Get("DropboxReward.Show");
        ADD_FAILURE() << "found";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "The content has no tween animation 'DropboxReward.Show'");
    }
}

} // namespace TweenAnimationAssetsTest
