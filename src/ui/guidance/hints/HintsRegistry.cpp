// The bindable classes of the hints: the input that turns a held finger into a request, the show
// systems, the provider of hint bodies and the windows that hold them.

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/hints/HintDrawerProcessors.h"
#include "ui/guidance/hints/HintDrawers.h"
#include "ui/guidance/hints/HintInputInputSystem.h"
#include "ui/guidance/hints/HintShowSystems.h"
#include "ui/guidance/hints/HintWindows.h"
#include "ui/guidance/hints/HintsProvider.h"
#include "ui/guidance/hints/ItemHintObserverSystem.h"

namespace Registries {

// Each class goes in under its own name without the namespace, as a plain string that the compiler
// does not tie to the type, so renaming a class means changing its string here by hand.
void RegisterHints(Composition::Registry& registry) {
    registry.Add<Ui::Hints::HintInputInputSystem>("HintInputInputSystem");
    registry.Add<Ui::Hints::ItemInfoShowSystem>("ItemInfoShowSystem");
    registry.Add<Ui::Hints::WhereToFindOpenSystem>("WhereToFindOpenSystem");
    registry.Add<Ui::Hints::HintUpdatePositionSystem>("HintUpdatePositionSystem");
    // Takes the drawers as one IHintDrawer list and scans it in order, so the order in which they
    // are bound decides which one wins when two accept the same element.
    registry.Add<Ui::Hints::HintsProvider>("HintsProvider");
    // Both hints windows report the window name Hints, so it is these keys that tell them apart
    // here.
    registry.Add<Ui::Hints::HintWindows>("HintWindows");
    registry.Add<Ui::Hints::HintMapWindows>("HintMapWindows");
    // This key is not the window's own name, which is WhereToFind2.
    registry.Add<Ui::Hints::WhereToFindWindow>("WhereToFindWindow");
    registry.Add<Ui::ItemInformationPanel::ItemHintObserverSystem>("ItemHintObserverSystem");
    // The hint bodies and what fills the quest ones.
    Tarvesk::Windows::AddPanel<Ui::Hints::CellHintDrawer>(registry, "CellHintDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hints::EquipmentHintDrawer>(registry, "EquipmentHintDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hints::LabelHintDrawer>(registry, "LabelHintDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hints::TaskHintDrawer>(registry, "TaskHintDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hints::TrackingHintDrawer>(registry, "TrackingHintDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hints::AuraHintDrawer>(registry, "AuraHintDrawer");
    // From here on the classes are entered with Add rather than AddPanel, which is kept for the
    // drawers above.
    registry.Add<Ui::Hints::GameHintDrawerProcessor>("GameHintDrawerProcessor");
    registry.Add<Ui::Hints::MapHintDrawerProcessor>("MapHintDrawerProcessor");
    registry.Add<Ui::Hints::BlueprintHintDrawerProcessor>("BlueprintHintDrawerProcessor");
    registry.Add<Ui::Hints::TimerDrawerSubProcessor>("TimerDrawerSubProcessor");
}

} // namespace Registries
