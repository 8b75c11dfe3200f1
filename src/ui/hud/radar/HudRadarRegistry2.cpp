// The radar's systems that show, hide and move its icons as the world changes, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/hud/radar/RadarIconProducers.h"
#include "ui/hud/radar/RadarIconVisibility.h"

namespace Registries {

// Each text repeats the class name by hand and nothing here ties the two together, so a renamed
// class keeps its old text until that is edited as well.
void RegisterHudRadar2(Composition::Registry& registry) {
    // This system and the next work as a pair: the first sets the radar-change flag on a quest
    // giver's creatures, the second chooses the picture and clears the flag. With only the first
    // bound, the flag would stay set and the picture would not follow the quest.
    registry.Add<Ui::Hud::Radar::QuestUpdateNpcStatusSystem>("QuestUpdateNpcStatusSystem");
    registry.Add<Ui::Hud::Radar::NpcChangeRadarIconSystem>("NpcChangeRadarIconSystem");
    // Follows later signals for structures whose icon CreateStructureIconsToRadarSystem made with
    // the picture of the moment.
    registry.Add<Ui::Hud::Radar::RadarIconBySignalSystem>("RadarIconBySignalSystem");
    // This one and the next find icons by action target, the component ActionsToRadarSystem adds,
    // so they have no effect on icons without it.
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
