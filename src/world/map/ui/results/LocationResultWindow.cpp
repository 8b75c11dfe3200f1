#include "world/map/ui/results/LocationResultWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "world/map/ui/results/LocationResultPanel.h"

namespace Ui::LocationResult {

LocationResultWindow::~LocationResultWindow() = default;

void LocationResultWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    _panel = &AddController<LocationResultPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    _movablePanels.clear();
    _movablePanels.push_back(&AddController<::Ui::Hud::HealthBarPanel>());
    _movablePanels.push_back(&AddController<::Ui::Hud::PlayerNamePanel>());
    _movablePanels.push_back(&AddController<::Ui::Hud::GraphicStatusPanel>());
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void LocationResultWindow::Open() {
    if (_topLabelPanel != nullptr) {
        const Plan::LocationId location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context());
        _topLabelPanel->Set(TopIcon, "Map." + location.ToString());
    }
    for (::Ui::Hud::IMovablePanel* panel : _movablePanels)
        panel->ChangePosition(::Ui::Hud::EStatePositionType::LocationResult);
}

} // namespace Ui::LocationResult
