/*
 * Sends a purchase to the store and turns a shortfall of currency into a popup that offers pet
 * food instead. Buy gives the store a callback that leads to OnPurchase, which either passes the
 * result to the caller's handler or calls OpenNotEnoughWindow. The popup's buy buttons go through
 * a separate purchaser and end in OnBuyFood, while its close button reports a failure straight to
 * the handler. The caller's handler travels inside these callbacks.
 */
#include "ui/inventory/pet/PetDutyPurchaser.h"

#include "ai/npc/builders/PetNpcBuilders.h"
#include "core/strings/StringExtensions.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Ui::Pet {

namespace {

using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;
using TradeImplementation::PurchaseResultEvent;
using Zelk::Extensions::StringExtensions::FormatFrom;

constexpr const char* Owner = "[PetDutyPurchaser]";

// Drops the fraction and clamps to the 32-bit range: 12.9 becomes 12, -0.5 becomes 0 and 3e9
// becomes 2147483647. GetPrice and the popup's price button both use it, so they show a price the
// same way.
std::int32_t Truncated(double value) {
    // NaN compares false with both limits below, so it would reach the cast, and casting a value
    // the integer cannot hold is undefined behaviour.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

void Tell(const PurchaseResultEvent& handler, const Trade::IProduct& product, EPurchaseResult result) {
    if (handler) handler(product, result);
}

} // namespace

void PetDutyPurchaser::Buy(const Trade::ProductId& id, PurchaseResultEvent handler) {
    // The callback captures this object by pointer, so the purchaser has to be alive when the
    // store answers.
    _store.Buy(id, [this, handler = std::move(handler)](const Trade::ProductId& bought, EPurchaseResult result) {
        OnPurchase(bought, result, handler);
    });
}

std::int32_t PetDutyPurchaser::GetPrice(const Trade::ProductId& id) const {
    const TradeImplementation::ProductPtr product = _products.Get(id);
    return product != nullptr ? Truncated(product->Price().Amount()) : 0;
}

void PetDutyPurchaser::OnPurchase(const Trade::ProductId& id, EPurchaseResult result,
                                  const PurchaseResultEvent& handler) {
    // The store answers with an id, so the product is looked up here; the shared pointer also
    // keeps it alive for the popup's close action.
    const TradeImplementation::ProductPtr product = _products.Get(id);
    // The database has logged the missing row; there is no product to hand on.
    if (product == nullptr) return;
    // Both conditions must hold: a shortfall on a product with another purchase method goes to the
    // handler as NotEnoughCurrency.
    if (result == EPurchaseResult::NotEnoughCurrency &&
        product->Price().PurchaseMethod() == EPurchaseMethod::Currency) {
        OpenNotEnoughWindow(product, handler);
        return;
    }
    Tell(handler, *product, result);
}

void PetDutyPurchaser::OpenNotEnoughWindow(const std::shared_ptr<const Trade::IProduct>& product,
                                           const PurchaseResultEvent& handler) {
    const TradeImplementation::ProductPtr food = _products.Get(Trade::ProductIdKeys::PetFood);
    const TradeImplementation::ProductPtr advertFood = _products.Get(Trade::ProductIdKeys::PetFoodAdvertise);
    // The offer shows the first thing each food product gives: without it there is nothing to
    // offer, and the shortfall ends as a failure of what was asked for.
    const auto givesNothing = [](const TradeImplementation::ProductPtr& offered, const Trade::ProductId& id) {
        if (offered != nullptr && !offered->Outcome().List.empty()) return false;
        D::Error(Owner, "No food offer: the product", id.Value(), "gives nothing");
        return true;
    };
    // Both products are checked before the payer is told apart, and the front() calls below rely
    // on it. The check stops at the first product that gives nothing, so a failed offer logs one
    // error.
    if (givesNothing(food, Trade::ProductIdKeys::PetFood) ||
        givesNothing(advertFood, Trade::ProductIdKeys::PetFoodAdvertise)) {
        Tell(handler, *product, EPurchaseResult::Failure);
        return;
    }
    _analytics.OnShowPetDutyOffer();

    const Trade::ItemRecord& foodItem = food->Outcome().List.front();
    const Trade::ItemRecord& advertFoodItem = advertFood->Outcome().List.front();
    const bool isPayer = Ecs::Shared::SharedContextExtensions::IsPayer(_shared.Context());

    using namespace ::Ui::Popup;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(foodItem.Id.Value())
        .SetCount(foodItem.Quantity)
        .SetSize(EIconPopupLabelSize::Big)
        .SetStyle(::Ui::Styles::ETextType::Lightblue)
        .SetLabel(QuantityLabel);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(FoodCaptionKey);
    // The action holds its own share of the product and its own copy of the handler, because both
    // parameters are references that may be gone by the time the player closes the popup.
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight)
        .SetAction([product, handler] { Tell(handler, *product, EPurchaseResult::Failure); });
    // The payer's text takes one number and the other text two, in this order: with quantities 50
    // and 5, a payer's text gets 50 and the other gets 50, then 5.
    const std::string description =
        isPayer ? FormatFrom(_localization.Find(FoodDescriptionPayerKey).View(), foodItem.Quantity)
                : FormatFrom(_localization.Find(FoodDescriptionKey).View(), foodItem.Quantity, advertFoodItem.Quantity);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetString(description);
    // Shared by both buy buttons. The food goes through _purchaser and not through Buy, so a
    // shortfall on the food itself ends in OnBuyFood and opens no second offer.
    auto bought = [this, handler](const Trade::IProduct& foodProduct, EPurchaseResult result) {
        OnBuyFood(foodProduct, result, handler);
    };
    if (!isPayer) {
        // IsReady is read once, while the popup is built, so the flag does not follow an advert
        // that becomes ready later.
        ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::AdvertiseButtonWithIcon,
                                                    EButtonBlockPosition::Bottom)
            .SetLabel(AdvertButtonKey, false)
            .SetIcon(AdvertIcon)
            .ColorizeIcon(false)
            .SetStyle(::Ui::Styles::EUiButtonType::BlackOrange)
            .SetFlag(_advertise.IsReady())
            .SetAction([this, bought] { _purchaser.Buy(Trade::ProductIdKeys::PetFoodAdvertise, bought); });
    }
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
        .SetLabel(BuyButtonKey, false)
        .SetCount(Truncated(food->Price().Amount()))
        .SetSoundId(Audio::SoundId(std::string(Trade::SoundIdKeys::Coins)))
        .SetAction([this, bought] { _purchaser.Buy(Trade::ProductIdKeys::PetFood, bought); });
    _popup.Flush(true, false);
}

void PetDutyPurchaser::OnBuyFood(const Trade::IProduct& product, EPurchaseResult result,
                                 const PurchaseResultEvent& handler) {
    // Any result other than a success skips the analytics but still reaches the handler unchanged.
    if (result == EPurchaseResult::Success) _analytics.OnBuyFood(product);
    Tell(handler, product, result);
}

} // namespace Ui::Pet
