// The store economy's project installer: its rows in the binding order, which of them bind, and the
// catalogue and inventory it makes from the shipped content while the container is composed.

#include "composition/TradeInstaller.h"
#include "composition/ProjectContent.h"
#include "economy/offers/keys/EOfferGroup.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storage/StorageContext.h"
#include "items/configuration/InventoryDatabase.h"
#include "persistence/dataservice/ILoad.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads the manifest alone: no container is built and nothing is made. One pass fills both lists,
// so the bound names are the declared ones minus the rows whose bound is null, still in manifest
// order.
TEST(TradeInstallerTest, RowsKeepTheirOrderAndTheBuiltClassesBind) {
    std::vector<std::string> declared;
    std::vector<std::string> bound;
    for (const auto& row : Ecs::TradeInstallerManifest().rows) {
        declared.emplace_back(row.className);
        if (row.bound != nullptr) bound.emplace_back(row.className);
    }
    // The checks below index elements 0 to 2 and call back(), which a shorter list would not
    // allow. ASSERT stops the test here instead of letting it read past the end.
    ASSERT_GE(declared.size(), 4u);
    EXPECT_EQ(declared[0], "ProductPurchasedHandler");
    EXPECT_EQ(declared[1], "ProductsDatabaseAsset");
    EXPECT_EQ(declared[2], "InventoryDatabase");
    // The last row is pinned here as well as the first three, so a row appended at the end of the
    // manifest has to be reflected in this check even when it does not bind.
    EXPECT_EQ(declared.back(), "PendingMutationGrants");
    // The filler comes after every table it fills, the inventory after the affordance checkers.
    const auto at = [&](const char* name) {
        // The difference of iterators is the row's index. An absent name gives declared.size(),
        // which is larger than any real index, so a missing left-hand name fails its comparison;
        // the exact list at the end demands all of these names in any case.
        return std::find(declared.begin(), declared.end(), name) - declared.begin();
    };
    EXPECT_LT(at("ProductSettingsDatabase"), at("ProductDatabaseFiller"));
    // Together with the next check this chains three rows: the default checker before the
    // inventory controller, and that before the store controller. Other rows may stand between
    // them.
    EXPECT_LT(at("DefaultAffordanceChecker"), at("InventoryEcsController"));
    EXPECT_LT(at("InventoryEcsController"), at("StoreController"));
    // An exact match in content and order. Adding, removing or moving a bound class, or giving a
    // binding to a row that had none, changes this list; a declared row with a null bound does not
    // appear here and leaves it as it is.
    EXPECT_EQ(bound, (std::vector<std::string>{"ProductPurchasedHandler",
                                               "ProductsDatabaseAsset",
                                               "InventoryDatabase",
                                               "ProductDatabase",
                                               "PaidProductsDatabase",
                                               "CurrencyToTradeItemConverter",
                                               "ItemsDatabase",
                                               "ClothDatabase",
                                               "WeaponDatabase",
                                               "CohortSettingsDatabase",
                                               "CustomerSettingsDatabase",
                                               "FeaturesDatabase",
                                               "ShopCohortDatabase",
                                               "ProductShelfDatabase",
                                               "ProductFactory",
                                               "OfferFactory",
                                               "PriceFactory",
                                               "SkuDatabase",
                                               "TradeItemDatabase",
                                               "ShopShelfDatabase",
                                               "LootBoxDatabase",
                                               "DropboxDatabase",
                                               "LootCrateDatabase",
                                               "ProductAliasDatabase",
                                               "CompensationDatabase",
                                               "DailyRewardDatabase",
                                               "DrawingTubeLootBoxDatabase",
                                               "ProductSettingsDatabase",
                                               "ProductDatabaseFiller",
                                               "GearScoreCalculator",
                                               "AffordanceCheckerFacade",
                                               "CurrencyAffordanceChecker",
                                               "AdvertiseAffordanceChecker",
                                               "FreeAffordanceChecker",
                                               "DefaultAffordanceChecker",
                                               "SignalPurchasersProxyFacade",
                                               "PurchasersFacade",
                                               "AdvertisePurchaser",
                                               "CurrencyPurchaser",
                                               "PaidPurchaser",
                                               "FreePurchaser",
                                               "ProductAliasController",
                                               "RewardedAdvertiseProvider",
                                               "CohortHandler",
                                               "VipHandler",
                                               "InventoryEcsController",
                                               "StoreController",
                                               "PurchaseMonitorProvider",
                                               "PurchaseAnalyticsMonitor",
                                               "PurchaseCurrencyAnalyticsMonitor",
                                               "PurchaseAdvertiseAnalyticsMonitor",
                                               "PurchaseRepairKitAnalyticsMonitor",
                                               "PurchaseResourcesAnalyticsMonitor",
                                               "PurchaseDropboxAnalyticsMonitor",
                                               "PurchaseDraftAnalyticsMonitor",
                                               "PurchaseDraftFromResourcesAnalyticsMonitor",
                                               "ItemUpgradeAnalytics",
                                               "OfferAnalytics",
                                               "CurrencyPurchaseAnalytics",
                                               "InventoryAnalytics",
                                               "CoinsAnalytics",
                                               "FullCoinsAnalytics",
                                               "CohortAnalytics",
                                               "MotorcycleAnalytics",
                                               "BuyResourcesAnalytics",
                                               "StorePurchaseAnalytics",
                                               "MediationAdvertise",
                                               "MediationRewarded",
                                               "DefaultAdvertisePaidHandler",
                                               "SplitOutcomeFiller",
                                               "StorageEcsController",
                                               "StorageCleanerSystem",
                                               "ChestVipInitializer",
                                               "PendingMutationGrants"}));
}

