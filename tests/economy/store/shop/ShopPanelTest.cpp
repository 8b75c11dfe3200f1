// The shop panel over its real view: the first show's wait, the tabs (the mailbox's among them),
// a tab tapped or a hand scroll while a tab scroll runs, the currency panel's Coins, an opening on
// a product or a category without a tab, and a timed deal that changed.

#include "economy/store/shop/ShopPanel.h"
#include "economy/store/shop/IShopCategoryChangedListener.h"
#include "economy/store/shop/ShopPanelTemplate.h"
#include "economy/store/shop/ShopPanelView.h"
#include "economy/store/shop/ShopPooledMediator.h"
#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/stations/FilterPanelPresenter.h"

#include "ShopFakes.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ShopPanelTest {
namespace {

using namespace ShopTests;
using Ui::Store::EShopPanelContainerType;
using Ui::Store::ShopPanel;
using Ui::Store::ShopPanelView;

// Keeps each change in order, repeats included, so a test can tell a tab selected again from one
// that was ignored.
struct RecordingCategories final : Ui::Store::IShopCategoryChangedProvider {
    void ChangeCategory(EProductCategory category) override { changed.push_back(category); }
    std::vector<EProductCategory> changed;
};

struct FakeSubscriptionAnalytics final : Ecs::Analytics::ISubscriptionAnalytics {
    bool IsButtonClicked() const override { return clicked; }
    void IsButtonClicked(bool value) override { clicked = value; }
    const std::string& SubEvent() const override { return subEvent; }
    void SubEvent(const std::string& value) override { subEvent = value; }
    void OnOpen() override { ++opens; }
    void SendBuilding(const std::string&) override {}
    void SendStation(const std::string&) override {}
    bool HasSubscription() const override { return false; }
    // Starts as true so that the clearing done by opening the shop on a product is visible.
    bool clicked = true;
    std::string subEvent;
    int opens = 0;
};

// Positions in the tab bar, which are also the values of the presenter's Id and of the filter's
// Selected. Hot is 0, and Mail is the last of the seven tabs.
constexpr std::int32_t Mail = 6;
constexpr std::int32_t Coins = 5;
constexpr std::int32_t Equipment = 1;

// StartShow builds the panel on its first call and merely shows it on later ones, so one test can
// go through several shows of the same view. Taps enter through the filter presenter and hand
// scrolls through the scroll rect, while the section positions are read back from the shop
// presenter.
class ShopPanelScene : public ::testing::Test {
protected:
    ShopPanelScene() {
        for (int i = 0; i < 5; ++i) shelf.Add("Hot" + std::to_string(i), EProductCategory::Other, true);
        for (int i = 0; i < 9; ++i) shelf.Add("Equipment" + std::to_string(i), EProductCategory::Equipment);
        for (int i = 0; i < 6; ++i) shelf.Add("Coins" + std::to_string(i), EProductCategory::Coins);
        // Drawn in the hot block but answered for by the Offers provider, so setting that fake's
        // changed flag affects this product and not its neighbours.
        shelf.Add("Timed", EProductCategory::Other, true, EProductCategory::Offers);
        shelf.Add("Unlisted", EProductCategory::Coins);
        // The product stays on the shelf but gets no button, which gives a product with a known
        // category and no position of its own.
        fallback.unavailable = {"Unlisted"};
        sharedContext.InitializeEntityIndices();
        Ui::Store::RegisterShopPanel(scene.engine.assets, scene.tweens, scene.scheduler, scene.engine.loop);
        auto& container = scene.container;
        container.BindInstance(presenter);
        container.BindInstance(mediator);
        container.BindInstance(mailbox);
        container.BindInstance<Ui::Store::IShopCategoryChangedProvider>(categories);
        container.BindInstance(filter);
        container.BindInstance<Ecs::Analytics::ISubscriptionAnalytics>(analytics);
        container.BindInstance(shelf.table);
        scene.BindPanel<ShopPanel>(std::string(Ui::Store::ShopPanelAddress));
    }

