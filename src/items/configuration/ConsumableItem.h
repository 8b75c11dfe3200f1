#pragma once

#include "items/storekeeper/ConsumableParameter.h"
#include "items/storekeeper/EConsumable.h"
#include "items/storekeeper/EConsumableEffect.h"
#include "items/storekeeper/EPropertyLevel.h"
#include "items/storekeeper/ItemExtensions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Storekeeper {

struct ConsumableEffect {
    EConsumableEffect Type = EConsumableEffect::None;
    EPropertyLevel Level = EPropertyLevel::Tier1;
    std::int32_t Duration = 0;
};

// What one kind of consumable does when used.
class ConsumableItem : public ::Zelk::Storekeeper::AItemExtension<> {
public:
    EConsumable Type = EConsumable::Food;
    // Given back when the consumable is used up; the empty text gives nothing back.
    ::Zelk::Storekeeper::ItemId Replacement{std::string()};
    // Number of uses when 2 or more; 1 or less: one use per unit of the stack.
    std::int32_t Durability = 0;
    // Seconds over which the parameters act.
    std::int32_t Duration = 0;
    // Shared with the items made from the row: their components hold this very array.
    std::shared_ptr<std::vector<ConsumableParameter>> Parameters = std::make_shared<std::vector<ConsumableParameter>>();
    std::vector<ConsumableEffect> Effects;

    // An id without a text counts as empty too: nothing to give back either way.
    bool IsReplaceable() const { return !Replacement.Value().empty(); }

    // The first parameter of that type, or none.
    const ConsumableParameter* FindParameter(EConsumableParameter type) const {
        for (const ConsumableParameter& parameter : *Parameters) {
            if (parameter.Type == type) return &parameter;
        }
        return nullptr;
    }
};

} // namespace Storekeeper
