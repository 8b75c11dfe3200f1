// The item hint panel and its observer: a hint in an inactive window is let go at once; a body is
// sized and placed over two frames while invisible, then fades in over a quarter second; a hide
// fades out at once and, during those frames, cancels the fade-in; the close buttons let the shown
// element's hint go, which the observer turns into a hide.

#include "ui/guidance/hints/items/ItemHintPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/keys/IHintDrawer.h"
#include "ui/guidance/hints/HintsProvider.h"
#include "ui/guidance/hints/ItemHintObserverSystem.h"
#include "ui/guidance/hints/items/ItemHintTemplates.h"
#include "ui/guidance/hints/panels/HintPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Ecs::Duderos::EUiType;
using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Ui::Hints::HintHelper;
using Ui::ItemInformationPanel::ItemHintObserverSystem;
using Ui::ItemInformationPanel::Drawers::ItemHintPanel;
using Ui::ItemInformationPanel::Drawers::ItemHintPanelView;

// Gives its body for every element it is asked about, and counts the asks.
class BodyDrawer final : public Ui::Hints::IHintDrawer {
public:
    // Takes whatever it is offered, so when a hint is turned down in the observer tests, the
    // refusal did not come from this drawer.
    bool Accepts(const DuderoEntity&) const override { return true; }
    RectTransform* GetDrawer(const DuderoEntity&) override {
        // Counted before the body is returned, so an ask that is answered with null counts too.
        ++asked;
        return body;
    }
    // Not owned. The fixture points it at its own body; null stands for an element that has
    // nothing to show.
    RectTransform* body = nullptr;
    int asked = 0;
};

// Sets up a loaded panel in an active window, one body of 300 by 200, and helpers that make
// elements at a known place. The positions expected in the tests rest on these sizes.
class ItemHintPanelTest : public ::testing::Test {
protected:
    // Frames of 0.05 s.
    ItemHintPanelTest() {
        // The helper keeps the root canvas it found in static state, and a cached canvas answers
        // for other scenes as well. Without this reset a test could be measured against the canvas
        // of an earlier one.
        HintHelper::ResetCache();
        // A 1920 by 1080 canvas with its origin at the lower-left corner.
        auto& canvas = *scene.mainCanvas->GetBehaviour<RectTransform>();
        canvas.Pivot({0, 0});
        canvas.SizeDelta({1920, 1080});
        // Has to come before the panel is loaded, since the load needs the template kept under the
        // panel's address.
        Ui::ItemInformationPanel::Drawers::RegisterItemHintTemplates(scene.engine.assets, scene.tweens,
                                                                     scene.scheduler);
        scene.BindPanel<ItemHintPanel>(std::string(Ui::ItemInformationPanel::Drawers::ItemHintPanelAddress));
        // View() throws while there is no view, so the load has to be run through before the next
        // line.
        scene.Run(Panel().LoadPanel());
        View().Owner().SetParent(scene.mainCanvas);
        // The names build the path by which the element is found later: the window is
        // "Root.Hints", and the panel's element goes below it.
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Hints",
                                                               EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        // An inactive window makes Show drop the hint, so the tests start from an active one.
        window->isActive(true);
        Panel().BuildHierarchy(scene.dudero, window);
        body = &MakeBody("Body");
        drawer.body = body;
    }
    ~ItemHintPanelTest() override {
        scene.EndScene();
        // Cleared once more so that no later test is handed the canvas of this scene.
        HintHelper::ResetCache();
    }

    // Tests show through one call and read the target through another, so they count on the
    // container giving back the same panel.
    ItemHintPanel& Panel() { return scene.container.Resolve<ItemHintPanel>(); }
    // Throws on a missing view, so a failed load ends the test with a message instead of a null
    // dereference.
    ItemHintPanelView& View() {
        auto* view = Panel().GetView<ItemHintPanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }

    // An item element of 80 by 80 with its lower-left corner at (100, 100) of the canvas, in the window.
    DuderoEntity& Element(const std::string& name, EUiType type = EUiType::Hint) {
        SceneObject& object = scene.mainCanvas->CreateChild(name);
        auto& rect = object.AddBehaviour<RectTransform>();
        // With anchors and pivot at zero, the anchored position is the lower-left corner itself,
        // so the element covers 100 to 180 on both axes.
        rect.AnchorMin({0, 0});
        rect.AnchorMax({0, 0});
        rect.Pivot({0, 0});
        rect.SizeDelta({80, 80});
        rect.AnchoredPosition({100, 100});
        // The entity goes under the window while its scene object goes under the canvas; the
        // rectangle added next is what ties the two trees together.
        DuderoEntity& element = *Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *window, name, type);
        element.AddRectTransform(object.GetBehaviourRefTo(rect));
        return element;
    }
    // The body starts directly under the canvas, so a test can tell by its parent whether Show has
    // moved it into the panel's container.
    RectTransform& MakeBody(const char* name) {
        auto& rect = scene.mainCanvas->CreateChild(name).AddBehaviour<RectTransform>();
        rect.SizeDelta({300, 200});
        return rect;
    }
    Platform::Vector2 PanelCorner() {
        // Corner 0 is the lower-left one, the same point that the expected positions name.
        const auto corners = View().Owner().GetBehaviour<RectTransform>()->GetWorldCorners();
        return {corners[0].x, corners[0].y};
    }
    bool BlocksTouches() { return View()._group->BlocksRaycasts(); }

    // A fade of a quarter second takes five of these frames, and the frame counts in the tests
    // follow from that.
    Support::Windows::PanelScene scene{0.05};
    DuderoEntity* window = nullptr;
    RectTransform* body = nullptr;
    BodyDrawer drawer;
};

