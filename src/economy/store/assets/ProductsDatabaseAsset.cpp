/*
 * Turns the products document into one filled asset and refuses bad content with an error that
 * tells where it is. Load reads the file and passes the JSON to Read, which hands each named array
 * to its own reader; a reader builds its rows one object at a time and checks what a single row
 * can show. CheckOffers and CheckShelf run once the arrays are in place, since they compare rows
 * of different arrays. The asset is returned only after that, so a caller gets a whole asset or an
 * exception.
 */
#include "economy/store/assets/ProductsDatabaseAsset.h"

#include "core/text/EnumText.h"
#include "economy/offers/keys/Database/ProductSettingsFields.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace TradeImplementation::Assets {

namespace {

using Databases::Content::Fields;
using Databases::Content::ReadRows;

// Pairs the number to store with the name the content uses: "Subscription" becomes 2. The numbers
// have to agree with the type of SkuEntry::ProductType, and a new product type needs its own line
// here.
constexpr Ecs::Keys::EnumMember ProductTypes[] = {{0, "Consumable"}, {1, "NonConsumable"}, {2, "Subscription"}};

// Ends by throwing, so an accessor can return Data straight after its type check. If Currency() is
// called on a row of another type whose Data is "gold", the text starts with: Trying to get
// currency Id for "gold".
[[noreturn]] void Unsupported(const char* what, const TradeItemEntry& row) {
    throw Platform::Exception(std::string("Trying to get ") + what + " Id for \"" + row.Data +
                              "\" from not supported type " + Trade::ToString(row.Type));
}

// Fills the price from the row's nested "Price" object, in which the amount is again a field
// called "Price". The inner Fields is given the row's place and path, so a fault in the object is
// reported under the row that holds it.
void ReadPrice(Fields& row, PriceEntry& price) {
    const nlohmann::json* object = row.Object("Price");
    // The pointer is dereferenced on the next line, so Refuse must not return here.
    if (object == nullptr) row.Refuse("Price", "missing");
    Fields fields(*object, row.Where(), row.Path("Price"));
    fields.RequiredEnum("Currency", price.Currency, Trade::ECurrencyTypeMembers, "currency");
    fields.Read("Price", price.Price);
    // 0 is a valid price; -1 is refused.
    if (price.Price < 0) fields.Refuse("Price", "expected at least 0, found " + std::to_string(price.Price));
    fields.Read("Discount", price.Discount);
    // The range is tested as a negated condition so that NaN, for which both comparisons are
    // false, is refused as well. 0 and 0.25 pass, while 1 does not.
    if (!(price.Discount >= 0 && price.Discount < 1))
        fields.Refuse("Discount",
                      "expected a fraction in [0, 1), found " + Databases::Content::NumberText(price.Discount));
    std::string sku;
    fields.Read("Sku", sku);
    price.Sku = Trade::SkuId(sku);
    // Ties two fields together, so it has to follow the reading of both. Only a Paid price needs a
    // SKU; with another currency it may stay empty.
    if (price.Currency == Trade::ECurrencyType::Paid && sku.empty()) fields.Refuse("Sku", "a paid price names its SKU");
    fields.Done();
}

// The trade item and quantity lines of a row's array of that name.
void ReadProductRecords(Fields& fields, const char* name, std::vector<Trade::ProductRecord>& records) {
    // Each record is built apart and appended after its checks. Products and radio chests share
    // this reader, so a rule that only one of them needs belongs in that caller.
    fields.Objects(name, [&](Fields& item) {
        Trade::ProductRecord record;
        std::string tradeItem;
        item.Required("Item", tradeItem);
        if (tradeItem.empty()) item.Refuse("Item", "empty");
        record.Item = Trade::TradeItemId(tradeItem);
        // A quantity of 0 is let through here; ReadRadioChests, which needs at least 1, tests for
        // that itself.
        item.Required("Quantity", record.Quantity, Databases::Content::NotNegative{});
        records.push_back(std::move(record));
    });
}

std::vector<ProductEntry> ReadProducts(const nlohmann::json& array, const std::string& where) {
    // A product with an empty "Items" list is accepted at this point. CheckShelf later asks for an
    // outcome record, but only for products behind Subscription and Dropbox shelf entries.
    return ReadRows<ProductEntry>(array, where, "Id", true,
                                  [](Fields& fields, ProductEntry& row, const std::string& id) {
                                      row.Id = Trade::ProductId(id);
                                      ReadPrice(fields, row.Price);
                                      ReadProductRecords(fields, "Items", row.Items);
                                  });
}

// A chest that grants nothing or less than one of an item is a content fault the radio would only
// show at the claim.
std::vector<Ecs::Quests::RadioChest> ReadRadioChests(const nlohmann::json& array, const std::string& where) {
    return ReadRows<Ecs::Quests::RadioChest>(
        array, where, "Id", true, [](Fields& fields, Ecs::Quests::RadioChest& row, const std::string& id) {
            row.Id = Ecs::Quests::RadioChestId(id);
            ReadProductRecords(fields, "Rewards", row.Rewards);
            // The loop below finds nothing to refuse in an empty list, so emptiness needs a check
            // of its own.
            if (row.Rewards.empty()) fields.Refuse("Rewards", "a chest grants at least one item");
            for (const Trade::ProductRecord& reward : row.Rewards) {
                // A reward of 0 has passed ReadProductRecords and is stopped here; 1 is the
                // smallest quantity that goes through.
                if (reward.Quantity < 1)
                    fields.Refuse("Rewards", "expected quantities of at least 1, found " +
                                                 std::to_string(reward.Quantity) + " of " + reward.Item.Value());
            }
        });
}

std::vector<SkuEntry> ReadSkus(const nlohmann::json& array, const std::string& where) {
    // Android and RealPrice must be present, whereas Ios and ProductType may be left out.
    // CheckOffers looks up the discount SKUs of offers among these ids, so removing a row here can
    // make an offer invalid.
    return ReadRows<SkuEntry>(array, where, "Id", true, [](Fields& fields, SkuEntry& row, const std::string& id) {
        row.Id = Trade::SkuId(id);
        fields.Required("Android", row.Android);
        fields.Read("Ios", row.Ios);
        fields.Enum("ProductType", row.ProductType, ProductTypes, "product type");
        fields.Required("RealPrice", row.RealPrice);
    });
}

std::vector<TradeItemEntry> ReadTradeItems(const nlohmann::json& array, const std::string& where) {
    // Data stays plain text because its meaning depends on Type, which is therefore required.
    // Currency() and Booster() test Type before they hand the text out.
    return ReadRows<TradeItemEntry>(
        array, where, "Id", true, [](Fields& fields, TradeItemEntry& row, const std::string& id) {
            row.Id = Trade::TradeItemId(id);
            fields.RequiredEnum("Type", row.Type, Trade::ETradeItemTypeMembers, "trade item type");
            fields.Read("Data", row.Data);
        });
}

std::vector<ProductShelfEntry> ReadProductShelf(const nlohmann::json& array, const std::string& where) {
    // Serves both CurrencyShelf and BoosterShelf. These rows are keyed by "ProductId", where most
    // other tables use "Id".
    return ReadRows<ProductShelfEntry>(array, where, "ProductId", true,
                                       [](Fields& fields, ProductShelfEntry& row, const std::string& id) {
                                           row.ProductId = Trade::ProductId(id);
                                           fields.Required("IsActive", row.IsActive);
                                           fields.Enum("Type", row.Type, Trade::EShopOfferTypeMembers, "offer type");
                                       });
}

std::vector<ShopShelfEntry> ReadShopShelf(const nlohmann::json& array, const std::string& where) {
    // The "Id" of a shelf row is a product id. This reader sees only its own array and can't tell
    // whether such a product exists; CheckShelf looks that up for the categories that need it.
    return ReadRows<ShopShelfEntry>(
        array, where, "Id", true, [](Fields& fields, ShopShelfEntry& row, const std::string& id) {
            row.Id = Trade::ProductId(id);
            // CheckShelf picks the rows it verifies by this value, so it must be given.
            // FilterCategory accepts the same names but may be left out.
            fields.RequiredEnum("Category", row.Category, Trade::EProductCategoryMembers, "category");
            fields.Enum("FilterCategory", row.FilterCategory, Trade::EProductCategoryMembers, "category");
            fields.Required("IsActive", row.IsActive);
            fields.Enum("OfferType", row.OfferType, Trade::EShopOfferTypeMembers, "offer type");
            fields.Read("IsHot", row.IsHot);
            fields.Enum("Cohort", row.Cohort, EShopCohortTypeMembers, "shop cohort");
            fields.Read("Stars", row.Stars);
        });
}

// The offers' ids are unique: the Offers context files one offer per id.
std::vector<OfferEntry> ReadOffers(const nlohmann::json& array, const std::string& where) {
    return ReadRows<OfferEntry>(
        array, where, "OfferId", true, [](Fields& fields, OfferEntry& row, const std::string& id) {
            row.OfferId = OfferId(id);
            fields.Read("Order", row.Order);
            // One buffer serves the three ids below in turn: each is read into it, moved into the
            // row, and the buffer cleared before the next.
            std::string text;
            fields.Required("ProductId", text);
            if (text.empty()) fields.Refuse("ProductId", "empty");
            row.ProductId = Trade::ProductId(std::move(text));
            // A moved-from string holds an unspecified value. Clearing it makes sure that no
            // leftover of the product id ends up in OriginalSku when the row has no such field.
            text.clear();
            fields.Read("OriginalSku", text);
            row.OriginalSku = Trade::SkuId(std::move(text));
            text.clear();
            fields.Required("DiscountSku", text);
            // DiscountSku must be present and filled, while OriginalSku above may be left out.
            // Whether the id names a SKU row is settled in CheckOffers.
            if (text.empty()) fields.Refuse("DiscountSku", "empty");
            row.DiscountSku = Trade::SkuId(std::move(text));
            fields.Enum("Discount", row.Discount, Ecs::Offers::EDiscountMembers, "discount");
            fields.Enum("OfferType", row.OfferType, Ecs::Offers::EOfferTypeMembers, "offer type");
            fields.Read("Repurchasable", row.Repurchasable);
            fields.Enum("RefuseCondition", row.RefuseCondition, Ecs::Offers::EOfferRefuseConditionMembers,
                        "refuse condition");
            // Nothing is said here about the size of the number; CheckOffers refuses NaN and
            // values too large for a 64-bit count of seconds.
            fields.Required("Duration", row.Duration);
            fields.Read("ShowCount", row.ShowCount);
            fields.Enum("Group", row.Group, Ecs::Offers::EOfferGroupMembers, "offer group");
            fields.Enum("Cohort", row.Cohort, EShopCohortTypeMembers, "shop cohort");
            fields.Read("MinimumGearScore", row.MinimumGearScore);
            fields.Read("MaximumGearScore", row.MaximumGearScore);
            fields.Read("HudIconId", row.HudIconId);
            fields.Read("IconId", row.IconId);
        });
}

std::vector<CompensationEntry> ReadCompensations(const nlohmann::json& array, const std::string& where) {
    // Three levels deep: a version row holds elements, and an element holds item records. Each
    // level appends an entry and then fills it through a reference. That reference stays valid
    // because the nested reader appends to the inner list only, never to the one the entry sits
    // in.
    return ReadRows<CompensationEntry>(
        array, where, "Version", false, [](Fields& fields, CompensationEntry& row, const std::string& version) {
            row.Version = version;
            fields.Objects("Elements", [&](Fields& element) {
                CompensationElement& read = row.Elements.emplace_back();
                element.Read("Previous", read.Previous);
                element.Objects("Items", [&](Fields& item) {
                    Trade::ItemRecord& record = read.Items.emplace_back();
                    std::string id;
                    item.Required("Id", id);
                    record.Id = Trade::TradeItemId(id);
                    // The record states its own type beside the id, and this reader does not
                    // compare it with the row of that id in TradeItemEntries.
                    item.RequiredEnum("Type", record.Type, Trade::ETradeItemTypeMembers, "trade item type");
                    item.Read("Data", record.Data);
                    item.Required("Quantity", record.Quantity);
                });
            });
        });
}

std::vector<ProductAliasEntry> ReadProductAliases(const nlohmann::json& array, const std::string& where) {
    // Each element lists the products for one cohort feature type. Elements keep the order of the
    // content, and that order counts: ProductAliasEntry::GetProducts returns the first element of
    // a type, so it decides which one is used if a type appears twice.
    return ReadRows<ProductAliasEntry>(
        array, where, "Id", false, [](Fields& fields, ProductAliasEntry& row, const std::string& id) {
            row.Id = Trade::ProductAliasId(id);
            fields.Objects("Elements", [&row](Fields& element) {
                ProductAliasElement& read = row.Elements.emplace_back();
                element.RequiredEnum("Cohort", read.Cohort, ECohortFeatureTypeMembers, "cohort feature type");
                element.Objects("Products", [&read](Fields& product) {
                    std::string productId;
                    product.Required("Id", productId);
                    // An alias has to lead to named products, so an empty id is refused here, with
                    // its place in the content still known.
                    if (productId.empty()) product.Refuse("Id", "empty");
                    read.Products.push_back({Trade::ProductId(productId)});
                });
            });
        });
}

// Shared by cohort and customer settings through ReadTypedRows. Features keep the order of the
// content; if two have the same FeatureId, CustomerSettingsEntry::GetFeature returns the first.
void ReadCohortFeatures(Fields& fields, std::vector<CohortFeature>& features) {
    fields.Objects("Features", [&features](Fields& feature) {
        CohortFeature& read = features.emplace_back();
        feature.Required("FeatureId", read.FeatureId);
        if (read.FeatureId.empty()) feature.Refuse("FeatureId", "empty");
        feature.RequiredEnum("Type", read.Type, ECohortFeatureTypeMembers, "cohort feature type");
    });
}

// The rows keyed by an enumeration name; the tables refuse a second row of a type.
template <class TRow, class E, std::size_t N>
std::vector<TRow> ReadTypedRows(const nlohmann::json& array, const std::string& where,
                                const Ecs::Keys::EnumMember (&members)[N], std::string_view kind) {
    // Works for a row type with a Type of enumeration E and a list of CohortFeature called
    // Features. The "Type" text is also the row's key, so ReadRows hands it in as the id and it is
    // parsed here by hand.
    return ReadRows<TRow>(array, where, "Type", false, [&](Fields& fields, TRow& row, const std::string& type) {
        E value{};
        // A name the table lacks is refused before anything is stored in the row. With
        // CustomerTypes, "Vip" gives 1 and "Gold" is refused.
        if (!Ecs::Keys::EnumParse(type, value, members)) fields.Refuse("Type", "unknown " + std::string(kind));
        row.Type = value;
        ReadCohortFeatures(fields, row.Features);
    });
}

std::vector<CohortSettingsEntry> ReadCohortSettings(const nlohmann::json& array, const std::string& where) {
    // The row and enumeration types are spelled out because they can't be deduced from the
    // arguments. The size of the member table is deduced, so the table may grow without a change
    // here.
    return ReadTypedRows<CohortSettingsEntry, ECohortType>(array, where, ECohortTypeMembers, "cohort type");
}

// The numbers become ECustomerType values in ReadTypedRows and must agree with that enumeration. A
// customer type without a line here can't be used in the content.
constexpr Ecs::Keys::EnumMember CustomerTypes[] = {{0, "None"}, {1, "Vip"}};

std::vector<CustomerSettingsEntry> ReadCustomerSettings(const nlohmann::json& array, const std::string& where) {
    return ReadTypedRows<CustomerSettingsEntry, Ecs::Shared::ECustomerType>(array, where, CustomerTypes,
                                                                            "customer type");
}

std::vector<CohortFeatureAliasEntry> ReadCohortFeatureAliases(const nlohmann::json& array, const std::string& where) {
    // The row's id is a feature id, and the aliases read here are the ones
    // CohortFeatureAliasEntry::Contains searches. Listing an alias twice doesn't change its
    // answer.
    return ReadRows<CohortFeatureAliasEntry>(array, where, "Id", false,
                                             [](Fields& fields, CohortFeatureAliasEntry& row, const std::string& id) {
                                                 row.Id = Trade::FeatureId(id);
                                                 fields.Objects("ProductAliases", [&row](Fields& alias) {
                                                     std::string aliasId;
                                                     alias.Required("Id", aliasId);
                                                     if (aliasId.empty()) alias.Refuse("Id", "empty");
                                                     row.ProductAliases.push_back({Trade::ProductAliasId(aliasId)});
                                                 });
                                             });
}

std::vector<Ui::Drawings::DrawingTubeLootBoxEntry> ReadDrawingTubes(const nlohmann::json& array,
                                                                    const std::string& where) {
    using Ui::Drawings::DrawingTubeLootBoxEntry;
    // A row links the loot box to a drawing tube by item id and lists the drawings with their
    // weights. Both the row's own id and "DrawingTubeId" are kept, since they are ids of different
    // types.
    return ReadRows<DrawingTubeLootBoxEntry>(array, where, "Id", false,
                                             [](Fields& fields, DrawingTubeLootBoxEntry& row, const std::string& id) {
                                                 row.Id = Ui::Drawings::DrawingTubeLootBoxId(id);
                                                 std::string tube;
                                                 fields.Required("DrawingTubeId", tube);
                                                 if (tube.empty()) fields.Refuse("DrawingTubeId", "empty id");
                                                 row.DrawingTubeId = Zelk::Storekeeper::ItemId(tube);
                                                 fields.Objects("Items", [&](Fields& item) {
                                                     Ui::Drawings::LootBoxItem& read = row.Items.emplace_back();
                                                     std::string drawing;
                                                     item.Required("Item", drawing);
                                                     read.Item = Trade::TradeItemId(drawing);
                                                     item.Read("Quantity", read.Quantity);
                                                     // Chance has to be given, while Quantity may be left
                                                     // out. The check that follows is a negated
                                                     // comparison so that NaN is refused together with
                                                     // negative numbers; a weight of 0 is accepted.
                                                     item.Required("Chance", read.Chance);
                                                     // A weight below 0 would let the running sum fall back and skip
                                                     // items.
                                                     if (!(read.Chance >= 0.0f))
                                                         item.Refuse("Chance", "expected at least 0");
                                                 });
                                             });
}

// Keys are left to the presentation table, which refuses a second one.
std::vector<Ui::Offers::Database::ProductSettingsEntry> ReadProductSettings(const nlohmann::json& array,
                                                                            const std::string& where) {
    std::vector<Ui::Offers::Database::ProductSettingsEntry> rows;
    // The rows are read by ReadProductSettingsEntry, which needs no id handed in, so the loop and
    // the row's place in errors are written out here. Counting starts at 0: the third row is
    // reported as "row [2]".
    for (std::size_t index = 0; index < array.size(); ++index) {
        Fields fields(array[index], where + ": row [" + std::to_string(index) + "]");
        Ui::Offers::Database::ReadProductSettingsEntry(fields, rows.emplace_back());
        fields.Done();
    }
    return rows;
}

std::vector<ShopCohortEntry> ReadShopCohorts(const nlohmann::json& array, const std::string& where) {
    // The id is the row's whole content, so the Fields parameter is left without a name.
    return ReadRows<ShopCohortEntry>(array, where, "Id", false,
                                     [](Fields&, ShopCohortEntry& row, const std::string& id) { row.Id = id; });
}

// Both tables below pair the number that is stored with the name in the content: a stage "Vip" is
// kept as 1, a parameter "AdsFree" as 3. The numbers must stay in step with the enumerations of
// Enhance::Type and EnhanceParameter::Parameter.
constexpr Ecs::Keys::EnumMember StructureStages[] = {{0, "Default"}, {1, "Vip"}};
constexpr Ecs::Keys::EnumMember StageParameters[] = {
    {0, "Durability"}, {1, "Capacity"}, {2, "PersonalName"}, {3, "AdsFree"}};

// Repeated stations are left to the stations database, which refuses them.
std::vector<Stations::StationEnhanceEntry> ReadEnhances(const nlohmann::json& array, const std::string& where) {
    // A station row holds stages and each stage holds parameters, in the order of the content.
    // This reader doesn't refuse a stage listed twice for one station; both entries are kept.
    return ReadRows<Stations::StationEnhanceEntry>(
        array, where, "Building", false, [](Fields& fields, Stations::StationEnhanceEntry& row, const std::string& id) {
            row.Building = Stations::StationId(id);
            fields.Objects("Enhances", [&row](Fields& enhance) {
                Stations::Enhance& entry = row.Enhances.emplace_back();
                enhance.RequiredEnum("Type", entry.Type, StructureStages, "structure stage");
                enhance.Objects("Parameters", [&entry](Fields& parameter) {
                    Stations::EnhanceParameter& value = entry.Parameters.emplace_back();
                    parameter.RequiredEnum("Parameter", value.Parameter, StageParameters, "stage parameter");
                    // Value and IsActive may each be left out, so a parameter can state a number,
                    // a flag or both.
                    parameter.Read("Value", value.Value);
                    parameter.Read("IsActive", value.IsActive);
                });
            });
        });
}

// The ids of an array of texts, each item a non-empty text.
template <class TId>
std::vector<TId> ReadIds(Fields& fields, std::string_view name) {
    std::vector<TId> ids;
    const nlohmann::json& array = fields.Array(name);
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The type test must come first: get_ref throws the JSON library's own type error for
        // anything but a text, and the short circuit avoids that, so the error names the field and
        // item. For ["a", ""] it names item [1].
        if (!array[i].is_string() || array[i].get_ref<const std::string&>().empty())
            fields.Refuse(name, "item [" + std::to_string(i) + "]: expected a non-empty id");
        // TId has to be constructible from a std::string. The ids keep the order of the array, and
        // repeated ones are kept too.
        ids.emplace_back(array[i].get<std::string>());
    }
    return ids;
}

