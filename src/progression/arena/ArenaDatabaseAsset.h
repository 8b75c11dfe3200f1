#pragma once

// The arena table: its levels with their level rewards and batch rotations, the batches of waves
// with their win rewards, and the punishment and revive costs of a fight.

#include "ai/npc/keys/NpcId.h"
#include "economy/store/keys/TradeItemId.h"
#include "ui/events/keys/Arena/ArenaBatchId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::Arena {

using Ecs::Shared::ArenaBatchId;

struct ArenaReward {
    Trade::TradeItemId Item;
    std::int32_t Quantity = 0;
};

struct ArenaEnemy {
    Ecs::Npc::NpcId Npc;
    // Not read by the fight.
    float Level = 0.0f;
    // The count of a wave is drawn from Minimum (included) to Maximum (excluded); equal bounds give
    // that count.
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
};

struct ArenaEntrance {
    // The spawn group of the arena scene where these enemies appear.
    std::string Name;
    std::vector<ArenaEnemy> Enemies;
};

struct ArenaWave {
    // Not read: the waves are fought in array order.
    std::int32_t Order = 0;
    std::vector<ArenaEntrance> Entrances;
};

struct ArenaBatch {
    ArenaBatchId Id;
    // The localization key of the keeper's message in the arena window.
    std::string Message;
    // The icon the HUD shows after a win.
    std::string IconWinId;
    std::int32_t DangerLevel = 0;
    // Paid for each win; the arena-token rows are the batch's token reward.
    std::vector<ArenaReward> Rewards;
    std::vector<ArenaWave> Waves;

    // The arena tokens a win pays: the sum over the arena-token rows of Rewards.
    std::int32_t CountArenaTokens() const;
};

struct ArenaLevelEntry {
    std::int32_t Level = 0;
    // The character beside the batch message in the arena window, used as an icon id.
    Ecs::Npc::NpcId Npc;
    // Tokens spent to leave this level.
    std::int32_t TokensRequired = 1;
    // The level reward, claimable once this level is completed.
    std::vector<ArenaReward> Rewards;
    // The batches fought at this level, in rotation.
    std::vector<ArenaBatchId> Batches;

    // The batch after the given one in the rotation, wrapping round; one that is not in it (None
    // among them) gives the first.
    ArenaBatchId GetNextBatch(const ArenaBatchId& batch) const;
};

class ArenaDatabaseAsset {
public:
    static constexpr const char* FileName = "arena.json";

    std::vector<ArenaLevelEntry> Levels;
    std::vector<ArenaBatch> Batches;
    // The share of a batch's token reward that a loss costs (0.5 = half).
    float PunishmentPercent = 0.0f;
    // The revive price in the arena: DefaultCost plus TokenCost per token at stake.
    std::int32_t DefaultCost = 0;
    std::int32_t TokenCost = 0;

    // {"Levels": [...], "Batches": [...], "PunishmentPercent", "DefaultCost", "TokenCost"}, each row
    // with every field of its struct. A missing, misspelt or mistyped field is a data error naming
    // the file, the row and the field, as is a table that breaks Check.
    static std::shared_ptr<ArenaDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName);

    // The rules the arena's progress relies on: at least one level, the levels numbered 0 .. n-1
    // (in any order), each with at least one batch, each batch known, TokensRequired at least 1
    // (a level that needs no tokens would be left again at once, for ever); no two batches with one
    // id; Minimum at most Maximum and neither negative; no negative quantity. The first fault is a
    // Platform::DataException naming the file, the row and the field.
    void Check(const std::string& fileName) const;
};

} // namespace Ui::Arena
