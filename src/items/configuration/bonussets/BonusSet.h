#pragma once

#include "character/Effect.h"
#include "items/configuration/ADataList.h"
#include "items/storekeeper/BonusId.h"
#include "items/storekeeper/BonusSetId.h"
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/ItemExtensionDatabases.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Storekeeper {

// One effect of a bonus-set tier: a parameter, a fraction and a flat amount.
class BonusSetEffect : public ::Ecs::Umpire::Effect {
public:
    using Effect::Effect;
};

// One tier of a bonus set: the set's id, how many of its items must be worn and what that gives.
// The tiers of one set share its id.
struct BonusSet {
    BonusSetId Id;
    ::Zelk::Storekeeper::EGrade Grade = ::Zelk::Storekeeper::EGrade::None;
    std::int32_t CountRequired = 0;
    // The tier's effect is shown without a number.
    bool UniqueBuff = false;
    std::vector<::Zelk::Storekeeper::ItemId> Items;
    std::vector<BonusSetEffect> Effects;
    // The first is the tier's icon. Shared with every element made from the row.
    std::shared_ptr<const std::vector<::Zelk::Storekeeper::BonusId>> Icons =
        std::make_shared<const std::vector<::Zelk::Storekeeper::BonusId>>();
};

class BonusSetData : public ADataList<::Zelk::Storekeeper::RecordPtr<BonusSet>> {
public:
    using ADataList::ADataList;
};

} // namespace Storekeeper