std::vector<Trade::LootBoxEntry> ReadLootBoxes(const nlohmann::json& array, const std::string& where) {
    return ReadRows<Trade::LootBoxEntry>(
        array, where, "Id", true, [](Fields& fields, Trade::LootBoxEntry& row, const std::string& id) {
            row.Id = Ecs::Lootbox::LootBoxId(id);
            // ConsumableItems is the cost of a box and Items is what it gives, so only the second
            // list has a Chance.
            fields.Objects("ConsumableItems", [&row](Fields& key) {
                Trade::LootBoxConsumableItem& cost = row.ConsumableItems.emplace_back();
                std::string tradeItem;
                key.Required("Item", tradeItem);
                cost.Item = Trade::TradeItemId(tradeItem);
                key.Read("Quantity", cost.Quantity);
            });
            fields.Objects("Items", [&row](Fields& item) {
                Trade::LootBoxItem& given = row.Items.emplace_back();
                std::string tradeItem;
                item.Required("Item", tradeItem);
                given.Item = Trade::TradeItemId(tradeItem);
                item.Read("Quantity", given.Quantity);
                // Stored as given, without a range check, unlike the weights of drawing tubes.
                item.Read("Chance", given.Chance);
            });
        });
}

std::vector<Trade::LootCrateEntry> ReadLootCrates(const nlohmann::json& array, const std::string& where) {
    return ReadRows<Trade::LootCrateEntry>(
        array, where, "Id", true, [](Fields& fields, Trade::LootCrateEntry& row, const std::string& id) {
            row.Id = Ecs::Lootbox::LootCrateId(id);
            fields.Read("Duration", row.Duration);
            fields.Read("Chance", row.Chance);
            std::string alias;
            fields.Read("ProductAliasId", alias);
            row.ProductAliasId = Trade::ProductAliasId(alias);
            // LootCrateDatabase::Get selects crates by this grade.
            fields.Enum("Grade", row.Grade, Zelk::Storekeeper::EGradeMembers, "grade");
            // Content holds ids of loot boxes, not the boxes themselves. ReadIds refuses an empty
            // text among them and keeps repeats.
            row.Content = ReadIds<Ecs::Lootbox::LootBoxId>(fields, "Content");
        });
}

