/*
 * Plays a roll whose outcome is already decided: RollIndexes says where the highlight goes and
 * RewardIndexes which stops are rewards, so both must be filled before a task starts. RollRandom
 * and RollGuaranteed work out one plain step time from both rows and hand it to RollRewardEntries,
 * which draws the order, waits on the scheduler at each step and appends the rewards to the
 * caller's list. HideSelected is a separate task for elements already marked.
 */
#include "ui/inventory/dropboxes/DropboxRollModel.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/tasks/Scheduler.h"
#include "ui/inventory/dropboxes/DropboxRewardsEntry.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

namespace Ui::Dropboxes {

std::int64_t DropboxRollModel::ToMilliseconds(float seconds) {
    // In single precision, as the settings hold it: 0.03 s is 30 ms, not 29.
    const float milliseconds = seconds * 1000.0f;
    if (!(milliseconds > 0.0f)) return 0;
    // The int32 maximum rounds up to 2147483648 as a float, so a value below it still fits, and
    // infinity ends here too.
    if (milliseconds >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(milliseconds);
}

// The cap is spread over the steps: at 0.1 s an element, 20 steps last 2 s and keep 0.1 s each,
// while 60 would last 6 s and get 3 / 60 = 0.05 s.
float DropboxRollModel::GetEntrySelectionTime(std::int32_t count) const {
    if (count <= 0) return 0.0f;
    const float n = static_cast<float>(count);
    return std::min(_settings.ElementSelectDuration * n, MaximumRollDuration) / n;
}

// Counts the steps of both rows together, so the cap covers a guaranteed roll as a whole and not
// each row.
float DropboxRollModel::EntryTimeOf(const DropboxRewardsEntry& guaranteed, const DropboxRewardsEntry& possible) const {
    return GetEntrySelectionTime(static_cast<std::int32_t>(possible.Items.size() + guaranteed.RollIndexes.size()));
}

Platform::Tasks::Task<std::vector<Trade::LootBoxItem>> DropboxRollModel::RollRandom(DropboxRewardsEntry& guaranteed,
                                                                                    DropboxRewardsEntry& possible) {
    const float entryTime = EntryTimeOf(guaranteed, possible);
    std::vector<Trade::LootBoxItem> rewards;
    co_await RollRewardEntries(possible, entryTime, rewards);
    co_return rewards;
}

Platform::Tasks::Task<std::vector<Trade::LootBoxItem>> DropboxRollModel::RollGuaranteed(DropboxRewardsEntry& guaranteed,
                                                                                        DropboxRewardsEntry& possible) {
    const float entryTime = EntryTimeOf(guaranteed, possible);
    std::vector<Trade::LootBoxItem> rewards;
    co_await RollRewardEntries(guaranteed, entryTime, rewards);
    co_await RollRewardEntries(possible, entryTime, rewards);
    co_return rewards;
}

// Takes the list by value because the coroutine reads it again after its waits; the elements it
// points to must live that long too.
Platform::Tasks::Task<> DropboxRollModel::HideSelected(std::vector<DuderoEntity*> elements) {
    bool hidden = false;
    for (DuderoEntity* element : elements) {
        if (element == nullptr || !element->hasMark() || !element->mark().Value) continue;
        element->ReplaceBoolean(false);
        hidden = true;
        co_await _scheduler.WaitMilliseconds(ToMilliseconds(_settings.PauseBetweenHideReceivedRewards));
    }
    if (hidden && _settings.PauseAfterHideReceivedRewards > ShortestPauseAfterHide)
        co_await _scheduler.WaitMilliseconds(ToMilliseconds(_settings.PauseAfterHideReceivedRewards));
}

// The row must keep its contents until the task ends: Items is read after the wait, on a bounds
// check made before it.
Platform::Tasks::Task<> DropboxRollModel::RollRewardEntries(DropboxRewardsEntry& row, float entryTime,
                                                            std::vector<Trade::LootBoxItem>& rewards) {
    std::vector<std::int32_t> remaining = row.RollIndexes;
    const std::size_t steps = remaining.size();
    for (std::size_t step = 0; step < steps; ++step) {
        const auto at = static_cast<std::size_t>(_random.Range(0, static_cast<int>(remaining.size())));
        const std::int32_t index = remaining[at];
        // Removing the drawn entry prevents a second visit: from {0, 1, 2}, position 1 gives index
        // 1, and the same position in the remaining {0, 2} gives 2.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
        const bool isReward =
            std::find(row.RewardIndexes.begin(), row.RewardIndexes.end(), index) != row.RewardIndexes.end();
        const auto slot = static_cast<std::size_t>(index);
        if (index < 0 || slot >= row.Entities.size() || row.Entities[slot] == nullptr ||
            (isReward && slot >= row.Items.size()))
            throw Platform::Exception("The roll visits the row index " + std::to_string(index) + ", which the row of " +
                                      std::to_string(row.Entities.size()) + " elements lacks");
        DuderoEntity& element = *row.Entities[slot];
        element.isSelected(true);
        element.ReplaceFlag(isReward);
        Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), std::string(RollSound),
                                                 Ecs::Sound::ESoundType::Sound, 0.0f);
        co_await _scheduler.WaitMilliseconds(
            ToMilliseconds(isReward ? _settings.RewardElementSelectDuration : entryTime));
        element.isSelected(false);
        // A plain element is hidden once its step ends, while a reward keeps its boolean; the flag
        // is dropped for both.
        if (!isReward) element.ReplaceBoolean(false);
        element.ReplaceFlag(false);
        if (isReward) rewards.push_back(row.Items[slot]);
    }
}

} // namespace Ui::Dropboxes
