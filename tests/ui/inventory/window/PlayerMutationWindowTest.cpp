// The mutation window over the organizer frame: its panels and their order, the tab it shows and
// the mutation it is opened for, with the tree over the shipped branch.

#include "ui/hud/PlayerMutationWindow.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/inventory/window/InventoryWindowTemplates.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/mutations/MutationScreenScene.h"
#include "ui/mutations/PlayerMutationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Type = Ui::Hud::EOrganizerHeaderButtonsType;

// Stands in for the quest book, which the container must be able to supply as an IQuestBookOpener.
// It reports that it can open, but opening does nothing, so no quest window can disturb the stack
// that the tests inspect.
class NoQuestBook final : public Ui::Guidance::IQuestBookOpener {
public:
    void Open() override {}
    void Open(const Ecs::Quests::QuestId&) override {}
    bool CanOpen() override { return true; }
};

// The organizer frame with the mutation window over the HUD, its panels from the shipped templates.
class MutationScreen : public MutationScreens::MutationScreenScene {
public:
    MutationScreen() : MutationScreenScene(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches()) {
        Player();
        auto& assets = scene.engine.assets;
        // Bare templates for the two background panels: a rectangle and a panel view. The
        // inventory window's own templates are registered just below.
        for (const char* key : {"Ui/OrganizerBackgroundPanel", "Ui/TopBorderPanel"})
            assets.RegisterTemplate(key, [this](Platform::Engine::SceneObject& object) {
                object.AddBehaviour<Platform::Ui::RectTransform>();
                object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
            });
        Ui::Organizers::RegisterInventoryWindowPanels(assets, scene.tweens, scene.scheduler);
        auto& container = scene.container;
        // Binds the fixture's own object, so questBook must outlive the scene's use of it.
        container.BindInstance<Ui::Guidance::IQuestBookOpener>(questBook);
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        scene.BindPanel<Ui::Organizers::OrganizerHeaderPanel>(std::string(Ui::Organizers::OrganizerHeaderPanelAddress));
        // Bound before the initializer's arguments resolve it; the controller can then open the
        // window by its type.
        container.Bind<Ui::PlayerMutationWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, {&container.Resolve<Ui::PlayerMutationWindow>()}, container, scene.dudero})
            .Initialize();
        // Opens the HUD first, so the mutation window has a window beneath it.
        Open<CommonPanels::HudWindow>();
    }
    // Ends the scene before questBook and the base are destroyed, since a destructor's body runs
    // ahead of both.
    ~MutationScreen() { scene.EndScene(); }

    Ui::PlayerMutationWindow& Window() { return scene.container.Resolve<Ui::PlayerMutationWindow>(); }
    Ui::Organizers::OrganizerHeaderPanel& Header() {
        return scene.container.Resolve<Ui::Organizers::OrganizerHeaderPanel>();
    }
    Ui::Mutations::PlayerMutationPanel& Panel() {
        return scene.container.Resolve<Ui::Mutations::PlayerMutationPanel>();
    }
    // Returns a reference to the presenter's present value. An id with empty text means that no
    // mutation is selected.
    const Ecs::Umpire::MutationId& Current() {
        return scene.container.Resolve<Ui::Mutations::PlayerMutationPanelPresenter>().CurrentMutation.Value();
    }
    // Finishes the transition and then runs five frames, so what the panels do on later updates is
    // done before a test looks at them.
    void Run(Platform::Tasks::Task<> transition) {
        Finish(std::move(transition));
        scene.Frames(5);
    }

    NoQuestBook questBook;
};

TEST(PlayerMutationWindowTest, ItsPanelsComeInOrderAndTheOnesStillToComeAreSkipped) {
    std::vector<std::string_view> panels;
    // The rows list every panel of the window in order, including one that has no panel behind it
    // yet.
    for (const Ui::PlayerMutationPanelRow& row : Ui::PlayerMutationWindow::Rows()) panels.push_back(row.Panel);
    EXPECT_EQ(panels,
              (std::vector<std::string_view>{"OrganizerBackgroundPanel", "TopBorderPanel", "PlayerMutationPanel",
                                             "OrganizerHeaderPanel", "CurrencyPanel", "StorageButtonPanel",
                                             "BackButtonPanel", "TestHelperPanel", "TutorialMessagePanel"}));
    // Of the nine rows only the last, TutorialMessagePanel, is reported as missing. Once that
    // panel exists, this expectation has to change with it.
    EXPECT_EQ(Ui::PlayerMutationWindow::MissingPanels(), (std::vector<std::string_view>{"TutorialMessagePanel"}));
}

