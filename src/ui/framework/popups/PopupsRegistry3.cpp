/*
 * Registers the view side of the popups: one panel through the AddPanel helper, then the widget
 * classes through plain Add calls. The classes come from several namespaces, yet each name is the
 * bare class name, so the names have to stay distinct across all of those namespaces to tell the
 * entries apart. Nothing is returned or kept here.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/elements/widgets/AdvertiseWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// The popup panel and the widgets the popup interface asset copies from their templates.
void RegisterPopups3(Composition::Registry& registry) {
    // The panel goes through AddPanel, which takes the registry as an argument, and not through
    // registry.Add like the widgets below. Keep to this form when adding another panel.
    Tarvesk::Windows::AddPanel<Ui::Popup::PopupPanel>(registry, "PopupPanel");
    registry.Add<Ui::Popup::View::TextPopupWidget>("TextPopupWidget");
    registry.Add<Ui::Popup::View::IconPopupWidget>("IconPopupWidget");
    // This name does not end in PopupWidget as most here do, and neither does
    // AdvertiseButtonWithIconWidget at the end of the list. A search by that suffix misses both.
    registry.Add<Ecs::Duderos::IconPopupColorizableWidget>("IconPopupColorizableWidget");
    registry.Add<Ui::Popup::View::TimerPopupWidget>("TimerPopupWidget");
    registry.Add<Ui::Popup::View::CloseButtonPopupWidget>("CloseButtonPopupWidget");
    registry.Add<Ui::Popup::View::CloseBackgroundPopupWidget>("CloseBackgroundPopupWidget");
    registry.Add<Ui::Popup::View::CountItemPopupWidget>("CountItemPopupWidget");
    registry.Add<Ui::Popup::View::IconBackgroundPopupWidget>("IconBackgroundPopupWidget");
    registry.Add<Ui::Popup::View::ImageBackgroundPopupWidget>("ImageBackgroundPopupWidget");
    registry.Add<Ui::Popup::View::ItemPopupWidget>("ItemPopupWidget");
    registry.Add<Ui::Popup::View::LimitedItemPopupWidget>("LimitedItemPopupWidget");
    registry.Add<Ui::Popup::View::RadioCardPopupWidget>("RadioCardPopupWidget");
    registry.Add<Ui::Popup::View::NamedCaptionPopupWidget>("NamedCaptionPopupWidget");
    registry.Add<Dudero::StarsPopupWidget>("StarsPopupWidget");
    registry.Add<Ecs::Duderos::IconUpgradePopupWidget>("IconUpgradePopupWidget");
    registry.Add<Ui::Popup::View::ButtonPopupWidget>("ButtonPopupWidget");
    registry.Add<Ui::Popup::View::PriceButtonPopupWidget>("PriceButtonPopupWidget");
    registry.Add<Ui::Popup::View::IconButtonPopupWidget>("IconButtonPopupWidget");
    registry.Add<Ui::Popup::View::DiscountButtonPopupWidget>("DiscountButtonPopupWidget");
    registry.Add<Ui::Popup::View::BigPriceButtonPopupWidget>("BigPriceButtonPopupWidget");
    registry.Add<Ecs::Duderos::AdvertiseButtonWithIconWidget>("AdvertiseButtonWithIconWidget");
}

} // namespace Registries
