// The target-point marker: parented at the creature's origin, taken off where it stands, and its
// show and hide tweens replacing each other.

#include "platform/engine/WorldPose.h"
#include "ui/elements/scene/TargetPointBehaviour.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <gtest/gtest.h>

namespace TargetPointTest {

using Platform::Vector3;
using Platform::Engine::SceneObject;

// Drives a target-point marker built from a root object, a child point and two tweens, and checks
// how visibility and parenting act on them. SetVisible switches between the tweens, while
// SetParent and Clear move the root. The members build on one another in declaration order, root
// first, and the constructor then wires them together.
struct Marker : Tests::WidgetPanel {
    Marker() {
        // Off its origin, so that the reset done by SetParent can be seen.
        point.LocalPosition(Vector3(3.0f, 3.0f, 3.0f));
        for (auto* tween : {&show, &hide}) {
            tween->Duration(1.0f);
            // The pointer is captured by value, as the loop variable is gone by the time a
            // callback could run.
            tween->Subscribe([this, tween] { completed.push_back(tween); });
        }
        marker.SetParts(point.GetRef(), root.GetBehaviourRefTo(show), root.GetBehaviourRefTo(hide));
    }

    SceneObject& root = engine.host.CreateObject("TargetPoint");
    SceneObject& point = root.CreateChild("Point");
    Ecs::WorldCanvas::TweenBehaviour& show = root.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(engine.time);
    Ecs::WorldCanvas::TweenBehaviour& hide = root.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(engine.time);
    Ecs::Duderos::PlayerTargetPointBehaviour& marker = root.AddBehaviour<Ecs::Duderos::PlayerTargetPointBehaviour>();
    std::vector<const Ecs::WorldCanvas::TweenBehaviour*> completed;
};

TEST_F(Marker, ShowingThenHidingLeavesOnlyTheHideTweenAndCallsNoCallback) {
    marker.SetVisible(true);
    EXPECT_FALSE(show.IsComplete());
    EXPECT_TRUE(hide.IsComplete());
    marker.SetVisible(false);
    // The tests never advance time, so a tween of one second cannot finish by itself; hiding is
    // what completes this one, without telling its subscriber.
    EXPECT_TRUE(show.IsComplete());
    EXPECT_FALSE(hide.IsComplete());
    marker.SetVisible(true);
    EXPECT_FALSE(show.IsComplete());
    EXPECT_TRUE(hide.IsComplete());
    EXPECT_TRUE(completed.empty());
}

TEST_F(Marker, ParentingKeepsTheLocalPlacementAndTakingOffKeepsTheWorldOne) {
    SceneObject& creature = engine.host.CreateObject("Creature");
    creature.LocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    root.LocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    marker.SetParent(&creature);
    EXPECT_EQ(root.Parent(), &creature);
    EXPECT_EQ(root.LocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(point.LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
    marker.Clear();
    EXPECT_EQ(root.Parent(), nullptr);
    // The creature's 10 plus the root's local 1 gives 11, which the root keeps as its own position
    // once detached.
    EXPECT_EQ(Platform::Engine::PoseOf(root).position, Vector3(11.0f, 0.0f, 0.0f));
}

} // namespace TargetPointTest
