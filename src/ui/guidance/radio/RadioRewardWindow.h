#pragma once

// Least stand-in of the radio's chest window, so the chests' rules can open it; the chest window and
// its panel replace it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"

namespace Ui::Radio {

class RadioRewardWindow final : public Tarvesk::Windows::StandInWindow<>,
                                public Tarvesk::Windows::IOpenWindow<RadioChestOpen> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<RadioChestOpen>>;

    RadioRewardWindow() : Tarvesk::Windows::StandInWindow<>("RadioReward") {}

    void Open(const RadioChestOpen& open) override { Opened = open; }

    RadioChestOpen Opened;
};

} // namespace Ui::Radio
