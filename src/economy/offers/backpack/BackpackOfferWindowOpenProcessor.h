#pragma once

// Opens the backpack offer window of a choice: marks its primary offer shown or current as asked,
// starts the clocks of its offers at their first showing and opens the one-backpack or the
// two-backpacks window with their ids.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "ecs/Offers/OffersFwd.h"
#include "platform/di/Injection.h"

#include <vector>

class DeferredMessageEntity;

namespace Ecs {
class IClock;
}
namespace Shared {
class OffersContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Offers {

// What BackpackOfferWindowOpenProcessor keeps.
struct BackpackOfferWindowOpenProcessorNeeds {
    ::Shared::OffersContextProvider& _offers;
    Zelk::Analytics::IAnalytics& _analytics;
    const Ecs::IClock& _clock;
    Tarvesk::Windows::IWindowOpener& _windows;
};

class BackpackOfferWindowOpenProcessor final : private Platform::Di::Keeps<BackpackOfferWindowOpenProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The deferred queue's form: the message's BackpackOffer values, the message completed by the
    // window. A message without them is logged and left as it is; its handler is never in progress,
    // so the queue goes on.
    void Open(DeferredMessageEntity& message);
    void Open(EBackpackOfferOpenType openFrom, const Database::BackpackOfferElement& element, bool setActive,
              bool maskAsShowed, DeferredMessageEntity* message);

    // Makes the offer the one current backpack offer and starts its clock unless it runs already.
    void SetActiveOffer(OffersEntity& offer);

private:
    void StartClock(OffersEntity& offer);

    // The ids of the opening under way; refilled by each.
    std::vector<TradeImplementation::Assets::OfferId> _ids;
};

} // namespace Ui::Offers
