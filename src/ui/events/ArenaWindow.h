#pragma once

// The arena keeper's board window ("Root.Arena"), which the keeper and the dialogue function
// "OpenArenaWindow" open. Its panels are named here only; the header stays light for its openers.

#include "economy/store/IOrganizerWindow.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Arena {

class ArenaWindow final : public Tarvesk::Windows::AWindow, public Ui::Organizers::IOrganizerWindow {
public:
    static constexpr const char* TitleIcon = "UiIcons.Arena";
    static constexpr const char* TitleKey = "Ui.Arena.Caption";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Ui::Organizers::IOrganizerWindow>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "Arena";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui::Arena
