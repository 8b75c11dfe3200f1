/*
 * Tells coin prices by the price's runtime type and currency; a price that is no CurrencyPrice
 * answers false.
 */
#include "economy/store/TradeExtensions.h"

#include "economy/store/products/Prices.h"

namespace Trade {

bool TradeExtensions::IsCoins(const IProduct& product) {
    const auto* price = dynamic_cast<const CurrencyPrice*>(&product.Price());
    return price != nullptr && price->CurrencyType() == ECurrencyType::Coins;
}

} // namespace Trade