    ShopPanel& Panel() { return scene.container.Resolve<ShopPanel>(); }
    ShopPanelView& View() {
        auto* view = Panel().GetView<ShopPanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    Platform::Ui::ScrollRect& Scroll() { return *View().Scroll.Get(); }
    float Position() { return Scroll().VerticalNormalizedPosition(); }

    // Builds the panel once, then shows it (not waiting for its positioning).
    void StartShow() {
        ShopPanel& panel = Panel();
        // The element exists once the panel has been built. Building again would add a second set
        // of subscriptions for the same view.
        if (panel.UiElement() == nullptr) {
            scene.Run(panel.LoadPanel());
            for (const auto& label : View().Labels) label.Get()->Construct(labels);
            DuderoEntity* root = scene.dudero.uiRootEntity();
            // The window's subscriptions, which its panels share.
            if (!root->hasCompositeDisposable())
                root->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
            panel.BuildHierarchy(scene.dudero, root);
        }
        // The task is kept and not run to its end, so a test can step through the frames in which
        // the grid is still hidden.
        show = panel.Show();
    }
    void Show() {
        StartShow();
        scene.Run(show);
        // The first show hides the grid for three frames; five take the scene safely past that.
        scene.Frames(5);
    }
    void Hide() { scene.Run(Panel().Hide()); }
    // Calls the handler held by the filter presenter just as a tapped tab would, so the panel has
    // to be shown first.
    void Tap(std::int32_t tab) { filter.OnChange.Value()(tab); }
    // Long enough for a tab scroll to finish: the tests expect the auto-scrolling flag to be down
    // afterwards.
    void Settle() { scene.Frames(120); }

    bool Shown(EShopPanelContainerType type) {
        for (const auto& container : View().Containers)
            if (container.Type == type) return container.Container.Get()->ActiveSelf();
        return false;
    }
    std::string Label() { return View().Labels.front()->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text(); }
    // Positions are known only for sections that have been laid out; at() throws for any other
    // category.
    float Section(EProductCategory category) { return presenter.ScrollPositions.at(category); }

    Support::Localization::LabelKeyWriters labels;
    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    Shelf shelf;
    FakePools pools;
    FakeOpenProvider fallback{EProductCategory::Default};
    FakeOpenProvider offers{EProductCategory::Offers};
    Ui::Store::ShopPanelPresenter presenter;
    Ui::Store::ShopButtonsProvider buttons{{pools, shelf.products, presenter}, {&fallback, &offers}};
    // The mediator is built from the buttons, which in turn use the pools, the shelf, the
    // presenter and both providers, so the order of these members matters.
    Ui::Store::ShopPooledMediator mediator{{buttons, shelf.table, presenter, shared}};
    Ui::Store::ShopMailboxPanelPresenter mailbox;
    RecordingCategories categories;
    Stations::Ui::FilterPanelPresenter filter;
    FakeSubscriptionAnalytics analytics;
    Platform::Tasks::Task<> show;
    // Last: its container, which holds the panel, ends before what the panel keeps.
    Support::Windows::PanelScene scene{0.02};
};

TEST_F(ShopPanelScene, TheFirstShowHidesTheGridForThreeFramesThenStandsAtHotAndLaterShowsDoNotWait) {
    StartShow();
    Platform::Ui::CanvasGroup& group = *View().ScrollCanvasGroup.Get();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_TRUE(presenter.IsActive.Value());
    EXPECT_EQ(analytics.subEvent, "Shop");
    EXPECT_FALSE(presenter.IsInitialized.Value());
    scene.Frames(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Five frames have now passed in all, which is beyond the three of the wait.
    scene.Frames(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(presenter.IsInitialized.Value());
    EXPECT_EQ(Label(), "Ui.Shop.Category.Hot");
    EXPECT_EQ(filter.Selected.Value(), 0);
    EXPECT_EQ(filter.Filters.Value().size(), 7u);
    EXPECT_EQ(filter.Filters.Value()[6], (std::pair<std::string, bool>{"FilterIcon.Mail", false}));
    EXPECT_NEAR(Position(), Section(EProductCategory::Hot), 1e-4f);
    EXPECT_EQ(mailbox.Parent.Value(), &View().Containers[1].Content.Get()->Owner());
    EXPECT_EQ(presenter.Container.Value(), &View().OfferParent.Get()->Owner());

    // Leaves the shop on another tab, so that the return to Hot can only come from the hide and
    // the next show.
    Tap(Coins);
    Settle();
    Hide();
    EXPECT_FALSE(presenter.IsActive.Value());
    EXPECT_EQ(presenter.Id.Value(), 0);
    EXPECT_EQ(analytics.opens, 1);
    // Positioned at once: every later show starts on Hot without a transparent wait.
    StartShow();
    // No frame has run since StartShow, so the grid must already be visible and in place.
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_NEAR(Position(), Section(EProductCategory::Hot), 1e-4f);
    EXPECT_EQ(Label(), "Ui.Shop.Category.Hot");
}

TEST_F(ShopPanelScene, TheMailTabShowsTheMailboxWithoutScrollingAndAShopTabAfterItJumpsAndRedraws) {
    Show();
    const float before = Position();
    Tap(Mail);
    EXPECT_TRUE(Shown(EShopPanelContainerType::Mailbox));
    EXPECT_FALSE(Shown(EShopPanelContainerType::Shop));
    EXPECT_EQ(Label(), "Ui.Shop.Category.Mail");
    EXPECT_EQ(categories.changed.back(), EProductCategory::Mail);
    EXPECT_FALSE(presenter.IsAutoScrolling.Value());
    EXPECT_FALSE(View().IsScrolling());
    EXPECT_FLOAT_EQ(Position(), before);

    Tap(Coins);
    // A jump: no tween runs, the grid stands there at once.
    EXPECT_FALSE(View().IsScrolling());
    EXPECT_FALSE(presenter.IsAutoScrolling.Value());
    // A tab stops 0.001 below the start of its section and never under 0, the bottom of the grid:
    // a section at 0.4 is reached at 0.399, one at 0 stays at 0. The tolerance is ten times finer,
    // so a missing offset would fail.
    EXPECT_NEAR(Position(), std::max(Section(EProductCategory::Coins) - 0.001f, 0.0f), 1e-4f);
    EXPECT_TRUE(Shown(EShopPanelContainerType::Shop));
    EXPECT_EQ(presenter.Id.Value(), Coins);

    // Back from the mailbox to where the grid stands already: nothing moves, yet every shown
    // button is drawn anew.
    Tap(Mail);
    const int gets = pools.gets;
    const int returns = pools.returns;
    Tap(Coins);
    EXPECT_FALSE(View().IsScrolling());
    EXPECT_GT(pools.returns, returns);
    // As many buttons are fetched as were given back, so the redraw leaves the number on screen
    // unchanged.
    EXPECT_EQ(pools.gets - gets, pools.returns - returns);
}

TEST_F(ShopPanelScene, ATapDuringATabScrollMovesTheSelectionAndLabelsButNotTheScroll) {
    Show();
    Tap(Equipment);
    ASSERT_TRUE(View().IsScrolling());
    EXPECT_TRUE(presenter.IsAutoScrolling.Value());
    scene.Frames(3);
    Tap(Coins);
    EXPECT_EQ(presenter.Id.Value(), Coins);
    EXPECT_EQ(filter.Selected.Value(), Coins);
    EXPECT_EQ(Label(), "Ui.Shop.Category.Coins");
    EXPECT_EQ(categories.changed.back(), EProductCategory::Coins);
    // The same tab again while it scrolls is not even selected again.
    const std::size_t changes = categories.changed.size();
    // Had this tap been handled, the category provider would have heard Coins a second time.
    Tap(Coins);
    EXPECT_EQ(categories.changed.size(), changes);
    Settle();
    EXPECT_FALSE(presenter.IsAutoScrolling.Value());
    // The running scroll ends at Equipment, the tab that started it, although Coins is the one
    // selected by now.
    EXPECT_NEAR(Position(), Section(EProductCategory::Equipment) - 0.001f, 1e-4f);
}

TEST_F(ShopPanelScene, AHandScrollDuringATabScrollChangesNothingAndAfterItMovesTheHighlightOnly) {
    Show();
    Tap(Equipment);
    scene.Frames(2);
    const std::size_t changes = categories.changed.size();
    // Moving the scroll rect directly is what a hand scroll looks like to the panel. While the tab
    // scroll runs, no section may be reported for it.
    Scroll().VerticalNormalizedPosition(0.0f);
    EXPECT_EQ(presenter.Id.Value(), Equipment);
    EXPECT_EQ(presenter.CurrentScrollPosition.Value(), EProductCategory::None);
    Settle();

    // Down to the bottom by hand: the Coins section is reached.
    Scroll().VerticalNormalizedPosition(0.0f);
    EXPECT_EQ(presenter.CurrentScrollPosition.Value(), EProductCategory::Coins);
    EXPECT_EQ(presenter.Id.Value(), Coins);
    EXPECT_EQ(filter.Selected.Value(), Coins);
    // Neither the category listeners nor the title hear of it.
    EXPECT_EQ(categories.changed.size(), changes);
    // The title still names the last tapped tab, since a hand scroll moves only the selection in
    // the tab bar.
    EXPECT_EQ(Label(), "Ui.Shop.Category.Equipment");
}

TEST_F(ShopPanelScene, CoinsFromTheCurrencyPanelScrollThereEvenWhenTheGridStandsThereAlready) {
    Show();
    presenter.CurrentFilter.Value(EProductCategory::Coins);
    EXPECT_TRUE(View().IsScrolling());
    Settle();
    const float coins = Position();
    EXPECT_NEAR(coins, std::max(Section(EProductCategory::Coins) - 0.001f, 0.0f), 1e-4f);
    const std::size_t changes = categories.changed.size();
    // The same value is written again, and the panel has to react all the same. As there is no
    // distance to cover, the auto-scrolling flag must not stay up, or later taps would change the
    // selection without moving the grid.
    presenter.CurrentFilter.Value(EProductCategory::Coins);
    EXPECT_EQ(categories.changed.size(), changes + 1);
    EXPECT_FALSE(presenter.IsAutoScrolling.Value());
    EXPECT_FLOAT_EQ(Position(), coins);
}

TEST_F(ShopPanelScene, AProductOpensWhereItIsDrawnAndOneNotDrawnAtItsSectionThenOpenedItemIsNone) {
    // The panel has no view yet, so the product is remembered and looked for only once the grid is
    // laid out.
    Panel().Open(Trade::ProductId("Coins3"));
    EXPECT_FALSE(analytics.clicked);
    Show();
    ASSERT_TRUE(presenter.ItemsPosition.contains(Trade::ProductId("Coins3")));
    // A product opens exactly at its recorded position, without the small offset of a tab scroll.
    EXPECT_NEAR(Position(), presenter.ItemsPosition.at(Trade::ProductId("Coins3")), 1e-4f);
    // Cleared once used; otherwise the next show would go to this product again instead of to Hot.
    EXPECT_TRUE(presenter.OpenedItem.Value().Value().empty());
    Hide();

    Panel().Open(Trade::ProductId("Unlisted"));
    Show();
    EXPECT_NEAR(Position(), Section(EProductCategory::Coins), 1e-4f);
    EXPECT_TRUE(presenter.OpenedItem.Value().Value().empty());
    Hide();

    // With no product there is no category to fall back on either, so the show starts as an
    // ordinary one.
    Panel().Open(Trade::ProductId("NotOnTheShelf"));
    Show();
    EXPECT_NEAR(Position(), Section(EProductCategory::Hot), 1e-4f);
}

TEST_F(ShopPanelScene, ACategoryWithoutATabOpensOnHotWithOneWarning) {
    Platform::LogCapture capture;
    Panel().Open(EProductCategory::Offers);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_EQ(presenter.Id.Value(), 0);
    // A category with a tab is selected at once, before the panel is ever shown, and the first
    // show then stands at its section instead of at Hot.
    Panel().Open(EProductCategory::Coins);
    EXPECT_EQ(presenter.Id.Value(), Coins);
    Show();
    EXPECT_NEAR(Position(), Section(EProductCategory::Coins), 1e-4f);
    EXPECT_EQ(Label(), "Ui.Shop.Category.Coins");
}

TEST_F(ShopPanelScene, ATimedDealThatChangedScrollsBackToTheSectionAndStaysDrawn) {
    Show();
    // A little down by hand, the timed deal of the hot block still in sight.
    Scroll().VerticalNormalizedPosition(Section(EProductCategory::Hot) - 0.05f);
    // The scroll back goes to the section selected at that moment, so the small move by hand must
    // not have left Hot.
    ASSERT_EQ(presenter.Id.Value(), 0);
    const std::int32_t drawn = mediator.Count();
    offers.changed = true;
    scene.Frames(1);
    EXPECT_TRUE(View().IsScrolling());
    Settle();
    // Still changed: each frame's answer brings it back to the start of the current section.
    EXPECT_NEAR(Position(), Section(EProductCategory::Hot) - 0.001f, 1e-4f);
    EXPECT_EQ(mediator.Count(), drawn);
    // The provider is asked again as the frames go by, which is how a change is noticed without
    // any event.
    EXPECT_GT(offers.asked, 1);
}

} // namespace

} // namespace ShopPanelTest
