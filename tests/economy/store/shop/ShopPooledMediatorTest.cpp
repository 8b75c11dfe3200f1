// The shop grid's drawn entries (the hot block, then a section per tab, each on a new row), the
// scroll positions of its sections and products, and the per-frame asking of its timed deals.

#include "economy/store/shop/ShopPooledMediator.h"
#include "ShopFakes.h"
#include "core/ui/EngineComponentsExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ShopPooledMediatorTest {
namespace {

using namespace ShopTests;
using TradeImplementation::EShopCohortType;
using Ui::Store::ShopPooledMediator;

const std::vector<EProductCategory> Tabs{
    EProductCategory::Hot,       EProductCategory::Equipment, EProductCategory::Transport, EProductCategory::Boosters,
    EProductCategory::Buildings, EProductCategory::Coins,     EProductCategory::Mail};

class ShopGrid : public ::testing::Test {
protected:
    ShopGrid() {
        sharedContext.InitializeEntityIndices();
        player = sharedContext.CreateEntity();
        player->isPlayer(true);
        player->AddShopCohort(EShopCohortType::Default);
        content.SetParent(&viewObject);
        viewport.SizeDelta({700.0f, 1000.0f});
        contentRect.AnchorMin({0.0f, 1.0f});
        contentRect.AnchorMax({0.0f, 1.0f});
        contentRect.Pivot({0.0f, 1.0f});
        scroll.Content(&contentRect);
        scroll.Vertical(true);
        scroll.Horizontal(false);
    }

    // Five hot rows (listed in no tab), three Equipment rows and two Coins rows.
    void FiveThreeTwo(int hot = 5) {
        for (int i = 0; i < hot; ++i) shelf.Add("Hot" + std::to_string(i), EProductCategory::Other, true);
        for (int i = 0; i < 3; ++i) shelf.Add("Equipment" + std::to_string(i), EProductCategory::Equipment);
        for (int i = 0; i < 2; ++i) shelf.Add("Coins" + std::to_string(i), EProductCategory::Coins);
    }

    std::vector<std::string> Drawn() const {
        std::vector<std::string> ids;
        for (std::int32_t i = 0; i < mediator.Count(); ++i) {
            const ShopShelfEntry& entry = mediator.Entry(i);
            ids.push_back(entry.Category == EProductCategory::Empty ? "Empty:" + Trade::ToString(entry.FilterCategory)
                                                                    : entry.Id.Value());
        }
        return ids;
    }

    // rows of 300 each: the content is that tall.
    void Rows(int rows) { contentRect.SizeDelta({700.0f, 300.0f * static_cast<float>(rows)}); }
    float F(float point) const {
        return Zelk::Extensions::EngineComponentsExtensions::CalculateFocusedScrollPosition(
                   scroll, {0.0f, point}, ShopPooledMediator::FocusOffsetFactor * 300.0f)
            .y;
    }

    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    SharedEntity* player = nullptr;
    Shelf shelf;
    FakePools pools;
    FakeOpenProvider fallback{EProductCategory::Default};
    Ui::Store::ShopPanelPresenter presenter;
    Ui::Store::ShopButtonsProvider buttons{{pools, shelf.products, presenter}, {&fallback}};
    ShopPooledMediator mediator{{buttons, shelf.table, presenter, shared}};
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& viewObject = host.CreateObject("ScrollView");
    Platform::Ui::RectTransform& viewport = viewObject.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Engine::SceneObject& content = host.CreateObject("Container");
    Platform::Ui::RectTransform& contentRect = content.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::ScrollRect& scroll = viewObject.AddBehaviour<Platform::Ui::ScrollRect>();
};

TEST_F(ShopGrid, APlaceholderEndsAnOddBlockSoEachSectionStartsOnANewRow) {
    FiveThreeTwo();
    mediator.FillEntries(Tabs);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"Hot0", "Hot1", "Hot2", "Hot3", "Hot4", "Empty:Equipment", "Equipment0",
                                        "Equipment1", "Equipment2", "Empty:Coins", "Coins0", "Coins1"}));
    const ShopShelfEntry& placeholder = mediator.Entry(5);
    EXPECT_EQ(placeholder.Id.Value(), "EmptyDeal");
    EXPECT_TRUE(placeholder.IsActive);
    EXPECT_FALSE(placeholder.IsHot);
    EXPECT_EQ(placeholder.Cohort, EShopCohortType::All);

    // Sections at 6 and 10: rows 3 and 5. The empty tabs between stand where the next section does.
    // Taller than the rows, so that no section's focus is clamped to the bottom.
    Rows(12);
    mediator.CalculateScrollPositions(300.0f, scroll);
    const auto& positions = presenter.ScrollPositions;
    EXPECT_FLOAT_EQ(positions.at(EProductCategory::Hot), 1.0f - F(0.0f));
    EXPECT_FLOAT_EQ(positions.at(EProductCategory::Equipment), 1.0f - F(900.0f));
    EXPECT_FLOAT_EQ(positions.at(EProductCategory::Coins), 1.0f - F(1500.0f));
    for (EProductCategory empty :
         {EProductCategory::Transport, EProductCategory::Boosters, EProductCategory::Buildings})
        EXPECT_FLOAT_EQ(positions.at(empty), positions.at(EProductCategory::Coins));
    EXPECT_FALSE(positions.contains(EProductCategory::Mail));
    EXPECT_GT(positions.at(EProductCategory::Equipment), positions.at(EProductCategory::Coins));
}

