#pragma once

// Least stand-ins of the store's products and aliases: what the interface reads of them. The store
// completes them.

#include "ecs/keys/Trade/EPurchaseMethod.h"
#include "ecs/keys/Trade/ProductAliasId.h"
#include "ecs/keys/Trade/ProductId.h"

#include <string_view>

namespace Trade {

class IPrice {
public:
    virtual ~IPrice() = default;
    virtual EPurchaseMethod PurchaseMethod() const = 0;
};

class IProduct {
public:
    virtual ~IProduct() = default;
    virtual const ProductId& Id() const = 0;
    virtual const IPrice& Price() const = 0;
};

namespace ProductAliasIdKeys {
// The product that moving on the world map costs.
inline constexpr std::string_view MapMovement = "Map.Movement";
} // namespace ProductAliasIdKeys

} // namespace Trade

namespace TradeImplementation {

// The product currently behind an alias for this player.
class IProductAliasController {
public:
    virtual ~IProductAliasController() = default;
    // Throws when no product stands behind the alias.
    virtual const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const = 0;
};

} // namespace TradeImplementation
