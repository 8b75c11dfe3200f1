// The item description classes as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/inventory/parameters/DraftParameterDrawer.h"
#include "ui/inventory/parameters/ItemsBonusSetProcessor.h"
#include "ui/inventory/parameters/ItemsParameterListProcessor.h"

namespace Registries {

// Binds the classes under strings equal to their unqualified class names. The parameter-list
// header supplies both list processors, and the bonus-set header supplies the processor and the
// panel hook that forwards to it, so four bindings come from two headers.
void RegisterItemParameters(Composition::Registry& registry) {
    registry.Add<Ui::Inventory::ItemsBonusSetProcessor>("ItemsBonusSetProcessor");
    registry.Add<Ui::Inventory::ItemsEntryParameterListProcessor>("ItemsEntryParameterListProcessor");
    registry.Add<Ui::Inventory::ItemsParameterListProcessor>("ItemsParameterListProcessor");
    registry.Add<Ui::Inventory::OrganizerBonusSetPanel>("OrganizerBonusSetPanel");
    registry.Add<Ui::Inventory::SpecialItemParameterDrawer>("SpecialItemParameterDrawer");
}

} // namespace Registries
