/*
 * Decides whether an item may move between two cells, with a rule class for each kind of
 * restricted container. FilterDeparture judges the move for the container the item leaves,
 * FilterDestination for the one it enters. A filled destination cell makes the move a swap, so the
 * departure rules also look at the item that would come back. The helpers at the top turn missing
 * entities, components and rows into plain answers, and the two spine rules share theirs, with the
 * bag slot as a parameter. The rules read the contexts and change no entity.
 */
#include "items/entities/filters/StorekeeperPutFilters.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/logging/D.h"

#include <algorithm>
#include <optional>

namespace Ecs::Storekeeper {

namespace {

using Shared::ECloth;

// The verdicts are plain bools, so the rules return these names rather than a bare condition,
// whose meaning would hang on which value stands for Blocked.
constexpr bool Blocked = IStorekeeperPutFilter::Blocked;
constexpr bool Unblocked = IStorekeeperPutFilter::Unblocked;

bool SameContainer(const CellEntityModel& a, const CellEntityModel& b) { return a.Container() == b.Container(); }

// The kind of the cell's container entity; a cell whose container is gone has none.
std::optional<EContainerType> TypeOf(StorekeeperContext& storekeeper, const CellEntityModel& cell) {
    const StorekeeperEntity* container = GetEntityWithContainer(storekeeper, cell.Container());
    // Gone and untyped containers both give no kind, which callers must not take for a match.
    if (container == nullptr || !container->hasContainerType()) return std::nullopt;
    return container->containerType().Value;
}

bool SameType(StorekeeperContext& storekeeper, const CellEntityModel& a, const CellEntityModel& b) {
    const auto first = TypeOf(storekeeper, a);
    // Two empty optionals compare equal, so without the has_value test two cells whose containers
    // are gone would count as the same type.
    return first.has_value() && first == TypeOf(storekeeper, b);
}

bool IsOfType(StorekeeperContext& storekeeper, const CellEntityModel& cell, EContainerType type) {
    // An empty optional is unequal to every value, so a cell without a known container kind fails
    // here with no extra test.
    return TypeOf(storekeeper, cell) == type;
}

bool HasItemType(const ItemsEntity* item, Zelk::Storekeeper::EItemType type) {
    // Accepts null, so callers can pass a cell's Entity() straight in.
    return item != nullptr && item->hasItemType() && item->itemType().Value == type;
}

bool HasClothOf(const ItemsEntity* item, ECloth slot) {
    // The cloth component may be there while its row pointer is null; both are tested before
    // TypeId is read.
    return item != nullptr && item->hasCloth() && item->cloth().Item && item->cloth().Item->TypeId == slot;
}

// A bag is worn cloth of the bag slot, told by the item's type as well as its row.
bool IsBagOf(const ItemsEntity* item, ECloth slot) {
    return HasItemType(item, Zelk::Storekeeper::EItemType::Cloth) && HasClothOf(item, slot);
}

std::int32_t BackpackSizeOf(const ItemsEntity* item) {
    // A bag without a size counts as 0: it fails any exchange while the backpack holds items, but
    // passes against a worn bag that has no size either.
    return item != nullptr && item->hasBackpackSize() ? item->backpackSize().Value : 0;
}

// The non-empty cells of the owner's Backpack; a missing Backpack throws the look-up's error.
std::int32_t Occupied(StorekeeperContext& storekeeper, InstanceId owner, const StorekeeperEntity** backpack = nullptr) {
    const StorekeeperEntity& container =
        StorekeeperContextExtension::GetContainer(storekeeper, owner, EContainerType::Backpack);
    // Set before the early return below, so the caller gets the container even when it has no
    // cells.
    if (backpack != nullptr) *backpack = &container;
    if (!container.hasCells() || !container.cells().Array) return 0;
    const auto& cells = *container.cells().Array;
    return static_cast<std::int32_t>(
        std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell && !cell->IsEmpty(); }));
}

