/*
 * Copies the arena asset into tables that do not change after construction, and answers lookups by
 * level or batch id. Levels are reached by position in the sorted list, batches through a map from
 * id to position. References handed out stay valid as long as the database does.
 */
#include "progression/arena/ArenaDatabase.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <algorithm>

namespace Ui::Arena {

ArenaDatabase::ArenaDatabase(const ArenaDatabaseAsset& asset)
    : _punishmentPercent(asset.PunishmentPercent), _defaultCost(asset.DefaultCost), _tokenCost(asset.TokenCost),
      _levels(asset.Levels) {
    // Stable, so entries with equal numbers keep the asset's order.
    std::stable_sort(_levels.begin(), _levels.end(),
                     [](const ArenaLevelEntry& a, const ArenaLevelEntry& b) { return a.Level < b.Level; });
    _batches.reserve(asset.Batches.size());
    for (const ArenaBatch& batch : asset.Batches) {
        // The size before the push is the position the batch is about to take.
        if (!_batchIndex.try_emplace(batch.Id.Value(), _batches.size()).second)
            throw Platform::Exception("[ArenaDatabase] The batch \"" + batch.Id.Value() + "\" is given twice");
        _batches.push_back(batch);
    }
}

// The argument is a position in the sorted table, counted from 0; the entry's own Level is not
// compared.
const ArenaLevelEntry& ArenaDatabase::GetLevel(std::int32_t level) const {
    if (!HasLevel(level))
        throw Platform::ArgumentOutOfRangeException("level", "The arena level " + std::to_string(level) +
                                                                 " is outside the table of " +
                                                                 std::to_string(_levels.size()) + " levels");
    return _levels[static_cast<std::size_t>(level)];
}

const ArenaLevelEntry& ArenaDatabase::GetLevelAfter(std::int32_t level) const {
    // Must come first, as the remainder below would otherwise divide by zero.
    if (_levels.empty()) throw Platform::Exception("[ArenaDatabase] The arena table has no level");
    const auto count = static_cast<std::int64_t>(_levels.size());
    // Widened, so the last int32 level wraps instead of overflowing; a negative one counts from 0.
    std::int64_t next = (static_cast<std::int64_t>(level) + 1) % count;
    // With 5 levels, 4 wraps to 0, while -3 gives -2 and then 3.
    if (next < 0) next += count;
    return _levels[static_cast<std::size_t>(next)];
}

const ArenaBatch& ArenaDatabase::GetBatch(const ArenaBatchId& id) const {
    const auto found = _batchIndex.find(id.Value());
    if (found == _batchIndex.end())
        throw Platform::Exception("[ArenaDatabase] The arena table has no batch \"" + id.Value() + "\"");
    return _batches[found->second];
}

bool ArenaDatabase::HasLevel(std::int32_t level) const {
    return level >= 0 && static_cast<std::size_t>(level) < _levels.size();
}

bool ArenaDatabase::HasBatch(const ArenaBatchId& id) const { return _batchIndex.count(id.Value()) != 0; }

} // namespace Ui::Arena
