#pragma once

// The current clothing-set offer opens by itself when the player enters a location, through the
// deferred message queue; the first forest chapter of the tutorial opens it directly.

#include "creatures/IOnCreatePlayerListener.h"
#include "platform/di/Injection.h"

#include <string_view>

class DeferredMessageContext;

namespace Shared {
class IncidentContextProvider;
class MapContextProvider;
class OffersContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Offers {

// What OfferStartupWindow keeps.
struct OfferStartupWindowNeeds {
    ::Shared::OffersContextProvider& _offers;
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    ::Shared::IncidentContextProvider& _incidents;
    DeferredMessageContext& _deferred;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// Bound after the offers prepared to start were started, so the current set offer is known.
class OfferStartupWindow final : public Ecs::Games::IOnCreatePlayerListener,
                                 private Platform::Di::Keeps<OfferStartupWindowNeeds> {
public:
    static constexpr std::string_view ShowCountCounter = "Offer.Cloth.ShowCount";
    static constexpr std::string_view OpenFromKey = "Offer.Cloth";
    static constexpr std::string_view OpenFromValueKey = "Offer.Cloth.Value";
    static constexpr std::string_view AutoOpen = "AutoOpen";

    using Injection = Platform::Di::Interfaces<Ecs::Games::IOnCreatePlayerListener>;
    using Keeps::Keeps;

    void OnCreatePlayer() override;
    // Queues the product window of the current set offer, unless there is none or an offer window
    // waits already; only a queued one is counted.
    void Show();
    // A current set offer, not one opened before and already ended while the player is away from
    // the base, and no incident holds the player's location.
    bool IsShowOffer();
    // An incident runs at the player's location, or, at the base, a mutant attack ran out of time.
    bool IsIncidentOrMutantAttackFailed();
};

} // namespace Ui::Offers