// Composes a project container around the real shipped content, with an in-memory data service and
// a recording analytics provider in place of the outer services. It then reads the result through
// the interfaces the installer binds, without calling any factory or filler itself.
TEST(TradeInstallerTest, TheShippedCatalogueIsCompleteOnceTheContainerIsComposed) {
    const auto content = Ecs::Bootstrap::ProjectContent::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR));
    // Held by a shared pointer because the same object is first filled from the content and later
    // handed to Install.
    auto trade = std::make_shared<Ecs::TradeInstaller>();
    // The settings must be in the installer before the container is built, since the catalogue is
    // made from them during Build and not on the first request.
    content.FillTrade(*trade);
    // This and the objects that follow are declared before the container, so they are destroyed
    // after it. The container is given these very objects, and that order keeps them alive for as
    // long as it exists.
    Support::Persistence::MemoryDataService data;
    StorageContext storage;
    storage.InitializeEntityIndices();
    ::Shared::StorageContextProvider provider{Platform::Di::byHand, storage};
    // The product-purchased handler is made while composing, with its listeners.
    SharedContext shared;
    shared.InitializeEntityIndices();
    // The offer factory makes the shipped offers in the project's Offers context.
    OffersContext offers;
    // Done before Build, because composing already creates offer entities in this context and the
    // lookups by offer id come after that.
    offers.InitializeEntityIndices();
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    // Built from the recording provider and the clock, so both are declared ahead of it. The test
    // asserts nothing about what was sent; analytics is here because composing needs an
    // IAnalytics.
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Platform::Di::Container project("Project");
    // One object is bound under two interfaces, here and on the next line, so whoever asks for the
    // data service and whoever asks for the load report reach the same store.
    project.BindInstance<Zelk::DataService::IDataService>(data);
    project.BindInstance<Zelk::DataService::ILoadReport>(data);
    // Without a template argument the bound type is deduced from the object itself. The data
    // service and the analytics controller name their interface instead, because they are asked
    // for by interface and not by concrete class.
    project.BindInstance(provider);
    project.BindInstance(shared);
    project.BindInstance(offersProvider);
    project.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
    project.Install(trade);
    // Starts after Install and before Build, so the count below covers what is logged while
    // composing. Filling the installer and installing it lie outside the capture.
    Platform::LogCapture log;
    project.Build();
    // Warnings and lower levels do not fail the test; a single error does.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);

    // Filled while composing, before anything asked for a product.
    const auto& products = project.Resolve<TradeImplementation::IProductDatabase>();
    std::vector<Trade::EPurchaseMethod> methods;
    // Collects one entry per product, repeats included. The loop below just asks whether each
    // method occurs at all, so the number of products sold by each one is free to change.
    for (const auto& [id, product] : products.All()) methods.push_back(product->Price().PurchaseMethod());
    // The catalogue must hold at least one product for each of these four purchase methods. The
    // streamed name tells which one is missing.
    for (const auto method : {Trade::EPurchaseMethod::Currency, Trade::EPurchaseMethod::Advertise,
                              Trade::EPurchaseMethod::Free, Trade::EPurchaseMethod::Paid})
        EXPECT_NE(std::find(methods.begin(), methods.end(), method), methods.end()) << Trade::ToString(method);
    const auto& paid = project.Resolve<TradeImplementation::IPaidProducts>();
    // The paid table is looked up by the store's SKU and leads to a catalogue product with an id
    // of its own: Sku.Coins.Small gives Pack.Coins.Small.
    EXPECT_EQ(paid.Get(Trade::SkuId("Sku.Coins.Small"))->Id(), Trade::ProductId("Pack.Coins.Small"));
    EXPECT_FALSE(project.Resolve<TradeImplementation::IProductShelfDatabase>()
                     .Get(TradeImplementation::EProductShelf::Currency)
                     ->empty());

    // The shipped offer: its entity, and its discount product at the offer's price.
    const OffersEntity* starter = GetEntityWithOfferId(offers, TradeImplementation::Assets::OfferId("Offer.Starter"));
    // The pointer is dereferenced further down, so a missing offer must end the test here and not
    // merely be recorded.
    ASSERT_NE(starter, nullptr);
    // The starter offer, the VIP backpack's two variants and the dog's two.
    EXPECT_EQ(offers.count(), 5);
    // These two ids, the two in the next loop and the starter make up the five entities just
    // counted, so each shipped offer is looked up by name.
    for (const char* backpack : {"Offer.Backpack.Vip.Discount", "Offer.Backpack.Vip"}) {
        const OffersEntity* offer = GetEntityWithOfferId(offers, TradeImplementation::Assets::OfferId(backpack));
        ASSERT_NE(offer, nullptr) << backpack;
        EXPECT_EQ(offer->offerType().Type, Ecs::Offers::EOfferType::Backpack) << backpack;
    }
    for (const char* dog : {"NecrodogOriginal", "Necrodog"}) {
        const OffersEntity* offer = GetEntityWithOfferId(offers, TradeImplementation::Assets::OfferId(dog));
        ASSERT_NE(offer, nullptr) << dog;
        // The group is read on the next line, so its presence is asserted first. Both dog variants
        // must carry the same group, while the backpack variants are checked by their offer type.
        ASSERT_TRUE(offer->hasOfferGroup()) << dog;
        EXPECT_EQ(offer->offerGroup().Value, Ecs::Offers::EOfferGroup::Necrodog) << dog;
    }
    EXPECT_TRUE(starter->isFirstRun());
    // The discount product's id reads as the base product, a dot and the offer's id:
    // Pack.Coins.Small and Offer.Starter give Pack.Coins.Small.Offer.Starter. The entity and the
    // catalogue must both use this same id.
    const Trade::ProductId discountProduct("Pack.Coins.Small.Offer.Starter");
    EXPECT_EQ(starter->discountProductId().Value, discountProduct);
    ASSERT_TRUE(products.Has(discountProduct));
    // The discounted product must yield exactly what the full-price one does, so the two differ in
    // how they are sold and not in what the player receives.
    EXPECT_EQ(products.Get(discountProduct)->Outcome(), products.Get(Trade::ProductId("Pack.Coins.Small"))->Outcome());
    // The discount has a SKU of its own. Sku.Coins.Small still leads to the full-price pack, as
    // checked above, while Sku.Coins.Small.Offer leads to this product.
    EXPECT_EQ(paid.Get(Trade::SkuId("Sku.Coins.Small.Offer"))->Id(), discountProduct);

    auto& inventory = project.Resolve<Trade::IInventory>();
    // The count can be exactly 5 because the storage context and the data service are new in this
    // test, so there are no coins from before. This also shows that the resolved inventory accepts
    // changes once composing is over.
    inventory.Add(Trade::TradeItemIdKeys::Coins, 5);
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::Coins), 5);
}

} // namespace