// Putting a bag on: the two spines differ only in the bag slot.
bool SpineDestination(StorekeeperContext& storekeeper, ECloth slot, const CellEntityModel& departure,
                      const CellEntityModel& destination) {
    // Comes before the bag tests, so a move within the spine container passes whatever the item
    // is.
    if (SameContainer(departure, destination)) return Unblocked;
    const ItemsEntity* bag = departure.Entity();
    if (!HasClothOf(bag, slot)) return Blocked;
    const ItemsEntity* worn = destination.Entity();
    if (worn == nullptr) return Unblocked;
    // A bag at least as large as the worn one passes without a look at the backpack, so neither
    // the worn bag's owner nor a Backpack container is needed on this path.
    if (BackpackSizeOf(bag) >= BackpackSizeOf(worn)) return Unblocked;
    if (!worn->hasOwner()) return Blocked;
    // A smaller bag may still go on if the stored items fit. With a worn bag of 20 and a new one
    // of 12, 12 occupied cells pass and 13 block.
    return BackpackSizeOf(bag) < Occupied(storekeeper, worn->owner().Id) ? Blocked : Unblocked;
}

// Taking a worn bag off while the backpack holds items needs a bag in exchange that holds them.
bool SpineDepartureWhileOccupied(ECloth slot, std::int32_t occupied, const CellEntityModel& destination) {
    const ItemsEntity* other = destination.Entity();
    // Without a bag to swap in, the stored items would be left with no bag to hold them.
    if (other == nullptr) return Blocked;
    // With 8 cells occupied, a bag of size 8 passes and one of 7 blocks. It is measured against
    // the occupied cells, not the size of the bag coming off.
    return IsBagOf(other, slot) && BackpackSizeOf(other) >= occupied ? Unblocked : Blocked;
}

// An empty backpack's bag goes into a pocket cell, empty or holding a bag.
bool SpineDepartureIntoPockets(StorekeeperContext& storekeeper, ECloth slot, const CellEntityModel& destination) {
    if (!IsOfType(storekeeper, destination, EContainerType::Pockets)) return Blocked;
    return destination.IsEmpty() || IsBagOf(destination.Entity(), slot) ? Unblocked : Blocked;
}

} // namespace

// --- Weapon slots ---

bool AWeaponStorekeeperPutFilter::FilterDeparture(const CellEntityModel& departure,
                                                  const CellEntityModel& destination) const {
    // The emptiness test has to stay ahead of the code below, which dereferences the destination's
    // entity without a null check.
    if (SameContainer(departure, destination) || destination.IsEmpty() ||
        SameType(_storekeeper, departure, destination))
        return Unblocked;
    const ItemsEntity* other = destination.Entity();
    if (!other->hasWeapon() || !other->weapon().Item) return Blocked;
    const ItemsEntity* leaving = departure.Entity();
    if (leaving == nullptr || !leaving->hasWeapon() || !leaving->weapon().Item) return Blocked;
    // For a swap, the weapon coming into the slot must have the same row TypeId as the one
    // leaving; two items that aren't both weapons with a row have been turned away above.
    return other->weapon().Item->TypeId == leaving->weapon().Item->TypeId ? Unblocked : Blocked;
}

bool AWeaponStorekeeperPutFilter::FilterDestination(const CellEntityModel& departure,
                                                    const CellEntityModel& destination) const {
    if (SameContainer(departure, destination)) return Unblocked;
    const ItemsEntity* item = departure.Entity();
    // Compares the item's weaponType component with the slot's type, unlike the swap rule above,
    // which compares the rows' TypeId.
    if (item != nullptr && item->hasWeapon() && item->hasWeaponType() && item->weaponType().Type == _weaponType)
        return Unblocked;
    return Blocked;
}

// --- Belt ---

