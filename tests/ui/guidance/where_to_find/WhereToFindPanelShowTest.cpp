// The where-to-find panel over its shipped view, shown: with nothing to show it fails before
// anything reads the item list; without a selected item it selects the first item; with one it
// draws that item again. Either way the texts and the sources follow the selected item.

#include "ui/guidance/where_to_find/window/WhereToFindPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "support/items/FakeItems.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/guidance/where_to_find/WhereToFindDrawers.h"
#include "ui/guidance/where_to_find/WhereToFindProviders.h"
#include "ui/stations/BlueprintParameterDrawers.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace WhereToFindPanelShowTest {
namespace {

using Ui::WhereToFind::EWhereToFindType;
using Ui::WhereToFind::WhereToFindEntries;
using Ui::WhereToFind::WhereToFindEntry;
using Zelk::Storekeeper::ItemId;

// One shop source per item asked for, named after it; keeps what it was asked.
class ShopFinder final : public Ui::WhereToFind::IWhereToFindProvider {
public:
    std::int32_t Order() const override { return 10; }
    // The id is recorded before the entry is added, so `asked` shows both which items were
    // searched for and how many times.
    void Fill(WhereToFindEntries& list, const ItemId& item) override {
        asked.push_back(item.Value());
        // The target carries the item's own id: Nails gives "Nails@shop". Different items
        // therefore give different rows, and a row left over from another item would be noticed.
        list.push_back({EWhereToFindType::Shop, 0, item.Value() + "@shop"});
    }
    std::vector<std::string> asked;
};

class ShopDrawer final : public Ui::WhereToFind::IWhereToFindDrawer {
public:
    EWhereToFindType Type() const override { return EWhereToFindType::Shop; }
    // Copying the target into the icon id makes the finder's answer readable on the drawn element,
    // without any real icon.
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override { element.ReplaceIconId(entry.TargetId); }
    void OnClick(const WhereToFindEntry&) override {}
};

class ShownPanel : public ::testing::Test {
protected:
    // The steps depend on their order. The screens are registered and the three instances bound
    // before panel() first resolves the panel, and the load is run to its end before the hierarchy
    // is built.
    ShownPanel() {
        for (const char* id : {"Planks", "Nails"}) table.AddKind(Support::Items::Kind(id, 1));
        style.GradeStyles.push_back({Zelk::Storekeeper::EGrade::None, Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}});
        Ui::WhereToFind::RegisterWhereToFindScreens(scene.engine.assets, scene.tweens, scene.scheduler,
                                                    scene.engine.loop);
        scene.container.BindInstance(presenter);
        scene.container.BindInstance(model);
        scene.container.BindInstance(parameters);
        scene.BindPanel<Ui::WhereToFind::WhereToFindPanel>(std::string(Ui::WhereToFind::WhereToFindPanelAddress));
        scene.Run(panel().LoadPanel());
        // The panel shares its window's subscriptions, so it is built under a window's element.
        DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(
            scene.dudero, *scene.hierarchy.Root(), "WhereToFind2", Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        window->isActive(true);
        built = panel().BuildHierarchy(scene.dudero, window);
    }
    // The scene is ended in the destructor's body, while the presenter, model and carousels bound
    // to it still exist; the members are destroyed only after the body returns.
    ~ShownPanel() override { scene.EndScene(); }

    Ui::WhereToFind::WhereToFindPanel& panel() { return scene.container.Resolve<Ui::WhereToFind::WhereToFindPanel>(); }
    // The suffix brings its own leading dot: ".ItemName" looks up
    // "Root.WhereToFind2.WhereToFindPanel.ItemName".
    DuderoEntity* Part(const std::string& suffix) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.WhereToFind2.WhereToFindPanel" + suffix);
    }

