#pragma once

#include "items/storekeeper/ItemExtensions.h"
#include "items/storekeeper/ModificationKits/ModificationKitParameter.h"

#include <memory>
#include <vector>

namespace Storekeeper::ModificationKits {

// What one kind of modification (repair) kit does.
class ModificationKitItem : public ::Zelk::Storekeeper::AItemExtension<> {
public:
    // Shared with the items made from the row: their components hold this very array.
    std::shared_ptr<std::vector<ModificationKitParameter>> Parameters =
        std::make_shared<std::vector<ModificationKitParameter>>();

    // The first parameter of that type, or none.
    const ModificationKitParameter* FindParameter(EModificationParameter type) const {
        for (const ModificationKitParameter& parameter : *Parameters) {
            if (parameter.Type == type) return &parameter;
        }
        return nullptr;
    }

    // The amount of the first Durability entry; -1 for a kit that repairs nothing.
    float GetRepairPower() const {
        const ModificationKitParameter* durability = FindParameter(EModificationParameter::Durability);
        return durability != nullptr ? durability->Amount : -1.0f;
    }
};

} // namespace Storekeeper::ModificationKits
