#pragma once

// The radio station's window ("Radio"): the day's tasks, the selected task's details and the card
// bar, under the organizers' background, the top border and label, the root button and the
// currencies. Its panels are named here only; the header stays light for its opener.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Radio {

class RadioPanelPresenter;

// What RadioWindow keeps.
struct RadioWindowNeeds {
    RadioPanelPresenter& _presenter;
};

class RadioWindow final : public Tarvesk::Windows::AWindow, private Platform::Di::Keeps<RadioWindowNeeds> {
public:
    static constexpr const char* TitleIcon = "UiIcons.Radio";
    static constexpr const char* TitleKey = "Ui.Radio.RadioStation.Caption";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;
    // Resets the subscription report's button flag, then titles the window.
    void Open() override;

private:
    std::string _name = "Radio";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui::Radio
