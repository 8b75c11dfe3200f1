#pragma once

#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <utility>

namespace Ui::Repair {

// What the repair window opens with: the kit to repair with and the item to show first.
using RepairWindowArgument = std::pair<Zelk::Storekeeper::ItemId, Zelk::Storekeeper::ItemInstanceId>;

// The repair window ("Repair"), opened with a RepairWindowArgument. Only its type is known here until
// its RepairPanel is built: using a kit opens it by it.
class RepairWindow {
public:
    virtual ~RepairWindow() = default;
};

} // namespace Ui::Repair
