#pragma once

// What a finished backpack offer purchase does: the window closes, the scene's handlers equip the
// backpack, and the offer is bought and no offer of its choice stays current.

#include "economy/offers/analytics/IBackpackOfferAnalytics.h"
#include "economy/offers/backpack/IBackpackOfferBuyHandler.h"
#include "economy/store/IStore.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class OffersContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}

namespace Ui::Offers {

// What BackpackOfferBuyProcessor keeps.
struct BackpackOfferBuyProcessorNeeds {
    ::Shared::OffersContextProvider& _offers;
    std::vector<IBackpackOfferBuyHandler*> _handlers;
    Ecs::Analytics::IBackpackOfferAnalytics& _analytics;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Database::OfferSettingsDatabase& _settings;
};

class BackpackOfferBuyProcessor final : private Platform::Di::Keeps<BackpackOfferBuyProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The purchase callback the offer windows hand the purchaser; anything but a success does nothing.
    void OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result);
};

} // namespace Ui::Offers
