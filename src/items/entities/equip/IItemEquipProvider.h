#pragma once

#include "combat/keys/EWeaponType.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/Clothes/ECloth.h"

#include <utility>

namespace Ecs::Storekeeper {

// Moves an item between the cell where it lies and the equipment cell of its kind: the player's
// weapon slots, clothes, spine and belt, and the pet's clothes and spine.
class IItemEquipProvider {
public:
    virtual ~IItemEquipProvider() = default;
    // For the pet's things also: the pet is on this location.
    virtual bool IsEquippable(const ItemsEntity& item) = 0;
    // Fit to be put on and its slot is free: the test of automatic equipping.
    virtual bool IsEquippableAndEmpty(const ItemsEntity& item) = 0;
    virtual void Equip(ItemsEntity& item) = 0;
    // Into the first free pocket cell, else backpack cell.
    virtual void Unequip(ItemsEntity& item) = 0;
    // (a pet garment or pet bag, the pet is found)
    virtual std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity& item) = 0;
    // The player's pockets or backpack have a free cell.
    virtual bool CanUnequip() = 0;
    virtual bool IsWeaponCellEmpty(Shared::EWeaponType weaponType) = 0;
    virtual bool IsClothCellEmpty(Shared::ECloth cloth) = 0;
};

} // namespace Ecs::Storekeeper