std::vector<::Ui::Dropboxes::DropboxEntry> ReadDropboxes(const nlohmann::json& array, const std::string& where) {
    return ReadRows<::Ui::Dropboxes::DropboxEntry>(
        array, where, "Id", true, [](Fields& fields, ::Ui::Dropboxes::DropboxEntry& row, const std::string& id) {
            row.Id = ::Ui::Dropboxes::DropboxId(id);
            // The content gives the type as a number instead of a name, so it is read as an
            // integer and checked before the cast. The cast alone would accept numbers that stand
            // for no enumerator.
            std::int32_t type = 0;
            fields.Read("DropboxType", type);
            // Takes GuaranteedCountRarity as the highest value and counts on the enumerators
            // running from 0 without gaps. -1 is refused, as is the number after
            // GuaranteedCountRarity, so an enumerator added behind it needs this bound moved.
            if (type < 0 || type > static_cast<std::int32_t>(::Ui::Dropboxes::EDropboxType::GuaranteedCountRarity))
                fields.Refuse("DropboxType", "unknown drop box type " + std::to_string(type));
            row.DropboxType = static_cast<::Ui::Dropboxes::EDropboxType>(type);
            // Guaranteed boxes are a plain array of ids. The possible ones below also carry a
            // chance, so they are an array of objects.
            row.GuaranteedLootboxes = ReadIds<Ecs::Lootbox::LootBoxId>(fields, "GuaranteedLootboxes");
            fields.Objects("PossibleLootboxes", [&row](Fields& spin) {
                ::Ui::Dropboxes::PossibleDropboxSpin& possible = row.PossibleLootboxes.emplace_back();
                std::string lootBox;
                spin.Required("LootboxId", lootBox);
                possible.LootboxId = Ecs::Lootbox::LootBoxId(lootBox);
                spin.Read("Chance", possible.Chance);
            });
        });
}

