/*
 * Turns the arena's JSON document into an ArenaDatabaseAsset and refuses one that breaks the
 * table's rules. Read fills the struct row by row through the small readers of the unnamed
 * namespace, then runs Check on the finished asset, so a caller gets either a checked table or an
 * exception. Check goes over the batches before the levels, because the levels refer to batches by
 * id. CountArenaTokens and GetNextBatch answer from a loaded row and change nothing.
 */
#include "progression/arena/ArenaDatabaseAsset.h"

#include "economy/store/keys/TradeKeys.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace Ui::Arena {

namespace {

using Fields = ::Databases::Content::Fields;

// Appends to the list and leaves an absent array to the callers, which refuse it with Has before
// they come here.
void ReadRewards(Fields& fields, std::vector<ArenaReward>& rewards) {
    fields.Objects("Rewards", [&rewards](Fields& item) {
        ArenaReward& reward = rewards.emplace_back();
        item.Required("Item", reward.Item);
        item.Required("Quantity", reward.Quantity);
    });
}

void ReadLevel(Fields& fields, ArenaLevelEntry& level) {
    fields.Required("Level", level.Level);
    fields.Required("Npc", level.Npc);
    fields.Required("TokensRequired", level.TokensRequired);
    // An absent list is refused, while an empty one is acceptable to CheckRewards: a level may pay
    // nothing, but the table has to say so.
    if (!fields.Has("Rewards")) fields.Refuse("Rewards", "missing");
    ReadRewards(fields, level.Rewards);
    fields.Required("Batches", level.Batches);
}

void ReadBatch(Fields& fields, ArenaBatch& batch) {
    fields.Required("Id", batch.Id);
    fields.Required("Message", batch.Message);
    fields.Required("IconWinId", batch.IconWinId);
    fields.Required("DangerLevel", batch.DangerLevel);
    if (!fields.Has("Rewards")) fields.Refuse("Rewards", "missing");
    ReadRewards(fields, batch.Rewards);
    fields.RequiredArray("Waves");
    // Each nested lambda fills the element its parent has just appended. The captured reference
    // stays valid because the parent's vector does not grow until the inner lists have been read.
    fields.Objects("Waves", [&batch](Fields& waveFields) {
        ArenaWave& wave = batch.Waves.emplace_back();
        waveFields.Read("Order", wave.Order);
        waveFields.RequiredArray("Entrances");
        waveFields.Objects("Entrances", [&wave](Fields& entranceFields) {
            ArenaEntrance& entrance = wave.Entrances.emplace_back();
            entranceFields.Required("Name", entrance.Name);
            entranceFields.RequiredArray("Enemies");
            entranceFields.Objects("Enemies", [&entrance](Fields& enemyFields) {
                ArenaEnemy& enemy = entrance.Enemies.emplace_back();
                enemyFields.Required("Npc", enemy.Npc);
                enemyFields.Read("Level", enemy.Level);
                enemyFields.Required("Minimum", enemy.Minimum);
                enemyFields.Required("Maximum", enemy.Maximum);
            });
        });
    });
}

// Builds the place that starts an error text, with the row counted from 0. With Refuse it gives,
// for example: arena.json: Levels row [2], field "TokensRequired": expected one or more, found 0.
std::string Row(const std::string& fileName, const char* table, std::size_t index) {
    return fileName + ": " + table + " row [" + std::to_string(index) + "]";
}

// Does not return, so the code after a failed test in Check may rely on the rule being kept.
// Faults of the whole file pass the bare file name as the place, those of a row the text from Row.
[[noreturn]] void Refuse(const std::string& where, const std::string& field, const std::string& why) {
    throw Platform::DataException(where + ", field \"" + field + "\": " + why);
}

void CheckRewards(const std::string& where, const std::vector<ArenaReward>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::string field = "Rewards[" + std::to_string(i) + "]";
        if (rewards[i].Item.Value().empty())
            Refuse(where, field + ".Item", "expected a trade item id, found an empty string");
        // Zero is refused as well as a negative quantity, so CountArenaTokens adds up positive
        // numbers only.
        if (rewards[i].Quantity < 1)
            Refuse(where, field + ".Quantity", "expected one or more, found " + std::to_string(rewards[i].Quantity));
    }
}

} // namespace

std::int32_t ArenaBatch::CountArenaTokens() const {
    // The sum is 64 bits wide so that it can pass the 32-bit limit before it is capped: two token
    // rows of 2,000,000,000 add up to 4,000,000,000 and return 2,147,483,647.
    std::int64_t sum = 0;
    for (const ArenaReward& reward : Rewards) {
        if (reward.Item == Trade::TradeItemIdKeys::ArenaTokens) sum += reward.Quantity;
    }
    // The table's quantities are positive, but a sum past what a count holds must not wrap.
    return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}

ArenaBatchId ArenaLevelEntry::GetNextBatch(const ArenaBatchId& batch) const {
    // Check refuses a level without batches, so this concerns entries built in another way. It
    // also keeps the remainder below from dividing by zero and front() from reading an empty
    // vector.
    if (Batches.empty())
        throw Platform::Exception("[ArenaLevelEntry] Level " + std::to_string(Level) + " has no batch");
    for (std::size_t i = 0; i < Batches.size(); ++i) {
        // The remainder wraps the end to the start: with three batches, the one at index 2 leads
        // to (2 + 1) % 3 = 0. The search stops at the first match, and a single batch follows
        // itself.
        if (Batches[i] == batch) return Batches[(i + 1) % Batches.size()];
    }
    return Batches.front();
}

