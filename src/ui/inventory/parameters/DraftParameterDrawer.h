#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Inventory {

// The extra description lines of items whose parameters are no table's: the blueprint drafts,
// whose line shows their upgrade worth in stars.
class SpecialItemParameterDrawer final {
public:
    // A label key and its value text (rich text).
    using Parameter = std::pair<std::string, std::string>;
    using Parameters = std::vector<Parameter>;

    SpecialItemParameterDrawer();

    // The item's lines; a new empty list for any other item, so callers may change what they get.
    Parameters GetParameters(const ItemsEntity& item) const;
    Parameters GetParameters(const Zelk::Storekeeper::ItemId& item) const;

private:
    std::map<std::string, Parameters, std::less<>> _parameters;
};

} // namespace Ui::Inventory
