#pragma once

// A drop box's row of the products asset: its kind and the loot boxes it always or possibly gives.

#include "ui/inventory/dropboxes/keys/DropboxId.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Ui::Dropboxes {

enum class EDropboxType : std::int32_t {
    // One item of the guaranteed row per opening, each once per cycle; the possible row may add more.
    GuaranteedReward = 0,
    // Only the possible row; when no chance hits, a Common or Uncommon loot box is forced in.
    Random = 1,
    // As Random, and an opening counter forces a loot box of the grade its count names.
    GuaranteedCountRarity = 2,
};

inline constexpr std::string_view ToString(EDropboxType type) {
    switch (type) {
    case EDropboxType::GuaranteedReward:
        return "GuaranteedReward";
    case EDropboxType::Random:
        return "Random";
    case EDropboxType::GuaranteedCountRarity:
        return "GuaranteedCountRarity";
    }
    return "";
}

// A loot box a drop box may give: it joins an opening when a uniform draw in [0, 1] is not above
// its chance.
struct PossibleDropboxSpin {
    Ecs::Lootbox::LootBoxId LootboxId;
    float Chance = 0.0f;
};

struct DropboxEntry {
    DropboxId Id;
    EDropboxType DropboxType = EDropboxType::GuaranteedReward;
    std::vector<Ecs::Lootbox::LootBoxId> GuaranteedLootboxes;
    std::vector<PossibleDropboxSpin> PossibleLootboxes;

    std::int32_t GuaranteedCount() const { return static_cast<std::int32_t>(GuaranteedLootboxes.size()); }
    std::int32_t PossibleCount() const { return static_cast<std::int32_t>(PossibleLootboxes.size()); }
};

} // namespace Ui::Dropboxes
