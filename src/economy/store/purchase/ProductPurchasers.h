/*
 * Declares two purchasers that give interface code the product itself with the result, where the
 * store reports only an id. They differ in one point: the second also removes the bought goods
 * from the inventory on success and reports each removal. Each object shares a flag with the
 * callbacks it has handed to the store, and both Dispose and the destructor lower it.
 */
#pragma once

// The scene's front ends of the store for interface code. A scene may end before a purchase does
// (an advert, a payment): its callbacks are then dropped, while the purchase still completes for
// the project's listeners.

#include "economy/store/IProductPurchaser.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <memory>

namespace Trade {
class IInventory;
}
namespace Ui {
class IShopOpener;
}
namespace TradeImplementation {
class IProductDatabase;
}

namespace TradeImplementation {

// What ProductPurchaser keeps.
struct ProductPurchaserNeeds {
    // Held by reference and not owned, like the members below, so all of them must outlive the
    // purchaser.
    Trade::IStore& _store;
    const IProductDatabase& _products;
    Ui::IShopOpener& _shop;
};

class ProductPurchaser final : public IProductPurchaser,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<ProductPurchaserNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProductPurchaser, Platform::Di::IDisposable>;
    explicit ProductPurchaser(const ProductPurchaserNeeds& needs)
        : Keeps(needs), _alive(std::make_shared<bool>(true)) {}
    // Covers a purchaser destroyed without Dispose. Lowering the flag twice does no harm.
    ~ProductPurchaser() override { *_alive = false; }
    // A copy would share the flag, so disposing one purchaser would silence the other as well.
    ProductPurchaser(const ProductPurchaser&) = delete;
    ProductPurchaser& operator=(const ProductPurchaser&) = delete;

    void Buy(const Trade::ProductId& id, PurchaseResultEvent callback) override;
    void Buy(const Trade::ProductId& id, std::int32_t count, PurchaseResultEvent callback) override;
    // Buy still reaches the store after this, but its wrapper holds the lowered flag and drops the
    // result.
    void Dispose() override { *_alive = false; }

private:
    Trade::PurchaseCallback OnResult(PurchaseResultEvent callback);

    // Shared, not a plain bool, because a pending callback keeps its own reference and may run
    // after this object is gone.
    std::shared_ptr<bool> _alive;
};

// What ProductPurchaserWithRemoveItems keeps.
struct ProductPurchaserWithRemoveItemsNeeds {
    Trade::IStore& _store;
    const IProductDatabase& _products;
    Ui::IShopOpener& _shop;
    Trade::IInventory& _inventory;
};

class ProductPurchaserWithRemoveItems final : public IProductPurchaserWithRemoveItems,
                                              public Platform::Di::IDisposable,
                                              private Platform::Di::Keeps<ProductPurchaserWithRemoveItemsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProductPurchaserWithRemoveItems, Platform::Di::IDisposable>;
    explicit ProductPurchaserWithRemoveItems(const ProductPurchaserWithRemoveItemsNeeds& needs)
        : Keeps(needs), _alive(std::make_shared<bool>(true)) {}
    ~ProductPurchaserWithRemoveItems() override { *_alive = false; }
    ProductPurchaserWithRemoveItems(const ProductPurchaserWithRemoveItems&) = delete;
    ProductPurchaserWithRemoveItems& operator=(const ProductPurchaserWithRemoveItems&) = delete;

    // Either callback may be empty; onRemove is called only on Success, once for each record of
    // the outcome.
    void Buy(const Trade::ProductId& id, PurchaseResultEvent callback, RemoveItemEvent onRemove) override;
    void Buy(const Trade::ProductId& id, std::int32_t count, PurchaseResultEvent callback,
             RemoveItemEvent onRemove) override;
    void Dispose() override { *_alive = false; }

private:
    // Both Buy overloads pass through here, so a change to the result handling reaches single and
    // counted purchases alike.
    Trade::PurchaseCallback OnResult(PurchaseResultEvent callback, RemoveItemEvent onRemove);

    std::shared_ptr<bool> _alive;
};

} // namespace TradeImplementation
