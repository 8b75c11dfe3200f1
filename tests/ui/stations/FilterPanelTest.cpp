// The shared row of filter tabs: tabs rebuilt from the host's list out of the pool, taps reported
// by index, the highlight moved by Selected, and the element renamed when a second window builds
// the panel.

#include "ui/stations/FilterPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Stations::Ui::FilterPanel;
using Stations::Ui::FilterPanelModel;
using Stations::Ui::FilterPanelPresenter;
using Stations::Ui::FilterPool;

// The tests build the filter panel through a real container, window controller and tab pool, then
// drive it by writing the presenter's properties. The model answers those writes by taking tabs
// from the pool, naming them after the panel and moving the highlight, and the tests read the
// outcome from the model, the elements and the pool. Two window types that differ in name alone
// share one presenter, so opening the second shows what happens to a panel already in use. Windows
// are opened before the list is written.
template <const char* TName>
class FilterWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<FilterPanel>(); }

private:
    // Name returns a reference, so the text is kept as a string in the window and not made on each
    // call.
    std::string _name = TName;
};

// These are named arrays because a string literal cannot be a template argument. The text also
// ends up in element names: "Blueprints" gives Root.Blueprints.FilterPanel.
constexpr char BlueprintsName[] = "Blueprints";
constexpr char ShopName[] = "Shop";
using BlueprintsWindow = FilterWindow<BlueprintsName>;
using ShopWindow = FilterWindow<ShopName>;

class Filters : public ::testing::Test {
protected:
    Filters() {
        auto& c = scene.container;
        c.BindInstance(scene.engine.host);
        c.BindInstance(presenter);
        c.Bind<Stations::Ui::FilterFactory>();
        c.Bind<FilterPool>();
        c.Bind<FilterPanelModel>();
        // Tabs are bound as transient so that each request builds a new one with its own button,
        // images and label. The model and pool are bound without that, and the helpers below count
        // on resolving the same instances the panel uses.
        Platform::Di::FromComponentInNewTemplate(
            c.Bind<Ui::Hud::FilterButtonBehaviour>().AsTransient(), [this](Platform::Engine::SceneObject& object) {
                using Platform::Ui::TemplateParts::Part;
                using Platform::Ui::TemplateParts::RefTo;
                object.AddBehaviour<Platform::Ui::RectTransform>();
                auto& tab = object.AddBehaviour<Ui::Hud::FilterButtonBehaviour>(scene.tweens);
                tab.SetButton(object.AddBehaviour<Platform::Ui::Button>());
                tab.Background = RefTo(Part<Platform::Ui::Image>(object, "Background"));
                tab.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
                tab.Label = RefTo(Part<Platform::Ui::Label>(object, "Label"));
            });
        scene.engine.assets.RegisterTemplate(std::string(Stations::Ui::FilterPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 Stations::Ui::BuildFilterPanel(object, scene.tweens, scene.scheduler);
                                             });
        scene.BindPanel<FilterPanel>(std::string(Stations::Ui::FilterPanelAddress));
        c.Bind<Support::Windows::MainWindow>();
        c.Bind<BlueprintsWindow>();
        c.Bind<ShopWindow>();
        StationUiTests::OpenMainWindow(scene, controller);
    }
    // The controller and presenter are declared after the scene and so are destroyed before it;
    // the scene is ended here while they still exist.
    ~Filters() override { scene.EndScene(); }

