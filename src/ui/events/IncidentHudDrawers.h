#pragma once

// How the incident banner is written for each incident kind: the convoy's tells that its task is
// done and that its quest giver has the reward (or that the task can be tried again).

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"

#include <string_view>

namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::IncidentHud {

class IncidentHudPanelPresenter;

// What ConvoyHudDrawerCommand keeps.
struct ConvoyHudDrawerCommandNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Styles::StyleConfig& _style;
    IncidentHudPanelPresenter& _presenter;
};

class ConvoyHudDrawerCommand final : public Ecs::IIncidentHudDrawerCommand,
                                     private Platform::Di::Keeps<ConvoyHudDrawerCommandNeeds> {
public:
    static constexpr std::string_view SuccessDescription = "Ui.Incident.Hud.Success.Description";
    static constexpr std::string_view GetRewardText = "Ui.Incident.Hud.GetRewardText";
    static constexpr std::string_view FailDescription = "Ui.Incident.Hud.Fail.Description";
    static constexpr std::string_view TryAgainText = "Ui.Incident.Hud.TryAgainText";

    using Injection = Platform::Di::Interfaces<Ecs::IIncidentHudDrawerCommand>;
    using Keeps::Keeps;

    // Convoys (Escort incidents) only.
    bool Accept(IncidentEntity& incident) override;
    // The success lines while the banner shows a completion, the failure lines otherwise.
    void Apply(IncidentEntity& incident) override;
};

} // namespace Ui::IncidentHud
