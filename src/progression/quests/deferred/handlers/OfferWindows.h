#pragma once

// Least stand-in of an offer window a deferred handler opens: an empty window under its name, opened
// without argument. The offer's screen gives it its panels.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <string>

namespace Ui::Offers {

// The rate-us prompt; its panel adds 100 to "RateUs.Counter" when the player rates.
class RateUsWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    RateUsWindow() : Tarvesk::Windows::StandInWindow<>("RateUs") {}
};

} // namespace Ui::Offers
