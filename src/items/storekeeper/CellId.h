#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Zelk::Storekeeper {

// The id of a cell. Drop and Split are where a drag ends outside any cell: on the drop area
// (the stack leaves its cell) or on the split area.
class CellId : public Gaming::AId<CellId, std::int32_t> {
public:
    using AId::AId;

    static constexpr CellId None() { return CellId(-1); }
    static constexpr CellId Drop() { return CellId(-2); }
    static constexpr CellId Split() { return CellId(-3); }

    std::string ToString() const { return std::to_string(static_cast<std::int32_t>(*this)); }
};

} // namespace Zelk::Storekeeper
