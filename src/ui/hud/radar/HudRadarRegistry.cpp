/*
 * Enters the radar's presenter, icon provider, panel, pooled icon and a first group of systems in
 * the registry, each under a text that repeats its class name. The panel goes through the AddPanel
 * helper, the rest straight through the registry. The systems listed here include the makers that
 * create icons for the player, creatures, actions, structures and passages.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/radar/RadarIconBehaviour.h"
#include "ui/hud/radar/RadarIconProducers.h"
#include "ui/hud/radar/RadarIconProvider.h"
#include "ui/hud/radar/RadarPanel.h"
#include "ui/hud/radar/RadarSystems.h"

namespace Registries {

void RegisterHudRadar(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Radar::RadarPanelPresenter>("RadarPanelPresenter");
    registry.Add<Ui::Hud::Radar::RadarIconProvider>("RadarIconProvider");
    Tarvesk::Windows::AddPanel<Ui::Hud::Radar::RadarPanel>(registry, "RadarPanel");
    // The icon, its factory and its pool belong together: the pool's constructor takes the
    // factory, and the factory resolves the icon from its container. The nested classes carry the
    // outer name and a dot in their text.
    registry.Add<Ui::Hud::Radar::RadarIconBehaviour>("RadarIconBehaviour");
    registry.Add<Ui::Hud::Radar::RadarIconBehaviour::Factory>("RadarIconBehaviour.Factory");
    registry.Add<Ui::Hud::Radar::RadarIconBehaviour::Pool>("RadarIconBehaviour.Pool");
    registry.Add<Ui::Hud::Radar::RadarInitializeSystem>("RadarInitializeSystem");
    registry.Add<Ui::Hud::Radar::RadarDistanceSystem>("RadarDistanceSystem");
    registry.Add<Ui::Hud::Radar::RadarIconReferenceSystem>("RadarIconReferenceSystem");
    registry.Add<Ui::Hud::Radar::RadarPositionSystem>("RadarPositionSystem");
    registry.Add<Ui::Hud::Radar::QuestArrowToRadarSystem>("QuestArrowToRadarSystem");
    registry.Add<Ui::Hud::Radar::RadarDestroyedSystem>("RadarDestroyedSystem");
    registry.Add<Ui::Hud::Radar::PlayerToRadarSystem>("PlayerToRadarSystem");
    registry.Add<Ui::Hud::Radar::NpcToRadarSystem>("NpcToRadarSystem");
    registry.Add<Ui::Hud::Radar::ActionsToRadarSystem>("ActionsToRadarSystem");
    registry.Add<Ui::Hud::Radar::CreateStructureIconsToRadarSystem>("CreateStructureIconsToRadarSystem");
    registry.Add<Ui::Hud::Radar::StructureIconsNoActionToRadarSystem>("StructureIconsNoActionToRadarSystem");
    registry.Add<Ui::Hud::Radar::CreatePassageIconsToRadarSystem>("CreatePassageIconsToRadarSystem");
    // Unlike the makers above it, this one creates nothing: it changes the icons of creatures
    // whose hostile teams changed.
    registry.Add<Ui::Hud::Radar::NpcUpdateRadarIconSystem>("NpcUpdateRadarIconSystem");
}

} // namespace Registries
