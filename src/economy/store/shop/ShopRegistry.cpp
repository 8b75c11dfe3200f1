// The shop's bindable classes.

#include "economy/store/shop/ShopPanel.h"
#include "economy/store/shop/ShopPooledMediator.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterShop(Composition::Registry& registry) {
    // Goes through the window framework's AddPanel because it is a panel builder; the mediator
    // below is an ordinary class and is added directly.
    Tarvesk::Windows::AddPanel<Ui::Store::ShopPanel>(registry, "ShopPanel");
    registry.Add<Ui::Store::ShopPooledMediator>("ShopPooledMediator");
}

} // namespace Registries
