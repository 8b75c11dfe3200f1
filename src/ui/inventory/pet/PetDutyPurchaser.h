#pragma once

// Taking the dog along for one outing is bought as the store's duty product, paid in pet food. When
// the player lacks the food, the purchaser offers food instead: for coins, or, to a player who
// does not pay, for a rewarded advert. Buying food never buys the duty: the player asks again.

#include "economy/store/IProductPurchaser.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>

namespace Trade {
class IProduct;
}
namespace TradeImplementation {
class IProductDatabase;
class IRewardedAdvertise;
} // namespace TradeImplementation
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Shared {
class SharedContextProvider;
}
namespace Ecs::Npc {
class PetAnalytics;
}

namespace Ui::Pet {

// What PetDutyPurchaser keeps.
struct PetDutyPurchaserNeeds {
    ::Ui::Popup::IPopupBuilder& _popup;
    const TradeImplementation::IProductDatabase& _products;
    TradeImplementation::IProductPurchaser& _purchaser;
    const Zelk::Localization::ILocalization& _localization;
    Trade::IStore& _store;
    ::Shared::SharedContextProvider& _shared;
    const TradeImplementation::IRewardedAdvertise& _advertise;
    Ecs::Npc::PetAnalytics& _analytics;
};

// Keeps nothing between purchases: each offer holds what it needs for as long as its popup lives.
class PetDutyPurchaser final : private Platform::Di::Keeps<PetDutyPurchaserNeeds> {
public:
    static constexpr const char* FoodCaptionKey = "Product.Pet.Food.Name";
    static constexpr const char* FoodDescriptionPayerKey = "Product.Pet.Food.Description.Payer";
    static constexpr const char* FoodDescriptionKey = "Product.Pet.Food.Description";
    static constexpr const char* AdvertButtonKey = "Ui.Pet.Buy.Advertise";
    static constexpr const char* AdvertIcon = "UiIcons.AdsColorized";
    static constexpr const char* BuyButtonKey = "Ui.Buttons.Buy";
    static constexpr const char* QuantityLabel = "x";

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Buys the product through the store. The handler (may be none) hears once: the product and
    // the store's result; a pet-food shortfall first opens the food offer, and then the handler
    // hears the food product bought there, or the product asked for with Failure when the offer
    // is closed or cannot be shown. A product the catalogue lacks reaches no handler: there is no
    // product to hand on, and the catalogue has logged it.
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent handler);
    // The product's price amount truncated toward zero (clamped to the integer range); 0, with the
    // database's error, for a product the catalogue lacks.
    std::int32_t GetPrice(const Trade::ProductId& id) const;

    // The store's answer: a shortfall of a currency-priced product opens the food offer; any other
    // answer goes to the handler.
    void OnPurchase(const Trade::ProductId& id, Trade::EPurchaseResult result,
                    const TradeImplementation::PurchaseResultEvent& handler);
    // The food offer for the product that could not be bought.
    void OpenNotEnoughWindow(const std::shared_ptr<const Trade::IProduct>& product,
                             const TradeImplementation::PurchaseResultEvent& handler);
    // A food purchase's end: a success is reported, and the food product and result go to the handler.
    void OnBuyFood(const Trade::IProduct& product, Trade::EPurchaseResult result,
                   const TradeImplementation::PurchaseResultEvent& handler);
};

} // namespace Ui::Pet
