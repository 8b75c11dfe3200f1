// The store as a new game composes it: the shipped catalogue's free, advert, paid and coin-priced
// products bought in the City and on the world map through the scenes' purchasers, over the
// headless advert and billing services. The goods land in the trade inventory or the mailbox, and
// each purchase gives the buy notice the key of where its goods went.

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/purchase/BuyNotificatorController.h"
#include "economy/store/purchase/PurchaseOverlay.h"
#include "ecs/Scene/SceneEntity.h"
#include "items/entities/storage/IStorage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "support/startup/CityScene.h"

#include "services/analytics/statistics/IStatistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using Trade::EPurchaseResult;
using Trade::ProductId;
using Trade::TradeItemId;

constexpr const char* Coins = "Currency.Coins";

struct StoreCity : Support::Startup::CityScene {
    Trade::IInventory& Inventory() { return Project().Resolve<Trade::IInventory>(); }
    Trade::IStorage& Mailbox() { return Project().Resolve<Trade::IStorage>(); }

    // Buys through the scene's purchaser and runs frames until its callback (at most 200); each
    // frame in between, `whileBuying` runs.
    std::optional<EPurchaseResult> Buy(Platform::Di::Container& scene, const std::string& product,
                                       const std::function<void()>& whileBuying = {}) {
        std::optional<EPurchaseResult> result;
        scene.Resolve<TradeImplementation::IProductPurchaser>().Buy(
            ProductId(product), [&result](const Trade::IProduct&, EPurchaseResult got) { result = got; });
        for (int i = 0; i < 200 && !result; ++i) {
            engine.loop.RunFrames(1);
            if (whileBuying && !result) whileBuying();
        }
        return result;
    }
};

TEST_F(StoreCity, TheFreeAdvertPaidAndCoinProductsAreBoughtInTheCityAndTheirGoodsLand) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    // The first paid purchase's gift already given: only the store's own goods land here.
    city->Resolve<Zelk::Statistics::IStatistics>().IncrementValue("PurchaseGiftTaken", 1);
    // Long enough for the headless mediation to fill its first rewarded advert.
    engine.loop.RunFrames(40);
    auto& notice = city->Resolve<TradeImplementation::BuyNotificatorController>();
    const std::int32_t start = Inventory().Count(TradeItemId(Coins));

    struct Case {
        const char* product;
        std::int32_t coins;
    };
    // In this order, so the paid and advert coins pay for the booster.
    const Case currencyPacks[] = {{"Pack.Coins.Free", 10}, {"Pack.Coins.Advertise", 50}, {"Pack.Coins.Small", 500}};
    std::int32_t expected = start;
    for (const Case& row : currencyPacks) {
        SCOPED_TRACE(row.product);
        EXPECT_EQ(Buy(*city, row.product), EPurchaseResult::Success);
        expected += row.coins;
        EXPECT_EQ(Inventory().Count(TradeItemId(Coins)), expected);
        // Coins only: the notice names the inventory.
        EXPECT_EQ(notice.Message(), "Ui.Messages.BuyComplete.Description.Inventory");
        notice.Clear();
    }

    // 120 coins less a quarter; in a scene a booster goes to the mailbox.
    const std::int32_t boosters = Mailbox().Count(Zelk::Storekeeper::ItemId("Booster.Defibrillator"));
    EXPECT_EQ(Buy(*city, "Product.Booster.Defibrillator"), EPurchaseResult::Success);
    EXPECT_EQ(Inventory().Count(TradeItemId(Coins)), expected - 90);
    EXPECT_EQ(Mailbox().Count(Zelk::Storekeeper::ItemId("Booster.Defibrillator")), boosters + 1);
    EXPECT_EQ(notice.Message(), "Ui.Messages.BuyComplete.Description.Mailbox");
}

TEST_F(StoreCity, AFreeProductBoughtOnTheWorldMapLandsInTheInventoryAndItsNoticeNamesTheMailbox) {
    ASSERT_NE(EnterCity(), nullptr);
    SceneEntity& map = SceneOf("Location.MapWorld");
    map.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(map));
    Platform::Di::Container* manager = ManagerContainer("MapManager");
    ASSERT_NE(manager, nullptr);
    const std::int32_t start = Inventory().Count(TradeItemId(Coins));
    EXPECT_EQ(Buy(*manager, "Pack.Coins.Free"), EPurchaseResult::Success);
    EXPECT_EQ(Inventory().Count(TradeItemId(Coins)), start + 10);
    // The map tells every purchase as gone to the mailbox, where the next location load collects it.
    EXPECT_EQ(manager->Resolve<TradeImplementation::BuyNotificatorController>().Message(),
              "Ui.Messages.BuyComplete.Description.Mailbox");
}

TEST_F(StoreCity, OneCoinShortIsNotEnoughCurrencyAndNothingIsTaken) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    Inventory().Set(TradeItemId(Coins), 89);
    auto& notices = city->Resolve<TradeImplementation::BuyNotificatorController>();
    // The location's load told its hand-over already; the refused purchase tells nothing more.
    const std::optional<std::string> told = notices.Message();
    EXPECT_EQ(Buy(*city, "Product.Booster.Defibrillator"), EPurchaseResult::NotEnoughCurrency);
    EXPECT_EQ(Inventory().Count(TradeItemId(Coins)), 89);
    EXPECT_EQ(notices.Message(), told);
}

// The interface asset's purchase cover: shown over the interface while the advert plays, told to
// hide once the purchase ends, and gone once its hide animation has played to its end.
TEST_F(StoreCity, ThePurchaseCoverShowsWhileAnAdvertPurchaseRunsAndGoesAfterItsExitState) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    engine.loop.RunFrames(40);
    auto& overlay = city->Resolve<TradeImplementation::PurchaseOverlayWidget>();
    Platform::Engine::SceneObject& cover = overlay.Owner();
    auto* animator = cover.GetBehaviour<Platform::Anim::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(cover.ActiveSelf());

    int shownFrames = 0;
    EXPECT_EQ(Buy(*city, "Pack.Coins.Advertise",
                  [&] {
                      if (cover.ActiveSelf() &&
                          animator->GetBool(TradeImplementation::PurchaseOverlayWidget::VisibleParameter))
                          ++shownFrames;
                  }),
              EPurchaseResult::Success);
    EXPECT_GT(shownFrames, 0);
    engine.loop.RunFrames(2);
    EXPECT_FALSE(animator->GetBool(TradeImplementation::PurchaseOverlayWidget::VisibleParameter));
    // Still there while the hide animation plays.
    EXPECT_TRUE(cover.ActiveSelf());
    animator->SetCurrentState(0, TradeImplementation::PurchaseOverlayWidget::ExitState, 1.0f);
    engine.loop.RunFrames(2);
    EXPECT_FALSE(cover.ActiveSelf());
}

} // namespace
