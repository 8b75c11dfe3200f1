/*
 * Moves items into and out of the equipment slots of the player and the pet by swapping cells, and
 * answers whether such a move is possible. Equip chooses a path by the item's kind; weapons,
 * consumables and pet things end in MoveInto, the player's clothes swap in their own method, and
 * Unequip finds a free cell and goes through Swap. After a swap the item's former container and
 * one on the receiving side are marked as changed, which the reactive equip systems wait for.
 */
#include "items/entities/equip/ItemEquipProvider.h"

#include "core/strings/StringExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/StackMath.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <optional>
#include <string>

namespace Ecs::Storekeeper {

namespace {

using Shared::ECloth;
using Shared::EWeaponType;
using Zelk::Extensions::StringExtensions::FormatFrom;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ICell;

bool IsOfType(const ItemsEntity& item, EItemType type) { return item.hasItemType() && item.itemType().Value == type; }

// The slot of a garment or bag; none for an item without its cloth row.
std::optional<ECloth> ClothOf(const ItemsEntity& item) {
    if (!IsOfType(item, EItemType::Cloth) || !item.hasCloth() || !item.cloth().Item) return std::nullopt;
    return item.cloth().Item->TypeId;
}

bool IsPetCloth(ECloth cloth) {
    return cloth == ECloth::PetBag || cloth == ECloth::PetBody || cloth == ECloth::PetMask;
}

bool IsPetItem(const ItemsEntity& item) {
    const auto cloth = ClothOf(item);
    return cloth && IsPetCloth(*cloth);
}

// A slot of an equipment container; one that lacks it was made wrong.
ICell& SlotCell(const StorekeeperEntity& container, std::int32_t index) {
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(container);
    // With four visible cells the indices 0 to 3 pass and 4 throws, so a wrong slot number can't
    // read past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) {
        throw Platform::Exception("[ItemEquipProvider] " + container.ToString() + " has no cell " +
                                  std::to_string(index));
    }
    return *cells[static_cast<std::size_t>(index)];
}

// The first cell that can receive a stack, lowest index first; a broken one can't.
ICell* FindEmpty(const StorekeeperEntity& container) {
    for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(container)) {
        if (Zelk::Storekeeper::StackMath::IsFree(*cell)) return cell.get();
    }
    return nullptr;
}

Zelk::Storekeeper::CellId CellOf(const ItemsEntity& item) {
    if (!item.hasCellId()) throw Platform::Exception("[ItemEquipProvider] " + item.ToString() + " lies in no cell");
    return item.cellId().Id;
}

ContainerId ContainerOf(const ItemsEntity& item) {
    // An item without a container gives None instead of throwing as CellOf does, since this id
    // only serves to mark the container afterwards.
    return item.hasContainerId() ? item.containerId().Id : ContainerId::None();
}

} // namespace

// --- Questions ---

bool ItemEquipProvider::IsEquippable(const ItemsEntity& item) {
    if (IsPetItem(item)) return item.isEquippable() && Pet() != nullptr;
    return item.isEquippable();
}

bool ItemEquipProvider::IsEquippableAndEmpty(const ItemsEntity& item) {
    // A consumable gets past this test without the equippable mark; IsDestinationEmpty then turns
    // down those that are not medicine.
    if (!item.isEquippable() && !IsOfType(item, EItemType::Consumable)) return false;
    if (item.isBroken()) return false;
    // Worn down to 0 counts as unfit even when the item isn't marked broken; an item without a
    // durability component passes.
    if (item.hasDurability() && item.durability().Value <= 0) return false;
    return IsDestinationEmpty(item);
}

bool ItemEquipProvider::IsDestinationEmpty(const ItemsEntity& item) {
    // An item without a type is treated as Trash and so ends in the throw below, where its type
    // name is left blank.
    const EItemType type = item.hasItemType() ? item.itemType().Value : EItemType::Trash;
    switch (type) {
    case EItemType::Consumable:
        // Food is eaten, not carried on the belt.
        return item.hasConsumable() && item.consumable().Item &&
               item.consumable().Item->Type == ::Storekeeper::EConsumable::Medicine && IsConsumableCellAreEmpty();
    case EItemType::Cloth: {
        // Pet things are never put on automatically.
        const auto cloth = ClothOf(item);
        return cloth && IsClothCellEmpty(*cloth);
    }
    case EItemType::Weapon:
    case EItemType::Tool:
        return item.hasWeaponType() && IsWeaponCellEmpty(item.weaponType().Type);
    default:
        throw Platform::Exception(FormatFrom("Can't process item '{0}'!\n{1}",
                                             item.hasItemType() ? ToString(type) : std::string(), item.ToString()));
    }
}

