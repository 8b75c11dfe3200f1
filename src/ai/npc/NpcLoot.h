#pragma once

#include "ai/npc/keys/NpcId.h"
#include "items/storekeeper/ItemId.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Npc {

// One possible drop: the item, its chance in 0..1 and its quantity range, both ends included.
struct NpcLootData {
    ::Zelk::Storekeeper::ItemId ItemId;
    float Chance = 0;
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    // A draw of r in [0, 1) drops when r < Chance, so 1 always drops and 0 never does.
    std::optional<::Blueprints::Ingredient> GetLoot(Platform::IRandom& random) const;
};

// The drops of NPCs whose level is in From..To, both ends included.
struct NpcLootLevel {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::vector<NpcLootData> Loot;

    bool IsApplicable(std::int32_t level) const { return From <= level && level <= To; }
    // Rolls every drop of the band into the list.
    void GetLoot(std::vector<::Blueprints::Ingredient>& list, Platform::IRandom& random) const;
    bool Contains(const ::Zelk::Storekeeper::ItemId& item) const;
    // Adds to the entry already holding the item, or appends one.
    static void SearchAndAddItem(std::vector<::Blueprints::Ingredient>& list, const ::Blueprints::Ingredient& item);
};

// The loot of one NPC kind, by level bands; overlapping bands all apply.
struct NpcLootEntry {
    static constexpr std::size_t ResultCapacity = 10;

    NpcId Id;
    std::vector<NpcLootLevel> Levels;

    std::vector<::Blueprints::Ingredient> GetLoot(std::int32_t level, Platform::IRandom& random) const;
    // Whether some band of the level lists the item, whatever its chance.
    bool ContainsItemForLevel(const ::Zelk::Storekeeper::ItemId& item, std::int32_t playerLevel) const;
};

} // namespace Ecs::Npc
