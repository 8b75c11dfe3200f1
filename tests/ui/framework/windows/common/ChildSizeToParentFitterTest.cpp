// The fitter takes its parent rectangle's size whenever it is shown, keeping its own anchors, and
// leaves a part without a parent rectangle alone.

#include "ui/framework/windows/common/ChildSizeToParentFitter.h"

#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Platform::Vector2;
using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Ui::Organizers::ChildSizeToParentFitter;

class ChildSizeToParentFitterTest : public ::testing::Test {
protected:
    // Turns the root into a parent rectangle. Until a test calls this the root has none, which the
    // last test relies on.
    RectTransform& Parent(Vector2 size) {
        auto& rect = root.AddBehaviour<RectTransform>();
        rect.SizeDelta(size);
        return rect;
    }

    Support::Engine::HeadlessEngine engine;
    // A reference to an object that the host owns, so it must be declared after the engine.
    SceneObject& root = engine.host.CreateObject("Window");
};

TEST_F(ChildSizeToParentFitterTest, OnEnableTheChildTakesTheParentsSizeWhateverItsAnchors) {
    Parent({300.0f, 200.0f});
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"stretched", {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"stretched across only", {0.0f, 0.5f}, {1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& child = root.CreateChild(c.name);
        auto& rect = child.AddBehaviour<RectTransform>();
        rect.AnchorMin(c.anchorMin);
        rect.AnchorMax(c.anchorMax);
        // Starts from a size and position that differ from the expected ones, so a fitter that did
        // nothing could not pass.
        rect.SizeDelta({10.0f, 10.0f});
        rect.AnchoredPosition({40.0f, -25.0f});
        // No call to Fit is needed: the child is active, so adding the behaviour enables it, and
        // that does the fitting.
        child.AddBehaviour<ChildSizeToParentFitter>();
        // Compares the resulting size and not the size delta, since the delta that yields 300 by
        // 200 depends on the anchors.
        EXPECT_EQ(rect.Size(), (Vector2{300.0f, 200.0f}));
        EXPECT_EQ(rect.AnchorMin(), c.anchorMin) << "anchors kept";
        EXPECT_EQ(rect.AnchorMax(), c.anchorMax);
        // The earlier position of (40, -25) is replaced, and by (0.5, 0.5), not by zero.
        EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0.5f, 0.5f}));
    }
}

TEST_F(ChildSizeToParentFitterTest, ItFitsAgainEachTimeItIsShownAfterTheParentChanged) {
    RectTransform& parent = Parent({300.0f, 200.0f});
    SceneObject& child = root.CreateChild("Frame");
    auto& rect = child.AddBehaviour<RectTransform>();
    child.AddBehaviour<ChildSizeToParentFitter>();
    child.SetActive(false);
    // The fitter does not watch its parent: a resize while hidden has no effect until the child is
    // shown again.
    parent.SizeDelta({640.0f, 480.0f});
    EXPECT_EQ(rect.Size(), (Vector2{300.0f, 200.0f})) << "hidden, it waits";
    child.SetActive(true);
    EXPECT_EQ(rect.Size(), (Vector2{640.0f, 480.0f}));
}

TEST_F(ChildSizeToParentFitterTest, WithoutAParentRectangleOrItsOwnNothingChanges) {
    // The root has no rectangle yet, so there is no size to take and both values set below must
    // survive.
    SceneObject& child = root.CreateChild("Frame");
    auto& rect = child.AddBehaviour<RectTransform>();
    rect.SizeDelta({10.0f, 20.0f});
    rect.AnchoredPosition({3.0f, 4.0f});
    child.AddBehaviour<ChildSizeToParentFitter>();
    EXPECT_EQ(rect.SizeDelta(), (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{3.0f, 4.0f}));

    // Now the other half is missing: the parent has a rectangle and the child does not. Fit is
    // called outright as well, and must neither throw nor add a rectangle to the child.
    Parent({300.0f, 200.0f});
    SceneObject& bare = root.CreateChild("Bare");
    EXPECT_NO_THROW(bare.AddBehaviour<ChildSizeToParentFitter>().Fit());
    EXPECT_EQ(bare.GetBehaviour<RectTransform>(), nullptr);
}

} // namespace
