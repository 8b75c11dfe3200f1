/*
 * Keeps the buttons of the shop's grid matched to their entries. Create and Redraw both end in
 * Initialize, which fills the button and records its entry and product in _bound; a tap reads that
 * record back and goes to the category's open provider. Return empties the product but keeps the
 * record's slot. Create doesn't add its button to the active list, and Redraw only replaces one
 * already there, so listing and unlisting are left to the list's other users.
 */
#include "economy/store/shop/ShopButtonsProvider.h"

#include "economy/store/IProduct.h"
#include "economy/store/ShopPanelPresenter.h"
#include "platform/core/Assert.h"
#include "services/databases/MapFailures.h"

#include <algorithm>
#include <utility>

namespace Ui::Store {

using Trade::EProductCategory;
using TradeImplementation::ProductPtr;

ShopButtonsProvider::ShopButtonsProvider(const ShopButtonsProviderNeeds& needs,
                                         std::vector<IOfferOpenProvider*> providers)
    : Keeps(needs) {
    for (IOfferOpenProvider* provider : providers) _providers[provider->Category()] = provider;
}

IShopDealButton* ShopButtonsProvider::Create(const ShopShelfEntry& entry) {
    ProductPtr product = _products.Get(entry.Id);
    if (product == nullptr) return nullptr;
    // The number of outcome records helps choose the kind: a product that gives three items asks
    // for a button fit for its category and three.
    IShopDealButton* button = _pools.Get(entry.Category, OutcomeCount(*product), _presenter.Container.Value());
    if (button == nullptr) return nullptr;
    Initialize(*button, entry, std::move(product));
    return button;
}

void ShopButtonsProvider::Redraw(Drawer& drawer, const ShopShelfEntry& entry) {
    IShopDealButton& button = AsButton(drawer);
    ProductPtr product = _products.Get(entry.Id);
    IShopDealButton* target = &button;
    // A button that already fits is filled again in place, without a trip to the pools.
    if (product != nullptr && !_pools.Supported(button, entry.Category, OutcomeCount(*product))) {
        target = _pools.Get(entry.Category, OutcomeCount(*product), _presenter.Container.Value());
        if (target != nullptr) {
            // The new button takes the old one's place among the grid's children and in the drawn
            // list; the old one then leaves the grid for its pool.
            target->SetSiblingIndex(button.GetSiblingIndex());
            // A button that isn't in the list is still swapped in the layout; the list then stays
            // as it is.
            const auto place = std::find(_activeElements.begin(), _activeElements.end(), &drawer);
            if (place != _activeElements.end()) *place = target;
            Return(drawer);
        }
    }
    if (product == nullptr || target == nullptr) {
        // Logged already (an unknown product, a kind no pool draws): the old deal must not stay
        // pressable under an entry it no longer shows.
        button.Clear();
        // The null product makes OnTap ignore the button. The recorded entry stays, so EntryOf
        // still returns the earlier one.
        _bound[&button].Product = nullptr;
        return;
    }
    Initialize(*target, entry, std::move(product));
}

void ShopButtonsProvider::Return(Drawer& drawer) {
    IShopDealButton& button = AsButton(drawer);
    // Looked up with find so that returning a button never drawn here makes no slot. Dropping the
    // product keeps a pooled button from holding on to it.
    if (const auto bound = _bound.find(&button); bound != _bound.end()) bound->second.Product = nullptr;
    _pools.Return(button);
}

IOfferOpenProvider& ShopButtonsProvider::GetProvider(const ShopShelfEntry& entry) const {
    if (const auto own = _providers.find(entry.Category); own != _providers.end()) return *own->second;
    const auto fallback = _providers.find(EProductCategory::Default);
    if (fallback == _providers.end()) Databases::ThrowMissingKey(Trade::ToString(EProductCategory::Default));
    return *fallback->second;
}

bool ShopButtonsProvider::IsAvailable(const ShopShelfEntry& entry) const {
    const ProductPtr product = _products.Get(entry.Id);
    return product != nullptr && GetProvider(entry).IsAvailable(entry, *product);
}

bool ShopButtonsProvider::TryUpdate(const ShopShelfEntry& entry) const {
    auto* updateable = dynamic_cast<IUpdateableOffer*>(&GetProvider(entry));
    // Decided before the product lookup, so entries whose deals don't change over time cost no
    // lookup.
    if (updateable == nullptr) return false;
    const ProductPtr product = _products.Get(entry.Id);
    return product != nullptr && updateable->TryUpdate(entry, *product);
}

const ShopShelfEntry* ShopButtonsProvider::EntryOf(const Drawer& button) const {
    const auto* drawn = dynamic_cast<const IShopDealButton*>(&button);
    const auto bound = drawn != nullptr ? _bound.find(drawn) : _bound.end();
    // Points into the map's own slot. Other buttons being added don't move it, but the next draw
    // of this button overwrites what it points to.
    return bound != _bound.end() ? &bound->second.Entry : nullptr;
}

IShopDealButton& ShopButtonsProvider::AsButton(Drawer& drawer) {
    auto* button = dynamic_cast<IShopDealButton*>(&drawer);
    VARNHOLT_ASSERT(button != nullptr, "The shop's grid holds an element that is no deal button");
    return *button;
}

std::int32_t ShopButtonsProvider::OutcomeCount(const Trade::IProduct& product) {
    return static_cast<std::int32_t>(product.Outcome().List.size());
}

void ShopButtonsProvider::Initialize(IShopDealButton& button, const ShopShelfEntry& entry, ProductPtr product) {
    // Subscribe adds a listener, so the earlier one must go first; otherwise a button drawn twice
    // would answer one tap twice.
    button.Clear();
    button.Initialize(entry, *product);
    Bound& bound = _bound[&button];
    bound.Entry = entry;
    bound.Product = std::move(product);
    // Two pointers: the tap fits the callback's own storage, so drawing again allocates nothing.
    IShopDealButton* tapped = &button;
    button.Subscribe([this, tapped] { OnTap(*tapped); });
}

void ShopButtonsProvider::OnTap(const IShopDealButton& button) {
    const auto bound = _bound.find(&button);
    // The product is null once the button was returned or its redraw failed.
    if (bound == _bound.end() || bound->second.Product == nullptr) return;
    // Copies: the press may return or redraw this very button before it ends.
    const ShopShelfEntry entry = bound->second.Entry;
    const ProductPtr product = bound->second.Product;
    GetProvider(entry).OnClick(entry, *product);
}

} // namespace Ui::Store
