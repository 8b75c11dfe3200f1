// The interface system keeps its canvases, event systems and layout groups as the scenes change,
// so what it reads each frame is what a walk of the scenes would find.
#include "support/ui/UiFixture.h"

#include "platform/ui/Layout.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace UiSystemTest {
namespace {

using Platform::Engine::SceneObject;
using namespace Platform::Ui;

class UiSystemTest : public Tests::UiFixture {
protected:
    Canvas& CanvasOn(const char* name) { return engine.host.CreateObject(name).AddBehaviour<Canvas>(); }

    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const Canvas* root : ui.RootCanvases()) names.push_back(root->Owner().Name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(UiSystemTest, RootCanvasesFollowEveryChangeInOrderAndNesting) {
    Canvas& b = CanvasOn("B");
    SceneObject& c = canvasObject->CreateChild("C");
    Canvas& nested = c.AddBehaviour<Canvas>();
    EXPECT_EQ(RootNames(), (Names{"Canvas", "B"}));
    // A sorting order is read on each ask; equal orders keep the hierarchy's order.
    b.SortingOrder(-1);
    EXPECT_EQ(RootNames(), (Names{"B", "Canvas"}));
    b.SortingOrder(0);
    b.Owner().SetSiblingIndex(0);
    EXPECT_EQ(RootNames(), (Names{"B", "Canvas"}));
    // Under another canvas it is nested; out again, it is a root at the end.
    b.Owner().SetParent(canvasObject);
    EXPECT_EQ(RootNames(), (Names{"Canvas"}));
    b.Owner().SetParent(nullptr);
    EXPECT_EQ(RootNames(), (Names{"Canvas", "B"}));
    // The outer canvas off: what it held becomes a root in its place.
    canvas->Enabled(false);
    EXPECT_EQ(RootNames(), (Names{"C", "B"}));
    canvas->Enabled(true);
    nested.Enabled(false);
    EXPECT_EQ(RootNames(), (Names{"Canvas", "B"}));
    // Scenes in load order, the persistent one last.
    b.Owner().DontDestroyOnLoad();
    engine.host.AddScene("Second");
    SceneObject& d = engine.host.FindLoadedScene("Second")->CreateObject("D");
    d.AddBehaviour<Canvas>();
    EXPECT_EQ(RootNames(), (Names{"Canvas", "D", "B"}));
    d.SetActive(false);
    EXPECT_EQ(RootNames(), (Names{"Canvas", "B"}));
    d.SetActive(true);
    canvasObject->Destroy();
    EXPECT_EQ(RootNames(), (Names{"D", "B"}));
    engine.host.UnloadSceneImmediate(*engine.host.FindLoadedScene("Second"));
    EXPECT_EQ(RootNames(), (Names{"B"}));
}

TEST_F(UiSystemTest, TheCurrentEventSystemIsTheFirstEnabledInTheHierarchy) {
    SceneObject& later = engine.host.CreateObject("Later");
    auto& second = later.AddBehaviour<EventSystem>(ui);
    EXPECT_EQ(ui.Current(), system);
    system->Enabled(false);
    EXPECT_EQ(ui.Current(), &second);
    later.SetSiblingIndex(0);
    system->Enabled(true);
    EXPECT_EQ(ui.Current(), &second);
    later.SetActive(false);
    EXPECT_EQ(ui.Current(), system);
    system->Owner().Destroy();
    EXPECT_EQ(ui.Current(), nullptr);
}

// Made after the scenes were built, it finds what they already hold.
TEST(UiSystemMadeLate, FindsTheCanvasesAndEventSystemsAlreadyThere) {
    Support::Engine::HeadlessEngine engine;
    Behaviours::HeadlessInput input;
    engine.host.AddScene("Ui");
    engine.host.CreateObject("Off").AddBehaviour<Canvas>().Enabled(false);
    Canvas& on = engine.host.CreateObject("On").AddBehaviour<Canvas>();
    UiSystem early{engine.host, input, engine.time};
    EventSystem& system = engine.host.CreateObject("Events").AddBehaviour<EventSystem>(early);
    UiSystem late{engine.host, input, engine.time};
    EXPECT_EQ(late.RootCanvases(), (std::vector<Canvas*>{&on}));
    EXPECT_EQ(late.Current(), &system);
}

class UiSystemLayoutTest : public UiSystemTest {
protected:
    UiSystemLayoutTest() {
        panel = &Box(*canvasObject, "Panel", 0, 1080, 300, 400);
        panel->GetBehaviour<RectTransform>()->Pivot({0, 1});
        auto& group = panel->AddBehaviour<VerticalLayoutGroup>();
        group.ChildForceExpandHeight(false);
        for (const char* name : {"A", "B", "C"}) Row(*panel, name);
        engine.loop.RunFrame();
    }

    RectTransform& Row(SceneObject& parent, const char* name) {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddBehaviour<RectTransform>();
        object.AddBehaviour<LayoutElement>().PreferredHeight(50);
        return rect;
    }
    // The row's top, down from the panel's top.
    float Top(const char* name) const {
        for (std::size_t i = 0; i < panel->ChildCount(); ++i) {
            const auto& child = panel->Child(i);
            if (child.Name() != name) continue;
            const auto* rect = child.GetBehaviour<RectTransform>();
            return -(child.LocalPosition().y + rect->GetRect().YMax());
        }
        return -1.0f;
    }
    SceneObject& Named(const char* name) const {
        for (std::size_t i = 0; i < panel->ChildCount(); ++i) {
            if (panel->Child(i).Name() == name) return panel->Child(i);
        }
        throw std::logic_error(name);
    }

    SceneObject* panel = nullptr;
};

// None of these marks the group: its system sees the children change and lays them out again at
// the frame's end, C moving up to where B was.
TEST_F(UiSystemLayoutTest, AGroupLaysOutAgainWhenItsChildrenChangeUnmarked) {
    ASSERT_EQ(Top("C"), 100.0f);
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"deactivated", [this] { Named("B").SetActive(false); }},
        {"destroyed", [this] { Named("B").Destroy(); }},
        {"moved away", [this] { Named("B").SetParent(canvasObject); }},
        {"moved last", [this] { Named("B").SetAsLastSibling(); }},
        {"left the layout", [this] { Named("B").GetBehaviour<LayoutElement>()->IgnoreLayout(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        engine.loop.RunFrame();
        EXPECT_EQ(Top("C"), 50.0f);
        // Back as it was, for the next case: a fresh B between A and C.
        for (std::size_t i = 0; i < panel->ChildCount(); ++i) {
            if (panel->Child(i).Name() == "B") {
                panel->Child(i).Destroy();
                break;
            }
        }
        for (std::size_t i = 0; i < canvasObject->ChildCount(); ++i) {
            if (canvasObject->Child(i).Name() == "B") {
                canvasObject->Child(i).Destroy();
                break;
            }
        }
        Row(*panel, "B").Owner().SetSiblingIndex(1);
        engine.loop.RunFrame();
        ASSERT_EQ(Top("C"), 100.0f);
    }
}

TEST_F(UiSystemLayoutTest, ANewChildIsPlacedAtTheFrameEnd) {
    Row(*panel, "D").Owner().SetSiblingIndex(0);
    EXPECT_EQ(Top("A"), 0.0f);
    engine.loop.RunFrame();
    EXPECT_EQ(Top("D"), 0.0f);
    EXPECT_EQ(Top("A"), 50.0f);
}

// A row more inside a nested group makes the nested group taller, so the outer group moves what
// follows it.
TEST_F(UiSystemLayoutTest, AChangeInANestedGroupReachesTheGroupsAboveIt) {
    auto& inner = panel->CreateChild("Inner");
    inner.AddBehaviour<RectTransform>();
    inner.AddBehaviour<VerticalLayoutGroup>().ChildForceExpandHeight(false);
    Row(inner, "X");
    Row(inner, "Y");
    Row(*panel, "D");
    engine.loop.RunFrame();
    ASSERT_EQ(Top("Inner"), 150.0f);
    ASSERT_EQ(Top("D"), 250.0f);
    Row(inner, "Z");
    engine.loop.RunFrame();
    EXPECT_EQ(Top("D"), 300.0f);
}

// A group under no canvas is not laid out; it is once it is put under one.
TEST_F(UiSystemLayoutTest, AGroupOutsideEveryCanvasWaitsForOne) {
    SceneObject& loose = engine.host.CreateObject("Loose");
    auto& rect = loose.AddBehaviour<RectTransform>();
    rect.SizeDelta({300, 400});
    rect.Pivot({0, 1});
    auto& group = loose.AddBehaviour<VerticalLayoutGroup>();
    group.ChildForceExpandHeight(false);
    Row(loose, "X");
    RectTransform& y = Row(loose, "Y");
    const float made = y.Owner().LocalPosition().y + y.GetRect().YMax();
    engine.loop.RunFrames(2);
    EXPECT_EQ(y.Owner().LocalPosition().y + y.GetRect().YMax(), made);
    loose.SetParent(canvasObject);
    engine.loop.RunFrame();
    EXPECT_EQ(-(y.Owner().LocalPosition().y + y.GetRect().YMax()), 50.0f);
}

} // namespace

} // namespace UiSystemTest
