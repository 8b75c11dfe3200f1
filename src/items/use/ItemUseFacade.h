#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsContext.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "items/entities/destruction/IItemDestructionProvider.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/repair/ItemDismantleProviders.h"
#include "items/entities/use/IItemUseFacade.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ecs::Storekeeper {

// What ItemUseFacade keeps.
struct ItemUseFacadeNeeds {
    ItemsContext& _items;
    GameContext& _game;
    std::vector<IItemUseProvider*> _useProviders;
    Blueprints::IBlueprintDatabase& _blueprints;
    IItemEquipProvider& _itemEquip;
    IItemDismantleProvider& _itemDismantle;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    IItemDestructionProvider& _destruction;
    Zelk::Storekeeper::CellSplitHandler& _splitHandler;
};

class ItemUseFacade final : public IItemUseFacade, private Platform::Di::Keeps<ItemUseFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemUseFacade>;

    explicit ItemUseFacade(const ItemUseFacadeNeeds& needs) : Keeps(needs) {}

    // Usable and its kind not in the Items context's blocked-use list.
    bool IsUsable(const ItemsEntity& item) override;
    bool IsSplitable(const ItemsEntity& item) override;
    bool IsDestructible(const ItemsEntity& item) override;
    // Every provider that accepts the item uses it, for the player; the blocked-use list is the
    // windows' test (IsUsable), not this one's.
    void OnUse(ItemsEntity& item) override;
    bool HasRecipe(const ItemsEntity& item) override;
    // An item without a blueprint is logged and opens nothing.
    void OpenRecipe(const ItemsEntity& item) override;
    void Split(ItemsEntity& item) override;
    void Destroy(ItemsEntity& item) override;
    bool IsEquippable(const ItemsEntity& item) override;
    void Equip(ItemsEntity& item) override;
    bool CanUnequip() override;
    void Unequip(ItemsEntity& item) override;
    // Broken, dismantlable and carried in the pockets or backpack.
    bool IsDismantable(const ItemsEntity& item) override;
    // Broken, not dismantlable and carried: the menu says it can't be taken apart.
    bool NonSeparable(const ItemsEntity& item) override;
    bool IsRepairable(const ItemsEntity& item) override;
    bool IsEquipped(const ItemsEntity& item) override;
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity& item) override;
    void Dismantle(ItemsEntity& item) override;

private:
    static bool IsInInventory(const ItemsEntity& item);
};

} // namespace Ecs::Storekeeper
