#pragma once

// A product with a coin price and an outcome of its own, for the popups that show or buy one.

#include "economy/store/Discount.h"
#include "economy/store/IProduct.h"
#include "economy/store/Outcome.h"

#include <string>
#include <utility>

namespace PopupTests {

struct PricedProduct final : Trade::IProduct, Trade::IPrice {
    PricedProduct(std::string id, double amount, Trade::Outcome outcome = {})
        : _id(std::move(id)), _amount(amount), _outcome(std::move(outcome)) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return Trade::EPurchaseMethod::Currency; }
    double Amount() const override { return _amount; }
    std::string Text() const override { return "price"; }

private:
    Trade::ProductId _id;
    double _amount;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

} // namespace PopupTests
