// The quest book's tabs in a window: one pooled tab per entry under "Root.Quests.Panel", named
// "QuestTypeSelector" + its index, with its caption key, icon and new mark; a tap selects its type;
// the selected tab's mark follows quest changes while the selector is shown; hiding returns the tabs.

#include "ui/guidance/quests/book/QuestTypeSelector.h"

#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/SceneObjectBindings.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/guidance/quests/book/QuestBookTemplates.h"
#include "ui/guidance/quests/book/QuestsListOrganizerPanel.h"
#include "ui/guidance/quests/book/QuestsOrganizerAdditionalInfoSetter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QuestTypeSelectorTest {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Ui::Quests::QuestTypeSelectorPresenter;

// The smallest window that can host the tabs: its only controller is the selector panel. The
// Injection alias lets the container hand it out as an IWindow, which is how the initializer in
// the fixture receives it.
class BookWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    // The name becomes a step in the element path, so "Quests" here gives the "Root.Quests.Panel"
    // that the tests look under.
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<Ui::Quests::QuestTypeSelectorPanel>(); }

private:
    std::string _name = "Quests";
};

void RunTransition(Support::Windows::PanelScene& scene, const Platform::Tasks::Task<>& transition) {
    scene.Run(transition);
    // A faulted task keeps its exception to itself, so it is thrown again here; otherwise a failed
    // opening would show up only later as a missing tab.
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

class QuestTypeSelectorTest : public ::testing::Test {
protected:
    // Binds the parts first, then registers the panel's template, then sets up the windows, and
    // opens the book last, so that all it needs is in the container by then. Each test therefore
    // starts with the book open but no tabs shown.
    QuestTypeSelectorTest() {
        auto& c = scene.container;
        c.BindInstance(scene.engine.host);
        // The container gets the fixture's own presenter, so values set on it in a test reach the
        // panel directly.
        c.BindInstance(presenter);
        c.BindInstance(list);
        c.Bind<Ui::Quests::QuestTypeSelectorFactory>();
        c.Bind<Ui::Quests::QuestTypeSelectorPool>();
        c.Bind<Ui::Quests::QuestTypeSelectorModel>();
        // Transient, so each request builds a new button; the pool needs a separate object for
        // each tab.
        Platform::Di::FromComponentInNewTemplate(
            c.Bind<Ui::Quests::QuestTypeButtonBehaviour>().AsTransient(),
            [this](Platform::Engine::SceneObject& object) { Ui::Quests::BuildQuestTypeButton(object, scene.tweens); });
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Quests::QuestTypeSelectorPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Quests::BuildQuestTypeSelectorPanel(object, scene.tweens, scene.scheduler);
            });
        scene.BindPanel<Ui::Quests::QuestTypeSelectorPanel>(std::string(Ui::Quests::QuestTypeSelectorPanelAddress));
        c.Bind<Support::Windows::MainWindow>();
        c.Bind<BookWindow>();
        // Comes after both windows are bound, because ResolveAll collects the windows known at
        // this moment.
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>());
        Open<Support::Windows::MainWindow>();
        Open<BookWindow>();
    }
    // The destructor body runs before any member is destroyed, so the scene ends while the
    // presenter, pools and list that its panels use still exist.
    ~QuestTypeSelectorTest() override { scene.EndScene(); }

    template <typename TWindow>
    void Open() {
        RunTransition(scene, controller.OnOpenWindow(Ui::WindowTypeKey::Of<TWindow>(),
                                                     Tarvesk::Windows::EOpenWindowType::Default,
                                                     Tarvesk::Windows::WindowArgument()));
        scene.Frames(2);
    }
    // Finds a tab by its path, so index 1 looks up "Root.Quests.Panel.QuestTypeSelector1". A
    // missing tab throws rather than returning null, which lets callers use the reference without
    // a check.
    DuderoEntity& Tab(int index) {
        DuderoEntity* tab =
            DuderoContextExtensions::Find(scene.dudero, "Root.Quests.Panel.QuestTypeSelector" + std::to_string(index));
        if (tab == nullptr) throw std::runtime_error("no tab " + std::to_string(index));
        return *tab;
    }
    static void Tap(DuderoEntity& tab) {
        // Copied before the loop, so a click that adds or removes subscribers cannot upset the
        // iteration.
        const auto subscribers = tab.onClickedSubscribers().List;
        for (const auto& click : subscribers) click(tab);
    }
    // What the organizer does when the book shows.
    void ShowTabs(std::int32_t selected) {
        presenter.IsActive.Value(true);
        presenter.Buttons.Value({Ui::Quests::QuestTypeButtons().begin(), Ui::Quests::QuestTypeButtons().end()});
        // Only records the type. Nothing here moves the selection in answer to a tap, so a test
        // has to set OnSelect itself.
        presenter.Select.Value([this](EQuestType type) { selectedTypes.push_back(type); });
        // Set last, when the tabs and their callback are in place.
        presenter.OnSelect.Value(selected);
    }
    // Makes a quest without a new notice; tests switch that on through the returned reference.
    QuestEntity& Quest(const std::string& id, EQuestType type) {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(QuestId(id));
        quest.AddQuestType(type);
        return quest;
    }

    // Declared first because later members take its scheduler and container while being built; it
    // is also destroyed after them.
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    ::Contexts contexts;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    Ecs::Quests::QuestsDatabase database;
    Support::Analytics::EntryStatistics statistics;
    Support::Ui::SpriteOnAskIcons icons;
    Ui::Hud::QuestListButton::Factory buttons{scene.container};
    Ui::Hud::QuestListButton::Pool buttonPool{buttons};
    Ui::Quests::QuestsOrganizerAdditionalInfoSetter setter{database, icons};
    Ui::Quests::QuestsListOrganizerPanel list{{quests, database, statistics, buttonPool, setter, icons}};
    QuestTypeSelectorPresenter presenter;
    // Types reported by taps, in tap order.
    std::vector<EQuestType> selectedTypes;
};

