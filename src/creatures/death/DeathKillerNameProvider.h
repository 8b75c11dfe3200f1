#pragma once

// Who killed the player, as the death window names it.

#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"

#include <string>

namespace Ecs::Games {

class IDeathKillerNameProvider {
public:
    virtual ~IDeathKillerNameProvider() = default;
    // True with the killer's name when this provider knows it.
    virtual bool TryGetKiller(UmpireEntity& dead, std::string& killer) = 0;
};

// What DeathKillerNameProvider keeps.
struct DeathKillerNameProviderNeeds {
    UmpireContext& _umpire;
};

// The last hit names the killer: the attacker's alias, else the weapon or ability that hit. A
// death without any hit, or a last hit without a weapon id and an attacker without an alias, has
// no name here.
class DeathKillerNameProvider final : public IDeathKillerNameProvider,
                                      private Platform::Di::Keeps<DeathKillerNameProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDeathKillerNameProvider>;

    using Keeps::Keeps;

    bool TryGetKiller(UmpireEntity& dead, std::string& killer) override;
};

} // namespace Ecs::Games
