#pragma once

#include "platform/di/Injection.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <vector>

namespace TradeImplementation {
class IProductDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Revive {

class IRevivePriceCalculator {
public:
    virtual ~IRevivePriceCalculator() = default;
    // The coin price of a revive that spares these losses.
    virtual std::int32_t GetPrice(const std::vector<Blueprints::Ingredient>& lostItems) = 0;
};

// What RevivePriceCalculator keeps.
struct RevivePriceCalculatorNeeds {
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const TradeImplementation::IProductDatabase& _products;
};

// A base price, and for each lost unit one coin, or the whole coins of the item's purchase product
// when it has one. The sum stops at the largest price a count holds rather than wrapping.
class RevivePriceCalculator final : public IRevivePriceCalculator,
                                    private Platform::Di::Keeps<RevivePriceCalculatorNeeds> {
public:
    static constexpr std::int32_t BasePriceForRevive = 20;

    using Injection = Platform::Di::Interfaces<IRevivePriceCalculator>;
    using Keeps::Keeps;

    std::int32_t GetPrice(const std::vector<Blueprints::Ingredient>& lostItems) override;

private:
    // The coins one unit of the item costs.
    std::int64_t UnitPrice(const Zelk::Storekeeper::ItemId& item) const;
};

} // namespace Ui::Revive
