#pragma once

// A product of any purchase method and amount, with an outcome of its own, for tests that buy one
// or read its price.

#include "economy/store/Discount.h"
#include "economy/store/IProduct.h"
#include "economy/store/Outcome.h"

#include <string>
#include <utility>

namespace Support::Economy {

class MethodProduct final : public Trade::IProduct, public Trade::IPrice {
public:
    MethodProduct(std::string id, Trade::EPurchaseMethod method, double amount = 0, Trade::Outcome outcome = {})
        : _id(std::move(id)), _method(method), _amount(amount), _outcome(std::move(outcome)) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return _amount; }
    std::string Text() const override { return std::to_string(_amount); }

private:
    Trade::ProductId _id;
    Trade::EPurchaseMethod _method;
    double _amount;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

} // namespace Support::Economy
