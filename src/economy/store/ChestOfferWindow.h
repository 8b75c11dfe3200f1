#pragma once

// Least stand-in of the VIP chest offer window ("ChestOffer"): opened with the chest's station id,
// which it keeps. It has no panels yet; the chest offer's own panels complete it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "world/stations/keys/StationId.h"

namespace Ui::Store {

class ChestOfferWindow final : public Tarvesk::Windows::StandInWindow<>,
                               public Tarvesk::Windows::IOpenWindow<Stations::StationId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Stations::StationId>>;

    ChestOfferWindow() : StandInWindow("ChestOffer") {}

    void Open(const Stations::StationId& station) override { Opened = station; }

    // The station the last open asked for.
    Stations::StationId Opened;
};

} // namespace Ui::Store