// The quests are added before the tabs are shown, because a tab's mark is worked out when it is
// made. Only the radio quest has a notice, so the mark belongs on tab 1 while tab 0, whose Npc
// quest has none, stays unmarked.
TEST_F(QuestTypeSelectorTest, TheTwoTabsStandUnderThePanelWithTheirKeysIconsAndNewMarks) {
    Quest("Radio.Mining.Stone", EQuestType::Radio).isShowNotice(true);
    Quest("Quest.Story", EQuestType::Npc);
    ShowTabs(1);
    EXPECT_EQ(presenter.PanelName.Value(), "Root.Quests.Panel");
    DuderoEntity& story = Tab(0);
    DuderoEntity& tasks = Tab(1);
    EXPECT_EQ(story.index().Value, 0);
    EXPECT_EQ(tasks.index().Value, 1);
    EXPECT_EQ(story.localizationKey().Value, "Ui.Tasks.Story");
    EXPECT_EQ(tasks.localizationKey().Value, "Ui.Tasks.Tasks");
    EXPECT_EQ(story.iconId().Value, "UiIcons.Quests.Story");
    EXPECT_EQ(tasks.iconId().Value, "UiIcons.Quests.Tasks");
    EXPECT_FALSE(story.boolean().Value);
    EXPECT_TRUE(tasks.boolean().Value);
    EXPECT_FALSE(story.isSelected());
    EXPECT_TRUE(tasks.isSelected());

    // The tap reports Npc through Select; the selection itself moves with the OnSelect value set
    // after it.
    Tap(story);
    EXPECT_EQ(selectedTypes, (std::vector<EQuestType>{EQuestType::Npc}));
    presenter.OnSelect.Value(0);
    EXPECT_TRUE(story.isSelected());
    EXPECT_FALSE(tasks.isSelected());
    // An index past the tabs changes nothing.
    presenter.OnSelect.Value(5);
    EXPECT_TRUE(story.isSelected());
}

// Calls the listener by hand with the selector hidden and then shown, so the active flag is the
// only difference between the two calls.
TEST_F(QuestTypeSelectorTest, TheSelectedTabsMarkFollowsQuestChangesOnlyWhileShown) {
    QuestEntity& story = Quest("Quest.Story", EQuestType::Npc);
    ShowTabs(0);
    Ui::Quests::UpdateQuestTypeSelectorOnQuestSystem listener{presenter};
    // Switched on after tab 0 was drawn, so its mark is out of date until something redraws it.
    story.isShowNotice(true);
    presenter.IsActive.Value(false);
    listener.OnQuestChanged(story);
    EXPECT_FALSE(Tab(0).boolean().Value);
    presenter.IsActive.Value(true);
    // The same change as before, now with the selector active, redraws the selected tab.
    listener.OnQuestChanged(story);
    EXPECT_TRUE(Tab(0).boolean().Value);
    // The other tab's mark is drawn again only when its tab is made or selected.
    Quest("Radio.Task", EQuestType::Radio).isShowNotice(true);
    // Tab 0 is still selected, so this call leaves tab 1 alone although a radio quest now has a
    // notice.
    listener.OnQuestChanged(story);
    EXPECT_FALSE(Tab(1).boolean().Value);
    presenter.OnSelect.Value(1);
    EXPECT_TRUE(Tab(1).boolean().Value);
}

TEST_F(QuestTypeSelectorTest, HidingReturnsTheTabsAndTheNextShowingMakesThemAgain) {
    ShowTabs(0);
    // Proves the tab was there, so that its absence after hiding means something.
    ASSERT_NO_THROW(Tab(0));
    presenter.OnHide.Fire();
    // Uses Find directly, since Tab would throw for the missing element expected here.
    EXPECT_EQ(DuderoContextExtensions::Find(scene.dudero, "Root.Quests.Panel.QuestTypeSelector0"), nullptr);
    ShowTabs(1);
    EXPECT_TRUE(Tab(1).isSelected());
    // A tab that kept its subscriber from the first showing would have two here, and one tap would
    // report its type twice.
    EXPECT_TRUE(Tab(1).onClickedSubscribers().List.size() == 1u);
}

} // namespace

} // namespace QuestTypeSelectorTest
