#pragma once

// Decides, before a roll, which row indices are this opening's rewards and which the roll visits.

#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/EGrade.h"
#include "platform/di/Injection.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

#include <cstdint>
#include <vector>

class DuderoEntity;

namespace Platform {
class IRandom;
}
namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Dropboxes {

class DropboxRewardsEntry;
class DropboxSettings;

// What DropboxSelectorModel keeps.
struct DropboxSelectorModelNeeds {
    const DropboxSettings& _settings;
    const Trade::ILootBoxDatabase& _lootBoxes;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    ::Shared::SharedContextProvider& _shared;
    Platform::IRandom& _random;
};

class DropboxSelectorModel : private Platform::Di::Keeps<DropboxSelectorModelNeeds> {
public:
    // How many uniform picks a forced loot box gets to match the grades asked for.
    static constexpr std::int32_t RandomLootBoxPicks = 25;

    using Keeps::Keeps;
    virtual ~DropboxSelectorModel() = default;

    // Common and Uncommon: shared, never changed.
    static const std::vector<Zelk::Storekeeper::EGrade>& DefaultGrades();

    // The kinds Random and GuaranteedCountRarity: the possible row gets at least one reward.
    void SetRandomIndices(const DropboxEntry& entry, DropboxRewardsEntry& possible);
    // The kind GuaranteedReward: one guaranteed item not yet received this cycle, and whatever the
    // possible row's chances add. A row with nothing left to give throws, naming the drop box.
    void SetGuaranteedIndices(const DropboxEntry& entry, DropboxRewardsEntry& guaranteed,
                              DropboxRewardsEntry& possible);

    void SetPossibleRewardIndices(const DropboxEntry& entry, bool hasAtLeastOneItem, DropboxRewardsEntry& possible);
    // The row indices, ascending, whose element is not marked received.
    static std::vector<std::int32_t> GetGuaranteedIndices(const std::vector<DuderoEntity*>& elements);
    void SetGuaranteedRewardIndex(const std::vector<std::int32_t>& candidates, DropboxRewardsEntry& guaranteed);
    std::vector<Ecs::Lootbox::LootBoxId> GetPossibleLootBoxes(const DropboxEntry& entry, bool hasAtLeastOneItem);
    std::vector<Ecs::Lootbox::LootBoxId> GetPossibleLootBoxesWithCount(const DropboxEntry& entry);
    // Up to 25 uniform picks among the possible loot boxes, the first whose grade is asked for, else
    // the 25th pick's. A drop box without possible loot boxes throws, naming it.
    const Trade::LootBoxEntry& GetRandomLootBox(const DropboxEntry& entry,
                                                const std::vector<Zelk::Storekeeper::EGrade>& grades);
    std::vector<Zelk::Storekeeper::EGrade> GetPossibleGrades(const DropboxEntry& entry) const;
};

} // namespace Ui::Dropboxes
