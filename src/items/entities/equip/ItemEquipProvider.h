#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "services/analytics/IAnalytics.h"

namespace Ecs::Storekeeper {

// What ItemEquipProvider keeps.
struct ItemEquipProviderNeeds {
    StorekeeperContext& _storekeeper;
    UmpireContext& _umpire;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Storekeeper::ICellsManipulator& _manipulator;
    Zelk::Storekeeper::CellFiltersPut& _put;
    Zelk::Storekeeper::ICellsDatabase& _cells;
    GameContext& _game;
};

// Equipping through the library's cell swap: taking a slot that holds an item exchanges the two.
// The put filters are asked only for bags and for unequipping; everything the equipment does to
// the character follows from the item's new container. A move that is refused, or finds no free
// cell, does nothing and says nothing.
class ItemEquipProvider final : public IItemEquipProvider, private Platform::Di::Keeps<ItemEquipProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEquipProvider>;

    using Keeps::Keeps;

    bool IsEquippable(const ItemsEntity& item) override;
    // Throws "Can't process item ..." for an equippable item of a kind that has no slot.
    bool IsEquippableAndEmpty(const ItemsEntity& item) override;
    // Throws "Cant equip ..." for anything but a weapon, tool, unbroken garment or consumable. A pet
    // garment or bag while the pet is on another location stays where it is, with a warning.
    void Equip(ItemsEntity& item) override;
    // A bag goes into the pockets only: with them full it stays on.
    void Unequip(ItemsEntity& item) override;
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity& item) override;
    bool CanUnequip() override;
    bool IsWeaponCellEmpty(Shared::EWeaponType weaponType) override;
    bool IsClothCellEmpty(Shared::ECloth cloth) override;

    // The pet's clothes cell of a pet garment: the mask 0, the body 1; other kinds throw.
    static std::int32_t GetPetClothIndex(Shared::ECloth cloth);

private:
    // The player's id; there must be a player.
    InstanceId PlayerId();
    StorekeeperEntity& PlayerContainer(EContainerType type);
    // The pet on this location, or null.
    GameEntity* Pet();
    bool IsDestinationEmpty(const ItemsEntity& item);
    bool IsConsumableCellAreEmpty();
    void EquipWeapon(ItemsEntity& item);
    void EquipCloth(ItemsEntity& item, Shared::ECloth cloth);
    void EquipClothToCharacter(ItemsEntity& item, Shared::ECloth cloth);
    void EquipClothToPet(ItemsEntity& item, Shared::ECloth cloth);
    void EquipConsumable(ItemsEntity& item);
    // Swaps the item's cell with the slot and marks the item's former container and the marked one.
    void MoveInto(ItemsEntity& item, Zelk::Storekeeper::ICell& slot, const StorekeeperEntity& marked);
    void Swap(ItemsEntity& item, Zelk::Storekeeper::ICell& empty);
    void RefreshContainers(Zelk::Storekeeper::ContainerId source, Zelk::Storekeeper::ContainerId target);
};

} // namespace Ecs::Storekeeper
