#pragma once

// The daily reward window ("DailyReward"), opened by the daily-reward message: the calendar's
// strip, the claim or the countdown, and the way to the subscription sheet.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

namespace DailyRewards {
class DailyRewardPanel;
}
namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui {

class DailyRewardWindow final : public Tarvesk::Windows::AWindow,
                                public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;
    static constexpr const char* TitleIcon = "UiIcons.Calendar";
    static constexpr const char* TitleKey = "Ui.DailyDrop.Header";

    const std::string& Name() const override { return _name; }
    void Open() override;
    void Open(DeferredMessageEntity* const& message) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "DailyReward";
    Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
    DailyRewards::DailyRewardPanel* _panel = nullptr;
};

} // namespace Ui
