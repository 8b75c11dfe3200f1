// The shop's purchase flow as a new game composes it, in the City and on the world map: its classes
// resolve in both scenes, a booster bought through a deal asks for its mailbox notice, and a coin
// pack drops the notice its filler left; each category finds its open provider, the drop box's by
// scene.

#include "economy/store/IShopHelper.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/purchase/BuyNotificatorController.h"
#include "economy/store/shop/IShopCategoryChangedListener.h"
#include "economy/store/shop/IShopDealButton.h"
#include "economy/store/shop/RegularOfferOpenProvider.h"
#include "economy/store/shop/ShopButtonsProvider.h"
#include "economy/store/shop/ShopBuyProcessor.h"
#include "economy/store/shop/providers/OpenProviders.h"
#include "economy/store/shop/providers/TimedOfferOpenProviders.h"
#include "ecs/Scene/SceneEntity.h"
#include "items/entities/storage/IStorage.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <typeinfo>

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

// The provider the scene's table gives each category: one of every kind, the drop box's by scene,
// and the regular one for a category without its own.
void ExpectProviders(Platform::Di::Container& scene, const std::type_info& dropbox) {
    using Trade::EProductCategory;
    namespace Store = Ui::Store;
    struct Row {
        EProductCategory category;
        const std::type_info& provider;
    };
    const Row rows[] = {
        {EProductCategory::Offers, typeid(Store::SetOfferOpenProvider)},
        {EProductCategory::OfferPet, typeid(Store::PetOfferOpenProvider)},
        {EProductCategory::Backpack, typeid(Store::BackpackOpenProvider)},
        {EProductCategory::Daily, typeid(Store::DailyOpenProvider)},
        {EProductCategory::DailyDrop, typeid(Store::DailyDropOpenProvider)},
        {EProductCategory::ChestVip, typeid(Store::ChestVipOpenProvider)},
        {EProductCategory::Motorcycle, typeid(Store::MotorcycleOpenProvider)},
        {EProductCategory::Subscription, typeid(Store::SubscriptionOfferOpenProvider)},
        {EProductCategory::PurchaseGift, typeid(Store::PurchaseGiftOpenProvider)},
        {EProductCategory::Empty, typeid(Store::EmptyButtonOpenProvider)},
        {EProductCategory::Dropbox, dropbox},
        {EProductCategory::Equipment, typeid(Store::RegularOfferOpenProvider)},
        {EProductCategory::Hot, typeid(Store::RegularOfferOpenProvider)},
    };
    auto& buttons = scene.Resolve<Store::ShopButtonsProvider>();
    for (const Row& row : rows) {
        SCOPED_TRACE(Trade::ToString(row.category));
        Store::ShopShelfEntry entry;
        entry.Id = ProductId("Pack.Coins.Free");
        entry.Category = row.category;
        Store::IOfferOpenProvider& provider = buttons.GetProvider(entry);
        EXPECT_EQ(typeid(provider), row.provider);
    }
    // The shipped subscription entry is listed for a player without the subscription.
    Store::ShopShelfEntry subscription;
    subscription.Id = ProductId("Product.Subscription.Default");
    subscription.Category = EProductCategory::Subscription;
    EXPECT_TRUE(buttons.IsAvailable(subscription));
}

TEST_F(ShopCity, EachCategoryHasItsProviderInTheCityAndOnTheMapTheDropBoxAsksForACount) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    ExpectProviders(*city, typeid(Ui::Store::DropboxOpenGameplayProvider));
    SceneEntity& map = SceneOf("Location.MapWorld");
    map.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(map));
    Platform::Di::Container* manager = ManagerContainer("MapManager");
    ASSERT_NE(manager, nullptr);
    ExpectProviders(*manager, typeid(Ui::Store::DropboxOpenMapProvider));
}

} // namespace
