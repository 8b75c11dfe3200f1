#pragma once

// A product table in which every product asked for exists and gives one repair kit, and a
// purchaser that never answers: the repair offers' store, for the tests of the repair kits.

#include "support/ui/framework/popups/PricedProduct.h"

#include "economy/store/IProductPurchaser.h"
#include "economy/store/Outcome.h"
#include "economy/store/products/ProductDatabases.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PopupTests {

class KitProducts final : public TradeImplementation::IProductDatabase {
public:
    void Add(const Trade::ProductId&, TradeImplementation::ProductPtr) override {}
    TradeImplementation::ProductPtr Get(const Trade::ProductId& id) const override {
        asked.push_back(id.Value());
        return std::make_shared<PricedProduct>(
            id.Value(), 50.0,
            Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Kit"), Trade::ETradeItemType::Item, "", 1}));
    }
    bool Has(const Trade::ProductId&) const override { return true; }
    TradeImplementation::ProductEntries All() const override { return _none.All(); }

    // The products asked for, in order.
    mutable std::vector<std::string> asked;

private:
    TradeImplementation::ProductDatabase _none;
};

class NoPurchases final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId&, TradeImplementation::PurchaseResultEvent) override {}
    void Buy(const Trade::ProductId&, std::int32_t, TradeImplementation::PurchaseResultEvent) override {}
};

} // namespace PopupTests
