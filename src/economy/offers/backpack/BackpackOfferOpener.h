#pragma once

// Chooses the backpack offer that suits the player, from the grade of the carried backpack and from
// the current backpack offer, and hands the opening to the part that serves the source.

#include "economy/offers/IBackpackOfferOpener.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class OffersContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Offers {

class IBackpackOfferOpenPart;
class IBackpackSelectProvider;

// What BackpackOfferOpener keeps.
struct BackpackOfferOpenerNeeds {
    ::Shared::OffersContextProvider& _offers;
    ::Shared::SharedContextProvider& _shared;
    const Database::OfferSettingsDatabase& _settings;
    std::vector<IBackpackOfferOpenPart*> _parts;
    IBackpackSelectProvider& _select;
    const Zelk::Statistics::IStatistics& _statistics;
};

class BackpackOfferOpener final : public IBackpackOfferOpener, private Platform::Di::Keeps<BackpackOfferOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferOpener>;
    using Keeps::Keeps;

    // The counter the purchase analytics adds to for each bought kind.
    static constexpr const char* BoughtKey = "BackpackOffer.OnBuy.{0}";

    bool CanOpen() override;
    void Open(EBackpackOfferOpenType openFrom) override;
    Database::EBackpackOfferType GetOfferType() override;
    std::pair<Database::EBackpackOfferType, bool> SelectByOffer() override;
};

} // namespace Ui::Offers
