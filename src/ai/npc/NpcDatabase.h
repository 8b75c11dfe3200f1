#pragma once

#include "ai/npc/NpcEntry.h"
#include "ai/npc/NpcLoot.h"
#include "ai/npc/NpcRecords.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Npc {

// Every creature the player does not steer: the NPC kinds, the named characters, the hostility
// between teams, the loot per level and the named characters' start states. Read only after load;
// every look-up is a scan in table order, so the first row of an id wins.
class NpcDatabase {
public:
    static constexpr std::string_view FileName = "npcs.json";

    struct Tables {
        std::vector<NpcEntry> List;
        std::vector<NpcAdditionalEntry> Additional;
        std::vector<FriendshipData> Friendship;
        std::vector<NpcLootEntry> Loot;
        std::vector<NpcStartStateData> StartStates;
    };

    explicit NpcDatabase(Tables tables) : _tables(std::move(tables)) {}

    // Reads and checks a table file; throws on the first fault, naming the file, the row and the field.
    static std::unique_ptr<NpcDatabase> Load(const std::filesystem::path& file);
    static std::unique_ptr<NpcDatabase> Parse(std::string_view text, const std::string& fileName);

    const std::vector<NpcEntry>& List() const { return _tables.List; }
    const std::vector<NpcAdditionalEntry>& Additional() const { return _tables.Additional; }
    const std::vector<NpcLootEntry>& Loot() const { return _tables.Loot; }
    const std::vector<NpcStartStateData>& StartStates() const { return _tables.StartStates; }

    const NpcEntry& GetNpc(const NpcId& id) const;
    const NpcEntry* FindNpc(const NpcId& id) const;
    // The row of exactly that team value: a combination of team bits matches only its own row.
    const FriendshipData& GetFriendship(::Ecs::Umpire::ETeam team) const;
    const NpcAdditionalEntry* FindAdditional(const NpcId& id) const;
    const NpcStartStateData* FindStartState(const NpcId& id) const;
    // The drops rolled for the level (possibly none); nothing when the id has no loot entry.
    std::optional<std::vector<::Blueprints::Ingredient>> FindLoot(const NpcId& id, std::int32_t level,
                                                                  Platform::IRandom& random) const;

private:
    Tables _tables;
};

} // namespace Ecs::Npc
