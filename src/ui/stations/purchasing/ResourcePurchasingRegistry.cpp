// The resource purchasing window's bindable classes: its panel, presenter, models and mail popup.
// The window itself is bound by no scene.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"

namespace Registries {

void RegisterResourcePurchasing(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::ResourcePurchasing::ResourcePurchasingPanel>(registry, "ResourcePurchasingPanel");
    registry.Add<Ui::ResourcePurchasing::ResourcePurchasingPanelPresenter>("ResourcePurchasingPanelPresenter");
    registry.Add<Ui::ResourcePurchasing::ResourcePurchasingMailPopup>("ResourcePurchasingMailPopup");
    registry.Add<Ui::ResourcePurchasing::ResourcePurchasingProductModel>("ResourcePurchasingProductModel");
    registry.Add<Ui::ResourcePurchasing::ResourcePurchasingPanelModel>("ResourcePurchasingPanelModel");
}

} // namespace Registries
