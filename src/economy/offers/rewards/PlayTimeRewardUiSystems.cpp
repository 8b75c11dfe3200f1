/*
 * Forwards the reward state and the bar progress from the shared entities to the presenters, with
 * no calculation of its own. Collectors on the two components trigger it, and each reaction copies
 * the current value across.
 */
#include "economy/offers/rewards/PlayTimeRewardUiSystems.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"

namespace Ui::PlayTimeReward {

// The collector is built from the needs argument because the reactive base is initialized before
// Keeps, so the kept _shared cannot be used yet.
PlayTimeRewardStateChangedSystem::PlayTimeRewardStateChangedSystem(const PlayTimeRewardStateChangedSystemNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::PlayTimeRewardState())), Keeps(needs) {}

void PlayTimeRewardStateChangedSystem::Initialize() {
    // Covers a state that was set before this system began to listen. With no holder or no state,
    // the button's value is left alone.
    SharedEntity* holder = _shared.Context().playTimeRewardsEntity();
    if (holder != nullptr && holder->hasPlayTimeRewardState())
        _hud.CurrentState.Value(holder->playTimeRewardState().Value);
}

bool PlayTimeRewardStateChangedSystem::Filter(SharedEntity* entity) { return entity->hasPlayTimeRewardState(); }

void PlayTimeRewardStateChangedSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const EPlayTimeRewardsState state = entity->playTimeRewardState().Value;
        _hud.CurrentState.Value(state);
        _window.UiState.Value(state);
    }
}

PlayTimeRewardsProgressSetUpdateUiSystem::PlayTimeRewardsProgressSetUpdateUiSystem(
    const PlayTimeRewardsProgressSetUpdateUiSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::PlayTimeRewardsProgress())), Keeps(needs) {}

bool PlayTimeRewardsProgressSetUpdateUiSystem::Filter(SharedEntity* entity) {
    return entity->hasPlayTimeRewardsProgress();
}

void PlayTimeRewardsProgressSetUpdateUiSystem::React(std::vector<SharedEntity*>& entities) {
    // If several entities arrive together, the last one's progress stands.
    for (SharedEntity* entity : entities) _window.RewardsProgress.Value(entity->playTimeRewardsProgress().Value);
}

} // namespace Ui::PlayTimeReward