bool BeltStorekeeperPutFilter::FilterDeparture(const CellEntityModel& departure,
                                               const CellEntityModel& destination) const {
    // Must come before the next line: two cells of one typed container also share its type, so
    // SameType would let the move through.
    if (SameContainer(departure, destination)) return Blocked;
    if (SameType(_storekeeper, departure, destination) || destination.IsEmpty()) return Unblocked;
    using Zelk::Storekeeper::EItemType;
    // The destination is filled here, so this is a swap, and both items have to be consumables.
    return HasItemType(departure.Entity(), EItemType::Consumable) &&
                   HasItemType(destination.Entity(), EItemType::Consumable)
               ? Unblocked
               : Blocked;
}

bool BeltStorekeeperPutFilter::FilterDestination(const CellEntityModel& departure,
                                                 const CellEntityModel& /*destination*/) const {
    const ItemsEntity* item = departure.Entity();
    if (!HasItemType(item, Zelk::Storekeeper::EItemType::Consumable)) return Blocked;
    // The list is a ban list: with no list, or an item without an id to look up, a consumable is
    // let in.
    if (!_items.hasBlockedUseItems() || !item->hasItemId()) return Unblocked;
    const auto& listed = _items.blockedUseItems().Items;
    if (!listed) return Unblocked;
    return std::find(listed->begin(), listed->end(), item->itemId().Id) != listed->end() ? Blocked : Unblocked;
}

// --- The player's spine ---

bool BackpackStorekeeperPutFilter::FilterDeparture(const CellEntityModel& departure,
                                                   const CellEntityModel& destination) const {
    const ItemsEntity* bag = departure.Entity();
    // The owner's id is the key to the Backpack container, so a bag without an owner can't be
    // checked and stays on.
    if (bag == nullptr || !bag->hasOwner()) return Blocked;
    const std::int32_t occupied = Occupied(_storekeeper, bag->owner().Id);
    // The two cases ask for different things: a filled backpack needs a large enough bag in
    // exchange, whatever container it comes from, while an empty one needs a pocket cell as the
    // target.
    if (occupied > 0) return SpineDepartureWhileOccupied(ECloth::Bag, occupied, destination);
    return SpineDepartureIntoPockets(_storekeeper, ECloth::Bag, destination);
}

bool BackpackStorekeeperPutFilter::FilterDestination(const CellEntityModel& departure,
                                                     const CellEntityModel& destination) const {
    return SpineDestination(_storekeeper, ECloth::Bag, departure, destination);
}

// --- The pet's spine ---

// A bag whose owner has no Game entity or no NPC record can't be following anyone.
bool PetBackpackStorekeeperPutFilter::IsFollowing(const ItemsEntity& bag) const {
    // Reads the owner unchecked, so the caller must have tested hasOwner first. The path runs from
    // the bag's owner to its Game entity, then through the npc id to the NPC record.
    const GameEntity* pet = GetEntityWithId(_game, bag.owner().Id);
    if (pet == nullptr || !pet->hasNpc()) return false;
    const NpcEntity* npc = GetEntityWithNpcId(_npc, pet->npc().Id);
    return npc != nullptr && npc->hasNpcState() && npc->npcState().Value == Npc::ENpcState::Follow;
}

