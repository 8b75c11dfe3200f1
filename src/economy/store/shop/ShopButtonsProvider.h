#pragma once

// The deal buttons of the shop's grid: taken from the pools by the entry's category and the size
// of its product's outcome, filled with the entry, and a tap handed to the open provider of the
// entry's category. The buttons drawn now are listed here; the grid's mediator shares the list.

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/shop/IShopDealButton.h"
#include "platform/di/Injection.h"
#include "ui/framework/pooledlist/IElementDrawer.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Ui::Store {

class ShopPanelPresenter;

// What ShopButtonsProvider keeps.
struct ShopButtonsProviderNeeds {
    IShopDealButtonPoolProvider& _pools;
    const TradeImplementation::IProductDatabase& _products;
    ShopPanelPresenter& _presenter;
};

class ShopButtonsProvider final : private Platform::Di::Keeps<ShopButtonsProviderNeeds> {
public:
    using Drawer = Zelk::PooledScrollList::IElementDrawer<ShopShelfEntry>;
    using Injection = Platform::Di::Interfaces<>;

    // Every bound open provider by its category; a later one of a category replaces an earlier one.
    ShopButtonsProvider(const ShopButtonsProviderNeeds& needs, std::vector<IOfferOpenProvider*> providers);
    ShopButtonsProvider(const ShopButtonsProvider&) = delete;
    ShopButtonsProvider& operator=(const ShopButtonsProvider&) = delete;

    // The buttons drawn now, in the grid's order; the mediator hands this very list to the grid.
    std::vector<Drawer*>& ActiveElements() { return _activeElements; }

    // A button of the entry's kind under the presenter's container, filled with the entry. None when
    // the product is unknown (the database logs it) or no kind draws the entry (the pools log it).
    IShopDealButton* Create(const ShopShelfEntry& entry);
    // Fills the button again with the entry; a button of another kind is swapped for a fitting one
    // at its place in the layout and in ActiveElements, and goes back to its pool.
    void Redraw(Drawer& button, const ShopShelfEntry& entry);
    void Return(Drawer& button);

    // The provider of the entry's category, else the one of Default; with neither, the lookup's
    // missing-key error.
    IOfferOpenProvider& GetProvider(const ShopShelfEntry& entry) const;
    // False for an entry whose product is unknown: it has nothing to draw.
    bool IsAvailable(const ShopShelfEntry& entry) const;
    // The entry a drawn button shows; none for a button this provider did not draw.
    const ShopShelfEntry* EntryOf(const Drawer& button) const;
    // True when the entry's provider is updateable and says its deal changed.
    bool TryUpdate(const ShopShelfEntry& entry) const;

private:
    // What a button shows, for its tap.
    struct Bound {
        ShopShelfEntry Entry;
        TradeImplementation::ProductPtr Product;
    };

    static IShopDealButton& AsButton(Drawer& drawer);
    static std::int32_t OutcomeCount(const Trade::IProduct& product);
    void Initialize(IShopDealButton& button, const ShopShelfEntry& entry, TradeImplementation::ProductPtr product);
    void OnTap(const IShopDealButton& button);

    std::map<Trade::EProductCategory, IOfferOpenProvider*> _providers;
    std::vector<Drawer*> _activeElements;
    // Kept per button across its uses, so drawing again reuses the slot.
    std::unordered_map<const IShopDealButton*, Bound> _bound;
};

} // namespace Ui::Store
