// The bindable classes of the interface's pointing: the interface path, its quest filler and the
// point-at systems. The systems that set the overlay's presenter or call its panel bind once the
// overlay binds them (composition/manifests/waiting.txt).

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
}

} // namespace Registries
