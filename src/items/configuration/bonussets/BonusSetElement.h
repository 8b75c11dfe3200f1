#pragma once

#include "combat/keys/Umpire/IBuff.h"
#include "items/configuration/bonussets/BonusSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ecs::Storekeeper {

// The running record of one bonus-set tier: on a cloth item, the tier whose row lists it; on a
// wearer, a tier of which it wears at least one item, with the count worn.
class BonusSetElement {
public:
    using Buffs_t = std::shared_ptr<const std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>;
    using Icons_t = std::shared_ptr<const std::vector<::Zelk::Storekeeper::BonusId>>;

    ::Storekeeper::BonusSetId Id;
    ::Zelk::Storekeeper::EGrade Grade = ::Zelk::Storekeeper::EGrade::None;
    std::int32_t CountRequired = 0;
    std::int32_t CountItems = 0;
    bool UniqueBuff = false;
    // The copy of an element shares these arrays: the same buff objects are added to a wearer and
    // taken off again.
    Buffs_t Buffs;
    Icons_t Icons;

    BonusSetElement(const ::Storekeeper::BonusSet& row, Buffs_t buffs)
        : Id(row.Id), Grade(row.Grade), CountRequired(row.CountRequired), UniqueBuff(row.UniqueBuff),
          Buffs(std::move(buffs)), Icons(row.Icons) {}
    BonusSetElement(const BonusSetElement&) = default;
    BonusSetElement& operator=(const BonusSetElement&) = default;
    virtual ~BonusSetElement() = default;

    bool Enabled() const { return CountItems == CountRequired; }
    // The count has just fallen below the requirement.
    bool Disabled() const { return static_cast<std::int64_t>(CountItems) + 1 == CountRequired; }
};

} // namespace Ecs::Storekeeper
