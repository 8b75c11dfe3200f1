#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/radar/RadarIconBehaviour.h"
#include "ui/hud/radar/RadarIconProducers.h"
#include "ui/hud/radar/RadarIconProvider.h"
#include "ui/hud/radar/RadarIconVisibility.h"
#include "ui/hud/radar/RadarPanel.h"
#include "ui/hud/radar/RadarSystems.h"

namespace Registries {

void RegisterHudRadar(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Radar::RadarPanelPresenter>("RadarPanelPresenter");
    registry.Add<Ui::Hud::Radar::RadarIconProvider>("RadarIconProvider");
    Tarvesk::Windows::AddPanel<Ui::Hud::Radar::RadarPanel>(registry, "RadarPanel");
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
    registry.Add<Ui::Hud::Radar::NpcUpdateRadarIconSystem>("NpcUpdateRadarIconSystem");
    registry.Add<Ui::Hud::Radar::QuestUpdateNpcStatusSystem>("QuestUpdateNpcStatusSystem");
    registry.Add<Ui::Hud::Radar::NpcChangeRadarIconSystem>("NpcChangeRadarIconSystem");
    registry.Add<Ui::Hud::Radar::RadarIconBySignalSystem>("RadarIconBySignalSystem");
    registry.Add<Ui::Hud::Radar::QuestIconToRadarSystem>("QuestIconToRadarSystem");
    registry.Add<Ui::Hud::Radar::TransparencyIconToRadarSystem>("TransparencyIconToRadarSystem");
    registry.Add<Ui::Hud::Radar::RadarIconGameRespawnSystem>("RadarIconGameRespawnSystem");
    registry.Add<Ui::Hud::Radar::RadarIconVisibleSystem>("RadarIconVisibleSystem");
    registry.Add<Ui::Hud::Radar::RadarIconGameVisibleSystem>("RadarIconGameVisibleSystem");
    registry.Add<Ui::Hud::Radar::QuestIconDeactivateToRadarSystem>("QuestIconDeactivateToRadarSystem");
    registry.Add<Ui::Hud::Radar::OperateActiveIconToRadarSystem>("OperateActiveIconToRadarSystem");
    registry.Add<Ui::Hud::Radar::DeactivateContainerIconToRadarSystem>("DeactivateContainerIconToRadarSystem");
    registry.Add<Ui::Hud::Radar::DeactivateEnemyIconToRadarSystem>("DeactivateEnemyIconToRadarSystem");
    registry.Add<Ui::Hud::Radar::RadarIconWithNoActionVisibleChangedSystem>(
        "RadarIconWithNoActionVisibleChangedSystem");
    registry.Add<Ui::Hud::Radar::RadarIconVisibleByLevelSystem>("RadarIconVisibleByLevelSystem");
    registry.Add<Ui::Hud::Radar::ChangeCapturedRadarIconsVisibilitySystem>("ChangeCapturedRadarIconsVisibilitySystem");
    registry.Add<Ui::Hud::Radar::ChangeSleepingRadarIconsVisibilitySystem>("ChangeSleepingRadarIconsVisibilitySystem");
    registry.Add<Ui::Hud::Radar::SynchronizeGameTransformRadarSystem>("SynchronizeGameTransformRadarSystem");
    registry.Add<Ui::Hud::Radar::SynchronizeStructureTransformRadarSystem>("SynchronizeStructureTransformRadarSystem");
    registry.Add<Ui::Hud::Radar::SynchronizeBuildingTransformRadarSystem>("SynchronizeBuildingTransformRadarSystem");
    registry.Add<Ui::Hud::Radar::SynchronizeActionTransformRadarSystem>("SynchronizeActionTransformRadarSystem");
}

} // namespace Registries
