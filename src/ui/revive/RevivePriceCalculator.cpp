#include "ui/revive/RevivePriceCalculator.h"

#include "economy/store/IProduct.h"
#include "economy/store/products/ProductDatabases.h"
#include "items/storekeeper/ItemServices.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ui::Revive {

namespace {

constexpr std::int64_t MaximumPrice = std::numeric_limits<std::int32_t>::max();

// The whole part of a price, held within what a count can say (a negative price costs nothing).
std::int64_t WholeCoins(double amount) {
    if (!(amount > 0.0)) return 0;
    return amount >= static_cast<double>(MaximumPrice) ? MaximumPrice : static_cast<std::int64_t>(std::trunc(amount));
}

} // namespace

std::int64_t RevivePriceCalculator::UnitPrice(const Zelk::Storekeeper::ItemId& item) const {
    if (!_items.Has(item)) {
        D::Error("[RevivePriceCalculator]", "no item", item.Value(), "in the table; one coin a unit");
        return 1;
    }
    const std::string& productId = _items.Get(item).PurchaseProductId;
    if (productId.empty()) return 1;
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductId(productId));
    // The table has logged the missing product.
    if (product == nullptr) return 1;
    return WholeCoins(product->Price().Amount());
}

std::int32_t RevivePriceCalculator::GetPrice(const std::vector<Blueprints::Ingredient>& lostItems) {
    std::int64_t price = BasePriceForRevive;
    for (const Blueprints::Ingredient& lost : lostItems) {
        const std::int64_t quantity = std::max<std::int64_t>(lost.Quantity, 0);
        // Both factors are at most the 32-bit maximum, so the product fits 64 bits.
        price = std::min(price + quantity * UnitPrice(lost.Item), MaximumPrice);
    }
    return static_cast<std::int32_t>(price);
}

} // namespace Ui::Revive