TEST_F(ShopGrid, AnEvenHotBlockNeedsNoPlaceholderAndOtherCohortsOrUnavailableDealsAreLeftOut) {
    FiveThreeTwo(4);
    shelf.Add("Lootbox", EProductCategory::Coins).Cohort = EShopCohortType::Lootbox;
    shelf.Add("Inactive", EProductCategory::Coins).IsActive = false;
    shelf.Add("Unavailable", EProductCategory::Coins);
    shelf.Add("Mine", EProductCategory::Coins).Cohort = EShopCohortType::Default;
    // Listed in no tab and not hot.
    shelf.Add("Elsewhere", EProductCategory::Other);
    fallback.unavailable = {"Unavailable"};
    mediator.FillEntries(Tabs);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Hot0", "Hot1", "Hot2", "Hot3", "Equipment0", "Equipment1",
                                                 "Equipment2", "Empty:Coins", "Coins0", "Coins1", "Mine"}));

    // The player in the Lootbox cohort: its entry is listed, the Default one no more.
    player->ReplaceShopCohort(EShopCohortType::Lootbox);
    mediator.FillEntries(Tabs);
    const std::vector<std::string> lootbox = Drawn();
    EXPECT_EQ(lootbox.back(), "Lootbox");
    EXPECT_EQ(std::count(lootbox.begin(), lootbox.end(), "Mine"), 0);
}

TEST_F(ShopGrid, ProductsStandWhereTheBackwardWalkPutsThemAndATwiceDrawnOneKeepsItsFirstPlace) {
    FiveThreeTwo();
    // Hot and in the Coins section: drawn at 5 and again at 13.
    shelf.Add("Twice", EProductCategory::Coins, true);
    mediator.FillEntries(Tabs);
    const std::vector<std::string> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 13u);
    ASSERT_EQ(drawn[5], "Twice");
    ASSERT_EQ(drawn[12], "Twice");
    Rows(7);
    mediator.CalculateItemsPosition(300.0f, scroll);
    // From the last entry back, p starts at h − V and grows by h after the 1st, 3rd, 5th ... visit.
    float point = 300.0f - 1000.0f;
    std::vector<float> expected(drawn.size());
    for (std::size_t visited = 1, i = drawn.size(); i-- > 0; ++visited) {
        expected[i] = F(point);
        if (visited % 2 == 1) point += 300.0f;
    }
    const auto& items = presenter.ItemsPosition;
    EXPECT_FLOAT_EQ(items.at(Trade::ProductId("Coins1")), expected[11]);
    EXPECT_FLOAT_EQ(items.at(Trade::ProductId("Hot0")), expected[0]);
    EXPECT_FLOAT_EQ(items.at(Trade::ProductId("Twice")), expected[5]);
    EXPECT_FALSE(items.contains(Trade::ProductId("EmptyDeal")));
    EXPECT_EQ(items.size(), 11u);
}

TEST_F(ShopGrid, EveryDrawnTimedDealIsAskedAndRefreshedEveryFrame) {
    FakeOpenProvider offers{EProductCategory::Offers};
    Ui::Store::ShopButtonsProvider timed{{pools, shelf.products, presenter}, {&fallback, &offers}};
    ShopPooledMediator grid{{timed, shelf.table, presenter, shared}};
    for (int i = 0; i < 3; ++i)
        shelf.Add("Offer" + std::to_string(i), EProductCategory::Coins, false, EProductCategory::Offers);
    shelf.Add("Plain", EProductCategory::Coins);
    grid.FillEntries(Tabs);
    for (std::int32_t i = 0; i < grid.Count(); ++i) grid.ActiveElements().push_back(grid.GetElement(i));

    EXPECT_FALSE(grid.TryUpdate());
    EXPECT_EQ(offers.asked, 3);
    offers.changed = true;
    EXPECT_TRUE(grid.TryUpdate());
    // Every timed button was asked and refreshed both times, not only up to the first change.
    EXPECT_EQ(offers.asked, 6);
    int updates = 0;
    for (const auto& button : pools.made)
        if (const auto* timedButton = dynamic_cast<const FakeTimedButton*>(button.get()))
            updates += timedButton->updates;
    EXPECT_EQ(updates, 6);
}

} // namespace

} // namespace ShopPooledMediatorTest
