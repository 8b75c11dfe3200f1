// The bindable classes of the hints: the input that turns a held finger into a request, the show
// systems, the provider of hint bodies and the windows that hold them.

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/guidance/hints/HintInputInputSystem.h"
#include "ui/guidance/hints/HintShowSystems.h"
#include "ui/guidance/hints/HintWindows.h"
#include "ui/guidance/hints/HintsProvider.h"
#include "ui/guidance/hints/ItemHintObserverSystem.h"

namespace Registries {

void RegisterHints(Composition::Registry& registry) {
    registry.Add<Ui::Hints::HintInputInputSystem>("HintInputInputSystem");
    registry.Add<Ui::Hints::ItemInfoShowSystem>("ItemInfoShowSystem");
    registry.Add<Ui::Hints::WhereToFindOpenSystem>("WhereToFindOpenSystem");
    registry.Add<Ui::Hints::HintUpdatePositionSystem>("HintUpdatePositionSystem");
    registry.Add<Ui::Hints::HintsProvider>("HintsProvider");
    registry.Add<Ui::Hints::HintWindows>("HintWindows");
    registry.Add<Ui::Hints::HintMapWindows>("HintMapWindows");
    registry.Add<Ui::Hints::WhereToFindWindow>("WhereToFindWindow");
    registry.Add<Ui::ItemInformationPanel::ItemHintObserverSystem>("ItemHintObserverSystem");
}

} // namespace Registries
