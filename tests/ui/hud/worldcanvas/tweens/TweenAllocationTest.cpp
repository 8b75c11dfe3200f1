// A running tween behaviour with four tracks allocates nothing per frame, also across replays.

#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace {

using Ecs::WorldCanvas::ETweenGetter;

// Plays four tracks in an endless loop, first through a warm-up and then under an allocation
// counter, so that only the steady state is measured. Each track has its own part with a
// rectangle, a canvas group and an image.
TEST(TweenAllocation, FourRunningTracksAllocateNothingPerFrame) {
    Platform::Engine::EngineTime time;
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& root = host.CreateObject("SpeakMessage");
    auto& tween = root.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(time);
    tween.Duration(1.0f);
    // Shorter than the play, so the curve with a hold in the middle is the one measured.
    tween._animationDuration = 0.5f;
    tween.Loops = -1;
    tween.SetValue({"A", {0.0f, 0.0f, 0.0f}, 0.0f});
    tween.SetValue({"B", {10.0f, 20.0f, 1.0f}, 0.0f});
    for (ETweenGetter target :
         {ETweenGetter::Position, ETweenGetter::Scale, ETweenGetter::ColorA, ETweenGetter::CanvasGroupAlpha}) {
        Platform::Engine::SceneObject& part = root.CreateChild("Part");
        part.AddBehaviour<Platform::Ui::RectTransform>();
        part.AddBehaviour<Platform::Ui::CanvasGroup>();
        part.AddBehaviour<Platform::Ui::Image>();
        auto& track = tween._curves.emplace_back();
        track._gameObject = part.GetRef();
        track._target = target;
        // Strings rather than literals: GCC 12 takes a literal's copy here for an overflow.
        track._valueStart = std::string("a");
        track._valueDestination = std::string("b");
    }
    int ends = 0;
    tween.Subscribe([&ends] { ++ends; });
    tween.Play(0.1f);
    double t = 0.0;
    // 120 frames are 2 s, enough for the 0.1 s delay, a full 1 s play and the start of a replay.
    // One-time allocations happen here, outside the counter.
    for (int frame = 0; frame < 120; ++frame) tween.Refresh(t += 1.0 / 60.0); // warm up, one replay in

    Support::Counting::Scope scope;
    for (int frame = 0; frame < 600; ++frame) tween.Refresh(t += 1.0 / 60.0);
    EXPECT_EQ(scope.Count(), 0u);
    // `ends` includes the warm-up: 720 frames are 12 s, which leaves room for ten 1 s plays even
    // with some time lost at each replay.
    EXPECT_GE(ends, 10);
}

} // namespace
