// The HUD's incident banner: its panel, presenter and model, the drawer strategy with the convoy's
// drawer, and the systems that show and hide it.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/events/IncidentHudDrawers.h"
#include "ui/events/IncidentHudPanelModel.h"
#include "ui/events/IncidentHudSystems.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/incident/IncidentHudPanel.h"

namespace Registries {

void RegisterIncidentHud(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::IncidentHud::IncidentHudPanel>(registry, "IncidentHudPanel");
    registry.Add<Ui::IncidentHud::IncidentHudPanelPresenter>("IncidentHudPanelPresenter");
    registry.Add<Ui::IncidentHud::IncidentHudPanelModel>("IncidentHudPanelModel");
    registry.Add<Ecs::IncidentHudDrawerStrategy>("IncidentHudDrawerStrategy");
    registry.Add<Ui::IncidentHud::ConvoyHudDrawerCommand>("ConvoyHudDrawerCommand");
    registry.Add<Ui::IncidentHud::ConvoyIncidentHideHudSystem>("ConvoyIncidentHideHudSystem");
    registry.Add<Ui::IncidentHud::ConvoyIncidentHudSuccessSystem>("ConvoyIncidentHudSuccessSystem");
}

} // namespace Registries