TEST(PlayerMutationWindowTest, OpenedPlainlyItShowsTheMutationTabAndSelectsNothing) {
    MutationScreen screen;
    // Puts the header on another tab first, so the Mutation tab seen below must come from opening
    // the window and not from a value that was already there.
    screen.Header().SetSelector(Type::Inventory);
    // The empty argument is the plain opening: no branch and no mutation are passed.
    screen.Run(screen.controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::PlayerMutationWindow>(),
                                              Tarvesk::Windows::EOpenWindowType::Default, {}));
    EXPECT_EQ(screen.Top(), "PlayerMutation");
    EXPECT_EQ(screen.Header().CurrentType(), Type::Mutation);
    ASSERT_NE(screen.Header().Button(Type::Mutation), nullptr);
    EXPECT_TRUE(screen.Current().Value().empty());
    // Compares addresses: the window must show the same panel object that the container hands out,
    // as the other tests read their results from that one.
    EXPECT_EQ(screen.Window().Panel(), &screen.Panel());
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(screen.scene.dudero, "Root.PlayerMutation.Mutations"),
              nullptr);
    // The icon's path joins the branch id and the mutation id, and both contain dots themselves:
    // Branch.Body, then Mutation.Muscles.
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(
                  screen.scene.dudero, "Root.PlayerMutation.Mutations.Icons.Branch.Body.Mutation.Muscles"),
              nullptr);
}

TEST(PlayerMutationWindowTest, OpenedForAMutationItSelectsItInTheTree) {
    MutationScreen screen;
    // Branch first, mutation second; the checks compare the presenter with second and the panel
    // with first.
    const Ui::MutationSelection selection{Ecs::Umpire::BranchId("Branch.Body"),
                                          Ecs::Umpire::MutationId("Mutation.Hide")};
    screen.Run(screen.controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::PlayerMutationWindow>(),
                                              Tarvesk::Windows::EOpenWindowType::Default,
                                              Tarvesk::Windows::WindowArgument::Of<Ui::MutationSelection>(selection)));
    EXPECT_EQ(screen.Top(), "PlayerMutation");
    EXPECT_EQ(screen.Current(), selection.second);
    EXPECT_EQ(screen.Panel().SelectedBranch(), selection.first);
    // Its first blocking parent is what the locked view's button selects.
    ASSERT_TRUE(screen.Panel().RequiredMutation().has_value());
    // Mutation.Hide is still locked for this player, and Mutation.Muscles is the parent that
    // blocks it. The assertion above guards the dereference.
    EXPECT_EQ(*screen.Panel().RequiredMutation(), Ecs::Umpire::MutationId("Mutation.Muscles"));
    EXPECT_EQ(screen.Header().CurrentType(), Type::Mutation);
}

TEST(PlayerMutationWindowTest, TheHeadersMutationTabOpensTheWindowInPlaceOfTheCurrentOne) {
    MutationScreen screen;
    screen.Run(screen.controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::PlayerMutationWindow>(),
                                              Tarvesk::Windows::EOpenWindowType::Default, {}));
    // Taken after the window has opened, so any window pushed or closed by the click would change
    // the number.
    const std::size_t depth = screen.controller.Stack().size();
    // The shown window's own tab does nothing.
    screen.Header().Button(Type::Mutation)->Button.Get()->Click();
    // Gives a transition started by the click twenty frames to show itself; checking at once could
    // miss it.
    screen.scene.Frames(20);
    EXPECT_EQ(screen.Top(), "PlayerMutation");
    // The name on top alone would not reveal a second copy of the same window, so the depth is
    // compared too.
    EXPECT_EQ(screen.controller.Stack().size(), depth);
}

} // namespace