// The calendar's days in table order; their ids are numbers.
std::vector<Ui::Offers::Database::DailyReward> ReadDailyRewards(const nlohmann::json& array, const std::string& where) {
    // ReadRows hands a row's id over as text, while the key here is a number, so the rows are
    // walked by hand.
    std::vector<Ui::Offers::Database::DailyReward> rows;
    // JSON objects have a size too. Without this test the loop would run over an object's member
    // count and fail at the index with the library's own error, which doesn't name the place.
    if (!array.is_array()) throw Platform::DataException(where + ": expected an array of rows");
    for (std::size_t index = 0; index < array.size(); ++index) {
        Fields fields(array[index], where + ": row [" + std::to_string(index) + "]", {});
        // The reference is good for this pass only, as the next emplace_back may move the rows.
        Ui::Offers::Database::DailyReward& row = rows.emplace_back();
        // The day is the one field that must be present. Amount and Coins may be left out but not
        // be negative.
        fields.Required("Id", row.Id);
        std::string item;
        fields.Read("Item", item);
        row.Item = Zelk::Storekeeper::ItemId(item);
        fields.Read("Amount", row.Amount, Databases::Content::NotNegative{});
        fields.Read("ResetTimer", row.ResetTimer);
        fields.Read("IsSpecial", row.IsSpecial);
        fields.Read("Coins", row.Coins, Databases::Content::NotNegative{});
        fields.Read("SpecialShow", row.SpecialShow);
        fields.Done();
    }
    return rows;
}

} // namespace

