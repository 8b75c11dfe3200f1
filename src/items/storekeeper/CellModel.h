#pragma once

#include "items/storekeeper/ICell.h"

namespace Zelk::Storekeeper {

// The plain cell: the stack lives in the cell's own fields. Before its first Set, Item reads the
// default id; after Reset it reads None.
class CellModel final : public ICell {
public:
    CellModel(CellId id, ContainerId container, std::int32_t index) : _id(id), _container(container), _index(index) {}

    CellId Id() const override { return _id; }
    bool IsSelected() const override { return _isSelected; }
    void IsSelected(bool value) override { _isSelected = value; }
    ContainerId Container() const override { return _container; }
    const ItemInstanceId& Item() const override { return _item; }
    std::int32_t AdditionalStackSize() const override { return 0; }
    std::int32_t Quantity() const override { return _quantity; }
    std::int32_t Index() const override { return _index; }
    bool IsEmpty() const override { return _quantity == 0; }
    bool Contains(const ItemInstanceId& instance) const override { return Contains(instance.Target); }
    bool Contains(const ItemId& id) const override { return _quantity >= 1 && _item.Target == id; }
    void Set(const ItemInstanceId& instance, std::int32_t quantity) override;
    void Add(std::int32_t quantity) override { _quantity += quantity; }
    void Remove(std::int32_t quantity) override;
    // Clears the selection too; blocked and broken stay.
    void Reset() override;
    void Swap(ICell& other) override;
    bool IsBlocked() const override { return _isBlocked; }
    void IsBlocked(bool value) override { _isBlocked = value; }
    bool IsBroken() const override { return _isBroken; }
    void IsBroken(bool value) override { _isBroken = value; }

private:
    CellId _id;
    ContainerId _container;
    std::int32_t _index;
    ItemInstanceId _item;
    std::int32_t _quantity = 0;
    bool _isSelected = false;
    bool _isBlocked = false;
    bool _isBroken = false;
};

} // namespace Zelk::Storekeeper
