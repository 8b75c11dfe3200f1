// The stash screen's bindable classes: its panel and its window.

#include "economy/offers/stash/StashSlotsPanel.h"
#include "economy/offers/stash/StashSlotsWindow.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterStash(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Offers::StashSlotsPanel>(registry, "StashSlotsPanel");
    registry.Add<Ui::Offers::StashSlotsWindow>("StashSlotsWindow");
}

} // namespace Registries