const std::string& TradeItemEntry::Currency() const {
    // The check comes first because Data is text for other types as well, and an id of another
    // kind would otherwise pass for a currency. The reference returned points into this row and
    // holds as long as the row does.
    if (Type != Trade::ETradeItemType::Currency) Unsupported("currency", *this);
    return Data;
}

const std::string& TradeItemEntry::Booster() const {
    if (Type != Trade::ETradeItemType::Booster) Unsupported("skin", *this);
    return Data;
}

std::shared_ptr<ProductsDatabaseAsset> ProductsDatabaseAsset::Read(const nlohmann::json& document,
                                                                   const std::string& fileName) {
    Fields fields(document, fileName);
    // The asset is owned from the start, so if a reader or check below throws, the half-filled
    // asset is freed and nobody gets to see it.
    auto asset = std::make_shared<ProductsDatabaseAsset>();
    // Each array is optional; its rows are named "file: Array: row [n]".
    const auto read = [&](const char* name, auto& rows, auto reader) {
        // The one name is both the field looked up and the place shown in errors, so the two can't
        // differ. Generic parameters let the lambda serve lists of different row types.
        rows = reader(fields.Array(name), fileName + ": " + name);
    };
    // No reader looks at the rows of another, so the order of these calls only decides which fault
    // is reported first when the content has several.
    read("ProductEntries", asset->ProductEntries, ReadProducts);
    read("SkuEntries", asset->SkuEntries, ReadSkus);
    read("TradeItemEntries", asset->TradeItemEntries, ReadTradeItems);
    read("CurrencyShelf", asset->CurrencyShelf, ReadProductShelf);
    read("BoosterShelf", asset->BoosterShelf, ReadProductShelf);
    read("ShopShelf", asset->ShopShelf, ReadShopShelf);
    read("OfferEntries", asset->OfferEntries, ReadOffers);
    read("ProductAliasEntries", asset->ProductAliasEntries, ReadProductAliases);
    read("CompensationEntries", asset->CompensationEntries, ReadCompensations);
    read("CohortSettingsEntries", asset->CohortSettingsEntries, ReadCohortSettings);
    read("CustomerSettingsEntries", asset->CustomerSettingsEntries, ReadCustomerSettings);
    read("CohortFeatureEntries", asset->CohortFeatureEntries, ReadCohortFeatureAliases);
    read("DrawingTubeLootBoxEntries", asset->DrawingTubeLootBoxEntries, ReadDrawingTubes);
    read("ShopCohortEntries", asset->ShopCohortEntries, ReadShopCohorts);
    read("ProductSettings", asset->ProductSettings, ReadProductSettings);
    read("Enhances", asset->Enhances, ReadEnhances);
    read("RadioChests", asset->RadioChests, ReadRadioChests);
    read("LootBoxEntries", asset->LootBoxEntries, ReadLootBoxes);
    read("LootCrateEntries", asset->LootCrateEntries, ReadLootCrates);
    read("DropboxEntries", asset->DropboxEntries, ReadDropboxes);
    read("DailyRewards", asset->DailyRewards, ReadDailyRewards);
    // The previews are an array of texts instead of row objects, so they need no row reader. Each
    // text is moved into its id, and the local list is not used again.
    std::vector<std::string> previews;
    fields.Read("ProductPreviews", previews);
    for (std::string& id : previews) asset->ProductPreviews.emplace_back(std::move(id));
    fields.Done();
    // Both checks look ids up across arrays and must follow the reads: with ProductEntries still
    // empty, every offer would be refused as naming no product.
    asset->CheckOffers(fileName);
    asset->CheckShelf(fileName);
    return asset;
}

