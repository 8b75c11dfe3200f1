// The running incident's banner on the play screen: the elements it builds under
// "Root.Hud.Incident", what it draws from its presenter, its visibility pushed again at every build,
// and a layout that stays hidden and lets every touch through until the banner shows.

#include "ui/hud/incident/IncidentHudPanel.h"
#include "HudScene.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/hud/HudWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HudTests::HudScene;
using Ui::IncidentHud::IncidentHudPanel;
using Ui::IncidentHud::IncidentHudPanelPresenter;
using Ui::IncidentHud::IncidentHudPanelView;

// Opens the HUD window before each test, so the panel, its presenter and its elements are there by
// the time a test asks for them.
class IncidentHudPanelScene : public ::testing::Test {
protected:
    void SetUp() override { hud.Open<Ui::Hud::HudWindow>(); }

    IncidentHudPanelPresenter& Presenter() { return hud.Get<IncidentHudPanelPresenter>(); }
    IncidentHudPanel& Panel() { return hud.Get<IncidentHudPanel>(); }
    Platform::Engine::SceneObject& ContainerObject() {
        IncidentHudPanelView* view = Panel().GetView<IncidentHudPanelView>();
        EXPECT_NE(view, nullptr);
        Platform::Engine::SceneObject& root = view->Owner();
        // Looks through the direct children by name. A missing container is recorded as a failure
        // and the root is returned in its place, because the function has to return some object.
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).Name() == "Container") return root.Child(i);
        ADD_FAILURE() << "no Container object";
        return root;
    }
    DuderoEntity& Element(const std::string& child) {
        // The argument carries its own leading dot: ".Image" becomes "Root.Hud.Incident.Image",
        // and an empty string names the panel's own element.
        DuderoEntity* element = hud.Find("Root.Hud.Incident" + child);
        EXPECT_NE(element, nullptr) << child;
        return *element;
    }

    HudScene hud;
};

TEST_F(IncidentHudPanelScene, BuildsItsElementsUnderRootHudIncidentHiddenAndTouchFree) {
    for (const char* child : {"", ".Image", ".Caption", ".Description", ".NpcDescription", ".Container"})
        EXPECT_NE(hud.Find(std::string("Root.Hud.Incident") + child), nullptr) << child;
    // A new game's play screen shows no banner, and nothing of it takes a touch from the stick.
    EXPECT_FALSE(Element(".Container").isVisible());
    EXPECT_FALSE(ContainerObject().ActiveSelf());
    const auto graphics =
        Panel().GetView<IncidentHudPanelView>()->Owner().GetBehavioursInChildren<Platform::Ui::AGraphic>(true);
    // The number is checked before the loop, since a loop over an empty list would pass without
    // testing anything. A graphic added to the layout changes this number and must leave touches
    // alone as well.
    EXPECT_EQ(graphics.size(), 4u);
    for (const Platform::Ui::AGraphic* graphic : graphics) EXPECT_FALSE(graphic->RaycastTarget());
}

TEST_F(IncidentHudPanelScene, DrawsThePresentersValuesIntoItsElements) {
    IncidentHudPanelPresenter& presenter = Presenter();
    const Platform::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
    const Platform::Color green{0.2f, 0.9f, 0.2f, 1.0f};
    // The values are set while the banner is still inactive: the elements take them at once and do
    // not wait for it to show.
    presenter.Icon.Value("Quest.Convoy.Image");
    presenter.Header.Value({"Task complete", orange});
    presenter.Description.Value("The convoy is safe");
    // A different colour from the header's, so a mix-up between the two texts would show.
    presenter.NpcDescription.Value({"Go to Ilse for the reward", green});

    EXPECT_EQ(Element(".Image").iconId().Value, "Quest.Convoy.Image");
    EXPECT_EQ(Element(".Caption").localizationValue().Value, "Task complete");
    EXPECT_EQ(Element(".Caption").color().Value, orange);
    EXPECT_EQ(Element(".Description").localizationValue().Value, "The convoy is safe");
    EXPECT_EQ(Element(".NpcDescription").localizationValue().Value, "Go to Ilse for the reward");
    EXPECT_EQ(Element(".NpcDescription").color().Value, green);

    // Activity moves the container's visibility alone; the texts and the picture set above are not
    // written again for it.
    presenter.IsActive->Value(true);
    EXPECT_TRUE(Element(".Container").isVisible());
    presenter.IsActive->Value(false);
    EXPECT_FALSE(Element(".Container").isVisible());
}

TEST_F(IncidentHudPanelScene, EveryLaterBuildPushesTheCurrentVisibilityAgain) {
    DuderoEntity* hudElement = hud.Find("Root.Hud");
    ASSERT_NE(hudElement, nullptr);
    // Kept for comparison: a later build must hand back this same element and not make a second
    // one under the HUD.
    DuderoEntity* built = Panel().UiElement();
    ASSERT_NE(built, nullptr);

    Presenter().IsActive->Value(true);
    // Something else hid the container meanwhile: the next build shows it again, on the same element.
    Element(".Container").isVisible(false);
    // The presenter's value has not changed since it became true, so no change notice can repair
    // the container. The build itself has to push the value.
    EXPECT_EQ(Panel().BuildHierarchy(hud.scene.dudero, hudElement), built);
    EXPECT_TRUE(Element(".Container").isVisible());

    Presenter().IsActive->Value(false);
    // The same check the other way round: the container is shown by hand while the presenter says
    // false, and the build hides it.
    Element(".Container").isVisible(true);
    EXPECT_EQ(Panel().BuildHierarchy(hud.scene.dudero, hudElement), built);
    EXPECT_FALSE(Element(".Container").isVisible());
}

// The scene disposes the presenter and the panel in either order.
TEST_F(IncidentHudPanelScene, ADisposedPanelNoLongerDrawsAndTheOrderOfDisposalDoesNotMatter) {
    IncidentHudPanelPresenter& presenter = Presenter();
    // The panel goes first here, while its presenter lives on and still accepts values. Those
    // values must no longer reach the elements.
    Panel().Dispose();
    presenter.Icon.Value("Quest.Other");
    presenter.IsActive->Value(true);
    // The element may have no icon at all, so hasIconId is asked before the value is read. Having
    // none and having an earlier one are both fine.
    EXPECT_FALSE(Element(".Image").hasIconId() && Element(".Image").iconId().Value == "Quest.Other");
    EXPECT_FALSE(Element(".Container").isVisible());
    EXPECT_NO_THROW(presenter.Dispose());
    // A second Dispose on the same panel has to be harmless.
    EXPECT_NO_THROW(Panel().Dispose());
}

TEST_F(IncidentHudPanelScene, APanelDisposedAfterItsPresenterDoesNotFail) {
    // The opposite order: the panel lets go of a presenter that has already been disposed.
    Presenter().Dispose();
    EXPECT_NO_THROW(Panel().Dispose());
}

} // namespace
