#pragma once

// What the backpack offer windows are opened with. A queued opening holds its message retained from
// the request on, so a request that waits behind another transition never hands over a message that
// went meanwhile (it reads as none then).

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/ecs/EntityRef.h"

#include <memory>
#include <utility>

namespace Ui::Offers {

using TradeImplementation::Assets::OfferId;

// A deferred message held retained; none once it was destroyed.
class HeldBackpackOfferMessage {
public:
    HeldBackpackOfferMessage() = default;
    explicit HeldBackpackOfferMessage(DeferredMessageEntity* message) {
        if (message != nullptr)
            _message = std::make_shared<Platform::Ecs::EntityRef<DeferredMessageEntity>>("BackpackOffer", message);
    }

    DeferredMessageEntity* Get() const {
        DeferredMessageEntity* message = _message != nullptr ? _message->Get() : nullptr;
        return message != nullptr && message->isEnabled() ? message : nullptr;
    }
    bool HasValue() const { return _message != nullptr; }

private:
    std::shared_ptr<const Platform::Ecs::EntityRef<DeferredMessageEntity>> _message;
};

// (message, id)
struct BackpackOfferMessageArgument {
    BackpackOfferMessageArgument(DeferredMessageEntity* message, OfferId id) : Message(message), Id(std::move(id)) {}
    HeldBackpackOfferMessage Message;
    OfferId Id;
};

// (id 0, id 1)
using TwoBackpacksOfferIds = std::pair<OfferId, OfferId>;

// (message, id 0, id 1)
struct TwoBackpacksOfferMessageArgument {
    TwoBackpacksOfferMessageArgument(DeferredMessageEntity* message, OfferId first, OfferId second)
        : Message(message), First(std::move(first)), Second(std::move(second)) {}
    HeldBackpackOfferMessage Message;
    OfferId First;
    OfferId Second;
};

} // namespace Ui::Offers
