/*
 * Builds the creature database from a file or from text and answers look-ups by id or team. Load
 * and Parse differ only in where the JSON comes from; both pass it through ReadNpcTables, which
 * checks it before a database exists. The look-ups then scan the stored tables and hand out
 * references or pointers into them.
 */
#include "ai/npc/NpcDatabase.h"

#include "ai/npc/NpcDatabaseReader.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <cstdint>
#include <string>

namespace Ecs::Npc {

std::unique_ptr<NpcDatabase> NpcDatabase::Load(const std::filesystem::path& file) {
    // The name serves the fault messages and has forward slashes on every platform.
    const std::string fileName = file.generic_string();
    return std::make_unique<NpcDatabase>(ReadNpcTables(::Databases::Content::ReadFile(file), fileName));
}

std::unique_ptr<NpcDatabase> NpcDatabase::Parse(std::string_view text, const std::string& fileName) {
    return std::make_unique<NpcDatabase>(ReadNpcTables(::Databases::Content::ParseText(text, fileName), fileName));
}

// For callers that can't go on without the entry; FindNpc returns null instead.
const NpcEntry& NpcDatabase::GetNpc(const NpcId& id) const {
    if (const NpcEntry* entry = FindNpc(id)) return *entry;
    throw Platform::Exception("Character for id \"" + id.ToString() + "\" was not found!");
}

// The pointer leads into the database's own table, so it must not outlive the database.
const NpcEntry* NpcDatabase::FindNpc(const NpcId& id) const {
    for (const NpcEntry& entry : _tables.List)
        if (entry.Id == id) return &entry;
    return nullptr;
}

const FriendshipData& NpcDatabase::GetFriendship(::Ecs::Umpire::ETeam team) const {
    for (const FriendshipData& row : _tables.Friendship)
        if (row.Id == team) return row;
    // A team prints by its name, a combination of teams by its number.
    throw Platform::Exception("Friendship for id \"" + ::Ecs::Umpire::ToString(team) + "\" was not found!");
}

const NpcAdditionalEntry* NpcDatabase::FindAdditional(const NpcId& id) const {
    for (const NpcAdditionalEntry& entry : _tables.Additional)
        if (entry.Id == id) return &entry;
    return nullptr;
}

const NpcStartStateData* NpcDatabase::FindStartState(const NpcId& id) const {
    for (const NpcStartStateData& state : _tables.StartStates)
        if (state.Id == id) return &state;
    return nullptr;
}

std::optional<std::vector<::Blueprints::Ingredient>> NpcDatabase::FindLoot(const NpcId& id, std::int32_t level,
                                                                           Platform::IRandom& random) const {
    for (const NpcLootEntry& entry : _tables.Loot)
        if (entry.Id == id) return entry.GetLoot(level, random);
    return std::nullopt;
}

} // namespace Ecs::Npc