// Throws at the first fault in table order, so one error is reported per run. Beyond ids, it tests
// Duration with a negated range, which also catches NaN. The range takes in -2^63 but not 2^63,
// because the largest signed 64-bit number is 2^63 - 1.
void ProductsDatabaseAsset::CheckOffers(const std::string& fileName) const {
    // The sets and the map hold views of the rows' id texts, not copies. The rows must therefore
    // stay unchanged while these live, which this const method ensures.
    std::unordered_set<std::string_view> products;
    for (const ProductEntry& row : ProductEntries) products.insert(row.Id.Value());
    std::unordered_set<std::string_view> skus;
    for (const SkuEntry& row : SkuEntries) skus.insert(row.Id.Value());
    std::unordered_map<std::string_view, std::size_t> firstRowOfId;
    const std::string where = fileName + ": OfferEntries";
    for (std::size_t index = 0; index < OfferEntries.size(); ++index) {
        const OfferEntry& row = OfferEntries[index];
        // Built anew on each pass, as it refers to the current row and index. Dumping the id as a
        // JSON value puts it in quotes and escapes special characters in it. Since the lambda
        // throws, the checks after a fault don't run.
        const auto refuse = [&](std::string_view field, const std::string& why) {
            throw Platform::DataException(
                Databases::Content::RowWhere(where, index, nlohmann::json(row.OfferId.Value()).dump()) + ", field \"" +
                std::string(field) + "\": " + why);
        };
        // try_emplace leaves an existing entry as it is, so on a repeat first still points at the
        // earlier row. With the same id in rows 0 and 4, row 4 is refused and the message names
        // row [0].
        const auto [first, added] = firstRowOfId.try_emplace(row.OfferId.Value(), index);
        if (!added) refuse("OfferId", "duplicate id, first in row [" + std::to_string(first->second) + "]");
        if (!products.contains(row.ProductId.Value()))
            refuse("ProductId", "names no product row: " + Databases::Content::Quoted(row.ProductId.Value()));
        if (!skus.contains(row.DiscountSku.Value()))
            refuse("DiscountSku", "names no SKU row: " + Databases::Content::Quoted(row.DiscountSku.Value()));
        // The offer runs a whole number of seconds: the truncation must fit a 64-bit count.
        if (!(row.Duration >= -0x1p63f && row.Duration < 0x1p63f))
            refuse("Duration",
                   "expected a finite number of seconds within the 64-bit range, found " +
                       (std::isnan(row.Duration) ? std::string("NaN") : Databases::Content::NumberText(row.Duration)));
    }
}

