#pragma once

// The backpack offers over hand-made state: the project's Offers and Shared contexts, a scene's Game,
// item and deferred-message contexts, two choices (a two-backpack MultiBackpack for grades 1..2 and
// a one-backpack VipBackpack for grades 3..4), each variant an Offers entity, and the products they
// sell.
// Wired by hand rather than from a manifest: the info filler reads the hand-made cloth table and the
// offers each test arranges.

#include "economy/offers/analytics/IBackpackOfferAnalytics.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/offers/backpack/BackpackOfferWindow.h"
#include "economy/offers/backpack/BackpackSelectProviders.h"
#include "economy/offers/backpack/TwoBackpacksOfferWindow.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/durability/WearServices.h"
#include "platform/core/LogSink.h"
#include "services/analytics/AnalyticsController.h"
#include "support/core/ManualTime.h"
#include "support/core/StillClock.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BackpackOfferTests {

using TradeImplementation::Assets::OfferId;
using Ui::Offers::Database::EBackpackOfferType;

const InstanceId PlayerId(7);

// A cloth table of hand-made rows.
class Clothes final : public Storekeeper::Clothes::IClothDatabase {
public:
    Storekeeper::Clothes::ClothItem& Add(const std::string& id, Ecs::Shared::ECloth slot);
    const Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>&
    Get(const Zelk::Storekeeper::ItemId& id) const override;
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>& All() const override;
    bool Has(const Zelk::Storekeeper::ItemId& id) const override;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>
        GetAllByType(Ecs::Shared::ECloth) const override;

    std::map<std::string, Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> byId;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> all;
    // The same rows, for a test to change.
    std::map<std::string, std::shared_ptr<Storekeeper::Clothes::ClothItem>> rows;
};

// The worn bag the test puts on.
class WornBag final : public Trade::IEquipmentProvider {
public:
    ItemsEntity* GetEquippedCloth(InstanceId character, Ecs::Shared::ECloth slot) override;
    ItemsEntity* GetEquippedWeapon(InstanceId, Ecs::Shared::EWeaponType) override;
    ItemsEntity* GetCurrentWeapon(InstanceId) override;
    ItemsEntity* GetEquippedQuickSlot(InstanceId) override;
    bool IsEquipped(InstanceId, const Zelk::Storekeeper::ItemInstanceId&) override;

    ItemsEntity* bag = nullptr;
    std::vector<std::pair<InstanceId, Ecs::Shared::ECloth>> asked;
};

// The grade the test chooses.
class FixedGrade final : public Ui::Offers::IBackpackSelectProvider {
public:
    std::int32_t SelectByBackpack() override;
    std::int32_t level = 0;
};

class RecordingBackpackAnalytics final : public Ecs::Analytics::IBackpackOfferAnalytics {
public:
    void OnOpen(EBackpackOfferType) override;
    void OnBuy(const OffersEntity& offer, EBackpackOfferType type) override;
    void OnClose(EBackpackOfferType) override;
    std::vector<std::pair<std::string, EBackpackOfferType>> bought;
};

// Keeps every opening and hands its argument to the real window of the class, over its own
// presenter, so a test reads what the window was given.
class WindowsSeen final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override;
    void RootWindow() override;
    void BackWindow() override;

    // What the one-backpack window was last opened with.
    const OfferId& OneId() const;
    DeferredMessageEntity* OneMessage() const;
    // What the two-backpacks window was last opened with.
    std::vector<OfferId> TwoIds() const;
    DeferredMessageEntity* TwoMessage() const;

    int opened = 0;
    int ones = 0;
    int twos = 0;
    int backs = 0;
    Ui::WindowTypeKey lastType;
    Tarvesk::Windows::EOpenWindowType lastOpenType = Tarvesk::Windows::EOpenWindowType::ClearStack;
    Ui::Offers::BackpackOfferPanelPresenter onePresenter;
    Ui::Offers::TwoBackpacksOfferPanelPresenter twoPresenter;
    Ui::Offers::BackpackOfferWindow one{{onePresenter}};
    Ui::Offers::TwoBackpacksOfferWindow two{{twoPresenter}};
};

class BackpackOfferWorld : public ::testing::Test {
protected:
    BackpackOfferWorld();

    // An element whose variants sell "Product.<name>": the regular offer "Offer.<name>" priced by
    // "Sku.<name>" and, when discounted, "Offer.<name>.Discount" at half price by "Sku.<name>.P50".
    Ui::Offers::Database::BackpackOfferTypeElement Variants(const std::string& name, bool discounted);

    OffersEntity& MakeOffer(const std::string& id, const Trade::ProductId& product, const std::string& sku,
                            const std::string& discountSku, Ecs::Offers::EDiscount discount);

    OffersEntity& Offer(const std::string& id);

    static std::shared_ptr<Trade::PaidPrice> PaidPrice(const std::string& sku, const std::string& text);
    void Paid(const std::string& sku, const std::string& text);

    static Trade::ItemRecord Record(const std::string& id, std::int32_t quantity);
    static Trade::ItemRecord Coins(std::int32_t quantity);

    // A garment row of the item and cloth tables with its parameters (type number, amount).
    Storekeeper::Clothes::ClothItem& Cloth(const std::string& id, const std::string& typeId, Ecs::Shared::ECloth slot,
                                           std::vector<std::pair<int, float>> parameters);

    GameEntity& GamePlayer();
    SharedEntity& SharedPlayer();

    std::size_t Errors() const;

    Platform::LogCapture log;
    OffersContext offersContext;
    ::Shared::OffersContextProvider offers{Platform::Di::ByHand{}, offersContext};
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    GameContext game;
    DeferredMessageContext deferred;
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    Support::Items::CountingItemsDatabase items;
    Clothes clothes;
    CoreTests::StillClock clock;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    CoreTests::ManualTime time;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, time};
    WindowsSeen windows;
    Ui::Offers::BackpackOfferInfoFiller filler{{offers, products, paid, items, clothes, clock}};
};

} // namespace BackpackOfferTests
