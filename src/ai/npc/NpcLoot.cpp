#include "ai/npc/NpcLoot.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Ecs::Npc {

std::optional<::Blueprints::Ingredient> NpcLootData::GetLoot(Platform::IRandom& random) const {
    // The source gives [0, 1]; a draw of exactly 1 still has to drop at a chance of 1.
    const float draw = random.Value();
    if (!(draw < Chance || Chance >= 1.0f)) return std::nullopt;
    // Min..Max inclusive; the largest int can't be an exclusive bound, so it is drawn one short.
    const std::int32_t upper = Max < std::numeric_limits<std::int32_t>::max() ? Max + 1 : Max;
    return ::Blueprints::Ingredient{ItemId, random.Range(Min, upper)};
}

void NpcLootLevel::GetLoot(std::vector<::Blueprints::Ingredient>& list, Platform::IRandom& random) const {
    for (const NpcLootData& data : Loot)
        if (auto item = data.GetLoot(random)) SearchAndAddItem(list, *item);
}

bool NpcLootLevel::Contains(const ::Zelk::Storekeeper::ItemId& item) const {
    for (const NpcLootData& data : Loot)
        if (data.ItemId == item) return true;
    return false;
}

void NpcLootLevel::SearchAndAddItem(std::vector<::Blueprints::Ingredient>& list, const ::Blueprints::Ingredient& item) {
    for (::Blueprints::Ingredient& held : list) {
        if (held.Item == item.Item) {
            // Content bounds each quantity, not their sum: saturate rather than wrap.
            const std::int64_t sum = std::int64_t{held.Quantity} + item.Quantity;
            held.Quantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            return;
        }
    }
    list.push_back(item);
}

std::vector<::Blueprints::Ingredient> NpcLootEntry::GetLoot(std::int32_t level, Platform::IRandom& random) const {
    std::vector<::Blueprints::Ingredient> list;
    list.reserve(ResultCapacity);
    for (const NpcLootLevel& band : Levels)
        if (band.IsApplicable(level)) band.GetLoot(list, random);
    return list;
}

bool NpcLootEntry::ContainsItemForLevel(const ::Zelk::Storekeeper::ItemId& item, std::int32_t playerLevel) const {
    for (const NpcLootLevel& band : Levels)
        if (band.IsApplicable(playerLevel) && band.Contains(item)) return true;
    return false;
}

} // namespace Ecs::Npc
