#pragma once

// The loot-crate station's window ("Root.Burglar"), which operating the built station opens. Its
// panels are named here only; the header stays light for its openers.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Inventory {

class BurglarWindow final : public Tarvesk::Windows::AWindow {
public:
    static constexpr const char* TitleIcon = "ActionIcon.Burglar";
    static constexpr const char* TitleKey = "Ui.Burglar.Caption";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "Burglar";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui::Inventory
