// The quest guidance's and quest visibility's bindable classes, as the quest installer and the

#include "ecs/Shared/SharedEntity.h"
#include "platform/di/catalog/Registration.h"
#include "progression/quests/guidance/QuestArrowChangeDestinationHandler.h"
#include "progression/quests/guidance/QuestArrowSystems.h"
#include "progression/quests/guidance/QuestBlockedLocationsSystems.h"
#include "progression/quests/guidance/QuestShowHintSystem.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

namespace Registries {

// Adds the guidance and visibility classes to the registry under their class names without the
// namespace. A renamed class stops the build at its template argument, but the string beside it
// has to be changed by hand.
void RegisterQuestGuidance(Composition::Registry& registry) {
    registry.Add<Ecs::Quests::QuestOnScreenSystem>("QuestOnScreenSystem");
    registry.Add<Ecs::Quests::QuestAddBlockedLocationsSystem>("QuestAddBlockedLocationsSystem");
    registry.Add<Ecs::Quests::QuestRemoveBlockedLocationsSystem>("QuestRemoveBlockedLocationsSystem");
    registry.Add<Ecs::Quests::QuestChangeVisibleSystem>("QuestChangeVisibleSystem");
    registry.Add<Ecs::Quests::QuestConditionArrowSystem>("QuestConditionArrowSystem");
    registry.Add<Ecs::Quests::QuestArrowChangeDestinationHandler>("QuestArrowChangeDestinationHandler");
    registry.Add<Ecs::Quests::QuestTrackedArrowSystem>("QuestTrackedArrowSystem");
    registry.Add<Ecs::Quests::QuestAtArenaChangeVisibleSystem>("QuestAtArenaChangeVisibleSystem");
    registry.Add<Ecs::Quests::DisableQuestPathSystem>("DisableQuestPathSystem");
    registry.Add<Ecs::Quests::QuestShowHintSystem>("QuestShowHintSystem");
    // Works out OnScreen for all typed quests once, when the systems start; QuestOnScreenSystem
    // above then follows single changes of tracking. Both go through
    // QuestGuidancePlace::ActualizeOnScreen.
    registry.Add<Ecs::Quests::Systems::ActualizeOnScreenQuestSystem>("ActualizeOnScreenQuestSystem");
    registry.Add<Ecs::Quests::Systems::VisibleQuestSystem>("VisibleQuestSystem");
    // Unlike VisibleQuestSystem, which reacts to quests gaining an id, this one is no reactive
    // system: it is called when the map or a plan has been built, and goes over the quests already
    // there.
    registry.Add<Ecs::Quests::Systems::VisibleQuestInitializedSystem>("VisibleQuestInitializedSystem");
    registry.Add<Ecs::Quests::Systems::ActivateQuestPathArrowsSystem>("ActivateQuestPathArrowsSystem");
}

} // namespace Registries
