#pragma once

// The incident banner's logic: what it shows when the running convoy's task is done or failed, and
// closing it. What is written for each incident kind is up to the kind's drawer commands.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/IIncidentSuccessHud.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/hud/incident/IncidentHudPanel.h"

#include <array>
#include <string_view>

namespace Ecs {
class IncidentHudDrawerStrategy;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Shared {
class IncidentContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::IncidentHud {

// What IncidentHudPanelModel keeps.
struct IncidentHudPanelModelNeeds {
    IncidentHudPanelPresenter& _presenter;
    const Zelk::Localization::ILocalization& _localization;
    ::Shared::IncidentContextProvider& _incidents;
    const Ui::Styles::StyleConfig& _style;
    Ecs::IncidentHudDrawerStrategy& _drawers;
    Ecs::Quests::QuestContextProvider& _quests;
    DuderoContext& _dudero;
    ::Shared::SharedContextProvider& _shared;
};

class IncidentHudPanelModel final : public Ecs::Incidents::IIncidentSuccessHud,
                                    private Platform::Di::Keeps<IncidentHudPanelModelNeeds> {
public:
    static constexpr std::string_view SuccessHeader = "Ui.Incident.Hud.Success.Header";
    static constexpr std::string_view FailHeader = "Ui.Incident.Hud.Fail.Header";
    // The hint lines that would lie under the banner.
    static constexpr std::array<std::string_view, 2> HiddenHints{"Root.Hud.HorizontalHint",
                                                                 "Root.Hud.TrackingHorizontalHint"};

    using Injection = Platform::Di::Interfaces<Ecs::Incidents::IIncidentSuccessHud>;
    using Keeps::Keeps;

    void OnIncidentComplete() override;
    void OnIncidentFailed();
    void Close();

private:
    // Shown from the first active convoy and its running quest's picture; with no active convoy
    // nothing changes, and without its running quest the banner shows no picture.
    void ShowMutual(EIncidentHudState state, std::string_view headerKey, Ui::Styles::ETextType headerType);
};

} // namespace Ui::IncidentHud
