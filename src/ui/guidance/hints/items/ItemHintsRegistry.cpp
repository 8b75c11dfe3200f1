// The bindable classes of the item hint: the panel, the resource body and the counts it shows.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/hints/items/ItemCounterController.h"
#include "ui/guidance/hints/items/ItemHintDrawer.h"
#include "ui/guidance/hints/items/ItemHintPanel.h"

namespace Registries {

void RegisterItemHints(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::ItemInformationPanel::Drawers::ItemHintPanel>(registry, "ItemHintPanel");
    Tarvesk::Windows::AddPanel<Ui::ItemInformationPanel::Drawers::ItemHintDrawer>(registry, "ItemHintDrawer");
    registry.Add<Ui::ItemInformationPanel::ItemCounterController>("ItemCounterController");
}

} // namespace Registries
