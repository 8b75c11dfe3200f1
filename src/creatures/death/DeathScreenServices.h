#pragma once

// What a death asks of the event screens: the death window and the free revive. The death window
// and its processor are the screens' own (ui/revive/giveup).

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"

#include <string>

namespace Storekeeper {
class Timers;
}

namespace Ui::Death {

// Shows the player's death: the death window, or the incident's lost message during an incident.
class IDeathProcessor {
public:
    virtual ~IDeathProcessor() = default;
    virtual void Death(const std::string& killer) = 0;
};

} // namespace Ui::Death

namespace Ui::Revive {

// The free revive the character sheet may grant: armed at a death, spent by a revive without a
// product, then cooling down for a day.
class IFreeRevive {
public:
    virtual ~IFreeRevive() = default;
    virtual bool IsAvailable() = 0;
    // Disarms it and starts its cooldown.
    virtual void Spend() = 0;
    // Arms it again unless its cooldown is running.
    virtual void Restart() = 0;
};

// What FreeReviveManager keeps.
struct FreeReviveManagerNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Storekeeper::Timers& _timers;
};

// The free revive on the Shared entity "FreeReviveBuffAvailable" (its Active flag) and the shared
// timer "FreeReviveBuffCooldown". Only the timer is saved: the flag is worked out anew at the next
// death, so a cooldown that ends while the player lives arms nothing until then.
class FreeReviveManager final : public IFreeRevive, private Platform::Di::Keeps<FreeReviveManagerNeeds> {
public:
    static constexpr const char* Name = "FreeReviveBuffAvailable";
    static constexpr const char* Cooldown = "FreeReviveBuffCooldown";
    static constexpr float CooldownSeconds = 86400.0f;

    using Injection = Platform::Di::Interfaces<IFreeRevive>;
    using Keeps::Keeps;

    bool IsAvailable() override;
    void Spend() override;
    void Restart() override;

private:
    // The entity, made and named when missing.
    SharedEntity& Entity();
};

} // namespace Ui::Revive
