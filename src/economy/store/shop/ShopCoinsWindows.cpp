/*
 * Two small windows share one tab header: AddControllers creates the header, and Open marks the
 * tab that matches the window's own type. A tab press travels from the button through OnTab to the
 * window opener, so the header itself never changes the active tab on a press.
 */
#include "economy/store/shop/ShopCoinsWindows.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Store {

using Type = ::Ui::Hud::EOrganizerHeaderButtonsType;

void ShopHeaderPanel::Select(Type type) {
    const ShopHeaderPanelView* view = GetView<ShopHeaderPanelView>();
    // Without a view of the expected type there are no tabs to mark, and the call does nothing.
    if (view == nullptr) return;
    for (const auto& button : view->Buttons) {
        if (::Ui::Hud::OrganizerHeaderButtonBehaviour* tab = button.Get()) tab->SetActive(tab->Type == type);
    }
}

void ShopHeaderPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    const ShopHeaderPanelView* view = GetView<ShopHeaderPanelView>();
    if (view == nullptr) return;
    for (const auto& button : view->Buttons) {
        ::Ui::Hud::OrganizerHeaderButtonBehaviour* tab = button.Get();
        if (tab == nullptr) continue;
        if (Platform::Ui::Button* press = tab->Button.Get()) {
            // The tab's type is copied when the view is bound, while this is held as a bare
            // pointer, so the panel must outlive the subscription.
            press->OnClick().Subscribe([this, type = tab->Type] { OnTab(type); });
        }
    }
}

void ShopHeaderPanel::OnTab(Type type) {
    switch (type) {
    case Type::Coins:
        _opener.OpenWindow<ShopCoinsWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        return;
    case Type::Boosters:
        _opener.OpenWindow<ShopBoostersWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        return;
    default:
        return;
    }
}

void AShopCoinsWindow::AddControllers() {
    _header = &AddController<ShopHeaderPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void AShopCoinsWindow::Open() {
    // The header pointer stays null until AddControllers has run, so an earlier Open selects
    // nothing.
    if (_header != nullptr) _header->Select(_type);
}

void ButtonsPanelView::ShowIcons() {
    if (Platform::Ui::GridLayoutGroup* grid = Grid.Get()) grid->CellSize(IconCellSize);
}

void ButtonsPanelView::ShowButtons() {
    if (Platform::Ui::GridLayoutGroup* grid = Grid.Get()) grid->CellSize(ButtonCellSize);
}

} // namespace Ui::Store
