#pragma once

#include "platform/di/Injection.h"
#include "progression/arena/IArenaDatabase.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace Ui::Arena {

// The arena table of the scene, built once from the asset: the levels sorted by number, the
// batches by id.
class ArenaDatabase final : public IArenaDatabase {
public:
    using Injection = Platform::Di::Interfaces<IArenaDatabase>;

    // Two batches with one id throw Platform::Exception naming it.
    explicit ArenaDatabase(const ArenaDatabaseAsset& asset);

    float PunishmentPercent() const override { return _punishmentPercent; }
    std::int32_t DefaultCost() const override { return _defaultCost; }
    std::int32_t TokenCost() const override { return _tokenCost; }
    const std::vector<ArenaLevelEntry>& Levels() const override { return _levels; }
    const std::vector<ArenaBatch>& Batches() const override { return _batches; }
    const ArenaLevelEntry& GetLevel(std::int32_t level) const override;
    const ArenaLevelEntry& GetLevelAfter(std::int32_t level) const override;
    const ArenaBatch& GetBatch(const ArenaBatchId& id) const override;
    bool HasLevel(std::int32_t level) const override;
    bool HasBatch(const ArenaBatchId& id) const override;

private:
    float _punishmentPercent;
    std::int32_t _defaultCost;
    std::int32_t _tokenCost;
    std::vector<ArenaLevelEntry> _levels;
    std::vector<ArenaBatch> _batches;
    // Position in _batches by id.
    std::unordered_map<std::string, std::size_t> _batchIndex;
};

} // namespace Ui::Arena
