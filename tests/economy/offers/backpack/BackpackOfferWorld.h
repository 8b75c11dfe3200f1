#pragma once

// The backpack offers over hand-made state: the project's Offers and Shared contexts, a scene's Game,
// item and deferred-message contexts, two choices (a two-backpack MultiBackpack for grades 1..2 and
// a one-backpack VipBackpack for grades 3..4), each variant an Offers entity, and the products they
// sell.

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
    Storekeeper::Clothes::ClothItem& Add(const std::string& id, Ecs::Shared::ECloth slot) {
        auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>();
        cloth->TypeId = slot;
        byId[id] = cloth;
        rows[id] = cloth;
        all.push_back(cloth);
        return *cloth;
    }
    const Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>&
    Get(const Zelk::Storekeeper::ItemId& id) const override {
        return byId.at(id.Value());
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>& All() const override {
        return all;
    }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return byId.contains(id.Value()); }
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>
    GetAllByType(Ecs::Shared::ECloth) const override {
        return all;
    }

    std::map<std::string, Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> byId;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> all;
    // The same rows, for a test to change.
    std::map<std::string, std::shared_ptr<Storekeeper::Clothes::ClothItem>> rows;
};

// The worn bag the test puts on.
class WornBag final : public Trade::IEquipmentProvider {
public:
    ItemsEntity* GetEquippedCloth(InstanceId character, Ecs::Shared::ECloth slot) override {
        asked.emplace_back(character, slot);
        return slot == Ecs::Shared::ECloth::Bag ? bag : nullptr;
    }
    ItemsEntity* GetEquippedWeapon(InstanceId, Ecs::Shared::EWeaponType) override { return nullptr; }
    ItemsEntity* GetCurrentWeapon(InstanceId) override { return nullptr; }
    ItemsEntity* GetEquippedQuickSlot(InstanceId) override { return nullptr; }
    bool IsEquipped(InstanceId, const Zelk::Storekeeper::ItemInstanceId&) override { return false; }

    ItemsEntity* bag = nullptr;
    std::vector<std::pair<InstanceId, Ecs::Shared::ECloth>> asked;
};

// The grade the test chooses.
class FixedGrade final : public Ui::Offers::IBackpackSelectProvider {
public:
    std::int32_t SelectByBackpack() override { return level; }
    std::int32_t level = 0;
};

class RecordingBackpackAnalytics final : public Ecs::Analytics::IBackpackOfferAnalytics {
public:
    void OnOpen(EBackpackOfferType) override {}
    void OnBuy(const OffersEntity& offer, EBackpackOfferType type) override {
        bought.emplace_back(offer.offerId().Value.Value(), type);
    }
    void OnClose(EBackpackOfferType) override {}
    std::vector<std::pair<std::string, EBackpackOfferType>> bought;
};

