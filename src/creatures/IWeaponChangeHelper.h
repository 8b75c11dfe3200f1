#pragma once

#include "ecs/keys/Ecs/Shared/EWeaponType.h"
#include "platform/di/Injection.h"

namespace Ecs::Games {

// What the player's weapons can switch to.
class IWeaponChangeHelper {
public:
    virtual ~IWeaponChangeHelper() = default;
    virtual bool Has(Shared::EWeaponType type) const = 0;
    virtual void SwitchToOther(Shared::EWeaponType type) = 0;
};

// Least form until the weapon slots land: the player holds no weapon of any type, so nothing is
// ever switched.
class WeaponChangeHelper final : public IWeaponChangeHelper {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IWeaponChangeHelper>>;

    bool Has(Shared::EWeaponType /*type*/) const override { return false; }
    void SwitchToOther(Shared::EWeaponType /*type*/) override {}
};

} // namespace Ecs::Games
