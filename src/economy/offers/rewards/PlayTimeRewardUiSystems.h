#pragma once

// The gameplay scene's systems that push the project's play-time reward state and progress to the
// HUD button and the reward window. Each replacement redraws, also when the value is unchanged.

#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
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

// The overall state: at start into the HUD button, then on every replacement into the HUD button
// and then the window.
class PlayTimeRewardStateChangedSystem final
    : public ::Ecs::AReactiveSystem<SharedEntity, Platform::Ecs::IInitializeSystem> {
public:
    PlayTimeRewardStateChangedSystem(::Shared::SharedContextProvider& shared, PlayTimeRewardPanelPresenter& window,
                                     Ui::Hud::HudPlayTimeRewardButtonPresenter& hud);

    void Initialize() override;

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    ::Shared::SharedContextProvider& _shared;
    PlayTimeRewardPanelPresenter& _window;
    Ui::Hud::HudPlayTimeRewardButtonPresenter& _hud;
};

// The bar's progress into the window on every replacement.
class PlayTimeRewardsProgressSetUpdateUiSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    PlayTimeRewardsProgressSetUpdateUiSystem(::Shared::SharedContextProvider& shared,
                                             PlayTimeRewardPanelPresenter& window);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    PlayTimeRewardPanelPresenter& _window;
};

} // namespace Ui::PlayTimeReward