// Keeps every opening and hands its argument to the real window of the class, over its own
// presenter, so a test reads what the window was given.
class WindowsSeen final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        OpenWindow(type, Tarvesk::Windows::WindowArgument(), openType);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        ++opened;
        lastType = type;
        lastOpenType = openType;
        if (type.Is<Ui::Offers::BackpackOfferWindow>()) {
            ++ones;
            argument.HandTo(one);
        } else if (type.Is<Ui::Offers::TwoBackpacksOfferWindow>()) {
            ++twos;
            argument.HandTo(two);
        }
    }
    void RootWindow() override {}
    void BackWindow() override { ++backs; }

    // What the one-backpack window was last opened with.
    const OfferId& OneId() const { return onePresenter.OfferId.Value(); }
    DeferredMessageEntity* OneMessage() const { return onePresenter.Message.Value().Get(); }
    // What the two-backpacks window was last opened with.
    std::vector<OfferId> TwoIds() const {
        const Ui::Offers::OfferIdList& ids = twoPresenter.OfferIds.Value();
        return ids != nullptr ? *ids : std::vector<OfferId>{};
    }
    DeferredMessageEntity* TwoMessage() const { return twoPresenter.Message.Value().Get(); }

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
    BackpackOfferWorld() {
        offersContext.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        game.InitializeEntityIndices();
        deferred.InitializeEntityIndices();

        Ui::Offers::Database::BackpackOfferElement multi;
        multi.Type = EBackpackOfferType::MultiBackpack;
        multi.AcceptLevels = {1, 2};
        multi.PrimaryOfferIndex = 1;
        multi.Elements = {Variants("Multi.A", false), Variants("Multi.B", true)};
        Ui::Offers::Database::BackpackOfferElement vip;
        vip.Type = EBackpackOfferType::VipBackpack;
        vip.AcceptLevels = {3, 4};
        vip.Elements = {Variants("Vip", true)};
        settings.Backpacks = {multi, vip};

        Cloth("Backpack.Large", "Backpack.Large", Ecs::Shared::ECloth::Bag, {{13, 24}, {18, 3}, {19, 3}});
    }

    // An element whose variants sell "Product.<name>": the regular offer "Offer.<name>" priced by
    // "Sku.<name>" and, when discounted, "Offer.<name>.Discount" at half price by "Sku.<name>.P50".
    Ui::Offers::Database::BackpackOfferTypeElement Variants(const std::string& name, bool discounted) {
        const Trade::ProductId product("Product." + name);
        if (!products.Has(product))
            products.Add(product, std::make_shared<Trade::Product>(
                                      product, PaidPrice("Sku." + name, "$4"),
                                      Trade::Outcome(std::vector{Record("Backpack.Large", 1)}), Trade::Discount{}));
        Paid("Sku." + name, "$4");
        Ui::Offers::Database::BackpackOfferTypeElement element;
        element.Regular = {Trade::SkuId("Sku." + name), OfferId("Offer." + name)};
        MakeOffer("Offer." + name, product, "Sku." + name, "Sku." + name, Ecs::Offers::EDiscount::None);
        if (discounted) {
            Paid("Sku." + name + ".P50", "$2");
            element.Discount = {Trade::SkuId("Sku." + name + ".P50"), OfferId("Offer." + name + ".Discount")};
            MakeOffer("Offer." + name + ".Discount", product, "Sku." + name, "Sku." + name + ".P50",
                      Ecs::Offers::EDiscount::P50);
        }
        return element;
    }

    OffersEntity& MakeOffer(const std::string& id, const Trade::ProductId& product, const std::string& sku,
                            const std::string& discountSku, Ecs::Offers::EDiscount discount) {
        OffersEntity* offer = offersContext.CreateEntity();
        offer->AddOfferId(OfferId(id));
        offer->AddOfferType(Ecs::Offers::EOfferType::Backpack);
        offer->AddProductId(product);
        offer->AddSku(Trade::SkuId(sku));
        offer->AddDiscountSku(Trade::SkuId(discountSku));
        offer->AddDiscount(discount);
        offer->AddOfferState(Ecs::Offers::EOfferState::Available);
        offer->AddOfferDuration(3600);
        offer->AddOfferEndTime(0);
        return *offer;
    }

    OffersEntity& Offer(const std::string& id) {
        OffersEntity* offer = GetEntityWithOfferId(offersContext, OfferId(id));
        EXPECT_NE(offer, nullptr) << id;
        return *offer;
    }

    static std::shared_ptr<Trade::PaidPrice> PaidPrice(const std::string& sku, const std::string& text) {
        return std::make_shared<Trade::PaidPrice>(Trade::SkuId(sku), sku, Platform::Billing::EProductType::Consumable,
                                                  text);
    }
    void Paid(const std::string& sku, const std::string& text) {
        const Trade::ProductId id("Paid." + sku);
        if (paid.Has(id)) return;
        paid.Add(id, std::make_shared<Trade::Product>(id, PaidPrice(sku, text), Trade::Outcome{}, Trade::Discount{}));
    }

    static Trade::ItemRecord Record(const std::string& id, std::int32_t quantity) {
        Trade::ItemRecord record;
        record.Id = Trade::TradeItemId(id);
        record.Type = Trade::ETradeItemType::Item;
        record.Data = id;
        record.Quantity = quantity;
        return record;
    }
    static Trade::ItemRecord Coins(std::int32_t quantity) {
        Trade::ItemRecord record;
        record.Id = Trade::TradeItemId("Currency.Coins");
        record.Type = Trade::ETradeItemType::Currency;
        record.Data = "Coins";
        record.Quantity = quantity;
        return record;
    }

    // A garment row of the item and cloth tables with its parameters (type number, amount).
    Storekeeper::Clothes::ClothItem& Cloth(const std::string& id, const std::string& typeId, Ecs::Shared::ECloth slot,
                                           std::vector<std::pair<int, float>> parameters) {
        Zelk::Storekeeper::Item item = Support::Items::Kind(id, 1);
        item.Type = Zelk::Storekeeper::EItemType::Cloth;
        item.TypeId = Zelk::Storekeeper::ItemId(typeId);
        items.AddKind(item);
        Storekeeper::Clothes::ClothItem& cloth = clothes.Add(id, slot);
        for (const auto& [type, amount] : parameters)
            cloth.Parameters.push_back({static_cast<Storekeeper::Clothes::EClothParameter>(type), amount, 0.0F});
        return cloth;
    }

    GameEntity& GamePlayer() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(PlayerId);
        return *player;
    }
    SharedEntity& SharedPlayer() {
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        return *player;
    }

    std::size_t Errors() const { return log.Count(Platform::ELogLevel::Error); }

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
