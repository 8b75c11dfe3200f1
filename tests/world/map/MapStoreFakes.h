/*
 * Lets a test run a purchase from request to answer without a real store: it fills a product list,
 * sets the answer, runs the code under test and then reads the recorded lists. The catalogue
 * resolves an alias to a product, whose id the code passes to the store. The store does not look
 * the id up, charge a price or hand out an outcome, so any change in the inventory comes from the
 * code under test or from the test itself. The openers just append to their lists.
 */
#pragma once

// The store as the map's purchases see it: a catalogue of real products, aliases that name them, a
// store that records each purchase and answers with the result a test scripts, and the shop and
// window openers that record where they were sent.

#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/inventory/InventoryController.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MapTests {

class Catalogue final : public TradeImplementation::IProductAliasController {
public:
    // A product of the alias, paid that way, giving the item in that quantity.
    const Trade::IProduct& Add(const Trade::ProductAliasId& alias, const std::string& id,
                               std::shared_ptr<Trade::IPrice> price, const std::string& item, std::int32_t quantity) {
        // The outcome holds a single record whatever the quantity, so code that counts its entries
        // sees 1.
        auto product = std::make_shared<Trade::Product>(
            Trade::ProductId(id), std::move(price),
            Trade::Outcome(
                Trade::ItemRecord{Trade::TradeItemId(item), Trade::ETradeItemType::Currency, item, quantity}),
            Trade::Discount{});
        products.Add(product->Id(), product);
        // The database gets the shared pointer and the alias list a plain one, so the product has
        // to stay in the database for as long as the alias is used. Further products of the same
        // alias line up behind the first.
        _aliases[alias.Value()].push_back(product.get());
        return *product;
    }
    static std::shared_ptr<Trade::IPrice> Coins(std::int32_t amount) {
        return std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins,
                                                      amount);
    }
    static std::shared_ptr<Trade::IPrice> Energy(std::int32_t amount) {
        return std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Energy, Trade::ECurrencyType::Energy,
                                                      amount);
    }
    static std::shared_ptr<Trade::IPrice> Advert() {
        return std::make_shared<Trade::AdvertisePrice>(Trade::TradeItemId("Advert.Counter"), 1);
    }
    static std::shared_ptr<Trade::IPrice> Free() { return std::make_shared<Trade::FreePrice>(); }

    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override {
        // The first product added wins. An unknown alias gives an empty list, on which at(0)
        // throws std::out_of_range. The reference outlives the temporary list, which holds nothing
        // but pointers.
        return *GetProducts(alias).at(0);
    }
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        const auto found = _aliases.find(alias.Value());
        return found == _aliases.end() ? std::vector<const Trade::IProduct*>{} : found->second;
    }

    TradeImplementation::ProductDatabase products;

private:
    std::map<std::string, std::vector<const Trade::IProduct*>> _aliases;
};

// Records each purchase; answers at once with the scripted result, or holds the callback when the
// result is to come later (an advert).
class RecordingStore final : public Trade::IStore {
public:
    struct Purchase {
        Trade::ProductId Product;
        std::int32_t Quantity = 0;
    };

    // Follows the scripted result, not the price: with anything but Success, every product counts
    // as unaffordable.
    bool IsAffordable(const Trade::ProductId&) override { return result == Trade::EPurchaseResult::Success; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    void Buy(const Trade::ProductId& id, std::int32_t quantity, Trade::PurchaseCallback callback) override {
        // Noted before the answer is chosen, so refused and held purchases are in the list too.
        purchases.push_back({id, quantity});
        if (hold) {
            // There is one slot: a second held purchase replaces the callback of the first.
            held = std::move(callback);
            return;
        }
        // Runs inside Buy, so the caller's reaction to the result is finished before Buy returns.
        callback(id, result);
    }

    Trade::EPurchaseResult result = Trade::EPurchaseResult::Success;
    bool hold = false;
    Trade::PurchaseCallback held;
    std::vector<Purchase> purchases;
};

class RecordingShopOpener final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory category) override { categories.push_back(category); }
    // Shares the list with Open, so a test cannot tell queued from direct opens. The callback is
    // dropped without being called.
    void OpenQueued(Callback, Trade::EProductCategory category) override { categories.push_back(category); }
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}

    std::vector<Trade::EProductCategory> categories;
};

class RecordingWindowOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void RootWindow() override {}
    void BackWindow() override {}

    std::vector<Ui::WindowTypeKey> opened;
};

} // namespace MapTests
