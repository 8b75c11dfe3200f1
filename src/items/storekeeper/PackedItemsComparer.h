#pragma once

#include "items/storekeeper/IStackManipulators.h"

namespace Zelk::Storekeeper {

// Orders (kind, total) pairs by their total: ascending when SmallToLarge, descending otherwise.
class PackedItemsComparer {
public:
    bool SmallToLarge = false;

    // Below 0 when a comes first, above 0 when b does, 0 for equal totals.
    int Compare(const ItemAmount& a, const ItemAmount& b) const {
        const int ascending = (a.second > b.second) - (a.second < b.second);
        return SmallToLarge ? ascending : -ascending;
    }
    bool operator()(const ItemAmount& a, const ItemAmount& b) const { return Compare(a, b) < 0; }
};

} // namespace Zelk::Storekeeper
