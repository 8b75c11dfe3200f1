#pragma once

// Plays a drop box's roll: the highlight visits a row's elements once each in random order, hides
// those that are not rewards and collects the rewards in the order it reached them.

#include "economy/store/assets/RewardTables.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <vector>

class DuderoEntity;

namespace Platform {
class IRandom;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Shared {
class SoundContextProvider;
}

namespace Ui::Dropboxes {

class DropboxRewardsEntry;
class DropboxSettings;

// What DropboxRollModel keeps.
struct DropboxRollModelNeeds {
    const DropboxSettings& _settings;
    ::Shared::SoundContextProvider& _sound;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::IRandom& _random;
};

class DropboxRollModel : private Platform::Di::Keeps<DropboxRollModelNeeds> {
public:
    // Seconds the plain (non-reward) steps of one roll take at most, together.
    static constexpr float MaximumRollDuration = 3.0f;
    // A final pause this short or shorter is not worth a frame.
    static constexpr float ShortestPauseAfterHide = 0.016f;
    static constexpr const char* RollSound = "Dropbox_Roll";

    using Keeps::Keeps;
    virtual ~DropboxRollModel() = default;

    // The rows outlive the tasks: their presenter owns them.
    Platform::Tasks::Task<std::vector<Trade::LootBoxItem>> RollRandom(DropboxRewardsEntry& guaranteed,
                                                                      DropboxRewardsEntry& possible);
    // The guaranteed row first, so its reward comes first.
    Platform::Tasks::Task<std::vector<Trade::LootBoxItem>> RollGuaranteed(DropboxRewardsEntry& guaranteed,
                                                                          DropboxRewardsEntry& possible);
    // Hides the elements marked received, each followed by a pause, and a last pause after them.
    Platform::Tasks::Task<> HideSelected(std::vector<DuderoEntity*> elements);
    Platform::Tasks::Task<> RollRewardEntries(DropboxRewardsEntry& row, float entryTime,
                                              std::vector<Trade::LootBoxItem>& rewards);
    // The seconds of one plain step over count elements; 0 for no element.
    float GetEntrySelectionTime(std::int32_t count) const;

    // Seconds to whole milliseconds, truncated; a negative or not-a-number wait is none.
    static std::int64_t ToMilliseconds(float seconds);

private:
    float EntryTimeOf(const DropboxRewardsEntry& guaranteed, const DropboxRewardsEntry& possible) const;
};

} // namespace Ui::Dropboxes
