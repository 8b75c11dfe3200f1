#pragma once

#include "economy/store/Discount.h"
#include "economy/store/Outcome.h"
#include "economy/store/keys/EPurchaseMethod.h"
#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/TradeKeys.h"

#include <string>
#include <vector>

namespace Trade {

// How a product is paid: the method, the amount and the price as shown to the player.
class IPrice {
public:
    virtual ~IPrice() = default;
    virtual EPurchaseMethod PurchaseMethod() const = 0;
    virtual double Amount() const = 0;
    virtual std::string Text() const = 0;
};

// A product of the catalogue; the product database owns it and shares it by reference.
class IProduct {
public:
    virtual ~IProduct() = default;
    virtual const ProductId& Id() const = 0;
    virtual const IPrice& Price() const = 0;
    virtual const Trade::Outcome& Outcome() const = 0;
    virtual const Trade::Discount& Discount() const = 0;
};

} // namespace Trade

namespace TradeImplementation {

// The products currently behind an alias for this player.
class IProductAliasController {
public:
    virtual ~IProductAliasController() = default;
    // The first of them; throws when no product stands behind the alias.
    virtual const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const = 0;
    // Every product the alias stands for for this player, in the alias's order.
    virtual std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const = 0;
    // The first of them paid that way; none when none is.
    virtual const Trade::IProduct* GetProductByType(const Trade::ProductAliasId& alias,
                                                    Trade::EPurchaseMethod method) const {
        for (const Trade::IProduct* product : GetProducts(alias)) {
            if (product->Price().PurchaseMethod() == method) return product;
        }
        return nullptr;
    }
    // All of them paid that way, in order.
    virtual std::vector<const Trade::IProduct*> GetProductsByType(const Trade::ProductAliasId& alias,
                                                                  Trade::EPurchaseMethod method) const {
        std::vector<const Trade::IProduct*> products = GetProducts(alias);
        std::erase_if(products,
                      [method](const Trade::IProduct* product) { return product->Price().PurchaseMethod() != method; });
        return products;
    }
};

} // namespace TradeImplementation
