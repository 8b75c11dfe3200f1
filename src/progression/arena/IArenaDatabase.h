#pragma once

#include "progression/arena/ArenaDatabaseAsset.h"

#include <cstdint>
#include <vector>

namespace Ui::Arena {

// The arena table as the game reads it: the levels by number, the batches by id.
class IArenaDatabase {
public:
    virtual ~IArenaDatabase() = default;

    virtual float PunishmentPercent() const = 0;
    virtual std::int32_t DefaultCost() const = 0;
    virtual std::int32_t TokenCost() const = 0;
    // In ascending Level.
    virtual const std::vector<ArenaLevelEntry>& Levels() const = 0;
    // In the table's order.
    virtual const std::vector<ArenaBatch>& Batches() const = 0;
    // A level outside 0 .. count-1 throws Platform::ArgumentOutOfRangeException.
    virtual const ArenaLevelEntry& GetLevel(std::int32_t level) const = 0;
    // The level after the given one; after the last comes level 0. An empty table throws.
    virtual const ArenaLevelEntry& GetLevelAfter(std::int32_t level) const = 0;
    // An unknown id throws Platform::Exception naming it.
    virtual const ArenaBatch& GetBatch(const ArenaBatchId& id) const = 0;
    virtual bool HasLevel(std::int32_t level) const = 0;
    virtual bool HasBatch(const ArenaBatchId& id) const = 0;
};

} // namespace Ui::Arena
