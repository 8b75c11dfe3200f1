#pragma once

#include "economy/store/IProduct.h"

#include <memory>
#include <utility>

namespace Trade {

// A product of the catalogue: all four parts are given at creation and never change.
class Product final : public IProduct {
public:
    Product(ProductId id, std::shared_ptr<IPrice> price, Trade::Outcome outcome, Trade::Discount discount)
        : _id(std::move(id)), _price(std::move(price)), _outcome(std::move(outcome)), _discount(discount) {}

    const ProductId& Id() const override { return _id; }
    const IPrice& Price() const override { return *_price; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }

private:
    ProductId _id;
    std::shared_ptr<IPrice> _price;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

} // namespace Trade