bool PetBackpackStorekeeperPutFilter::FilterDeparture(const CellEntityModel& departure,
                                                      const CellEntityModel& destination) const {
    const ItemsEntity* bag = departure.Entity();
    if (bag == nullptr || !bag->hasOwner()) return Blocked;
    // Applies to an empty destination alone: a swap leaves a bag on the pet, so it goes on to the
    // size checks even while the pet follows.
    if (destination.IsEmpty() && IsFollowing(*bag)) return Blocked;
    const StorekeeperEntity* own = nullptr;
    // Occupied either fills in own or throws, which is why own is dereferenced further down
    // without a null check.
    const std::int32_t occupied = Occupied(_storekeeper, bag->owner().Id, &own);
    if (occupied > 0) return SpineDepartureWhileOccupied(ECloth::PetBag, occupied, destination);
    // From here the pet's backpack is empty. A filled destination must be a pocket cell holding a
    // pet bag; the code below handles empty cells.
    if (!destination.IsEmpty()) return SpineDepartureIntoPockets(_storekeeper, ECloth::PetBag, destination);

    // Looked up once: the container whose kind decides is the one whose owner is compared.
    const StorekeeperEntity* target = GetEntityWithContainer(_storekeeper, destination.Container());
    if (target == nullptr || !target->hasContainerType()) return Blocked;
    const EContainerType type = target->containerType().Value;
    if (type == EContainerType::Pockets) return Unblocked;
    if (type != EContainerType::Backpack) return Blocked;
    // Any backpack but the pet's own, which the bag itself opens.
    if (!target->hasOwner()) return Unblocked;
    // Owners are compared rather than container ids. A bag from pet 7 may go into the backpack of
    // owner 3 but not into that of owner 7.
    return own->hasOwner() && target->owner().Id == own->owner().Id ? Blocked : Unblocked;
}

bool PetBackpackStorekeeperPutFilter::FilterDestination(const CellEntityModel& departure,
                                                        const CellEntityModel& destination) const {
    return SpineDestination(_storekeeper, ECloth::PetBag, departure, destination);
}

// --- The player's clothes ---

namespace {

bool ClothFits(std::int32_t index, ECloth slot) {
    D::Log("[ClothStorekeeperPutFilter]", Shared::ToString(static_cast<ECloth>(index)), Shared::ToString(slot));
    // The cell index is matched with the numeric value of ECloth, so renumbering that enum or
    // reordering the clothes cells changes which cell takes which cloth.
    return index == static_cast<std::int32_t>(slot);
}

} // namespace

bool ClothStorekeeperPutFilter::FilterDeparture(const CellEntityModel& departure,
                                                const CellEntityModel& destination) const {
    // Has to precede the SameType test, which would pass two cells of the same clothes container.
    if (SameContainer(departure, destination)) return Blocked;
    if (SameType(_storekeeper, departure, destination) || destination.IsEmpty()) return Unblocked;
    const ItemsEntity* other = destination.Entity();
    if (!other->hasCloth() || !other->cloth().Item) return Blocked;
    // In a swap the other item lands in the cell being left, so its slot is matched with the
    // departure index.
    return ClothFits(departure.Index(), other->cloth().Item->TypeId) ? Unblocked : Blocked;
}

bool ClothStorekeeperPutFilter::FilterDestination(const CellEntityModel& departure,
                                                  const CellEntityModel& destination) const {
    const ItemsEntity* item = departure.Entity();
    if (item == nullptr || !item->hasCloth() || !item->cloth().Item) return Blocked;
    return ClothFits(destination.Index(), item->cloth().Item->TypeId) ? Unblocked : Blocked;
}

// --- The pet's clothes ---

bool PetClothStorekeeperPutFilter::Takes(std::int32_t index, const ItemsEntity* item) const {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
    // Index 0 asks for PetMask, 1 for PetBody, and 2 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= _cells.size()) return false;
    return HasClothOf(item, _cells[static_cast<std::size_t>(index)]);
}

bool PetClothStorekeeperPutFilter::FilterDeparture(const CellEntityModel& departure,
                                                   const CellEntityModel& destination) const {
    if (SameContainer(departure, destination)) return Blocked;
    if (SameType(_storekeeper, departure, destination) || destination.IsEmpty()) return Unblocked;
    // The roles are crossed for a swap: the cell being left is tested against the item that would
    // come back into it.
    return Takes(departure.Index(), destination.Entity()) ? Unblocked : Blocked;
}

bool PetClothStorekeeperPutFilter::FilterDestination(const CellEntityModel& departure,
                                                     const CellEntityModel& destination) const {
    return Takes(destination.Index(), departure.Entity()) ? Unblocked : Blocked;
}

} // namespace Ecs::Storekeeper