bool ItemEquipProvider::IsConsumableCellAreEmpty() {
    return SlotCell(PlayerContainer(EContainerType::Belt), 0).IsEmpty();
}

bool ItemEquipProvider::IsWeaponCellEmpty(EWeaponType weaponType) {
    // Kinds other than Melee, Fists included, are looked up in the ranged container. EquipWeapon
    // maps kinds the same way; change both together, or the test will look at a different slot
    // than the move.
    const EContainerType type =
        weaponType == EWeaponType::Melee ? EContainerType::MeleeWeapon : EContainerType::RangedWeapon;
    return SlotCell(PlayerContainer(type), 0).IsEmpty();
}

bool ItemEquipProvider::IsClothCellEmpty(ECloth cloth) {
    switch (cloth) {
    case ECloth::Head:
    case ECloth::Body:
    case ECloth::Legs:
    case ECloth::Foot:
        // The enum value doubles as the cell index, here and in EquipClothToCharacter, so
        // renumbering ECloth would send garments to other cells.
        return SlotCell(PlayerContainer(EContainerType::Cloth), static_cast<std::int32_t>(cloth)).IsEmpty();
    case ECloth::Bag:
        return SlotCell(PlayerContainer(EContainerType::Spine), 0).IsEmpty();
    // The pet's slots count as taken, which is what makes IsEquippableAndEmpty answer false for
    // pet things.
    default:
        return false;
    }
}

std::pair<bool, bool> ItemEquipProvider::IsPetItemAndPetOnSameLocation(const ItemsEntity& item) {
    // The second value is false here without any search for the pet, so it tells something only
    // when the first one is true.
    if (!IsPetItem(item)) return {false, false};
    return {true, Pet() != nullptr};
}

bool ItemEquipProvider::CanUnequip() {
    return FindEmpty(PlayerContainer(EContainerType::Pockets)) != nullptr ||
           FindEmpty(PlayerContainer(EContainerType::Backpack)) != nullptr;
}

// --- Moves ---

void ItemEquipProvider::Equip(ItemsEntity& item) {
    const EItemType type = item.hasItemType() ? item.itemType().Value : EItemType::Trash;
    if (type == EItemType::Weapon || type == EItemType::Tool) {
        EquipWeapon(item);
        return;
    }
    // A broken garment fails this test, is no consumable either, and so reaches the throw at the
    // end, whereas a broken weapon is quietly left in place by EquipWeapon.
    if (const auto cloth = ClothOf(item); cloth && !item.isBroken()) {
        EquipCloth(item, *cloth);
        return;
    }
    // The consumable's type isn't checked here: the medicine-only rule belongs to the automatic
    // test, and callers of Equip that need it must ask first.
    if (type == EItemType::Consumable) {
        EquipConsumable(item);
        return;
    }
    throw Platform::Exception(FormatFrom("Cant equip '{0}'", item.ToString()));
}

void ItemEquipProvider::EquipWeapon(ItemsEntity& item) {
    if (!item.hasWeaponType() || item.isBroken()) return;
    const EContainerType type =
        item.weaponType().Type == EWeaponType::Melee ? EContainerType::MeleeWeapon : EContainerType::RangedWeapon;
    const StorekeeperEntity& target = PlayerContainer(type);
    MoveInto(item, SlotCell(target, 0), target);
}

void ItemEquipProvider::EquipCloth(ItemsEntity& item, ECloth cloth) {
    if (IsPetCloth(cloth)) {
        EquipClothToPet(item, cloth);
    } else {
        EquipClothToCharacter(item, cloth);
    }
}

void ItemEquipProvider::EquipClothToCharacter(ItemsEntity& item, ECloth cloth) {
    if (item.isBroken()) return;
    const StorekeeperEntity& target = PlayerContainer(EContainerType::Cloth);
    // Read before the swap, because afterwards the item reports the container it was moved to.
    const ContainerId former = ContainerOf(item);
    if (cloth == ECloth::Bag) {
        ICell& departure = *_cells.Get(CellOf(item));
        ICell& destination = SlotCell(PlayerContainer(EContainerType::Spine), 0);
        // Leaving here skips the swap, the analytics event and the change marks together, so a
        // refused bag leaves no trace.
        if (_put.IsBlocked(departure, destination)) return;
        _manipulator.Swap(departure.Id(), destination.Id());
        _analytics.Create("Progress").SubEvent("Player").SetParameter("Backpack", item.itemId().Id.Value()).Flush();
    } else {
        _manipulator.Swap(CellOf(item), SlotCell(target, static_cast<std::int32_t>(cloth)).Id());
    }
    // The clothes container also after a bag, whose slot is on the spine.
    RefreshContainers(former, target.container().Id);
}

