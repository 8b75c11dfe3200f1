#pragma once

// The four kinds of price: in a currency, in watched adverts, paid in the platform store, free.

#include "economy/store/IProduct.h"
#include "economy/store/keys/ECurrencyType.h"
#include "economy/store/keys/SkuId.h"
#include "economy/store/keys/TradeItemId.h"
#include "platform/billing/IBilling.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Trade {

// A number as the invariant culture prints a decimal: no exponent, no trailing zeros ("150", "4.99").
std::string InvariantAmountText(double amount);

class CurrencyPrice final : public IPrice {
public:
    CurrencyPrice(Trade::TradeItemId tradeItem, ECurrencyType currencyType, std::int32_t amount)
        : _tradeItem(std::move(tradeItem)), _currencyType(currencyType), _amount(amount) {}

    EPurchaseMethod PurchaseMethod() const override { return EPurchaseMethod::Currency; }
    double Amount() const override { return _amount; }
    std::string Text() const override { return InvariantAmountText(_amount); }
    // The currency's trade item.
    const Trade::TradeItemId& TradeItemId() const { return _tradeItem; }
    ECurrencyType CurrencyType() const { return _currencyType; }

private:
    Trade::TradeItemId _tradeItem;
    ECurrencyType _currencyType;
    std::int32_t _amount;
};

class AdvertisePrice final : public IPrice {
public:
    // The counter of a product's watched adverts: its id followed by this.
    static constexpr std::string_view CounterSuffix = ".Advertise";

    AdvertisePrice(Trade::TradeItemId counter, std::int32_t adverts)
        : _counter(std::move(counter)), _adverts(adverts) {}

    EPurchaseMethod PurchaseMethod() const override { return EPurchaseMethod::Advertise; }
    // How many adverts to watch.
    double Amount() const override { return _adverts; }
    std::string Text() const override { return InvariantAmountText(_adverts); }
    // The product's advert counter in the trade-item inventory.
    const Trade::TradeItemId& TradeItemId() const { return _counter; }

private:
    Trade::TradeItemId _counter;
    std::int32_t _adverts;
};

class PaidPrice final : public IPrice {
public:
    PaidPrice(SkuId id, std::string sku, Platform::Billing::EProductType productType,
              std::optional<std::string> localizedAmount)
        : _id(std::move(id)), _sku(std::move(sku)), _productType(productType),
          _localizedAmount(std::move(localizedAmount)) {}

    EPurchaseMethod PurchaseMethod() const override { return EPurchaseMethod::Paid; }
    // 0 until the platform store tells the real amount.
    double Amount() const override { return _amount; }
    void Amount(double amount) { _amount = amount; }
    // The localized amount with U+20BD shown as U+0420 (the fonts have no rouble sign); the amount
    // when there is none.
    std::string Text() const override;

    const SkuId& Id() const { return _id; }
    // The platform store's SKU.
    const std::string& Sku() const { return _sku; }
    Platform::Billing::EProductType ProductType() const { return _productType; }
    const std::optional<std::string>& LocalizedAmount() const { return _localizedAmount; }
    void LocalizedAmount(std::optional<std::string> text) { _localizedAmount = std::move(text); }

private:
    SkuId _id;
    std::string _sku;
    Platform::Billing::EProductType _productType;
    std::optional<std::string> _localizedAmount;
    double _amount = 0;
};

class FreePrice final : public IPrice {
public:
    EPurchaseMethod PurchaseMethod() const override { return EPurchaseMethod::Free; }
    double Amount() const override { return 0; }
    std::string Text() const override { return "0"; }
};

} // namespace Trade
