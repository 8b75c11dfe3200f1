#pragma once

namespace Ui::Radio {

// Opens the radio station for the player who used it: its window once the station is unlocked,
// else a popup saying what unlocks it. The station's action reaches the radio through this role.
class IRadioOpener {
public:
    virtual ~IRadioOpener() = default;
    virtual void Open() = 0;
};

} // namespace Ui::Radio