std::shared_ptr<ArenaDatabaseAsset> ArenaDatabaseAsset::Read(const nlohmann::json& document,
                                                             const std::string& fileName) {
    Fields fields(document, fileName);
    auto asset = std::make_shared<ArenaDatabaseAsset>();
    fields.Required("PunishmentPercent", asset->PunishmentPercent);
    fields.Required("DefaultCost", asset->DefaultCost);
    fields.Required("TokenCost", asset->TokenCost);
    const nlohmann::json& levels = fields.RequiredArray("Levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The row's place is handed to its own Fields, so that a fault inside it can be reported
        // with the table and the index. A new field has to be read in ReadLevel or ReadBatch,
        // before Done.
        Fields row(levels[i], Row(fileName, "Levels", i));
        ReadLevel(row, asset->Levels.emplace_back());
        row.Done();
    }
    const nlohmann::json& batches = fields.RequiredArray("Batches");
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Fields row(batches[i], Row(fileName, "Batches", i));
        ReadBatch(row, asset->Batches.emplace_back());
        row.Done();
    }
    fields.Done();
    // Runs last because its rules span both arrays; a throw here drops the asset before anyone
    // receives it.
    asset->Check(fileName);
    return asset;
}

void ArenaDatabaseAsset::Check(const std::string& fileName) const {
    const std::string file = fileName;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(PunishmentPercent >= 0.0f && PunishmentPercent <= 1.0f))
        Refuse(file, "PunishmentPercent", "expected a share from 0 to 1");
    if (DefaultCost < 0) Refuse(file, "DefaultCost", "expected zero or more, found " + std::to_string(DefaultCost));
    if (TokenCost < 0) Refuse(file, "TokenCost", "expected zero or more, found " + std::to_string(TokenCost));

    // Maps each batch id to its row. It serves the duplicate test here and the lookup of the
    // levels' batch ids further down, so it must be complete before the levels are checked.
    std::unordered_map<std::string, std::size_t> batchRows;
    for (std::size_t i = 0; i < Batches.size(); ++i) {
        const ArenaBatch& batch = Batches[i];
        const std::string where = Row(fileName, "Batches", i);
        if (batch.Id.Value().empty()) Refuse(where, "Id", "expected a batch id, found an empty string");
        // try_emplace keeps an existing entry, so on a duplicate first->second is still the
        // earlier row, which the message names.
        const auto [first, added] = batchRows.try_emplace(batch.Id.Value(), i);
        if (!added) Refuse(where, "Id", "duplicate id, first in row [" + std::to_string(first->second) + "]");
        CheckRewards(where, batch.Rewards);
        for (std::size_t w = 0; w < batch.Waves.size(); ++w) {
            const ArenaWave& wave = batch.Waves[w];
            for (std::size_t e = 0; e < wave.Entrances.size(); ++e) {
                const ArenaEntrance& entrance = wave.Entrances[e];
                const std::string path = "Waves[" + std::to_string(w) + "].Entrances[" + std::to_string(e) + "]";
                if (entrance.Name.empty())
                    Refuse(where, path + ".Name", "expected a spawn group, found an empty string");
                for (std::size_t n = 0; n < entrance.Enemies.size(); ++n) {
                    const ArenaEnemy& enemy = entrance.Enemies[n];
                    const std::string at = path + ".Enemies[" + std::to_string(n) + "]";
                    if (enemy.Npc.Value().empty())
                        Refuse(where, at + ".Npc", "expected an NPC id, found an empty string");
                    if (enemy.Minimum < 0)
                        Refuse(where, at + ".Minimum", "expected zero or more, found " + std::to_string(enemy.Minimum));
                    // Equal bounds pass, 0 and 0 included. Since Minimum is already known not to
                    // be negative, Maximum cannot be negative either.
                    if (enemy.Maximum < enemy.Minimum)
                        Refuse(where, at + ".Maximum",
                               "expected at least Minimum (" + std::to_string(enemy.Minimum) + "), found " +
                                   std::to_string(enemy.Maximum));
                }
            }
        }
    }

    if (Levels.empty()) Refuse(file, "Levels", "expected at least one level");
    const std::int64_t count = static_cast<std::int64_t>(Levels.size());
    std::unordered_map<std::int32_t, std::size_t> levelRows;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const ArenaLevelEntry& level = Levels[i];
        const std::string where = Row(fileName, "Levels", i);
        // With n rows, numbers limited to 0 .. n-1 and no duplicates, each number occurs exactly
        // once, whatever the row order. Rows numbered 0, 1 and 3 fail here, as 3 is not below the
        // count of 3.
        if (level.Level < 0 || level.Level >= count)
            Refuse(where, "Level",
                   "expected the levels numbered 0 to " + std::to_string(count - 1) + " without gaps, found " +
                       std::to_string(level.Level));
        const auto [first, added] = levelRows.try_emplace(level.Level, i);
        if (!added) Refuse(where, "Level", "duplicate level, first in row [" + std::to_string(first->second) + "]");
        if (level.TokensRequired < 1)
            Refuse(where, "TokensRequired", "expected one or more, found " + std::to_string(level.TokensRequired));
        CheckRewards(where, level.Rewards);
        if (level.Batches.empty()) Refuse(where, "Batches", "expected at least one batch");
        for (std::size_t b = 0; b < level.Batches.size(); ++b) {
            // Looks only for a known id; the same batch may serve several levels.
            if (batchRows.count(level.Batches[b].Value()) == 0)
                Refuse(where, "Batches[" + std::to_string(b) + "]",
                       "unknown batch \"" + level.Batches[b].Value() + "\"");
        }
    }
}

} // namespace Ui::Arena
