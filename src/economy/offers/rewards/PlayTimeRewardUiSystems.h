#pragma once

// The gameplay scene's systems that push the project's play-time reward state and progress to the
// HUD button and the reward window. Each replacement redraws, also when the value is unchanged.

#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}
namespace Ui::Hud {
class HudPlayTimeRewardButtonPresenter;
}

namespace Ui::PlayTimeReward {

class PlayTimeRewardPanelPresenter;

// What PlayTimeRewardStateChangedSystem keeps.
struct PlayTimeRewardStateChangedSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    PlayTimeRewardPanelPresenter& _window;
    Ui::Hud::HudPlayTimeRewardButtonPresenter& _hud;
};

// The overall state: at start into the HUD button, then on every replacement into the HUD button
// and then the window.
class PlayTimeRewardStateChangedSystem final
    : public ::Ecs::AReactiveSystem<SharedEntity, Platform::Ecs::IInitializeSystem>,
      private Platform::Di::Keeps<PlayTimeRewardStateChangedSystemNeeds> {
public:
    explicit PlayTimeRewardStateChangedSystem(const PlayTimeRewardStateChangedSystemNeeds& needs);

    void Initialize() override;

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// What PlayTimeRewardsProgressSetUpdateUiSystem keeps.
struct PlayTimeRewardsProgressSetUpdateUiSystemNeeds {
    PlayTimeRewardPanelPresenter& _window;
};

// The bar's progress into the window on every replacement.
class PlayTimeRewardsProgressSetUpdateUiSystem final
    : public ::Ecs::AReactiveSystem<SharedEntity>,
      private Platform::Di::Keeps<PlayTimeRewardsProgressSetUpdateUiSystemNeeds> {
public:
    PlayTimeRewardsProgressSetUpdateUiSystem(const PlayTimeRewardsProgressSetUpdateUiSystemNeeds& needs,
                                             ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ui::PlayTimeReward
