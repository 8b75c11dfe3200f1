#include "items/storekeeper/CellModel.h"

#include <utility>

namespace Zelk::Storekeeper {

void CellModel::Set(const ItemInstanceId& instance, std::int32_t quantity) {
    _item = instance;
    _quantity = quantity;
}

void CellModel::Remove(std::int32_t quantity) {
    _quantity -= quantity;
    if (_quantity == 0) Reset();
}

void CellModel::Reset() {
    _item = ItemInstanceId::None();
    _quantity = 0;
    _isSelected = false;
}

void CellModel::Swap(ICell& other) {
    // Read the other side before it changes: it may be this very cell.
    ItemInstanceId otherItem = other.Item();
    const std::int32_t otherQuantity = other.Quantity();
    other.Set(_item, _quantity);
    _item = std::move(otherItem);
    _quantity = otherQuantity;
}

} // namespace Zelk::Storekeeper
