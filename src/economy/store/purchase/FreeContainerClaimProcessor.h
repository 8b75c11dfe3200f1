#pragma once

// The free crate's cooldown: the moment it may be opened again, on the project's Shared entity
// "FreeContainerSave", which the project's load processor makes and the scenes' save processor
// writes.

#include "platform/di/Injection.h"

#include <cstdint>

class SharedEntity;

namespace Ecs {
class IClock;
}
namespace GameSettings {
class MiscellaneousSettings;
}
namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class IProduct;
}

namespace TradeImplementation {

class IOutcomeFiller;

// Whether the crate may be opened now, and the whole seconds until it may.
struct FreeContainerTimer {
    bool Available = false;
    std::int32_t SecondsLeft = 0;

    friend bool operator==(const FreeContainerTimer&, const FreeContainerTimer&) = default;
};

// What FreeContainerClaimProcessor keeps.
struct FreeContainerClaimProcessorNeeds {
    ::Shared::SharedContextProvider& _shared;
    const Ecs::IClock& _clock;
    const GameSettings::MiscellaneousSettings& _settings;
    IOutcomeFiller& _filler;
};

class FreeContainerClaimProcessor final : private Platform::Di::Keeps<FreeContainerClaimProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Available once the cooldown's end is before now. The seconds left are 0 once it has passed
    // and stop at the 32-bit maximum for an end too far off to count. Without the Shared entity
    // (no load ran) the crate was never claimed: available.
    FreeContainerTimer GetAvailableAndTimer() const;
    // The cooldown starts now: it ends FreeChestCooldownDuration seconds later.
    void StartTimer();
    // The cooldown starts, then the product's outcome is given.
    void Claim(const Trade::IProduct& product);

private:
    SharedEntity* Entity() const;
};

} // namespace TradeImplementation
