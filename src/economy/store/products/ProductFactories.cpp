/*
 * Turns rows of the products asset into prices and products. ProductFactory asks PriceFactory for
 * the price, looks up the trade item of each record, multiplies the quantities and puts both into
 * one Product. PriceFactory goes by the currency: a Paid row leads to its SKU, the others to a
 * price object with the multiplied amount, and CurrencyToTradeItemConverter names the trade item
 * that a currency price is paid with. A bad row ends in an exception, so no half-built product is
 * returned.
 */
#include "economy/store/products/ProductFactories.h"

#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "platform/core/Exception.h"

#include <limits>
#include <vector>

namespace TradeImplementation {

namespace {

using Trade::ECurrencyType;

// A product of two 32-bit amounts in 64 bits, refused past the 32-bit range: wrapped, a price would
// turn negative and a purchase would pay the player.
std::int32_t CheckedTimes(std::int32_t quantity, std::int32_t amount, const std::string& product, const char* what) {
    // One factor is widened before multiplying, as a 32-bit product would overflow before the
    // check could see it. 3 × 1,000,000,000 gives 3,000,000,000 here, above the maximum of
    // 2,147,483,647, and is refused.
    const std::int64_t total = static_cast<std::int64_t>(quantity) * amount;
    if (total < std::numeric_limits<std::int32_t>::min() || total > std::numeric_limits<std::int32_t>::max())
        throw Platform::Exception("[ProductFactory] The " + std::string(what) + " of \"" + product + "\" (" +
                                  std::to_string(quantity) + " × " + std::to_string(amount) +
                                  ") is past the 32-bit range");
    return static_cast<std::int32_t>(total);
}

} // namespace

Trade::TradeItemId CurrencyToTradeItemConverter::Convert(ECurrencyType currencyType) const {
    switch (currencyType) {
    case ECurrencyType::Coins:
        return Trade::TradeItemIdKeys::Coins;
    case ECurrencyType::Energy:
        return Trade::TradeItemIdKeys::Energy;
    case ECurrencyType::PetFood:
        return Trade::TradeItemIdKeys::PetFood;
    default:
        break;
    }
    throw Platform::Exception("The given key '" + Trade::ToString(currencyType) +
                              "' was not present in the dictionary.");
}

std::shared_ptr<Trade::IPrice> PriceFactory::Create(const Trade::ProductId& product, const Assets::PriceEntry& price,
                                                    std::int32_t quantity) const {
    if (price.Currency == ECurrencyType::Paid) {
        // Checked here although the SKU overload checks too, because only this message can name
        // the product whose row is wrong.
        if (!_skus.Has(price.Sku)) {
            (void)_skus.Get(price.Sku); // logs the missing row as every table does
            throw Platform::Exception("[PriceFactory] The product \"" + product.Value() + "\" names the SKU \"" +
                                      price.Sku.Value() + "\", which " + _skus.FullName() + " does not hold");
        }
        return Create(price.Sku);
    }
    // The product id goes along as text because an Ads price builds its counter's name from it.
    return Create(price.Currency, CheckedTimes(quantity, price.Price, product.Value(), "price"), product.Value());
}

std::shared_ptr<Trade::IPrice> PriceFactory::Create(ECurrencyType currencyType, std::int32_t price,
                                                    const std::string& product) const {
    switch (currencyType) {
    case ECurrencyType::Ads:
        // The counter's id is the product id plus the suffix, so products with different ids count
        // their adverts apart.
        return std::make_shared<Trade::AdvertisePrice>(
            Trade::TradeItemId(product + std::string(Trade::AdvertisePrice::CounterSuffix)), price);
    case ECurrencyType::Free:
        return std::make_shared<Trade::FreePrice>();
    case ECurrencyType::Coins:
    case ECurrencyType::Energy:
    case ECurrencyType::PetFood:
        // These three cases are the ones Convert knows; a currency added here needs a case there
        // too, or Convert throws.
        return std::make_shared<Trade::CurrencyPrice>(_converter.Convert(currencyType), currencyType, price);
    default:
        break;
    }
    throw Platform::Exception(Trade::ToString(currencyType) + " (Parameter 'currencyType')");
}

std::shared_ptr<Trade::IPrice> PriceFactory::Create(const Trade::SkuId& sku) const {
    const Assets::SkuEntry* entry = _skus.Get(sku);
    if (entry == nullptr)
        throw Platform::Exception("[PriceFactory] No paid price: " + _skus.FullName() + " does not hold the SKU \"" +
                                  sku.Value() + "\"");
    return std::make_shared<Trade::PaidPrice>(entry->Id, entry->Sku(), entry->ProductType,
                                              "$" + Trade::InvariantAmountText(entry->RealPrice));
}

std::shared_ptr<Trade::IProduct> ProductFactory::Create(const Assets::ProductEntry& entry) const {
    return Create(entry, entry.Id, 1);
}

std::shared_ptr<Trade::IProduct> ProductFactory::Create(const Assets::ProductEntry& entry, const Trade::ProductId& id,
                                                        std::int32_t quantity) const {
    // The price comes first, so a row with a bad SKU or too large an amount is refused before its
    // items are looked at.
    std::shared_ptr<Trade::IPrice> price = _prices.Create(id, entry.Price, quantity);
    std::vector<Trade::ItemRecord> records;
    records.reserve(entry.Items.size());
    // Type and data come from the trade item's row, and the product's record adds only the
    // quantity. A record of 5 in a product made with quantity 3 becomes 15.
    for (const Trade::ProductRecord& record : entry.Items) {
        const Assets::TradeItemEntry* row = _tradeItems.Get(record.Item);
        if (row == nullptr)
            throw Platform::Exception("[ProductFactory] The product \"" + id.Value() + "\" gives the trade item \"" +
                                      record.Item.Value() + "\", which " + _tradeItems.FullName() + " does not hold");
        records.push_back(
            {row->Id, row->Type, row->Data, CheckedTimes(quantity, record.Quantity, id.Value(), "quantity")});
    }
    // The discount is passed as the row has it, not multiplied by the quantity.
    return std::make_shared<Trade::Product>(id, std::move(price), Trade::Outcome(std::move(records)),
                                            Trade::Discount(entry.Price.Discount));
}

} // namespace TradeImplementation
