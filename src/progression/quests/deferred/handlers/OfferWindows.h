#pragma once

// Least stand-ins of two offer windows the deferred handlers open: empty windows under their names,
// opened without argument. The offers' screens give them their panels.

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

class MotorcycleOfferWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    MotorcycleOfferWindow() : Tarvesk::Windows::StandInWindow<>("MotorcycleOffer") {}
};

} // namespace Ui::Offers
