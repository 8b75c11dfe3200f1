// The dragged item's icon panel and the toast panel, loaded from their view templates.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/ui/Image.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Platform::Engine::SceneObject;

class CellPanelsTest : public ::testing::Test {
protected:
    // The templates are registered under the addresses the panels are bound to, so loading a panel
    // runs the matching build function. The functions capture the fixture and use its scene when
    // the panel is loaded, not at registration.
    CellPanelsTest() {
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::InventoryUi::DraggablePanelAddress), [this](SceneObject& object) {
                Ui::InventoryUi::BuildDraggablePanel(object, scene.tweens, scene.scheduler);
            });
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::InventoryUi::TemporaryMessagePanelAddress), [this](SceneObject& object) {
                Ui::InventoryUi::BuildTemporaryMessagePanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
            });
        // The presenters are bound as existing instances, so the panels listen to the same objects
        // the tests write to.
        scene.container.BindInstance(dragPresenter);
        scene.container.BindInstance(messagePresenter);
        scene.BindPanel<Ui::InventoryUi::DraggablePanel>(std::string(Ui::InventoryUi::DraggablePanelAddress));
        scene.BindPanel<Ui::InventoryUi::TemporaryMessagePanel>(
            std::string(Ui::InventoryUi::TemporaryMessagePanelAddress));
        window = DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Window",
                                                 Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    }
    // Loading is run to its end before the hierarchy is built, because the elements are made for a
    // loaded view. Tests that look up elements must call this first.
    template <typename TPanel>
    TPanel& Built() {
        auto& panel = scene.container.Resolve<TPanel>();
        scene.Run(panel.LoadPanel());
        panel.BuildHierarchy(scene.dudero, window);
        return panel;
    }
    // The name is a path below the window, so "TemporaryMessagePanel.Icon" is looked up as
    // "Root.Window.TemporaryMessagePanel.Icon".
    DuderoEntity* Element(const std::string& name) {
        return DuderoContextExtensions::Find(scene.dudero, "Root.Window." + name);
    }

    // Before the scene: its container disposes them when it goes.
    Ui::InventoryUi::DraggablePanelPresenter dragPresenter;
    Ui::InventoryUi::TemporaryMessagePanelPresenter messagePresenter;
    Support::Windows::PanelScene scene;
    DuderoEntity* window = nullptr;
};

TEST_F(CellPanelsTest, TheDragIconShowsOnTopFollowsAndClears) {
    auto& panel = Built<Ui::InventoryUi::DraggablePanel>();
    auto* view = panel.GetView<Ui::InventoryUi::DraggablePanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->_scaleDown, 0.7875f);
    scene.Run(panel.Show());
    EXPECT_FALSE(view->IsActive()) << "hidden while no drag is under way";

    // The sibling is created after the view and so starts behind it in the order. Showing the icon
    // has to move the view past it, or the sibling would be drawn over the icon.
    SceneObject& sibling = view->GetTransform().Parent()->CreateChild("Later");
    auto sprite = std::make_shared<Platform::Ui::Sprite>("Axe", 1.0f, 1.0f);
    dragPresenter.Icon.Value(sprite);
    dragPresenter.Position.Value({40.0f, 60.0f});
    // Two switches are at work: a sprite activates the view as a whole, while Visible only
    // switches the inner panel. The view can therefore be active with nothing to see yet.
    dragPresenter.Visible.Value(false);
    EXPECT_TRUE(view->IsActive());
    EXPECT_GT(view->GetTransform().SiblingIndex(), sibling.SiblingIndex()) << "drawn over its siblings";
    EXPECT_EQ(view->_icon.Get()->GetSprite(), sprite);
    EXPECT_FALSE(view->_panel.Get()->ActiveSelf());
    dragPresenter.Visible.Value(true);
    EXPECT_TRUE(view->_panel.Get()->ActiveSelf());

    // Clearing drops the sprite as well as hiding the view, so the last item's icon is not kept
    // for the next drag.
    dragPresenter.OnClear.Fire();
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(view->_icon.Get()->GetSprite(), nullptr);
    // The two marks are separate switches and can be on together. They are set while the view is
    // inactive, which works because each object's own flag is read, whatever its parents are set
    // to.
    view->SetSplit(true);
    view->SetDestructable(true);
    EXPECT_TRUE(view->_split.Get()->ActiveSelf());
    EXPECT_TRUE(view->_destroy.Get()->ActiveSelf());
}

TEST_F(CellPanelsTest, TheToastMirrorsItsPresenterIntoItsElements) {
    Built<Ui::InventoryUi::TemporaryMessagePanel>();
    DuderoEntity* message = Element("TemporaryMessagePanel.Message");
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->hasFloat());
    EXPECT_FLOAT_EQ(message->float_().Value, 0.25f);
    EXPECT_FALSE(message->isVisible());

    // Each value goes to an element of its own: text, colour, icon and visibility are written
    // separately, so changing one does not need the others to be set again.
    messagePresenter.Label.Value("Crafted +2");
    messagePresenter.Style.Value(Ui::Styles::ETextType::Orange);
    messagePresenter.IconId.Value("Axe");
    messagePresenter.IsShow.Value(true);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(Element("TemporaryMessagePanel.Label")->label().Value, "Crafted +2");
    EXPECT_EQ(Element("TemporaryMessagePanel.LabelColor")->colorId().Value, Ui::Styles::ETextType::Orange);
    EXPECT_EQ(Element("TemporaryMessagePanel.Icon")->iconId().Value, "Axe");
    // The presenter has no switch for the icon box; whether it shows follows from the icon id
    // being empty or not.
    EXPECT_TRUE(Element("TemporaryMessagePanel.IconContainer")->isVisible());

    messagePresenter.IconId.Value("");
    EXPECT_FALSE(Element("TemporaryMessagePanel.IconContainer")->isVisible()) << "no icon, no container";
    messagePresenter.IsShow.Value(false);
    EXPECT_FALSE(message->isVisible());
}

// The message and its icon box follow changes only: one already showing when the panel is first
// built stays unseen; the next toast shows, its empty icon id hiding the icon box.
TEST_F(CellPanelsTest, AToastPostedBeforeThePanelIsBuiltRunsOutUnseen) {
    // Both values are set before the panel exists, so no element is there yet to receive them.
    messagePresenter.IconId.Value("Axe");
    messagePresenter.IsShow.Value(true);
    Built<Ui::InventoryUi::TemporaryMessagePanel>();
    EXPECT_FALSE(Element("TemporaryMessagePanel.Message")->isVisible()) << "as its template has it";
    messagePresenter.IconId.Value("");
    // The test already gave this property true before the build. Assigning true once more must
    // still reach the message, so a property that passed on only differing values would leave this
    // toast hidden.
    messagePresenter.IsShow.Value(true);
    EXPECT_TRUE(Element("TemporaryMessagePanel.Message")->isVisible());
    EXPECT_FALSE(Element("TemporaryMessagePanel.IconContainer")->isVisible());
}

} // namespace
