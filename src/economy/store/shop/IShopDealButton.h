#pragma once

#include "core/pools/APrefabPool.h"
#include "economy/store/IProduct.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/EProductCategory.h"
#include "ui/framework/pooledlist/IElementDrawer.h"

#include <cstdint>
#include <functional>

namespace Ui::Store {

using ShopShelfEntry = TradeImplementation::Assets::ShopShelfEntry;

// One cell of the shop's grid: a deal of one shelf entry. Buttons come from pools and are placed
// among the grid's children.
class IShopDealButton : public Zelk::IPoolablePrefab, public Zelk::PooledScrollList::IElementDrawer<ShopShelfEntry> {
public:
    virtual void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) = 0;
    // Adds a tap listener; Clear removes them all.
    virtual void Subscribe(std::function<void()> onTap) = 0;
    virtual void SetActive(bool active) = 0;
};

// A deal button with a timer of its own, refreshed every frame while the shop shows.
class IUpdateableDealButton {
public:
    virtual ~IUpdateableDealButton() = default;
    virtual const ShopShelfEntry& Entry() const = 0;
    virtual void Update() = 0;
};

// The deal buttons of every kind, by the entry's category and the number of records of its product.
class IShopDealButtonPoolProvider {
public:
    virtual ~IShopDealButtonPoolProvider() = default;
    // None when no kind draws that category and count (logged).
    virtual IShopDealButton* Get(Trade::EProductCategory category, std::int32_t outcomeCount,
                                 Platform::Engine::SceneObject* parent) = 0;
    virtual void Return(IShopDealButton& button) = 0;
    // Whether the button is of the kind that draws that category and count.
    virtual bool Supported(const IShopDealButton& button, Trade::EProductCategory category,
                           std::int32_t outcomeCount) const = 0;
};

// What a tap on a deal of one category does, and whether such a deal is listed at all.
class IOfferOpenProvider {
public:
    virtual ~IOfferOpenProvider() = default;
    virtual Trade::EProductCategory Category() const = 0;
    virtual bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const = 0;
    virtual void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) = 0;
};

// An open provider whose deals change over time (timed offers).
class IUpdateableOffer : public IOfferOpenProvider {
public:
    // True when the entry's deal changed since it was drawn.
    virtual bool TryUpdate(const ShopShelfEntry& entry, const Trade::IProduct& product) = 0;
};

} // namespace Ui::Store
