// The shop's purchase flow as a new game composes it, in the City and on the world map: its classes
// resolve in both scenes, a booster bought through a deal asks for its mailbox notice, and a coin
// pack drops the notice its filler left.

#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/purchase/BuyNotificatorController.h"
#include "economy/store/shop/IShopCategoryChangedListener.h"
#include "economy/store/shop/IShopDealButton.h"
#include "economy/store/shop/IShopHelper.h"
#include "economy/store/shop/ShopButtonsProvider.h"
#include "economy/store/shop/ShopBuyProcessor.h"
#include "ecs/Scene/SceneEntity.h"
#include "items/entities/storage/IStorage.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

namespace {

using Trade::ProductId;

struct ShopCity : Support::Startup::CityScene {
    // Taps the deal; a coin price answers at once.
    static void Press(Platform::Di::Container& scene, const std::string& product) {
        auto& processor = scene.Resolve<Ui::Store::ShopBuyProcessor>();
        processor.OnOfferPressed(ProductId(product));
        EXPECT_TRUE(processor.IsPaused());
    }
    // Frames until the pause after a tap has ended.
    void AwaitPause(Platform::Di::Container& scene) {
        auto& processor = scene.Resolve<Ui::Store::ShopBuyProcessor>();
        for (int i = 0; i < 400 && processor.IsPaused(); ++i) engine.loop.RunFrames(1);
        EXPECT_FALSE(processor.IsPaused());
    }

    static void ExpectResolves(Platform::Di::Container& scene) {
        (void)scene.Resolve<Ui::Store::ShopBuyProcessor>();
        (void)scene.Resolve<Ui::Store::ShopButtonsProvider>();
        (void)scene.Resolve<Ui::Store::IShopHelper>();
        (void)scene.Resolve<Ui::Store::IShopCategoryChangedProvider>();
        (void)scene.Resolve<Ui::Store::IShopDealButtonPoolProvider>();
    }
};

TEST_F(ShopCity, ABoosterAsksForItsMailboxNoticeAndACoinPackDropsTheFillersMessage) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    ExpectResolves(*city);
    auto& notice = city->Resolve<TradeImplementation::BuyNotificatorController>();

    // 120 coins less a quarter; a booster in a scene goes to the mailbox.
    Project().Resolve<Trade::IInventory>().Set(Trade::TradeItemId("Currency.Coins"), 500);
    const std::int32_t boosters =
        Project().Resolve<Trade::IStorage>().Count(Zelk::Storekeeper::ItemId("Booster.Defibrillator"));
    Press(*city, "Product.Booster.Defibrillator");
    EXPECT_EQ(Project().Resolve<Trade::IStorage>().Count(Zelk::Storekeeper::ItemId("Booster.Defibrillator")),
              boosters + 1);
    EXPECT_EQ(notice.Message(), "Ui.Messages.BuyComplete.Description.Mailbox");
    EXPECT_TRUE(notice.IsWait());
    notice.Clear();
    AwaitPause(*city);

    Press(*city, "Pack.Coins.Free");
    EXPECT_FALSE(notice.Message().has_value());
    EXPECT_FALSE(notice.IsWait());
}

TEST_F(ShopCity, TheWorldMapBindsTheShopsPurchaseFlowToo) {
    ASSERT_NE(EnterCity(), nullptr);
    SceneEntity& map = SceneOf("Location.MapWorld");
    map.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(map));
    Platform::Di::Container* manager = ManagerContainer("MapManager");
    ASSERT_NE(manager, nullptr);
    ExpectResolves(*manager);
    Press(*manager, "Pack.Coins.Free");
    EXPECT_FALSE(manager->Resolve<TradeImplementation::BuyNotificatorController>().Message().has_value());
}

} // namespace
