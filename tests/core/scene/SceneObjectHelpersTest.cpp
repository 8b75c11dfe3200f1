// Activation, layers, paths and colours of scene objects.

#include "core/scene/SceneObjectExtensions.h"

#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Zelk::Extensions::SceneObjectExtensions;

class Marker final : public Platform::Engine::ABehaviour {};

// Counts notifications, which is how the test tells a real change from a call that left the object
// alone.
class Watcher final : public Platform::Engine::ISceneObjectWatcher {
public:
    void OnSceneObjectChanged(Platform::Engine::SceneObject&) override { ++changes; }
    int changes = 0;
};

TEST(SceneObjectHelpersTest, SetActiveTouchesTheObjectOnlyOnAChange) {
    Platform::Engine::SceneHost host;
    host.AddScene("Main");
    auto& object = host.CreateObject("Button");
    auto& marker = object.AddBehaviour<Marker>();
    Watcher watcher;
    object.AddWatcher(watcher);

    // The object is already active, so the helper must skip the write and the watcher hears
    // nothing.
    SceneObjectExtensions::Activate(marker);
    EXPECT_EQ(watcher.changes, 0);
    SceneObjectExtensions::Deactivate(marker);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(watcher.changes, 1);
    SceneObjectExtensions::SetActive(marker, false);
    EXPECT_EQ(watcher.changes, 1);
    SceneObjectExtensions::Toggle(object);
    EXPECT_TRUE(object.ActiveSelf());
    // The watcher is a local declared after the host and so is destroyed first. Removing it keeps
    // the object from holding on to a dead watcher.
    object.RemoveWatcher(watcher);
}

TEST(SceneObjectHelpersTest, SetLayerWalksTheHierarchyAndExceptKeepsIgnoredLayers) {
    Platform::Engine::SceneHost host;
    host.AddScene("Main");
    auto& root = host.CreateObject("Root");
    auto& child = root.CreateChild("Child");
    auto& grandchild = child.CreateChild("Grandchild");
    // Root and Grandchild sit on the ignored layer with Child between them, so the walk has to
    // pass through a kept object and still reach those below it.
    root.Layer(2);
    grandchild.Layer(2);

    const std::array<int, 1> ignored{2};
    SceneObjectExtensions::SetLayerExcept(root, 5, ignored);
    EXPECT_EQ(root.Layer(), 2);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_EQ(grandchild.Layer(), 2); // visited below a changed child, kept

    SceneObjectExtensions::SetLayer(root, 7);
    EXPECT_EQ(root.Layer(), 7);
    EXPECT_EQ(grandchild.Layer(), 7);
}

TEST(SceneObjectHelpersTest, ToHexWritesTruncatedLowBytesWithoutAlpha) {
    // Each channel is multiplied by 255, truncated and cut to its low byte: 127.5 gives 7F,
    // 254.745 gives FE, and 510, which is 0x1FE, also gives FE. The alpha of 0.2 leaves no trace.
    const struct {
        Platform::Color color;
        const char* expected;
    } cases[] = {
        {{1.0f, 0.0f, 0.5f, 0.2f}, "#FF007F"},
        {{0.999f, 0.004f, 1.0f, 1.0f}, "#FE01FF"},
        {{2.0f, -1.0f / 255.0f, 0.0f, 1.0f}, "#FEFF00"}, // 510 and -1, low 8 bits
    };
    for (const auto& c : cases) EXPECT_EQ(SceneObjectExtensions::ToHex(c.color), c.expected);
}

TEST(SceneObjectHelpersTest, GetPathColoursEachAncestorOnceForTheRun) {
    Platform::Engine::SceneHost host;
    host.AddScene("Main");
    auto& root = host.CreateObject("Root");
    auto& object = root.CreateChild("Hud").CreateChild("Button");
    SceneObjectExtensions extensions(host);
    Platform::Engine::SeededRandom random(42);

    const std::string first = extensions.GetPath(object, random);
    // The generator has moved on since the first call, so equal texts mean the colours of the
    // ancestors were remembered and not drawn again.
    EXPECT_EQ(extensions.GetPath(object, random), first);
    // The object itself comes last, in bold white. Its markup with the name Button is 34
    // characters long, hence the offset from the end.
    EXPECT_EQ(first.rfind("<b><color=white>Button</color></b>"), first.size() - 34);
    EXPECT_EQ(first.find("<color=#"), 0u);
    EXPECT_LT(first.find(">Root</color> / "), first.find(">Hud</color> / "));
    // Root was given a colour as an ancestor, but as the object asked for it is white and has
    // nothing before it.
    EXPECT_EQ(extensions.GetPath(root, random), "<b><color=white>Root</color></b>");
    // A hash sign and six hex digits.
    EXPECT_EQ(SceneObjectExtensions::GenerateColor(random).size(), 7u);
}

} // namespace
