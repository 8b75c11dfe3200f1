#pragma once

// What the resource purchasing panel computes: the icon, the cost rows, the total, the product of
// the missing quantities built on the spot and bought for coins, and what follows the purchase.

#include "economy/store/IStore.h"
#include "economy/store/keys/ItemRecord.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "ui/stations/purchasing/ResourcePurchasingData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Blueprints {
class IBlueprintCraft;
}
namespace Ecs::Analytics {
class IBuyResourcesAnalytics;
}
namespace Stations::Ui {
class IngredientPanel;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IProduct;
class IStorage;
} // namespace Trade
namespace TradeImplementation {
class IPriceFactory;
class IProductDatabase;
class IPurchasersFacade;
} // namespace TradeImplementation
namespace Ui {
class IShopOpener;
}
namespace Ui::Popup {
class BlueprintIngredientCostWidgetPool;
class IPopupBuilder;
} // namespace Ui::Popup
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::ResourcePurchasing {

class ResourcePurchasingPanelPresenter;

// The mailbox entries that are still there: those flagged Destroyed are on their way out.
std::int32_t CountMailboxEntries(::Trade::IStorage& storage);

// What ResourcePurchasingMailPopup keeps.
struct ResourcePurchasingMailPopupNeeds {
    ::Ui::Popup::IPopupBuilder& _popup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// Tells that the bought items wait in the mailbox and offers to open it.
class ResourcePurchasingMailPopup final : private Platform::Di::Keeps<ResourcePurchasingMailPopupNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    void ShowPopup();
};

// What ResourcePurchasingProductModel keeps.
struct ResourcePurchasingProductModelNeeds {
    ResourcePurchasingPanelPresenter& _presenter;
    ::Trade::IStorage& _storage;
    const ::TradeImplementation::IProductDatabase& _products;
    ::Ui::IShopOpener& _shopOpener;
    ::Ecs::Analytics::IBuyResourcesAnalytics& _analytics;
    ResourcePurchasingMailPopup& _mailPopup;
};

// What follows a purchase: the opener's callback, then the mailbox popup after a purchase that
// made a new mailbox entry, or the shop on Coins when the coins did not suffice.
class ResourcePurchasingProductModel final : private Platform::Di::Keeps<ResourcePurchasingProductModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    void OnPurchase(const ::Trade::ProductId& product, ::Trade::EPurchaseResult result);
};

// The missing quantities of an entry and their price, taken together so the price paid is the
// price of what is given.
struct ResourcePurchasingQuote {
    // One record per ingredient of which at least 1 is missing, in ingredient order.
    std::vector<::Trade::ItemRecord> Missing;
    // Coins; a sum past the 32-bit range sets Overflow and stays at the largest value.
    std::int32_t Total = 0;
    bool Overflow = false;
};

// What ResourcePurchasingPanelModel keeps.
struct ResourcePurchasingPanelModelNeeds {
    ResourcePurchasingPanelPresenter& _presenter;
    DuderoContext& _dudero;
    ::Blueprints::IBlueprintCraft& _craft;
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    const ::TradeImplementation::IProductDatabase& _products;
    const ::TradeImplementation::IPriceFactory& _prices;
    ::TradeImplementation::IPurchasersFacade& _purchasers;
    ::Trade::IStorage& _storage;
    ::Stations::Ui::IngredientPanel& _ingredients;
    ::Ui::Popup::BlueprintIngredientCostWidgetPool& _costPool;
    ::Ecs::Analytics::IBuyResourcesAnalytics& _analytics;
    ResourcePurchasingProductModel& _productModel;
};

class ResourcePurchasingPanelModel final : private Platform::Di::Keeps<ResourcePurchasingPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;
    ~ResourcePurchasingPanelModel();

    // Fills the panel from the data: icon, ingredient cells, cost rows and total; reports the
    // screen's opening.
    void OnData(const ResourcePurchasingData& data);
    // Prices what is missing now and buys it.
    void OnBuy();
    void OnWhereToFind() {}

    // Whole coins of one of the item: its purchase product's price; 0, logged, when the item or
    // its product is unknown.
    std::int32_t UnitPrice(const ::Zelk::Storekeeper::ItemId& item) const;
    ResourcePurchasingQuote Quote(const ::Blueprints::BlueprintEntry& entry);

private:
    std::string IconOf(const ResourcePurchasingData& data) const;
    void ReturnCosts();
    void FillCosts(const ::Blueprints::BlueprintEntry& entry);

    std::vector<DuderoEntity*> _costs;
    // The product on its way through the purchasers: theirs is a reference.
    std::shared_ptr<::Trade::IProduct> _buying;
    // Answers that arrive after the model is gone reach nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Ui::ResourcePurchasing