    // Members are built in declaration order and destroyed in reverse. The table, style, finder,
    // drawer, presenter and carousels stand above the model because it is constructed from them.
    Support::Items::CountingItemsDatabase table;
    Ui::Styles::StyleConfig style;
    ShopFinder finder;
    ShopDrawer drawer;
    Support::Windows::PanelScene scene;
    Support::Windows::RecordingWindowOpener windows;
    Ui::WhereToFind::WhereToFindPanelPresenter presenter;
    Ui::Carousels::CircularCarouselBuilder circular;
    Ui::Carousels::LinearCarouselBuilder linear;
    Ui::Carousels::ItemsCarouselPresenter itemPresenter;
    Ui::Carousels::ItemsCarouselPanel itemCarousel{itemPresenter, {&circular, &linear}};
    Ui::Carousels::WhereFindLocationCarouselPresenter locationPresenter;
    Ui::Carousels::WhereFindLocationCarouselPanel locationCarousel{locationPresenter, {&circular, &linear}};
    Ui::WhereToFind::WhereToFindPanelModel model{
        {windows, presenter, itemCarousel, locationCarousel, {&finder}, table, style, {&drawer}}};
    Stations::Ui::WhereToFindParameterDrawerProvider parameters{{scene.dudero, {}, table}};
    // Stays null until the constructor's last step, so each test asserts it before showing the
    // panel.
    DuderoEntity* built = nullptr;
};

// Covers the one combination that leaves nothing to draw: an empty item list and a selection
// without a value.
TEST_F(ShownPanel, WithNoSelectedItemAndNoItemsItFailsBeforeReadingTheList) {
    ASSERT_NE(built, nullptr);
    // The error is carried by the returned task instead of leaving the call, so the test reads it
    // from the task and rethrows it to check its type.
    const auto show = panel().Show();
    ASSERT_TRUE(show.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(show.Exception()), Platform::Exception);
    EXPECT_FALSE(panel().IsVisible());
    // An empty record here places the failure before the search for sources, not in the middle of
    // it.
    EXPECT_TRUE(finder.asked.empty());
    EXPECT_TRUE(presenter.Locations->empty());
    EXPECT_FALSE(presenter.SelectedItem.Value().HasValue());
}

// The cases share one fixture and the loop does not clear SelectedItem. The case without a
// selection has to run first, or it would start with the item of an earlier case.
TEST_F(ShownPanel, TheSelectedItemOrElseTheFirstItemIsDrawnWithItsSources) {
    struct Case {
        const char* name;
        std::vector<ItemId> items;
        // An empty id means that the loop leaves the presenter's selection untouched.
        ItemId selected;
        std::string shown;
    };
    const Case cases[] = {
        {"no selection: the first item", {ItemId("Planks"), ItemId("Nails")}, ItemId(), "Planks"},
        {"a selection among the items", {ItemId("Planks"), ItemId("Nails")}, ItemId("Nails"), "Nails"},
        {"a selection and no list", {}, ItemId("Nails"), "Nails"},
    };
    ASSERT_NE(built, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *presenter.Items = c.items;
        // Set before the showing, as opening the window does; only what the showing asks counts.
        if (c.selected.HasValue()) presenter.SelectedItem.Value(c.selected);
        finder.asked.clear();

        const auto show = panel().Show();
        // Runs the scene until the showing finishes; the task is examined only afterwards.
        scene.Run(show);
        ASSERT_TRUE(show.IsDone());
        ASSERT_FALSE(show.IsFaulted()) << Platform::Tasks::DescribeException(show.Exception());
        EXPECT_TRUE(panel().IsVisible());
        EXPECT_EQ(presenter.SelectedItem.Value().Value(), c.shown);
        // Comparing the whole vector checks the item and the count together: a second search for
        // the same item would fail as well.
        EXPECT_EQ(finder.asked, std::vector<std::string>{c.shown}) << "the sources are found once, for it";
        ASSERT_EQ(presenter.Locations->size(), 1u);
        // Follows one value through the whole chain: for Nails the finder lists "Nails@shop", the
        // drawer puts it on the first row, and it is read back here.
        EXPECT_EQ(Part(".LocationEntry.0")->iconId().Value, c.shown + "@shop");
        EXPECT_EQ(Part(".ItemName")->localizationFormat().Value, c.shown + ".Name");
        EXPECT_EQ(*presenter.Items, c.items) << "showing leaves the list as it was";

        // Hiding empties the locations, so the single entry expected in the next case must come
        // from that case's own showing.
        scene.Run(panel().Hide());
        EXPECT_TRUE(presenter.Locations->empty());
    }
}

} // namespace
} // namespace WhereToFindPanelShowTest
