#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Games::Weapons {

// What WeaponEquippedSyncAnimationListener keeps.
struct WeaponEquippedSyncAnimationListenerNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
};

// Keeps a creature's weapon in hand in step with its weapon cells: a weapon that enters one is
// requested, one that leaves makes way for the fists.
class WeaponEquippedSyncAnimationListener final
    : private Platform::Di::Keeps<WeaponEquippedSyncAnimationListenerNeeds> {
public:
    using Keeps::Keeps;

    // A weapon entered a cell of its owner: the owner requests it.
    void Add(const ItemsEntity& item, const InstanceId& owner);
    // A weapon left its owner's cell or broke: the owner requests its fists, unless it is already
    // waiting for a weapon of a real type.
    void Remove(const ItemsEntity& item, const InstanceId& owner);
};

} // namespace Ecs::Games::Weapons
