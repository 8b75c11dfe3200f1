/*
 * Enters the play-time reward systems, models, database, load processor and mail popup in the
 * composition registry, each under its class name without the namespace. Nothing is constructed by
 * hand here; the entries only make the types known to the registry.
 */
#include "economy/offers/rewards/PlayTimeRewardGiving.h"
#include "economy/offers/rewards/PlayTimeRewardPanelModels.h"
#include "economy/offers/rewards/PlayTimeRewardSystems.h"
#include "economy/offers/rewards/PlayTimeRewardUiSystems.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "economy/offers/rewards/PlayTimeRewardsLoadProcessor.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterPlayTimeReward(Composition::Registry& registry) {
    // These three stand in the order in which their data flows: play time opens rewards, the
    // statuses give the overall state, and the progress is worked out from play time and statuses.
    // Keep that order when adding to them.
    registry.Add<Ui::PlayTimeReward::UpdatePlayTimeRewardsStatusSystem>("UpdatePlayTimeRewardsStatusSystem");
    registry.Add<Ui::PlayTimeReward::UpdatePlayTimeStateSystem>("UpdatePlayTimeStateSystem");
    registry.Add<Ui::PlayTimeReward::UpdatePlayTimeRewardsProgressSystem>("UpdatePlayTimeRewardsProgressSystem");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardMailPopup>("PlayTimeRewardMailPopup");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardGiveModel>("PlayTimeRewardGiveModel");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardsDatabase>("PlayTimeRewardsDatabase");
    registry.Add<Saves::PlayTimeRewardsLoadProcessor>("PlayTimeRewardsLoadProcessor");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardsProgressSetUpdateUiSystem>(
        "PlayTimeRewardsProgressSetUpdateUiSystem");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardStateChangedSystem>("PlayTimeRewardStateChangedSystem");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardPanelModel>("PlayTimeRewardPanelModel");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardEntriesModel>("PlayTimeRewardEntriesModel");
}

} // namespace Registries
