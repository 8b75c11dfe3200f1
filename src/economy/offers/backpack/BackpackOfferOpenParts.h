#pragma once

// How a backpack offer opens for each source: at once for the HUD, the shop and the inventory's
// upgrade button; through the deferred queue for the start-up location offer and for the offer
// made when the inventory closes with almost no free backpack cells.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "platform/di/Injection.h"

namespace Shared {
class OffersContextProvider;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}

namespace Ui::Offers {

class BackpackOfferWindowOpenProcessor;

class IBackpackOfferOpenPart {
public:
    virtual ~IBackpackOfferOpenPart() = default;
    virtual bool Accept(EBackpackOfferOpenType openFrom) = 0;
    virtual void Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType type) = 0;
};

// What RegularOfferBackpackOfferOpenPart keeps.
struct RegularOfferBackpackOfferOpenPartNeeds {
    BackpackOfferWindowOpenProcessor& _processor;
    const Database::OfferSettingsDatabase& _settings;
};

// The HUD, the shop and the upgrade button: the window of the kind opens at once, its primary
// offer made current.
class RegularOfferBackpackOfferOpenPart final : public IBackpackOfferOpenPart,
                                                private Platform::Di::Keeps<RegularOfferBackpackOfferOpenPartNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferOpenPart>;
    using Keeps::Keeps;

    bool Accept(EBackpackOfferOpenType openFrom) override;
    void Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType type) override;
};

// What LocationOfferOfferBackpackOfferOpenPart keeps.
struct LocationOfferOfferBackpackOfferOpenPartNeeds {
    DeferredMessageContext& _deferred;
    const Database::OfferSettingsDatabase& _settings;
};

// The start-up location offer: always the VIP backpack, queued once.
class LocationOfferOfferBackpackOfferOpenPart final
    : public IBackpackOfferOpenPart,
      private Platform::Di::Keeps<LocationOfferOfferBackpackOfferOpenPartNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferOpenPart>;
    using Keeps::Keeps;

    bool Accept(EBackpackOfferOpenType openFrom) override;
    void Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType type) override;
};

// What NoSlotsOfferBackpackOfferOpenPart keeps.
struct NoSlotsOfferBackpackOfferOpenPartNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    ::Shared::OffersContextProvider& _offers;
    DeferredMessageContext& _deferred;
    const Database::OfferSettingsDatabase& _settings;
};

// The inventory closing with two free backpack cells or fewer: the first choice from the suiting
// kind on whose primary offer the player has not been shown yet, queued once.
class NoSlotsOfferBackpackOfferOpenPart final : public IBackpackOfferOpenPart,
                                                private Platform::Di::Keeps<NoSlotsOfferBackpackOfferOpenPartNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferOpenPart>;
    using Keeps::Keeps;

    // More free cells than this and no offer is made.
    static constexpr int MaxEmptyCells = 2;

    bool Accept(EBackpackOfferOpenType openFrom) override;
    void Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType type) override;
};

} // namespace Ui::Offers