TEST_F(ItemHintPanelTest, ItsElementIsAPanelNamedAfterItUnderTheWindow) {
    // Found by its full path, which checks the parent as well as the name.
    const DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Hints.ItemHintPanel");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->uiType().Value, EUiType::Panel);
    // Nothing of it shows or takes a touch before the first hint.
    EXPECT_FALSE(View().Owner().ActiveSelf());
    EXPECT_FALSE(BlocksTouches());
}

TEST_F(ItemHintPanelTest, AHintInAnInactiveWindowIsLetGoAndNothingShows) {
    DuderoEntity& element = Element("Nails");
    // Set by hand before Show, so that the panel's clearing of it can be seen.
    element.isHint(true);
    window->isActive(false);
    Panel().Show(element, *body);
    EXPECT_FALSE(element.isHint());
    EXPECT_EQ(Panel().Target(), InstanceId::None());
    EXPECT_FALSE(View().Owner().ActiveSelf());
    // The body was not taken over either: it still hangs outside the container.
    EXPECT_NE(body->Owner().Parent(), &View()._container->Owner());
}

TEST_F(ItemHintPanelTest, TheBodyIsPlacedOverTwoFramesWhileInvisibleThenFadesIn) {
    DuderoEntity& element = Element("Nails");
    Panel().Show(element, *body);
    EXPECT_EQ(Panel().Target(), element.id().Value);
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_EQ(body->Owner().Parent(), &View()._container->Owner());
    EXPECT_TRUE(BlocksTouches());
    // One frame is not enough for the placement, so the view must still be invisible here.
    scene.Frames(1);
    EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
    scene.Frames(1);
    // Above the element, the arrow's room between, kept off the canvas's left edge.
    EXPECT_NEAR(PanelCorner().x, 30.0f, 1e-3);
    // The element's centre is at x = 140; half the box's width less gives -10, which is raised to
    // the margin of 30. Its top edge is at 180, and a gap of 30 puts the box at 210.
    EXPECT_NEAR(PanelCorner().y, 210.0f, 1e-3);
    // The container takes its size from the body it hosts.
    EXPECT_EQ(View()._container->Size(), (Platform::Vector2{300, 200}));
    scene.Frames(2); // 0.1 s into the fade
    EXPECT_GT(View().Alpha(), 0.0f);
    EXPECT_LT(View().Alpha(), 1.0f);
    // Brings the fade to 0.3 s, just past its end at 0.25 s.
    scene.Frames(4);
    EXPECT_FLOAT_EQ(View().Alpha(), 1.0f);
}

TEST_F(ItemHintPanelTest, OnlyTheCurrentBodyIsActive) {
    RectTransform& other = MakeBody("Other");
    DuderoEntity& element = Element("Nails");
    Panel().Show(element, *body);
    Panel().Show(element, other);
    EXPECT_FALSE(body->Owner().ActiveSelf());
    EXPECT_TRUE(other.Owner().ActiveSelf());
    // Going back to a body shown earlier must switch it on again, not just switch the other one
    // off.
    Panel().Show(element, *body);
    EXPECT_TRUE(body->Owner().ActiveSelf());
    EXPECT_FALSE(other.Owner().ActiveSelf());
    // Three shows but two bodies: one that returns is not entered a second time.
    EXPECT_EQ(View()._bodies.size(), 2u);
}

TEST_F(ItemHintPanelTest, AHideFadesOutAtOnceAndLetsTouchesThrough) {
    Panel().Show(Element("Nails"), *body);
    // Two frames go to the placement and eight, or 0.4 s, are left for the fade-in, which is more
    // than it needs.
    scene.Frames(10);
    ASSERT_FLOAT_EQ(View().Alpha(), 1.0f);
    (void)Panel().Hide();
    // Target and touch blocking change within the call itself, before a frame has run; the alpha
    // follows over the next frames.
    EXPECT_EQ(Panel().Target(), InstanceId::None());
    EXPECT_FALSE(BlocksTouches());
    scene.Frames(2);
    EXPECT_LT(View().Alpha(), 1.0f);
    scene.Frames(5);
    EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
}

