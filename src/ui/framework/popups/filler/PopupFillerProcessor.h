#pragma once

#include "economy/store/IStore.h"
#include "economy/store/keys/ProductAliasId.h"
#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <string>

namespace Shared {
class OffersContextProvider;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductDatabase;
} // namespace TradeImplementation
namespace Ui {
class IShopOpener;
}
namespace Ecs::Analytics {
class IPurchaseCurrencyAnalytics;
}

namespace Ui::Windows {

class IBlueprintWindowOpener;

// What PopupFillerProcessor keeps.
struct PopupFillerProcessorNeeds {
    Ui::IShopOpener& _shop;
    Trade::IStore& _store;
    TradeImplementation::IProductDatabase& _productDatabase;
    IBlueprintWindowOpener& _blueprint;
    Ecs::Analytics::IPurchaseCurrencyAnalytics& _analytics;
    ::Shared::OffersContextProvider& _offers;
    TradeImplementation::IProductAliasController& _aliasController;
};

// Wires fill-record buttons to purchases and windows.
class PopupFillerProcessor final : private Platform::Di::Keeps<PopupFillerProcessorNeeds> {
public:
    using Keeps::Keeps;

    // A button per product of the alias by how it is paid: an advert button, a coins button; paid
    // and free products add none, and a later product of a kind replaces the earlier button.
    void AddButtons(PopupFillData& data, const Trade::ProductAliasId& alias, Trade::PurchaseCallback callback);
    // Buys the coins product; the result goes to OnBuyCoins.
    void BuyCoins(const Trade::ProductId& productId);
    // A success marks the offer that sells this discount product bought; other results change
    // nothing. No such offer: nothing changes, and the purchase is logged as an error.
    void OnBuyCoins(const Trade::ProductId& productId, Trade::EPurchaseResult result);
    // Buys "Product.{itemId}"; the result goes to OnBuyTool.
    void ReturnableBuy(const std::string& itemId);
    // Opens the blueprint that makes the suitable item.
    void ReturnableCraft(const std::string& itemId, const std::string& suitableItemId);
    // Success reports the coins spent; not enough coins opens the coin shop; a failure does
    // nothing. Throws on a result outside the three.
    void OnBuyTool(const Trade::ProductId& productId, Trade::EPurchaseResult result, const std::string& itemId);
};

// A price as the game writes it: plain decimal, the shortest form that reads back the same.
std::string FormatAmount(double amount);

} // namespace Ui::Windows
