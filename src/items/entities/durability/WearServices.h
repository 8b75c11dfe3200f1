#pragma once

// What a character has equipped, which wear's reactions, the HUD and the offers ask; and the
// reporters that wear's reactions, the repair, the dismantling and the use of consumables call.

#include "combat/keys/EWeaponType.h"
#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Trade {

class IEquipmentProvider {
public:
    virtual ~IEquipmentProvider() = default;
    // The item the character wears in that slot, or null: the bag hangs in the Spine container's
    // first cell, every other slot is the Cloth container's cell of the slot's index. A character
    // without a Spine container wears nothing at all.
    virtual ItemsEntity* GetEquippedCloth(InstanceId character, Ecs::Shared::ECloth slot) = 0;
    // The item in the first cell of the character's container for that weapon kind (Melee, Ranged or
    // Fists), or null when the cell is empty. A missing container, or any other kind, throws.
    virtual ItemsEntity* GetEquippedWeapon(InstanceId character, Ecs::Shared::EWeaponType kind) = 0;
    // The weapon the character holds, or null when it holds none.
    virtual ItemsEntity* GetCurrentWeapon(InstanceId character) = 0;
    // The item in the first cell of the character's belt (the quick slot), or null when the cell is
    // empty. A character without a belt throws.
    virtual ItemsEntity* GetEquippedQuickSlot(InstanceId character) = 0;
    // Whether the item lies in one of the character's equipment containers (belt, clothes, melee and
    // ranged weapon; not the spine, where the bag hangs). An item that no longer exists is not.
    virtual bool IsEquipped(InstanceId character, const Zelk::Storekeeper::ItemInstanceId& item) = 0;
};

// What EquipmentProvider keeps.
struct EquipmentProviderNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    GameContext& _game;
};

class EquipmentProvider final : public IEquipmentProvider, private Platform::Di::Keeps<EquipmentProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IEquipmentProvider>;
    using Keeps::Keeps;

    ItemsEntity* GetEquippedCloth(InstanceId character, Ecs::Shared::ECloth slot) override;
    ItemsEntity* GetEquippedWeapon(InstanceId character, Ecs::Shared::EWeaponType kind) override;
    ItemsEntity* GetCurrentWeapon(InstanceId character) override;
    ItemsEntity* GetEquippedQuickSlot(InstanceId character) override;
    bool IsEquipped(InstanceId character, const Zelk::Storekeeper::ItemInstanceId& item) override;
};

} // namespace Trade

namespace Ecs::Analytics {

// What RepairAnalytics keeps.
struct RepairAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class RepairAnalytics : private Platform::Di::Keeps<RepairAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void OnBroke(const Zelk::Storekeeper::ItemId& item);
    // One item repaired with one kit.
    void OnRepair(const Zelk::Storekeeper::ItemId& item, const Zelk::Storekeeper::ItemId& kit);
};

// What DismantleAnalytics keeps.
struct DismantleAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts each item taken apart and reports it.
class DismantleAnalytics : private Platform::Di::Keeps<DismantleAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void OnDismantle(const Zelk::Storekeeper::ItemId& item);
};

// What UseItemsAnalytics keeps.
struct UseItemsAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    UmpireContext& _umpire;
};

class UseItemsAnalytics : private Platform::Di::Keeps<UseItemsAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    // Reports a medicine used by a character that is still there; other uses send nothing.
    void Send(InstanceId character, const ItemsEntity& item);
};

} // namespace Ecs::Analytics
