// The bindable classes of the interface's pointing: the interface path, its quest filler, the
// point-at systems that set the overlay's presenter and the drag system that calls its panel.

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/guidance/pointing/PointAtSystems.h"
#include "ui/guidance/pointing/UiPathPointing.h"

namespace Registries {

void RegisterPointing(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::QuestUiPathProcessor>("QuestUiPathProcessor");
    registry.Add<Ecs::Duderos::TutorialPathSystem>("TutorialPathSystem");
    registry.Add<Ecs::Duderos::DisablePointAtSystem>("DisablePointAtSystem");
    registry.Add<Ecs::Duderos::QuestSelectedItemPointAtSystem>("QuestSelectedItemPointAtSystem");
    registry.Add<Ecs::Duderos::QuestTrackedRefreshPointAtSystem>("QuestTrackedRefreshPointAtSystem");
    registry.Add<Ecs::Duderos::QuestConditionRefreshPointAtSystem>("QuestConditionRefreshPointAtSystem");
    registry.Add<Ecs::Duderos::HintDisableSystem>("HintDisableSystem");
    registry.Add<Ecs::Duderos::PointAtTutorialSystem>("PointAtTutorialSystem");
    registry.Add<Ecs::Duderos::BlockPointAtTutorialSystem>("BlockPointAtTutorialSystem");
    registry.Add<Ecs::Duderos::DragAndDropTutorialSystem>("DragAndDropTutorialSystem");
}

} // namespace Registries
