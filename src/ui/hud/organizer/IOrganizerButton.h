#pragma once

#include "ui/hud/keys/EHudOrganizerButton.h"

namespace Ui::Hud {

// One button of the HUD organizer: the kind it stands for and what a tap on it does. A scene binds
// each once, so its list of buttons is in binding order.
class IOrganizerButton {
public:
    virtual ~IOrganizerButton() = default;
    virtual Ecs::Shared::EHudOrganizerButton Type() const = 0;
    virtual void OnClick() = 0;
};

} // namespace Ui::Hud
