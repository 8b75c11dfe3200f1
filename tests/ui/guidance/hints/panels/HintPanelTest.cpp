// The plain hint panel: the drawer view hosted alone, placed two frames later above or below its
// element with the arrow turned to it, faded in, and faded out after a pause on Hide.

#include "ui/guidance/hints/panels/HintPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/guidance/hints/panels/HintPanelTemplates.h"
#include "ui/guidance/hints/panels/HintPlacement.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace HintPanelTest {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Ui::Hints::HintHelper;
using Ui::Hints::HintPanel;
using Ui::Hints::HintPanelView;

// Adds nothing to its base; it gives the tests a concrete behaviour that can be attached to an
// object.
class Drawer final : public Ui::Inventory::AUiDrawerBehaviour {};

// Loads the panel from a template registered here and puts its view on a canvas of known size, so
// the expected corners can be worked out by hand.
class HintPanelTest : public ::testing::Test {
protected:
    HintPanelTest() {
        // The root canvas is cached in static state, so one left from an earlier scene would be
        // used for measuring here.
        HintHelper::ResetCache();
        // A 1920 by 1080 canvas with its origin at the lower-left corner.
        auto& canvas = *scene.mainCanvas->GetBehaviourRef<RectTransform>();
        canvas.Pivot({0, 0});
        canvas.SizeDelta({1920, 1080});
        // The builder captures the fixture and uses its scene, so it may run only while the
        // fixture lives. It is registered before the load, which needs it.
        scene.engine.assets.RegisterTemplate(std::string(Ui::Hints::HintPanelAddress), [this](SceneObject& object) {
            Ui::Hints::BuildHintPanel(object, scene.tweens, scene.scheduler);
        });
        scene.BindPanel<HintPanel>(std::string(Ui::Hints::HintPanelAddress));
        auto load = Panel().LoadPanel();
        scene.Run(load);
        // Brings the view under the main canvas, where its corners can be compared with those of
        // the elements.
        View().SetParent(*scene.mainCanvas);
    }
    ~HintPanelTest() override {
        scene.EndScene();
        HintHelper::ResetCache();
    }

    HintPanel& Panel() { return scene.container.Resolve<HintPanel>(); }
    HintPanelView& View() {
        auto* view = Panel().GetView<HintPanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }

    // An element of 80 by 80 with its lower-left corner at (x, y) of the canvas.
    DuderoEntity& Element(float x, float y) {
        SceneObject& object = scene.mainCanvas->CreateChild("Element");
        auto& rect = object.AddBehaviour<RectTransform>();
        // Anchors and pivot at zero make (x, y) the lower-left corner, whatever the size.
        rect.AnchorMin({0, 0});
        rect.AnchorMax({0, 0});
        rect.Pivot({0, 0});
        rect.SizeDelta({80, 80});
        rect.AnchoredPosition({x, y});
        // Created straight in the context, with no window above it: a rectangle is what these
        // tests give the panel to place its box by.
        DuderoEntity& element = *scene.dudero.CreateEntity();
        element.AddRectTransform(object.GetBehaviourRefTo(rect));
        return element;
    }
    Drawer& MakeDrawer(const char* name) {
        SceneObject& object = scene.mainCanvas->CreateChild(name);
        // This size decides the expected corners: half the width is 150, and the height of 200
        // counts when the box goes below.
        object.AddBehaviour<RectTransform>().SizeDelta({300, 200});
        return object.AddBehaviour<Drawer>();
    }
    Platform::Vector2 PanelCorner() {
        const auto corners = View().Owner().GetBehaviourRef<RectTransform>()->GetWorldCorners();
        return {corners[0].x, corners[0].y};
    }
    float ArrowAngle() {
        const Platform::Quaternion rotation = View()._arrow->Owner().LocalRotation();
        // For a turn about z the quaternion's z is the sine of half the angle: 0 when unturned, 1
        // or -1 at 180 degrees. The absolute value is taken because both signs mean the same
        // rotation.
        return std::abs(rotation.z) > 0.5f ? 180.0f : 0.0f;
    }

    Support::Windows::PanelScene scene{0.05};
};

TEST_F(HintPanelTest, TheBoxIsPlacedTwoFramesOnWithTheArrowTowardsTheElementThenFadesIn) {
    const struct {
        const char* name;
        float y;
        float arrow;
        Platform::Vector2 corner;
    } cases[] = {{"above a low element", 100, 0.0f, {30, 210}}, {"below a high element", 900, 180.0f, {30, 670}}};
    Drawer& drawer = MakeDrawer("Drawer");
    // The low element's top is at 180, and a gap of 30 gives 210. The high one's top at 980
    // exceeds 1080 - 200 - 60 = 820, so the box goes below it, at 900 - 30 - 200 = 670.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DuderoEntity& element = Element(100, c.y);
        Panel().Show(element, drawer);
        // Matters most in the second round, where the view is still fully visible from the first:
        // Show has to make it invisible before it is moved.
        EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
        EXPECT_EQ(drawer.Owner().Parent(), &View()._container->Owner());
        // One frame more than the placement takes, so the corner is settled when it is read.
        scene.Frames(3);
        EXPECT_NEAR(PanelCorner().x, c.corner.x, 1e-3);
        EXPECT_NEAR(PanelCorner().y, c.corner.y, 1e-3);
        EXPECT_EQ(ArrowAngle(), c.arrow);
        scene.Frames(10);
        EXPECT_FLOAT_EQ(View().Alpha(), 1.0f);
    }
}

TEST_F(HintPanelTest, OnlyTheShownDrawerViewIsActive) {
    Drawer& first = MakeDrawer("First");
    Drawer& second = MakeDrawer("Second");
    DuderoEntity& element = Element(100, 100);
    Panel().Show(element, first);
    Panel().Show(element, second);
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_TRUE(second.Owner().ActiveSelf());
    // The count is two here and again after the first drawer returns below, so a known drawer is
    // not added twice.
    EXPECT_EQ(View()._drawers.size(), 2u);
    Panel().Show(element, first);
    EXPECT_TRUE(first.Owner().ActiveSelf());
    EXPECT_FALSE(second.Owner().ActiveSelf());
    EXPECT_EQ(View()._drawers.size(), 2u);
}

TEST_F(HintPanelTest, HideFadesOutAfterItsPause) {
    Drawer& drawer = MakeDrawer("Drawer");
    Panel().Show(Element(100, 100), drawer);
    // 0.75 s, enough for placement and fade-in, so the drop measured later is due to the hide
    // alone.
    scene.Frames(15);
    ASSERT_FLOAT_EQ(View().Alpha(), 1.0f);
    auto hide = Panel().Hide();
    scene.Frames(14); // 0.7 s
    EXPECT_FLOAT_EQ(View().Alpha(), 1.0f);
    // Brings the time since Hide to 1.1 s, by which pause and fade-out must both be over.
    scene.Frames(8);
    EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
}

TEST_F(HintPanelTest, AnElementDestroyedBeforeThePlacementLeavesTheBoxWhereItWas) {
    Drawer& drawer = MakeDrawer("Drawer");
    DuderoEntity& element = Element(100, 100);
    Panel().Show(element, drawer);
    // Read before a frame has run, so it is the corner from before the placement.
    const Platform::Vector2 before = PanelCorner();
    // Destroys the entity and not its scene object: the placement, still two frames off, must cope
    // with a target that has gone.
    element.Destroy();
    scene.Frames(15);
    EXPECT_EQ(PanelCorner(), before);
    // The fade-in is dropped along with the placement, so no box appears at a stale spot.
    EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
}

} // namespace

} // namespace HintPanelTest