// Subscription and Dropbox entries must name a product that has at least one record in Items. The
// first entry that doesn't ends the check with an exception.
void ProductsDatabaseAsset::CheckShelf(const std::string& fileName) const {
    std::unordered_map<std::string_view, const ProductEntry*> products;
    // The pointers lead into ProductEntries, which doesn't change during the check. They save a
    // second search when the product's Items are examined.
    for (const ProductEntry& row : ProductEntries) products.try_emplace(row.Id.Value(), &row);
    const std::string where = fileName + ": ShopShelf";
    for (std::size_t index = 0; index < ShopShelf.size(); ++index) {
        const ShopShelfEntry& row = ShopShelf[index];
        // Entries of other categories pass without a lookup, even if their id names no product
        // row.
        if (row.Category != Trade::EProductCategory::Subscription && row.Category != Trade::EProductCategory::Dropbox)
            continue;
        const auto product = products.find(row.Id.Value());
        // The test for a missing product has to come first, since the next one dereferences the
        // iterator. The text is also the verdict: it stays empty for a good entry, while a Dropbox
        // entry whose product has no Items gets the second text.
        const std::string why = product == products.end()        ? "names no product row"
                                : product->second->Items.empty() ? "names a product without an outcome record"
                                                                 : std::string();
        if (why.empty()) continue;
        throw Platform::DataException(
            Databases::Content::RowWhere(where, index, nlohmann::json(row.Id.Value()).dump()) + ", field \"Id\": a " +
            Trade::ToString(row.Category) + " entry " + why + ": " + Databases::Content::Quoted(row.Id.Value()));
    }
}

std::shared_ptr<ProductsDatabaseAsset> ProductsDatabaseAsset::Load(const std::filesystem::path& file) {
    // generic_string() writes the path with forward slashes, so the file name in errors looks the
    // same on each platform.
    return Read(Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace TradeImplementation::Assets