void ItemEquipProvider::EquipClothToPet(ItemsEntity& item, ECloth cloth) {
    // A caller that skipped IsEquippable (a bought bag, say) while the pet is elsewhere: the pet's
    // containers are on the pet's location, so the item stays.
    const GameEntity* pet = Pet();
    if (pet == nullptr) {
        D::Warning("[ItemEquipProvider] Can't equip", item.ToString(), "while the pet is on another location");
        return;
    }
    const InstanceId owner = pet->id().Value;
    // This container is the one marked as changed in both branches: a pet bag is swapped into the
    // Spine cell, yet PetCloth is marked.
    const StorekeeperEntity& target =
        StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::PetCloth);
    if (cloth == ECloth::PetBag) {
        ICell& departure = *_cells.Get(CellOf(item));
        ICell& destination =
            SlotCell(StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Spine), 0);
        if (_put.IsBlocked(departure, destination)) return;
        MoveInto(item, destination, target);
        return;
    }
    MoveInto(item, SlotCell(target, GetPetClothIndex(cloth)), target);
}

void ItemEquipProvider::EquipConsumable(ItemsEntity& item) {
    const StorekeeperEntity& belt = PlayerContainer(EContainerType::Belt);
    MoveInto(item, SlotCell(belt, 0), belt);
}

void ItemEquipProvider::Unequip(ItemsEntity& item) {
    ICell* empty = FindEmpty(PlayerContainer(EContainerType::Pockets));
    if (empty == nullptr) {
        // An item that is no garment gives an empty optional, which never equals Bag, so it goes
        // on to the backpack. A PetBag is a different value and may go there too.
        if (ClothOf(item) == ECloth::Bag) return;
        empty = FindEmpty(PlayerContainer(EContainerType::Backpack));
        if (empty == nullptr) return;
    }
    Swap(item, *empty);
}

void ItemEquipProvider::Swap(ItemsEntity& item, ICell& empty) {
    ICell& departure = *_cells.Get(CellOf(item));
    // The filters see both cells, so they can also judge what a swap would bring back; when they
    // refuse, the item stays on and nothing is marked.
    if (_put.IsBlocked(departure, empty)) return;
    const ContainerId former = ContainerOf(item);
    _manipulator.Swap(departure.Id(), empty.Id());
    RefreshContainers(former, empty.Container());
}

void ItemEquipProvider::MoveInto(ItemsEntity& item, ICell& slot, const StorekeeperEntity& marked) {
    // The order matters: taken after the swap, this would be the new container and the one left
    // behind would go unmarked. For a weapon going from the pockets to the melee slot, the pockets
    // and MeleeWeapon are marked.
    const ContainerId former = ContainerOf(item);
    _manipulator.Swap(CellOf(item), slot.Id());
    RefreshContainers(former, marked.container().Id);
}

void ItemEquipProvider::RefreshContainers(ContainerId source, ContainerId target) {
    StorekeeperContextExtension::SetChanged(_storekeeper, source);
    StorekeeperContextExtension::SetChanged(_storekeeper, target);
}

std::int32_t ItemEquipProvider::GetPetClothIndex(ECloth cloth) {
    switch (cloth) {
    case ECloth::PetBody:
        return 1;
    case ECloth::PetMask:
        return 0;
    default:
        throw Platform::Exception("[ItemEquipProvider] cloth is out of range: " + Shared::ToString(cloth), "cloth");
    }
}

// --- Look-ups ---

InstanceId ItemEquipProvider::PlayerId() {
    const UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasId()) throw Platform::Exception("[ItemEquipProvider] There is no player");
    return player->id().Value;
}

StorekeeperEntity& ItemEquipProvider::PlayerContainer(EContainerType type) {
    return StorekeeperContextExtension::GetContainer(_storekeeper, PlayerId(), type);
}

GameEntity* ItemEquipProvider::Pet() {
    GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
    // A pet entity without an id counts as absent, because EquipClothToPet reads the id to find
    // the pet's containers.
    return pet != nullptr && pet->hasId() ? pet : nullptr;
}

} // namespace Ecs::Storekeeper
