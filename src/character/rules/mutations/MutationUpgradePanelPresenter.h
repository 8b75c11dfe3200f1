#pragma once

// Least stand-in: the upgrade screen's presenter, with only the notice the held mutations give it;
// the screen completes it.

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
