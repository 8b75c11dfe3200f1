#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/keys/Ecs/Shared/EWeaponType.h"
#include "platform/di/Injection.h"

namespace Ecs::Games {

// What the player's weapons can switch to.
class IWeaponChangeHelper {
public:
    virtual ~IWeaponChangeHelper() = default;
    virtual bool Has(Shared::EWeaponType type) const = 0;
    virtual void SwitchToOther(Shared::EWeaponType type) = 0;
    // The agent takes the weapon of its slot of that type in hand, when the slot holds one that is
    // neither broken nor destroyed nor worn out.
    virtual void SwitchToOther(GameEntity& agent, Shared::EWeaponType type) = 0;
};

// Least form until the weapon slots land: the player holds no weapon of any type, so nothing is
// switched by type alone. An agent given with the type takes its slot's weapon in hand.
class WeaponChangeHelper final : public IWeaponChangeHelper {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IWeaponChangeHelper>, StorekeeperContext&, ItemsContext&>;

    WeaponChangeHelper(StorekeeperContext& storekeeper, ItemsContext& items)
        : _storekeeper(storekeeper), _items(items) {}

    bool Has(Shared::EWeaponType /*type*/) const override { return false; }
    void SwitchToOther(Shared::EWeaponType /*type*/) override {}
    void SwitchToOther(GameEntity& agent, Shared::EWeaponType type) override;

private:
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
};

} // namespace Ecs::Games
