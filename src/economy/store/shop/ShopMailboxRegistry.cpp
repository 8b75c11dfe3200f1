// The bindable classes of the shop's Mail tab.

#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterShopMailbox(Composition::Registry& registry) {
    registry.Add<Ui::Store::ShopMailboxPanelPresenter>("ShopMailboxPanelPresenter");
}

} // namespace Registries
