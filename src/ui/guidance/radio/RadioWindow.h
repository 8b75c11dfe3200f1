#pragma once

// Least stand-in of the radio window, so its opener can name it; the window and its panels replace it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

namespace Ui::Radio {

class RadioWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    RadioWindow() : Tarvesk::Windows::StandInWindow<>("Radio") {}
};

} // namespace Ui::Radio