    // The window is named by its type and opened on the controller without an argument. The extra
    // frames after the transition let the panel settle before anything is checked.
    template <typename TWindow>
    void Open() {
        StationUiTests::RunTransition(scene, controller.OnOpenWindow(Ui::WindowTypeKey::Of<TWindow>(),
                                                                     Tarvesk::Windows::EOpenWindowType::Default,
                                                                     Tarvesk::Windows::WindowArgument()));
        scene.Frames(2);
    }
    FilterPanelModel& Model() { return scene.container.Resolve<FilterPanelModel>(); }
    FilterPool& Pool() { return scene.container.Resolve<FilterPool>(); }
    DuderoEntity* Find(const std::string& name) { return DuderoContextExtensions::Find(scene.dudero, name); }
    // A tap as the element's click subscribers take it.
    static void Tap(DuderoEntity& tab) {
        // The list is copied first, so a handler that rebuilds the tabs and changes the
        // subscribers does not disturb the loop.
        const auto subscribers = tab.onClickedSubscribers().List;
        for (const auto& click : subscribers) click(tab);
    }
    // Which tabs are highlighted, in tab order.
    std::vector<bool> Highlights() {
        std::vector<bool> shown;
        // A missing tab counts as not highlighted, so the result has one entry for each place in
        // the model's list.
        for (DuderoEntity* tab : Model().Buttons()) shown.push_back(tab != nullptr && tab->isSelected());
        return shown;
    }
    void ThreeTabs() {
        // The flag says what the key is: true makes it a text key, false an icon id. The first tab
        // therefore shows text and the other two show icons.
        presenter.Filters.Value(
            {{"Ui.Buttons.Filter.All", true}, {"FilterIcon.Weapons", false}, {"FilterIcon.Tools", false}});
    }

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    FilterPanelPresenter presenter;
};

TEST_F(Filters, APresenterStartsWithTheFirstTabWantedAndNoneHighlighted) {
    FilterPanelPresenter fresh;
    // Tab 0 is wanted while Previous is -1, meaning nothing has been highlighted yet; the two
    // agree once a highlight lands.
    EXPECT_EQ(fresh.Selected.Value(), 0);
    EXPECT_EQ(fresh.Previous.Value(), -1);
    EXPECT_TRUE(fresh.Filters.Value().empty());
    EXPECT_FALSE(fresh.OnChange.Value());
    EXPECT_EQ(FilterPanelModel::InitialCapacity, 8u);
}

TEST_F(Filters, ATabPerEntryNamedByIndexWithItsTextOrIcon) {
    Open<BlueprintsWindow>();
    EXPECT_EQ(presenter.PanelName.Value(), "Root.Blueprints.FilterPanel");
    ASSERT_NE(presenter.Container.Value().Get(), nullptr);
    ThreeTabs();
    DuderoEntity* all = Find("Root.Blueprints.FilterPanel.Filter0");
    DuderoEntity* tools = Find("Root.Blueprints.FilterPanel.Filter2");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(all->index().Value, 0);
    EXPECT_TRUE(all->flag().Value);
    EXPECT_EQ(all->localizationKey().Value, "Ui.Buttons.Filter.All");
    EXPECT_EQ(tools->index().Value, 2);
    EXPECT_FALSE(tools->flag().Value);
    EXPECT_EQ(tools->iconId().Value, "FilterIcon.Tools");
    // Laid out in the row, in order.
    Platform::Ui::RectTransform& row = *presenter.Container.Value().Get();
    ASSERT_EQ(row.Owner().ChildCount(), 3u);
    // The third child must be the object of the tab named Filter2, so the order in the row follows
    // the order in the list.
    EXPECT_EQ(&row.Owner().Child(2), &tools->rectTransform().Reference->Owner());
}

TEST_F(Filters, TapsReportTheirIndexOnlyOnceTheHostListens) {
    Open<BlueprintsWindow>();
    ThreeTabs();
    DuderoEntity* weapons = Find("Root.Blueprints.FilterPanel.Filter1");
    ASSERT_NE(weapons, nullptr);
    // Before the host set its callback a tap does nothing.
    Tap(*weapons);
    std::vector<std::int32_t> taps;
    presenter.OnChange.Value([&taps](std::int32_t index) { taps.push_back(index); });
    Tap(*weapons);
    // The taps come out of order, so the reported 1, 2, 0 must come from each tab's own index and
    // not from a running count.
    Tap(*Find("Root.Blueprints.FilterPanel.Filter2"));
    Tap(*Find("Root.Blueprints.FilterPanel.Filter0"));
    EXPECT_EQ(taps, (std::vector<std::int32_t>{1, 2, 0}));
}

