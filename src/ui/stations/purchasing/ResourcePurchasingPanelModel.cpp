/*
 * Prices the ingredients the player lacks, fills the panel's presenter and carries out the
 * purchase. OnData runs when the panel publishes its data and sets the icon, the cost cells and
 * the total. OnBuy makes a fresh quote from the entry OnData stored, builds a product from it and
 * hands that to the purchaser, whose result goes to ResourcePurchasingProductModel::OnPurchase.
 * The two models share the presenter: the callback and the mailbox count taken before the purchase
 * are read from it afterwards.
 */
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "economy/store/keys/ECurrencyType.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "economy/store/purchase/StoreController.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"
#include "world/stations/craft/BlueprintCraft.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Ui::ResourcePurchasing {

namespace ResourcePurchasingPanelModelFile {

constexpr const char* Owner = "[ResourcePurchasingPanelModel]";
// The 32-bit maximum kept in 64 bits, so that MaxCoins + 1 in Quote does not overflow.
constexpr std::int64_t MaxCoins = std::numeric_limits<std::int32_t>::max();

std::string CostName(std::size_t index) { return "IngredientCost_" + std::to_string(index); }

// Null for an element without a rect transform, or whose transform reference no longer resolves.
Platform::Engine::SceneObject* ObjectOf(DuderoEntity* element) {
    if (element == nullptr || !element->hasRectTransform()) return nullptr;
    Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get();
    return rect != nullptr ? &rect->Owner() : nullptr;
}

} // namespace ResourcePurchasingPanelModelFile

// Skips null, disabled and destroyed entries. OnBuy and OnPurchase both count this way, so the two
// numbers can be compared.
std::int32_t CountMailboxEntries(::Trade::IStorage& storage) {
    std::int32_t count = 0;
    for (const StorageEntity* entry : storage.GetAll())
        if (entry != nullptr && entry->isEnabled() && !entry->isDestroyed()) ++count;
    return count;
}

ResourcePurchasingPanelModel::~ResourcePurchasingPanelModel() = default;

std::int32_t ResourcePurchasingPanelModel::UnitPrice(const ::Zelk::Storekeeper::ItemId& item) const {
    using namespace ResourcePurchasingPanelModelFile;
    if (!_items.Has(item)) {
        D::Error(Owner, "The ingredient \"" + item.Value() + "\" is not in the item table; it costs 0 here");
        return 0;
    }
    const ::TradeImplementation::ProductPtr product =
        _products.Get(::Trade::ProductId(_items.Get(item).PurchaseProductId));
    // The product table has logged a missing row.
    if (product == nullptr) return 0;
    // The fraction is dropped, so 12.9 costs 12 coins. Clamping comes before the cast because
    // converting a double outside the 32-bit range is undefined; a negative price becomes 0.
    const double whole = std::trunc(product->Price().Amount());
    return static_cast<std::int32_t>(std::clamp(whole, 0.0, static_cast<double>(MaxCoins)));
}

// Sums unit price times missing quantity over the ingredients. With 5 needed, 2 held and a unit
// price of 30, 3 are missing and 90 is added; an ingredient held in full adds neither an item nor
// a cost.
ResourcePurchasingQuote ResourcePurchasingPanelModel::Quote(const ::Blueprints::BlueprintEntry& entry) {
    using namespace ResourcePurchasingPanelModelFile;
    ResourcePurchasingQuote quote;
    const std::vector<::Blueprints::Ingredient> held = _craft.CountIngredients(entry);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < entry.Ingredients.size(); ++i) {
        const ::Blueprints::Ingredient& ingredient = entry.Ingredients[i];
        // Held counts are matched to ingredients by index, and an ingredient beyond the end of the
        // list counts as not held.
        const std::int64_t owned = i < held.size() ? held[i].Quantity : 0;
        const std::int64_t missing = static_cast<std::int64_t>(ingredient.Quantity) - owned;
        if (missing < 1) continue;
        quote.Missing.push_back(::Trade::ItemRecord{::Trade::TradeItemId(ingredient.Item.Value()),
                                                    ::Trade::ETradeItemType::Item, std::string(),
                                                    static_cast<std::int32_t>(missing)});
        // Both factors are at most the 32-bit maximum, so the product fits; the sum is held there.
        total = std::min(total + missing * UnitPrice(ingredient.Item), MaxCoins + 1);
    }
    // The sum stops at MaxCoins + 1, which is enough to tell the cases apart: a total of exactly
    // 2147483647 is still a valid price, while one coin more sets Overflow and leaves Total at
    // 2147483647.
    quote.Overflow = total > MaxCoins;
    quote.Total = static_cast<std::int32_t>(std::min(total, MaxCoins));
    return quote;
}

