#pragma once

// The windows an update opens: its news and the compensation for progress it took away. Their own
// screens are still to come: each keeps what it was opened with and steps back to the window under
// it as it opens, so a start never leaves the player on an empty screen.

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "economy/store/keys/ItemRecord.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <optional>
#include <string>
#include <vector>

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

namespace Ui::Compensation {

// What the compensation window shows: the reason (the update-info text), its icon and the items given.
struct CompensationWindowArgument {
    std::string Info;
    std::string IconId;
    std::vector<Trade::ItemRecord> Items;

    friend bool operator==(const CompensationWindowArgument&, const CompensationWindowArgument&) = default;
};

struct CompensationWindowNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

class CompensationWindow final : public Tarvesk::Windows::StandInWindow<>,
                                 public Tarvesk::Windows::IOpenWindow<CompensationWindowArgument>,
                                 private Platform::Di::Keeps<CompensationWindowNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<CompensationWindowArgument>>;

    explicit CompensationWindow(const CompensationWindowNeeds& needs)
        : Tarvesk::Windows::StandInWindow<>("Compensation"), Keeps(needs) {}

    void Open(const CompensationWindowArgument& argument) override { Opened = argument; }

    // What the last open showed.
    std::optional<CompensationWindowArgument> Opened;

protected:
    void Open() override { _opener.BackWindow(); }
};

} // namespace Ui::Compensation