TEST_F(Filters, SelectedMovesTheHighlightAndIgnoresIndicesOutsideTheTabs) {
    Open<BlueprintsWindow>();
    ThreeTabs();
    struct Step {
        std::int32_t write;
        std::vector<bool> highlights;
        std::int32_t previous;
    };
    // The steps build on each other. With three tabs, -1 to 2 is accepted: 3 and -2 leave tab 2
    // lit and Previous at 2, while -1 puts the highlight out and is stored in Previous.
    for (const Step& step : {Step{1, {false, true, false}, 1}, Step{2, {false, false, true}, 2},
                             // Past the last tab, and below -1, change nothing.
                             Step{3, {false, false, true}, 2}, Step{-2, {false, false, true}, 2},
                             Step{-1, {false, false, false}, -1}, Step{0, {true, false, false}, 0}}) {
        SCOPED_TRACE(step.write);
        presenter.Selected.Value(step.write);
        EXPECT_EQ(Highlights(), step.highlights);
        EXPECT_EQ(presenter.Previous.Value(), step.previous);
    }
}

TEST_F(Filters, ANewListKeepsPreviousAndClearsItsHighlightOnlyWhileThatTabExists) {
    Open<BlueprintsWindow>();
    ThreeTabs();
    presenter.Selected.Value(2);
    // Rebuilt tabs come fresh from the pool, none highlighted; Previous still names the old tab.
    presenter.Filters.Value({{"A", true}, {"B", true}, {"C", true}});
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(presenter.Previous.Value(), 2);
    presenter.Selected.Value(1);
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false}));
    // A shorter list: the old index 1 is gone from under it, the new highlight still lands.
    presenter.Filters.Value({{"Only", true}});
    presenter.Selected.Value(0);
    EXPECT_EQ(Highlights(), (std::vector<bool>{true}));
    EXPECT_EQ(presenter.Previous.Value(), 0);
}

TEST_F(Filters, ARebuildReturnsTheOldTabsToThePoolFreedOfTheirTapsAndPointer) {
    Open<BlueprintsWindow>();
    ThreeTabs();
    // The vector is a copy of the pointers, so it still names the old tabs after the rebuild has
    // replaced the model's own list.
    std::vector<DuderoEntity*> first = Model().Buttons();
    first[1]->isPointAt(true);
    presenter.Filters.Value({{"A", true}, {"B", true}});
    // The same elements serve again, last returned first, each with one tap subscriber only.
    std::vector<DuderoEntity*> second = Model().Buttons();
    ASSERT_EQ(second.size(), 2u);
    // Tabs 0, 1 and 2 go back in that order and come out from the end: old tab 2 becomes the first
    // and old tab 1 the second. Old tab 0 stays parked, which gives the count of 1.
    EXPECT_EQ(second[0], first[2]);
    EXPECT_EQ(second[1], first[1]);
    EXPECT_EQ(Pool().ParkedCount(), 1u);
    EXPECT_FALSE(first[0]->hasName());
    EXPECT_FALSE(second[1]->isPointAt());
    // A subscriber left over from the earlier use would make this 2, and one tap would be reported
    // twice.
    EXPECT_EQ(second[1]->onClickedSubscribers().List.size(), 1u);
    EXPECT_EQ(second[1]->name().Value, "Root.Blueprints.FilterPanel.Filter1");
    // OnClear gives every tab back.
    presenter.OnClear.Fire();
    EXPECT_TRUE(Model().Buttons().empty());
    EXPECT_EQ(Pool().ParkedCount(), 3u);
    EXPECT_EQ(Find("Root.Blueprints.FilterPanel.Filter0"), nullptr);
}

TEST_F(Filters, ASecondWindowRenamesThePanelAndLaterTabsFollowTheNewName) {
    Open<BlueprintsWindow>();
    ThreeTabs();
    // The same panel now serves the second window: its element takes the new name, and the old
    // name can no longer be found.
    Open<ShopWindow>();
    EXPECT_EQ(presenter.PanelName.Value(), "Root.Shop.FilterPanel");
    EXPECT_NE(Find("Root.Shop.FilterPanel"), nullptr);
    EXPECT_EQ(Find("Root.Blueprints.FilterPanel"), nullptr);
    // Tabs made before keep their names until the list is written again.
    EXPECT_NE(Find("Root.Blueprints.FilterPanel.Filter0"), nullptr);
    // Writing the list returns the old tabs and names the new ones from the current panel name, so
    // this is the moment the Blueprints names disappear.
    presenter.Filters.Value({{"Category.Coins", false}, {"Category.Packs", false}});
    EXPECT_NE(Find("Root.Shop.FilterPanel.Filter1"), nullptr);
    EXPECT_EQ(Find("Root.Blueprints.FilterPanel.Filter0"), nullptr);
}

} // namespace
