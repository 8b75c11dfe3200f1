// The bindable classes of the shop's Mail tab.

#include "economy/store/shop/mailbox/ShopMailboxModel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "economy/store/shop/mailbox/StorageButton.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// The names are plain string literals that the compiler cannot check against the types beside
// them, so renaming a class leaves its name here unchanged.
void RegisterShopMailbox(Composition::Registry& registry) {
    registry.Add<Ui::Store::MailboxItemPool>("MailboxItemPool");
    registry.Add<Ui::Store::ShopMailboxCategoryChangedListener>("ShopMailboxCategoryChangedListener");
    registry.Add<Ui::Store::ShopMailboxModel>("ShopMailboxModel");
    // The panel is the one class here bound through AddPanel instead of the registry's own Add.
    Tarvesk::Windows::AddPanel<Ui::Store::ShopMailboxPanel>(registry, "ShopMailboxPanel");
    registry.Add<Ui::Store::ShopMailboxPanelPresenter>("ShopMailboxPanelPresenter");
    registry.Add<Ui::Store::ShopMailboxScrollRectMediator>("ShopMailboxScrollRectMediator");
    // Types nested in StorageButton are registered as separate entries, with a dot in the name.
    registry.Add<Ui::Store::StorageButton::Factory>("StorageButton.Factory");
    registry.Add<Ui::Store::StorageButton::Pool>("StorageButton.Pool");
}

} // namespace Registries
