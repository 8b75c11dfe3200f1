/*
 * Carries out what popup buttons do with the store, the blueprints and the shop. AddButtons gives
 * a record one button for each product of an alias that can be bought by advertisement or
 * currency, and its purchases report to the caller's callback. BuyCoins and ReturnableBuy start
 * purchases whose results return to OnBuyCoins and OnBuyTool, which update the offer, send
 * analytics or open the shop. The actions and callbacks hold this object, so it must outlive the
 * buttons and the purchases under way.
 */
#include "ui/framework/popups/filler/PopupFillerProcessor.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Offers/OffersMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <array>
#include <charconv>

namespace Ui::Windows {

using PopupDrawers::EPopupFillButtonType;

std::string FormatAmount(double amount) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount);
    if (error != std::errc()) return "0";
    // to_chars writes no terminating zero, so the string is cut at the returned end.
    return std::string(buffer.data(), end);
}

void PopupFillerProcessor::AddButtons(PopupFillData& data, const Trade::ProductAliasId& alias,
                                      Trade::PurchaseCallback callback) {
    for (const Trade::IProduct* product : _aliasController.GetProducts(alias)) {
        if (product == nullptr) continue;
        // The id is copied: the button may outlive the alias's current products.
        PopupAction buy = [this, id = product->Id(), callback] { _store.Buy(id, callback); };
        switch (product->Price().PurchaseMethod()) {
        case Trade::EPurchaseMethod::Advertise:
            PopupFillDataExtension::AddButton(data, EPopupFillButtonType::Advertise, "Ui.Buttons.Watch", std::move(buy),
                                              "", "", true, Ui::Styles::EUiButtonType::BlackOrange);
            break;
        case Trade::EPurchaseMethod::Currency:
            PopupFillDataExtension::AddButton(data, EPopupFillButtonType::Price, "Ui.Buttons.Buy", std::move(buy),
                                              "Currency.Coins", FormatAmount(product->Price().Amount()), false,
                                              Ui::Styles::EUiButtonType::Orange);
            break;
        // These products get no button, so an alias that has only such products leaves the record
        // unchanged.
        case Trade::EPurchaseMethod::Paid:
        case Trade::EPurchaseMethod::Free:
            break;
        }
    }
}

void PopupFillerProcessor::BuyCoins(const Trade::ProductId& productId) {
    _store.Buy(productId,
               [this](const Trade::ProductId& id, Trade::EPurchaseResult result) { OnBuyCoins(id, result); });
}

void PopupFillerProcessor::OnBuyCoins(const Trade::ProductId& productId, Trade::EPurchaseResult result) {
    OffersEntity* offer = nullptr;
    // The offer is looked up when the result arrives, not when the purchase starts, so it may be
    // gone by then; that is logged and not thrown. The group holds entities with a discount
    // product id, which is why the component is read without a check. The first match is taken.
    for (OffersEntity* entity : _offers.Context().GetGroup(OffersMatcher::DiscountProductId())) {
        if (entity->discountProductId().Value == productId) {
            offer = entity;
            break;
        }
    }
    if (offer == nullptr) {
        D::Error("[PopupFillerProcessor]", "No offer sells the discount product", productId.Value());
        return;
    }
    // Any other result leaves the offer's state as it was.
    if (result == Trade::EPurchaseResult::Success) offer->ReplaceOfferState(Ecs::Offers::EOfferState::Bought);
}

void PopupFillerProcessor::ReturnableBuy(const std::string& itemId) {
    _store.Buy(
        Trade::ProductId("Product." + itemId),
        [this, itemId](const Trade::ProductId& id, Trade::EPurchaseResult result) { OnBuyTool(id, result, itemId); });
}

void PopupFillerProcessor::ReturnableCraft(const std::string&, const std::string& suitableItemId) {
    // Only the suitable item decides which blueprint opens; the first argument is not used.
    _blueprint.OpenBlueprintOf(suitableItemId);
}

void PopupFillerProcessor::OnBuyTool(const Trade::ProductId& productId, Trade::EPurchaseResult result,
                                     const std::string&) {
    switch (result) {
    case Trade::EPurchaseResult::Success: {
        const TradeImplementation::ProductPtr product = _productDatabase.Get(productId);
        // The table has logged the missing row; there is nothing to report.
        if (product == nullptr) return;
        // Reached only after a successful purchase, so failed attempts send no analytics.
        _analytics.SendNoShop(Zelk::Analytics::ECoinsAnalyticsKeys::ToolsWindow, *product);
        _analytics.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::ToolsCoinsSpent, *product);
        return;
    }
    case Trade::EPurchaseResult::Failure:
        return;
    case Trade::EPurchaseResult::NotEnoughCurrency:
        // A lack of currency takes the player to the shop's coins category.
        _shop.Open(nullptr, Trade::EProductCategory::Coins);
        return;
    }
    // Each case above returns, so only a value outside the three results gets here.
    throw Platform::Exception("[PopupFillerProcessor] Specified argument was out of the range of valid values. "
                              "(Parameter 'result', value " +
                              std::to_string(static_cast<std::int32_t>(result)) + ")");
}

} // namespace Ui::Windows
