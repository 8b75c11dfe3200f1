#pragma once

// The upgrade screen's presenter: the notice that the player's held mutations changed, on which the
// shown screen redraws.

#include "platform/core/Event.h"

namespace Ecs::Umpire {

class MutationUpgradePanelPresenter {
public:
    // The player's held mutations changed.
    Platform::Event<>& OnUpdate() { return _onUpdate; }

private:
    Platform::Event<> _onUpdate;
};

} // namespace Ecs::Umpire
