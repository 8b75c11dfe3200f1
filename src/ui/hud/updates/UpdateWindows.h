#pragma once

// The window of an update's news. Its own screen is still to come: it keeps what it was opened with
// and steps back to the window under it as it opens, so a start never leaves the player on an empty
// screen.

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <optional>

namespace Ui::UpdateGameVersionInfo {

struct UpdateGameVersionInfoWindowNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

class UpdateGameVersionInfoWindow final : public Tarvesk::Windows::StandInWindow<>,
                                          public Tarvesk::Windows::IOpenWindow<UpdateGameVersionInfoEntry>,
                                          private Platform::Di::Keeps<UpdateGameVersionInfoWindowNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<UpdateGameVersionInfoEntry>>;

    explicit UpdateGameVersionInfoWindow(const UpdateGameVersionInfoWindowNeeds& needs)
        : Tarvesk::Windows::StandInWindow<>("UpdateGameVersionInfo"), Keeps(needs) {}

    void Open(const UpdateGameVersionInfoEntry& entry) override { Opened = entry; }

    // The news the last open showed.
    std::optional<UpdateGameVersionInfoEntry> Opened;

protected:
    void Open() override { _opener.BackWindow(); }
};

} // namespace Ui::UpdateGameVersionInfo
