#pragma once

#include "persistence/saves/records/OpenedStateProcessors.h"
#include "platform/di/Injection.h"

namespace Ui::PlayTimeReward {
class PlayTimeRewardsDatabase;
}

namespace Saves {

// What PlayTimeRewardsLoadProcessor keeps.
struct PlayTimeRewardsLoadProcessorNeeds {
    const Ui::PlayTimeReward::PlayTimeRewardsDatabase& _rewards;
};

// Sets the player's play-time rewards from "PlayTimeRewardsSave"; without a record they are the
// table's first list, none received yet. Their save processor lives with the other feature saves.
class PlayTimeRewardsLoadProcessor final : public AFeatureLoadProcessor,
                                           private Platform::Di::Keeps<PlayTimeRewardsLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    PlayTimeRewardsLoadProcessor(const PlayTimeRewardsLoadProcessorNeeds& needs,
                                 Zelk::DataService::IDataService& dataService, SharedContext& shared)
        : AFeatureLoadProcessor(dataService, shared), Keeps<PlayTimeRewardsLoadProcessorNeeds>(needs) {}
    // Throws when there is no record and the table has no list to start from.
    void Initialize() override;
};

} // namespace Saves
