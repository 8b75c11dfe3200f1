#pragma once

// What a death asks of the event screens: the death window and the free revive. The screens
// own both services; until they land, the least implementations below write the call to the log.

#include "platform/di/Injection.h"

#include <string>

namespace Ui::Death {

// Shows the player's death: the death window, or the incident's lost message during an incident.
class IDeathProcessor {
public:
    virtual ~IDeathProcessor() = default;
    virtual void Death(const std::string& killer) = 0;
};

// Least stand-in: logs the killer's name.
class DefaultDeathProcessor final : public IDeathProcessor {
public:
    using Injection = Platform::Di::Interfaces<IDeathProcessor>;

    void Death(const std::string& killer) override;
};

} // namespace Ui::Death

namespace Ui::Revive {

// The free revive the character sheet may grant.
class IFreeRevive {
public:
    virtual ~IFreeRevive() = default;
    // Arms the free revive again unless its cooldown is running.
    virtual void Restart() = 0;
};

// Least stand-in: logs the call.
class FreeReviveManager final : public IFreeRevive {
public:
    using Injection = Platform::Di::Interfaces<IFreeRevive>;

    void Restart() override;
};

} // namespace Ui::Revive
