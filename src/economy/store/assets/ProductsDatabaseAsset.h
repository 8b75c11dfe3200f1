#pragma once

// The products database asset: the store's catalogue as content, read once when the project
// container is composed and read-only after that.

#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/offers/keys/EOfferGroup.h"
#include "economy/offers/keys/EOfferRefuseCondition.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/assets/CohortEntries.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/ECurrencyType.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/EShopOfferType.h"
#include "economy/store/keys/ItemRecord.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/ProductRecord.h"
#include "economy/store/keys/SkuId.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "economy/store/keys/TradeImplementation/CohortSettingsEntry.h"
#include "economy/store/keys/TradeImplementation/EShopCohortType.h"
#include "economy/store/keys/TradeItemId.h"
#include "platform/billing/IBilling.h"
#include "progression/quests/keys/RadioChest.h"
#include "world/stations/model/Drawings.h"
#include "world/stations/model/StationEnhance.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TradeImplementation::Assets {

struct PriceEntry {
    Trade::ECurrencyType Currency = Trade::ECurrencyType::Coins;
    // The amount for one unit.
    std::int32_t Price = 0;
    // A fraction: 0.25 for 25 %.
    double Discount = 0;
    // Used when Currency is Paid.
    Trade::SkuId Sku;
};

struct ProductEntry {
    Trade::ProductId Id;
    PriceEntry Price;
    std::vector<Trade::ProductRecord> Items;
};

struct SkuEntry {
    Trade::SkuId Id;
    std::string Android;
    std::string Ios;
    Platform::Billing::EProductType ProductType = Platform::Billing::EProductType::Consumable;
    // The price in dollars, for display.
    double RealPrice = 0;

    const std::string& Sku() const { return Android; }
};

struct TradeItemEntry {
    Trade::TradeItemId Id;
    Trade::ETradeItemType Type = Trade::ETradeItemType::Currency;
    std::string Data;

    // Data of a Currency row; any other kind throws.
    const std::string& Currency() const;
    // Data of a Booster row; any other kind throws.
    const std::string& Booster() const;
};

struct ProductShelfEntry {
    Trade::ProductId ProductId;
    bool IsActive = false;
    Trade::EShopOfferType Type = Trade::EShopOfferType::None;
};

// How the shop windows list a product.
struct ShopShelfEntry {
    Trade::ProductId Id;
    Trade::EProductCategory Category = Trade::EProductCategory::None;
    Trade::EProductCategory FilterCategory = Trade::EProductCategory::None;
    bool IsActive = false;
    Trade::EShopOfferType OfferType = Trade::EShopOfferType::None;
    bool IsHot = false;
    EShopCohortType Cohort = EShopCohortType::All;
    std::int32_t Stars = 0;
};

// A country code of a shop cohort.
struct ShopCohortEntry {
    std::string Id;
};

struct CompensationElement {
    std::vector<std::string> Previous;
    std::vector<Trade::ItemRecord> Items;
};

struct CompensationEntry {
    std::string Version;
    std::vector<CompensationElement> Elements;
};

// A timed offer's row: the offer factory makes one Offers entity and one discount product of it.
struct OfferEntry {
    ::TradeImplementation::Assets::OfferId OfferId;
    // Position in its group's queue.
    std::int32_t Order = 0;
    // The regular product: its outcome and discount are the discount product's too.
    Trade::ProductId ProductId;
    // The full price, shown crossed out.
    Trade::SkuId OriginalSku;
    // The price actually paid.
    Trade::SkuId DiscountSku;
    Ecs::Offers::EDiscount Discount = Ecs::Offers::EDiscount::None;
    Ecs::Offers::EOfferType OfferType = Ecs::Offers::EOfferType::Set;
    bool Repurchasable = false;
    Ecs::Offers::EOfferRefuseCondition RefuseCondition = Ecs::Offers::EOfferRefuseCondition::Time;
    // Seconds the offer runs once started.
    float Duration = 0;
    std::int32_t ShowCount = 0;
    Ecs::Offers::EOfferGroup Group = Ecs::Offers::EOfferGroup::None;
    EShopCohortType Cohort = EShopCohortType::All;
    float MinimumGearScore = 0;
    float MaximumGearScore = 0;
    std::string HudIconId;
    std::string IconId;
};

// The arrays of the asset whose tables exist, in the asset's order. Each later table adds its
// array at its place.
class ProductsDatabaseAsset {
public:
    static constexpr std::string_view FileName = "products.json";

    std::vector<ProductEntry> ProductEntries;
    std::vector<SkuEntry> SkuEntries;
    std::vector<TradeItemEntry> TradeItemEntries;
    std::vector<ProductShelfEntry> CurrencyShelf;
    std::vector<ProductShelfEntry> BoosterShelf;
    std::vector<ShopShelfEntry> ShopShelf;
    std::vector<OfferEntry> OfferEntries;
    std::vector<ProductAliasEntry> ProductAliasEntries;
    std::vector<CompensationEntry> CompensationEntries;
    std::vector<CohortSettingsEntry> CohortSettingsEntries;
    std::vector<CustomerSettingsEntry> CustomerSettingsEntries;
    std::vector<CohortFeatureAliasEntry> CohortFeatureEntries;
    std::vector<::Ui::Drawings::DrawingTubeLootBoxEntry> DrawingTubeLootBoxEntries;
    std::vector<ShopCohortEntry> ShopCohortEntries;
    // How each offered product is presented.
    std::vector<::Ui::Offers::Database::ProductSettingsEntry> ProductSettings;
    // The stages of stations, by station.
    std::vector<Stations::StationEnhanceEntry> Enhances;
    // What each chest of the radio grants, in the asset's order.
    std::vector<Ecs::Quests::RadioChest> RadioChests;
    // The loot boxes, the loot crates and drop boxes made of them and the daily reward calendar.
    std::vector<Trade::LootBoxEntry> LootBoxEntries;
    std::vector<Trade::LootCrateEntry> LootCrateEntries;
    std::vector<::Ui::Dropboxes::DropboxEntry> DropboxEntries;
    std::vector<::Ui::Offers::Database::DailyReward> DailyRewards;
    // The products the shop presents in the product window before they are bought.
    std::vector<Trade::ProductId> ProductPreviews;

    // An object of those arrays, each optional. A fault throws a data error naming the file, the
    // array, the row and the field. Keys are not checked here: the tables refuse a second one.
    // The offer rows are checked against the products and SKUs of the same file (CheckOffers), the
    // shelf against its products (CheckShelf).
    static std::shared_ptr<ProductsDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<ProductsDatabaseAsset> Load(const std::filesystem::path& file);

    // Refuses, as a data error naming the file, the row and the field, an offer row whose id an
    // earlier row has, whose ProductId names no product row or whose DiscountSku no SKU row, or
    // whose Duration is no finite number of seconds a 64-bit count can hold.
    void CheckOffers(const std::string& fileName) const;
    // Refuses, as a data error naming the file, the row and the field, a Subscription or Dropbox
    // shelf entry whose product has no outcome record (or no row): the shop reads that record as
    // the subscription or drop box the entry stands for.
    void CheckShelf(const std::string& fileName) const;
};

} // namespace TradeImplementation::Assets