// For a station, the picture is the result of the upgrade found for its current level, given as
// the item's own id. Without a station or such an upgrade it is the type id of the entry's result,
// or the plain item id if the item table lacks it.
std::string ResourcePurchasingPanelModel::IconOf(const ResourcePurchasingData& data) const {
    if (const StructureEntity* station = data.Station()) {
        // A station without a level component is looked up as level 0.
        const std::int32_t level = station->hasStationLevel() ? station->stationLevel().Value : 0;
        const ::Blueprints::BlueprintRef upgrade =
            station->hasBlueprints()
                ? station->blueprints().FindFirstElement(::Blueprints::EBlueprintType::Upgrade, level, false)
                : nullptr;
        if (upgrade != nullptr && !upgrade->Levels.empty() && !upgrade->GetEntryForStation().Result.empty())
            return upgrade->GetEntryForStation().ResultItem().Value();
        // A station at its last level has no next upgrade to picture: the entry's own result stands in.
    }
    const ::Zelk::Storekeeper::ItemId& result = data.Entry.ResultItem();
    if (!_items.Has(result)) return result.Value();
    return _items.Get(result).TypeId.Value();
}

void ResourcePurchasingPanelModel::ReturnCosts() {
    for (DuderoEntity* cost : _costs)
        if (cost != nullptr && cost->isEnabled()) _costPool.Return(*cost);
    // Cleared so that a second call cannot return the same element to the pool twice.
    _costs.clear();
}

void ResourcePurchasingPanelModel::FillCosts(const ::Blueprints::BlueprintEntry& entry) {
    using namespace ResourcePurchasingPanelModelFile;
    // The old cells go back first, even if the check below then ends the refill, so costs of an
    // earlier entry do not stay on the panel.
    ReturnCosts();
    DuderoEntity* panel = _presenter.Parent.Value();
    Platform::Engine::SceneObject* container = ObjectOf(_presenter.IngredientCostsContainer.Value());
    if (panel == nullptr || container == nullptr) return;
    const std::vector<::Blueprints::Ingredient> held = _craft.CountIngredients(entry);
    for (std::size_t i = 0; i < entry.Ingredients.size(); ++i) {
        const ::Blueprints::Ingredient& ingredient = entry.Ingredients[i];
        DuderoEntity* cost = _costPool.Get(CostName(i), *panel, *container);
        // A cell the pool cannot give is skipped; the others keep the names of their own
        // ingredient index.
        if (cost == nullptr) continue;
        _costs.push_back(cost);
        const std::int32_t owned = i < held.size() ? held[i].Quantity : 0;
        cost->ReplaceLevel(UnitPrice(ingredient.Item));
        // True marks an ingredient the player lacks. Cells are made for ingredients held in full
        // as well, with the mark off.
        cost->ReplaceBoolean(owned < ingredient.Quantity);
    }
}

