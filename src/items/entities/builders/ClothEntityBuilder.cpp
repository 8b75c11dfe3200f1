/*
 * Turns a cloth row from the item database into components on an item entity, and undoes the
 * wearer's side when the item is destroyed. Build stores the parameter buffs on the entity, and
 * Destroy later reads that same list to know what to withdraw. Bonus sets go through two helpers:
 * the model supplies them at Build, and the change tracker is told at Destroy. Only Bag and PetBag
 * items get the backpack components.
 */
#include "items/entities/builders/ClothEntityBuilder.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Ecs::Storekeeper {

namespace Store = ::Zelk::Storekeeper;
using ::Ecs::Shared::ECloth;
using ::Ui::Organizers::EContainerCellType;

bool ClothEntityBuilder::Accepts(const ItemsEntity& entity) const {
    return entity.hasItemType() && entity.itemType().Value == Store::EItemType::Cloth;
}

void ClothEntityBuilder::Build(ItemsEntity& entity) {
    const auto& row = _database.Get(entity.itemId().Id);
    entity.isEquippable(true);
    entity.AddCloth(row);
    // A row with Durability 50 gives Durability (50, 50) and AdditionalDurability (0, 0); a row
    // with 0 gets neither component, so readers must check for them first.
    if (row->Durability >= 1) {
        const auto durability = static_cast<float>(row->Durability);
        entity.AddDurability(durability, durability);
        entity.AddAdditionalDurability(0, 0);
    }
    entity.AddItemSoundType(row->SoundType);
    entity.isRepairable(row->IsRepairable);

    auto buffs = std::make_shared<std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>();
    for (const auto& parameter : row->Parameters) buffs->push_back(_buffProvider.Get(parameter));
    entity.AddBuffs(buffs);

    // An item that belongs to no set still gets a BonusSets component, with an empty list.
    auto sets = std::make_shared<std::vector<::Ecs::Umpire::BonusSetElementRef>>();
    for (const auto& set : _bonusSetModel.GetItemBonusSets(entity.itemId().Id)) {
        auto setBuffs = std::make_shared<std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>();
        for (const auto& effect : set->Effects) setBuffs->push_back(_bonusSetModel.CreateBuff(effect));
        sets->push_back(std::make_shared<BonusSetElement>(*set, std::move(setBuffs)));
    }
    entity.AddBonusSets(sets);

    if (row->TypeId == ECloth::Bag || row->TypeId == ECloth::PetBag) {
        // Summed in 64 bits so that the limit below sees the true total: two entries of
        // 2,000,000,000 make 4,000,000,000, stored as 2,147,483,647.
        std::int64_t size = 0;
        auto special = std::make_shared<std::vector<::Ecs::ContainerCell>>();
        for (const ::Ecs::ContainerCell& cell : _containerSettings.Get(entity.itemId().Id.Value())) {
            // Plain cells only add to the size, while other types keep their whole entry. Plain
            // entries of 10 and 5 with one other entry give BackpackSize 15 and one element in
            // CellSettings.
            if (cell.Type == EContainerCellType::Cell) {
                size += cell.Quantity;
            } else {
                special->push_back(cell);
            }
        }
        // The settings are content: a sum past the int range stops at its end instead of wrapping.
        entity.AddBackpackSize(static_cast<std::int32_t>(
            std::min<std::int64_t>(size, std::int64_t{std::numeric_limits<std::int32_t>::max()})));
        entity.AddCellSettings(special);
        entity.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>());
    }
}

void ClothEntityBuilder::Destroy(ItemsEntity& entity) {
    entity.RemoveCloth();
    if (!entity.hasOwner()) return;
    const InstanceId ownerId = entity.owner().Id;
    // Without BuffModifications on the character, both the buffs and the bonus sets are left
    // alone.
    if (UmpireEntity* owner = GetEntityWithId(_umpire, ownerId); owner != nullptr && owner->hasBuffModifications()) {
        if (entity.hasBuffs() && entity.buffs().List) {
            for (const auto& buff : *entity.buffs().List)
                ::Ecs::Umpire::UmpireContextExtension::RemoveBuff(*owner, buff);
        }
        // Copied into a local first, so that the replace call is not handed a reference into the
        // component it is replacing.
        const auto queue = owner->buffModifications().List;
        owner->ReplaceBuffModifications(queue);
        _bonusSetsChange.Remove(entity, ownerId);
    }
    entity.RemoveOwner();
}

} // namespace Ecs::Storekeeper
