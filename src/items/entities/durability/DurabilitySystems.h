#pragma once

// Wear's systems: where an item lies decides whether its extra durability is used, the player's
// durability buffs recompute that extra durability, and worn-out items break or go.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ecs::Umpire {
class BuffedCharacter;
struct Operation;
} // namespace Ecs::Umpire

namespace Storekeeper::Weapons {

// What ChangeDurabilitySystem keeps.
struct ChangeDurabilitySystemNeeds {
    StorekeeperContext& _storekeeper;
};

// An item put into a container: its extra durability counts while the container is one its
// carrier uses (hands, belt, spine, pockets, backpack, clothes). A container not found keeps it.
class ChangeDurabilitySystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                     private Platform::Di::Keeps<ChangeDurabilitySystemNeeds> {
public:
    ChangeDurabilitySystem(const ChangeDurabilitySystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Storekeeper::Weapons

namespace Storekeeper {

// What AdditionalDurabilitySystem keeps.
struct AdditionalDurabilitySystemNeeds {
    Platform::Ecs::Group<ItemsEntity>& _items;
    UmpireContext& _umpire;
};

// The player's durability buff changed: the extra durability of every item of the kind is
// recomputed once the sheet has settled, in the clean-up of the third frame after the last change.
class AdditionalDurabilitySystem : public ::Ecs::AReactiveSystem<UmpireEntity, Platform::Ecs::ICleanupSystem>,
                                   private Platform::Di::Keeps<AdditionalDurabilitySystemNeeds> {
public:
    using OperationOf = const Ecs::Umpire::Operation& (*)(const Ecs::Umpire::BuffedCharacter&);
    static constexpr std::int32_t Delay = 3;

    void Cleanup() override;

protected:
    AdditionalDurabilitySystem(const AdditionalDurabilitySystemNeeds& needs,
                               std::unique_ptr<Platform::Ecs::Collector<UmpireEntity>> trigger, OperationOf operation);
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    void Update();

    OperationOf _operation;
    std::vector<ItemsEntity*> _buffer;
    std::int32_t _countdown = -1;
};

namespace Weapons {
class ChangeWeaponAdditionalDurabilitySystem final : public AdditionalDurabilitySystem {
public:
    ChangeWeaponAdditionalDurabilitySystem(UmpireContext& umpire, ItemsContext& items);
};
} // namespace Weapons

namespace Clothes {
class ChangeClothAdditionalDurabilitySystem final : public AdditionalDurabilitySystem {
public:
    ChangeClothAdditionalDurabilitySystem(UmpireContext& umpire, ItemsContext& items);
};
} // namespace Clothes

namespace Tools {
class ChangeToolAdditionalDurabilitySystem final : public AdditionalDurabilitySystem {
public:
    ChangeToolAdditionalDurabilitySystem(UmpireContext& umpire, ItemsContext& items);
};

// What BreakDamagedItemSystem keeps.
struct BreakDamagedItemSystemNeeds {
    StorekeeperContext& _storekeeper;
};

// A durability change: a repairable item breaks below the threshold (and is mended at or above
// it), any other item is destroyed; each touched container is marked changed once.
class BreakDamagedItemSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                     private Platform::Di::Keeps<BreakDamagedItemSystemNeeds> {
public:
    BreakDamagedItemSystem(const BreakDamagedItemSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    std::vector<Zelk::Storekeeper::ContainerId> _containers;
};

} // namespace Tools

} // namespace Storekeeper
