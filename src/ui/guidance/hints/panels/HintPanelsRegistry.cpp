// The bindable classes of the hint panels.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/hints/panels/HintPanels.h"

namespace Registries {

// Registers the concrete panels by name. LabelHintPanel itself cannot be registered as a class to
// create, because it leaves Accepts abstract and its two final forms supply it.
void RegisterHintPanels(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Hints::HintPanel>(registry, "HintPanel");
    Tarvesk::Windows::AddPanel<Ui::Hints::HorizontalHintPanel>(registry, "HorizontalHintPanel");
    Tarvesk::Windows::AddPanel<Ui::Hints::TrackingHorizontalHintPanel>(registry, "TrackingHorizontalHintPanel");
}

} // namespace Registries
