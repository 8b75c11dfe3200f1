#pragma once

// How rows of the products asset become prices and products.

#include "economy/store/IProduct.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/ECurrencyType.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TradeImplementation {

class ICurrencyToTradeItemConverter {
public:
    virtual ~ICurrencyToTradeItemConverter() = default;
    // Coins, Energy and PetFood have a trade item; any other type throws as a missing key.
    virtual Trade::TradeItemId Convert(Trade::ECurrencyType currencyType) const = 0;
};

class CurrencyToTradeItemConverter final : public ICurrencyToTradeItemConverter {
public:
    using Injection = Platform::Di::Interfaces<ICurrencyToTradeItemConverter>;
    Trade::TradeItemId Convert(Trade::ECurrencyType currencyType) const override;
};

class IPriceFactory {
public:
    virtual ~IPriceFactory() = default;
    // By the row's SKU when its currency is Paid, else by currency with quantity × Price. A total
    // past the 32-bit range is refused naming the product.
    virtual std::shared_ptr<Trade::IPrice> Create(const Trade::ProductId& product, const Assets::PriceEntry& price,
                                                  std::int32_t quantity) const = 0;
    // Ads, Free, Coins, Energy or PetFood; any other type throws an out-of-range error named
    // "currencyType".
    virtual std::shared_ptr<Trade::IPrice> Create(Trade::ECurrencyType currencyType, std::int32_t price,
                                                  const std::string& product) const = 0;
    // A SKU the table lacks is logged by the table and then refused.
    virtual std::shared_ptr<Trade::IPrice> Create(const Trade::SkuId& sku) const = 0;
};

// What PriceFactory keeps.
struct PriceFactoryNeeds {
    const ICurrencyToTradeItemConverter& _converter;
    const Assets::SkuDatabase& _skus;
};

class PriceFactory final : public IPriceFactory, private Platform::Di::Keeps<PriceFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPriceFactory>;
    using Keeps::Keeps;

    std::shared_ptr<Trade::IPrice> Create(const Trade::ProductId& product, const Assets::PriceEntry& price,
                                          std::int32_t quantity) const override;
    std::shared_ptr<Trade::IPrice> Create(Trade::ECurrencyType currencyType, std::int32_t price,
                                          const std::string& product) const override;
    std::shared_ptr<Trade::IPrice> Create(const Trade::SkuId& sku) const override;
};

class IProductFactory {
public:
    virtual ~IProductFactory() = default;
    // The row's product under its own id, one unit.
    virtual std::shared_ptr<Trade::IProduct> Create(const Assets::ProductEntry& entry) const = 0;
    // The row's product under the id, quantity units: amounts and outcome quantities multiplied.
    // A record naming an unknown trade item, or a quantity past the 32-bit range, is refused
    // naming the product.
    virtual std::shared_ptr<Trade::IProduct> Create(const Assets::ProductEntry& entry, const Trade::ProductId& id,
                                                    std::int32_t quantity) const = 0;
};

// What ProductFactory keeps.
struct ProductFactoryNeeds {
    const IPriceFactory& _prices;
    const Assets::TradeItemDatabase& _tradeItems;
};

class ProductFactory final : public IProductFactory, private Platform::Di::Keeps<ProductFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProductFactory>;
    using Keeps::Keeps;

    std::shared_ptr<Trade::IProduct> Create(const Assets::ProductEntry& entry) const override;
    std::shared_ptr<Trade::IProduct> Create(const Assets::ProductEntry& entry, const Trade::ProductId& id,
                                            std::int32_t quantity) const override;
};

} // namespace TradeImplementation