void ResourcePurchasingPanelModel::OnData(const ResourcePurchasingData& data) {
    _presenter.Blueprint.Value(data.Blueprint);
    // OnBuy takes its quote from this property, so it must hold the entry on sale before a click
    // can come.
    _presenter.BlueprintEntry.Value(data.Entry);
    _presenter.Icon.Value(IconOf(data));
    if (DuderoEntity* ingredients = _presenter.IngredientsContainer.Value())
        _ingredients.Initialize(ingredients->name().Value);
    FillCosts(data.Entry);
    _presenter.TotalCost.Value(Quote(data.Entry).Total);
    // The screen is reported under the station's id if there is one, otherwise under the
    // blueprint's id, or an empty string without a blueprint.
    const StructureEntity* station = data.Station();
    if (station != nullptr && station->hasStation())
        _analytics.OnOpenScreen(station->station().Id.Value());
    else
        _analytics.OnOpenScreen(data.Blueprint != nullptr ? data.Blueprint->Id.Value() : std::string());
}

void ResourcePurchasingPanelModel::OnBuy() {
    using namespace ResourcePurchasingPanelModelFile;
    // Priced now, with what is held now: an ingredient picked up since the opening is neither
    // paid for nor given.
    ResourcePurchasingQuote quote = Quote(_presenter.BlueprintEntry.Value());
    // Shown again so that the button agrees with the amount about to be charged.
    _presenter.TotalCost.Value(quote.Total);
    if (quote.Overflow) {
        D::Error(Owner, "The missing ingredients cost more coins than a price holds; nothing is bought");
        // OnPurchase is not reached on this path, so the caller has to be told of the failure
        // here.
        if (const ResourcePurchasingCallback& callback = _presenter.Callback.Value())
            callback(::Trade::EPurchaseResult::Failure);
        return;
    }
    // Must be counted before Purchase, since OnPurchase detects new mail by comparing against this
    // number.
    _presenter.StorageEntriesCount.Value(CountMailboxEntries(_storage));
    auto product =
        std::make_shared<::Trade::Product>(::Trade::ProductIdKeys::ResourcePurchasing,
                                           _prices.Create(::Trade::ECurrencyType::Coins, quote.Total, std::string()),
                                           ::Trade::Outcome(std::move(quote.Missing)), ::Trade::Discount());
    // The completion callback holds the product as well, so replacing _buying in a later purchase
    // does not destroy a product whose result is still awaited.
    _buying = product;
    // The result may come after this model is gone; the weak pointer is tested before anything is
    // reached through this.
    std::weak_ptr<int> alive = _alive;
    _purchasers.Purchase(*product,
                         [this, alive, product](const ::Trade::ProductId& id, ::Trade::EPurchaseResult result) {
                             if (alive.expired()) return;
                             _productModel.OnPurchase(id, result);
                         });
}

void ResourcePurchasingProductModel::OnPurchase(const ::Trade::ProductId& product, ::Trade::EPurchaseResult result) {
    // The caller is told first, so it gets the result even when the product table has no row and
    // the rest is left out.
    if (const ResourcePurchasingCallback& callback = _presenter.Callback.Value()) callback(result);
    const ::TradeImplementation::ProductPtr row = _products.Get(product);
    if (row == nullptr) {
        D::Error("[ResourcePurchasingProductModel] The product table has no \"" + product.Value() +
                 "\"; what follows the purchase is left out");
        return;
    }
    switch (result) {
    case ::Trade::EPurchaseResult::Success:
        // Only a rise in the count shows the popup: 3 entries before and 4 now do, 3 and 3 do not.
        if (CountMailboxEntries(_storage) > _presenter.StorageEntriesCount.Value()) _mailPopup.ShowPopup();
        return;
    case ::Trade::EPurchaseResult::NotEnoughCurrency:
        // The payment method comes from the product table's row, not from the product OnBuy built;
        // the coin shop opens only if that row is paid for in currency.
        if (row->Price().PurchaseMethod() != ::Trade::EPurchaseMethod::Currency) return;
        _shopOpener.Open(nullptr, ::Trade::EProductCategory::Coins);
        _analytics.OnOpenShop();
        return;
    default:
        return;
    }
}

} // namespace Ui::ResourcePurchasing
