#pragma once

#include "ecs/Items/ItemsFwd.h"

#include <utility>

namespace Ecs::Storekeeper {

// The inventory windows' one entry point for item actions: the tests that decide which actions
// they offer, and the actions. Every action but using is handed to the feature that owns it.
class IItemUseFacade {
public:
    virtual ~IItemUseFacade() = default;
    virtual bool IsUsable(const ItemsEntity& item) = 0;
    virtual bool IsSplitable(const ItemsEntity& item) = 0;
    virtual bool IsDestructible(const ItemsEntity& item) = 0;
    virtual void OnUse(ItemsEntity& item) = 0;
    virtual bool HasRecipe(const ItemsEntity& item) = 0;
    virtual void OpenRecipe(const ItemsEntity& item) = 0;
    virtual void Split(ItemsEntity& item) = 0;
    virtual void Destroy(ItemsEntity& item) = 0;
    virtual bool IsEquippable(const ItemsEntity& item) = 0;
    virtual void Equip(ItemsEntity& item) = 0;
    virtual bool CanUnequip() = 0;
    virtual void Unequip(ItemsEntity& item) = 0;
    virtual bool IsDismantable(const ItemsEntity& item) = 0;
    virtual bool NonSeparable(const ItemsEntity& item) = 0;
    virtual bool IsRepairable(const ItemsEntity& item) = 0;
    virtual bool IsEquipped(const ItemsEntity& item) = 0;
    virtual std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity& item) = 0;
    virtual void Dismantle(ItemsEntity& item) = 0;
};

} // namespace Ecs::Storekeeper
