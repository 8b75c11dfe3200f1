// The mutation upgrade window: its panels and their order, and what opening it for a mutation shows,
// with the upgrade screen over the shipped branch.

#include "ui/inventory/window/MutationUpgradeWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/mutations/MutationScreenScene.h"
#include "ui/mutations/MutationUpgradePanel.h"

#include "TutorialLineBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs the upgrade window on the shipped mutations and branches. The constructor registers
// templates, binds panels and the window, starts the window system and opens the HUD; a test then
// opens the upgrade window through the controller and reads the result from the scene, the title
// presenter and the panel.
class UpgradeScreen : public MutationScreens::MutationScreenScene {
public:
    UpgradeScreen() : MutationScreenScene(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches()) {
        Player();
        auto& assets = scene.engine.assets;
        // These two panels get bare templates, a rectangle and a panel view, which is enough for a
        // window to open with them. The keys must match those given to BindPanel below.
        for (const char* key : {"Ui/OrganizerBackgroundPanel", "Ui/TopBorderPanel"})
            assets.RegisterTemplate(key, [this](Platform::Engine::SceneObject& object) {
                object.AddBehaviour<Platform::Ui::RectTransform>();
                object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        TutorialLine::Bind(scene, lines);
        // The window has to be bound before the next statement resolves it for the initializer.
        container.Bind<Ui::MutationUpgradeWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, {&container.Resolve<Ui::MutationUpgradeWindow>()}, container, scene.dudero})
            .Initialize();
        // The HUD is opened first, so the upgrade window opens over an existing window, not on an
        // empty stack.
        Open<CommonPanels::HudWindow>();
    }
    // Ends the scene in the destructor's body, while the lines member bound into it is still
    // alive; members are destroyed only after the body, and the base after them.
    ~UpgradeScreen() { scene.EndScene(); }

    Ui::MutationUpgradeWindow& Window() { return scene.container.Resolve<Ui::MutationUpgradeWindow>(); }

    TutorialLine::NoLines lines;
};

TEST(MutationUpgradeWindowTest, ItsPanelsComeInOrderAndTheOnesStillToComeAreSkipped) {
    std::vector<std::string_view> panels;
    // Collects the names in row order and compares the whole list, so an added, dropped or moved
    // row fails the test.
    for (const Ui::MutationUpgradePanelRow& row : Ui::MutationUpgradeWindow::Rows()) panels.push_back(row.Panel);
    EXPECT_EQ(panels, (std::vector<std::string_view>{"OrganizerBackgroundPanel", "TopBorderPanel", "TopLabelPanel",
                                                     "MutationUpgradePanel", "CurrencyPanel", "TutorialMessagePanel",
                                                     "BackButtonPanel"}));
    // None of the seven rows is reported as missing a panel.
    EXPECT_TRUE(Ui::MutationUpgradeWindow::MissingPanels().empty());
}

TEST(MutationUpgradeWindowTest, OpenedForAMutationItNamesItInTheTopLabel) {
    UpgradeScreen screen;
    // A selection is a pair: first is the branch, second the mutation. The checks below read it in
    // that order.
    const Ui::MutationSelection selection{Ecs::Umpire::BranchId("Branch.Body"),
                                          Ecs::Umpire::MutationId("Mutation.Hide")};
    // The argument is wrapped under the type MutationSelection. The transition is finished before
    // the frames run, so the checks see the opened window.
    screen.Finish(screen.controller.OnOpenWindow(
        Ui::WindowTypeKey::Of<Ui::MutationUpgradeWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
        Tarvesk::Windows::WindowArgument::Of<Ui::MutationSelection>(selection)));
    screen.scene.Frames(5);
    EXPECT_EQ(screen.Top(), "MutationUpgrade");
    EXPECT_EQ(screen.titlePresenter.Icon.Value(), "UiIcons.Mutations");
    // The title's key is built from the selected id: Mutation.Hide gives Mutation.Hide.Name.
    EXPECT_EQ(screen.titlePresenter.LocalizationKey.Value(), "Mutation.Hide.Name");
    // Asserted, because the next line dereferences the optional.
    ASSERT_TRUE(screen.Window().Selection().has_value());
    EXPECT_EQ(*screen.Window().Selection(), selection);
    // The selection must arrive in two places, the window itself and the panel that draws the
    // upgrade, so both are checked.
    const auto& upgrade = screen.scene.container.Resolve<Ui::Mutations::MutationUpgradePanel>();
    EXPECT_EQ(upgrade.Branch(), selection.first);
    EXPECT_EQ(upgrade.Mutation(), selection.second);
    // These are names in the scene under Root.MutationUpgrade, not row names: UpgradeMutations and
    // ClosePanel do not occur among the rows above.
    for (const char* panel : {"TopLabelPanel", "UpgradeMutations", "CurrencyPanel", "ClosePanel"})
        EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(screen.scene.dudero,
                                                              std::string("Root.MutationUpgrade.") + panel),
                  nullptr)
            << panel;
}

// Checks the key rule by itself, without a scene: the id's text followed by .Name.
TEST(MutationUpgradeWindowTest, TheNameKeyIsTheMutationsIdWithName) {
    EXPECT_EQ(Ui::MutationUpgradeWindow::NameKey(Ecs::Umpire::MutationId("Mutation.Skin")), "Mutation.Skin.Name");
}

} // namespace