TEST_F(ItemHintPanelTest, AHideDuringTheFirstTwoFramesCancelsTheFadeIn) {
    // Both counts lie before the second frame, on which the placement would end and the fade-in
    // begin.
    for (int frames : {0, 1}) {
        SCOPED_TRACE(frames);
        DuderoEntity& element = Element("Nails" + std::to_string(frames));
        Panel().Show(element, *body);
        scene.Frames(frames);
        (void)Panel().Hide();
        EXPECT_FALSE(View().IsPlacing());
        // A full second, longer than placement and fade-in together, so a fade-in that had
        // survived the hide would show in the alpha.
        scene.Frames(20);
        EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
    }
}

TEST_F(ItemHintPanelTest, EitherCloseButtonLetsTheShownHintGo) {
    // Holds the addresses of the view's two button fields, which also lets the loop pick a name by
    // comparing them.
    for (const auto* button : {&View()._closeButton, &View()._backgroundCloseButton}) {
        DuderoEntity& element = Element(button == &View()._closeButton ? "Nails" : "Wood");
        element.isHint(true);
        // No hide comes between the rounds, so the second Show replaces a target that is still
        // set.
        Panel().Show(element, *body);
        button->Get()->Click();
        EXPECT_FALSE(element.isHint());
    }
    // With no hint shown there is nothing to let go.
    DuderoEntity& element = Element("Rags");
    // This element was not passed to Show. After the hide the panel has no target, so the click
    // must leave its flag alone.
    element.isHint(true);
    (void)Panel().Hide();
    View()._closeButton->Click();
    EXPECT_TRUE(element.isHint());
}

// Adds the observer to the loaded panel. It reacts when a test calls Execute, so a changed hint
// flag has no effect on the panel before that call.
class ItemHintObserverTest : public ItemHintPanelTest {
protected:
    // Declared before the observer, which is built from it; the drawer it points to belongs to the
    // base fixture and so exists already.
    Ui::Hints::HintsProvider provider{{&drawer}};
    ItemHintObserverSystem observer{{Panel(), provider}, scene.dudero};
};

TEST_F(ItemHintObserverTest, AHintShowsItsBodyAndItsEndHidesThePanel) {
    DuderoEntity& element = Element("Nails");
    element.isHint(true);
    observer.Execute();
    EXPECT_EQ(drawer.asked, 1);
    EXPECT_EQ(Panel().Target(), element.id().Value);
    scene.Frames(10);
    ASSERT_FLOAT_EQ(View().Alpha(), 1.0f);
    element.isHint(false);
    // The cleared flag is noticed in this pass, which empties the target at once and leaves the
    // fade-out to the frames below.
    observer.Execute();
    EXPECT_EQ(Panel().Target(), InstanceId::None());
    scene.Frames(10);
    EXPECT_FLOAT_EQ(View().Alpha(), 0.0f);
}

// The cell rows differ in nothing but the cell id, and the blocked row differs from the first in
// nothing but the block, so each of these conditions is tested alone.
TEST_F(ItemHintObserverTest, OnlyItemsInventoryCellsAndCellsWithACellIdAreObserved) {
    const struct {
        const char* name;
        EUiType type;
        bool blocked;
        bool cellId;
        bool shown;
    } cases[] = {{"item hint", EUiType::Hint, false, false, true},
                 {"inventory cell", EUiType::InventoryCell, false, false, true},
                 {"cell with a cell id", EUiType::Cell, false, true, true},
                 {"cell without", EUiType::Cell, false, false, false},
                 {"blocked hint", EUiType::Hint, true, false, false},
                 {"task", EUiType::Task, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (void)Panel().Hide();
        DuderoEntity& element = Element(c.name, c.type);
        element.isBlockHint(c.blocked);
        if (c.cellId) element.AddCellId(Zelk::Storekeeper::CellId(1));
        // Set last, so that type, block and cell id are in place when the observer meets the
        // element.
        element.isHint(true);
        observer.Execute();
        // Compared by id and not with None, because elements of earlier rounds still exist and
        // keep their hint flag.
        EXPECT_EQ(Panel().Target() == element.id().Value, c.shown);
    }
}

TEST_F(ItemHintObserverTest, NoBodyShowsNothing) {
    // Undoes the fixture's setting before the observer first runs. The drawer still accepts the
    // element but has no body to give.
    drawer.body = nullptr;
    DuderoEntity& element = Element("Nails");
    element.isHint(true);
    observer.Execute();
    EXPECT_EQ(Panel().Target(), InstanceId::None());
    EXPECT_FALSE(View().Owner().ActiveSelf());
}

} // namespace
