#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ICell.h"

#include <cstdint>

namespace Zelk::Storekeeper {

// A cell whose stack is an Items entity: the entity carries the quantity and, while it lies here,
// this cell's id, container and kind, so the Items indices tell what lies where. Selection and
// extra stack size belong to the item and travel with it.
//
// The held entity is kept with its creation index: once it is destroyed (or its slot made into
// another entity) the cell reads as empty instead of following a stale pointer.
class CellEntityModel final : public ICell {
public:
    CellEntityModel(CellId id, ContainerId container, std::int32_t index, Ecs::Storekeeper::EContainerType type,
                    ItemsContext& items)
        : _id(id), _container(container), _index(index), _type(type), _items(items) {}

    CellId Id() const override { return _id; }
    bool IsSelected() const override;
    // Does nothing on an empty cell.
    void IsSelected(bool value) override;
    ContainerId Container() const override { return _container; }
    const ItemInstanceId& Item() const override;
    std::int32_t AdditionalStackSize() const override;
    std::int32_t Quantity() const override;
    std::int32_t Index() const override { return _index; }
    bool IsEmpty() const override { return Entity() == nullptr; }
    bool Contains(const ItemInstanceId& instance) const override { return Contains(instance.Target); }
    bool Contains(const ItemId& id) const override;
    // Throws when the instance has no entity. An entity still bound here first loses its cell and
    // container ids, so the unique cell index takes the new one.
    void Set(const ItemInstanceId& instance, std::int32_t quantity) override;
    // Both throw on an empty cell; Remove also when it would go below 0, Add when it would overflow.
    void Add(std::int32_t quantity) override;
    // At 0 the entity loses its cell and container ids and the cell lets go of it; it lives on.
    void Remove(std::int32_t quantity) override;
    // Lets go of the entity without touching it.
    void Reset() override { Entity(nullptr); }
    // The other cell must be an entity cell too.
    void Swap(ICell& other) override;
    bool IsBlocked() const override { return _isBlocked; }
    void IsBlocked(bool value) override { _isBlocked = value; }
    bool IsBroken() const override { return _isBroken; }
    void IsBroken(bool value) override { _isBroken = value; }

    Ecs::Storekeeper::EContainerType Type() const { return _type; }
    // The held entity; null when empty or when the held one is gone.
    ItemsEntity* Entity() const;
    void Entity(ItemsEntity* entity);

    // Takes the entity out of the cell and marks it destroyed; an empty cell does nothing.
    void ClearAndDestroyItem();

private:
    CellId _id;
    ContainerId _container;
    std::int32_t _index;
    Ecs::Storekeeper::EContainerType _type;
    ItemsContext& _items;
    ItemsEntity* _entity = nullptr;
    int _creationIndex = -1;
    bool _isBlocked = false;
    bool _isBroken = false;
};

} // namespace Zelk::Storekeeper
