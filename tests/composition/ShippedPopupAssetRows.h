#pragma once

// The popup asset's rows in binding order, for ShippedSettingsAssetClasses.h: the scenes that
// install the popup asset list them in place of its presenter.

#include "composition/ShippedSettingsAssetTypes.h"

#include <string>
#include <vector>

namespace CompositionTests {

// The panel's presenter, the panel after the factory of its view, and the popup widgets from their
// templates, in the asset's order.
inline std::vector<std::string> PopupAssetRows() {
    using Platform::Di::TypeName;
    std::vector<std::string> rows{std::string(TypeName<Ui::Popup::PopupPanelPresenter>()),
                                  std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                                  std::string(TypeName<Ui::Popup::PopupPanel>())};
    for (const char* widget : {"Ui::Popup::View::TextPopupWidget",
                               "Ui::Popup::View::IconPopupWidget",
                               "Ecs::Duderos::IconPopupColorizableWidget",
                               "Ui::Popup::View::TimerPopupWidget",
                               "Ui::Popup::View::CloseButtonPopupWidget",
                               "Ui::Popup::View::CloseBackgroundPopupWidget",
                               "Ui::Popup::View::CountItemPopupWidget",
                               "Ui::Popup::View::IconBackgroundPopupWidget",
                               "Ui::Popup::View::ImageBackgroundPopupWidget",
                               "Ui::Popup::View::ItemPopupWidget",
                               "Ui::Popup::View::LimitedItemPopupWidget",
                               "Ui::Popup::View::RadioCardPopupWidget",
                               "Ui::Popup::View::NamedCaptionPopupWidget",
                               "Dudero::StarsPopupWidget",
                               "Ecs::Duderos::IconUpgradePopupWidget",
                               "Ui::Popup::View::ButtonPopupWidget",
                               "Ui::Popup::View::PriceButtonPopupWidget",
                               "Ui::Popup::View::IconButtonPopupWidget",
                               "Ui::Popup::View::DiscountButtonPopupWidget",
                               "Ui::Popup::View::BigPriceButtonPopupWidget",
                               "Ecs::Duderos::AdvertiseButtonWithIconWidget"})
        rows.emplace_back(widget);
    return rows;
}

// A list with the popup asset's rows in place of its presenter.
inline std::vector<std::string> WithPopupAssetRows(std::vector<std::string> list) {
    const std::string presenter{Platform::Di::TypeName<Ui::Popup::PopupPanelPresenter>()};
    const std::vector<std::string> popup = PopupAssetRows();
    std::vector<std::string> whole;
    for (std::string& each : list) {
        if (each == presenter)
            whole.insert(whole.end(), popup.begin(), popup.end());
        else
            whole.push_back(std::move(each));
    }
    return whole;
}

} // namespace CompositionTests
