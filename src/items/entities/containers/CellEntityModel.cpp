/*
 * Keeps a container cell and the Items entity lying in it in step. The link has two sides: the
 * cell's pointer, and the cell and container ids on the entity that the Items index searches by.
 * Reads of the stack go through Entity(), so a stale pointer gives None, 0 or false. Set, Remove,
 * Swap and ClearAndDestroyItem update both sides, while Reset drops the pointer alone.
 */
#include "items/entities/containers/CellEntityModel.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"

#include <string>

namespace Zelk::Storekeeper {

namespace {

// Takes the item off its cell: the cell index is unique, so a stale binding would block the next.
void Unbind(ItemsEntity& entity) {
    // An id the item does not have is already off.
    (void)entity.TryRemoveCellId();
    // An entity in no container is as wanted.
    (void)entity.TryRemoveContainerId();
}

} // namespace

ItemsEntity* CellEntityModel::Entity() const {
    // The creation index catches a reused slot: bound at index 7 and later remade as 12, the
    // entity is enabled again at the same address, yet the cell reads as empty.
    if (_entity == nullptr || !_entity->isEnabled() || _entity->creationIndex() != _creationIndex) return nullptr;
    return _entity;
}

void CellEntityModel::Entity(ItemsEntity* entity) {
    _entity = entity;
    _creationIndex = entity != nullptr ? entity->creationIndex() : -1;
}

bool CellEntityModel::IsSelected() const {
    const ItemsEntity* entity = Entity();
    return entity != nullptr && entity->isSelected();
}

void CellEntityModel::IsSelected(bool value) {
    if (ItemsEntity* entity = Entity()) entity->isSelected(value);
}

const ItemInstanceId& CellEntityModel::Item() const {
    const ItemsEntity* entity = Entity();
    return entity != nullptr ? entity->itemInstanceId().Value : ItemInstanceId::None();
}

std::int32_t CellEntityModel::AdditionalStackSize() const {
    const ItemsEntity* entity = Entity();
    return entity != nullptr && entity->hasAdditionalStackSize() ? entity->additionalStackSize().Value : 0;
}

std::int32_t CellEntityModel::Quantity() const {
    const ItemsEntity* entity = Entity();
    return entity != nullptr && entity->hasQuantity() ? entity->quantity().Value : 0;
}

bool CellEntityModel::Contains(const ItemId& id) const {
    const ItemsEntity* entity = Entity();
    // Compares the kind, not the instance, so another instance of the same kind matches too. A
    // held entity with quantity 0 does not count.
    return entity != nullptr && Quantity() >= 1 && entity->itemInstanceId().Value.Target == id;
}

void CellEntityModel::Set(const ItemInstanceId& instance, std::int32_t quantity) {
    // Looked up before anything changes, so the throw leaves the cell and its present item as they
    // were.
    ItemsEntity* entity = GetEntityWithItemInstanceId(_items, instance);
    if (entity == nullptr) {
        throw Platform::Exception("[CellEntityModel] Cell " + _id.ToString() + " can't hold " + instance.ToString() +
                                  ": the item has no entity");
    }
    // Asks the index and not the pointer, because after Reset an entity can still carry this
    // cell's id. Setting the item that is already here skips the unbinding and just refreshes its
    // values.
    if (ItemsEntity* bound = GetEntityWithCellId(_items, _id); bound != nullptr && bound != entity) Unbind(*bound);
    Entity(entity);
    // A quantity of 0 still leaves the entity bound here; only Remove lets go at 0.
    entity->ReplaceQuantity(quantity);
    entity->ReplaceCellId(_id);
    entity->ReplaceContainerId(_container);
    entity->ReplaceContainerType(_type);
}

void CellEntityModel::Add(std::int32_t quantity) {
    ItemsEntity* entity = Entity();
    if (entity == nullptr) throw Platform::Exception("[CellEntityModel] Can't add to the empty cell " + _id.ToString());
    std::int32_t total = 0;
    // Signed overflow is undefined in C++, so the sum is checked before it is stored: 2147483647
    // plus 1 throws and the stack keeps its old quantity.
    if (__builtin_add_overflow(Quantity(), quantity, &total)) {
        throw Platform::Exception("[CellEntityModel] Adding " + std::to_string(quantity) + " to cell " +
                                  _id.ToString() + " overflows its stack");
    }
    entity->ReplaceQuantity(total);
}

void CellEntityModel::Remove(std::int32_t quantity) {
    ItemsEntity* entity = Entity();
    if (entity == nullptr) {
        throw Platform::Exception("[CellEntityModel] Can't remove from the empty cell " + _id.ToString());
    }
    const std::int32_t held = Quantity();
    if (quantity > held) {
        throw Platform::Exception("[CellEntityModel] Can't remove " + std::to_string(quantity) + " from cell " +
                                  _id.ToString() + ", which holds " + std::to_string(held));
    }
    // Written before the unbinding, so an entity that leaves the cell carries quantity 0. Holding
    // 3, removing 2 leaves 1 bound here, and removing 3 empties the cell.
    entity->ReplaceQuantity(held - quantity);
    if (held - quantity != 0) return;
    Unbind(*entity);
    Entity(nullptr);
}

void CellEntityModel::Swap(ICell& other) {
    auto* that = dynamic_cast<CellEntityModel*>(&other);
    if (that == nullptr) {
        throw Platform::Exception("[CellEntityModel] Cell " + _id.ToString() + " swaps only with another entity cell");
    }
    ItemsEntity* a = Entity();
    ItemsEntity* b = that->Entity();
    // Both ids go first: the unique cell index would refuse the second binding otherwise.
    if (a != nullptr) (void)a->TryRemoveCellId();
    // A cell that had no id is as wanted.
    if (b != nullptr) (void)b->TryRemoveCellId();
    // Set does not clear the cell an item came from, so each side needs its own Set or Reset. With
    // 5 units here and nothing there, the other cell takes the 5 and this one is reset.
    if (a != nullptr) {
        const ItemInstanceId instance = a->itemInstanceId().Value;
        that->Set(instance, a->hasQuantity() ? a->quantity().Value : 0);
    } else {
        that->Reset();
    }
    if (b != nullptr) {
        const ItemInstanceId instance = b->itemInstanceId().Value;
        Set(instance, b->hasQuantity() ? b->quantity().Value : 0);
    } else {
        Reset();
    }
}

void CellEntityModel::ClearAndDestroyItem() {
    ItemsEntity* entity = Entity();
    if (entity == nullptr) return;
    // Unbinding now, not when the entity is finally removed, frees the cell id for another item at
    // once.
    Unbind(*entity);
    entity->isDestroyed(true);
    Entity(nullptr);
}

} // namespace Zelk::Storekeeper
