/*
 * Adds the popup builders, the panel presenter, two windows, a pool provider and a first group of
 * widget pools and factories to the composition registry, each as a C++ type paired with a string
 * name. The function is a fixed list of Add calls with no branches and no state of its own, so
 * everything it does lands in the registry passed in. RegisterPopups2 adds further pools, and
 * RegisterPopups3 the panel and its widgets.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/PopupPresets.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"

namespace Registries {

void RegisterPopups(Composition::Registry& registry) {
    // The name is a separate literal that the compiler does not compare with the type, so renaming
    // a class leaves the old string in place and the code still builds. Throughout this list the
    // name is the class name without its namespace.
    registry.Add<Ui::Popup::PopupBuilder>("PopupBuilder");
    registry.Add<Ui::Popup::PopupPresetBuilder>("PopupPresetBuilder");
    registry.Add<Ui::Popup::PopupPanelPresenter>("PopupPanelPresenter");
    registry.Add<Ui::Popup::PopupWindow>("PopupWindow");
    registry.Add<Ui::Windows::PopupItemWindow>("PopupItemWindow");
    registry.Add<Ui::Popup::PopupWidgetPoolProvider>("PopupWidgetPoolProvider");
    // From here on the entries come in pairs, a pool and then the factory with the same prefix.
    // Neither call mentions the other type, so a new kind that follows this pattern needs both
    // lines.
    registry.Add<Ui::Popup::TextWidgetPool>("TextWidgetPool");
    registry.Add<Ui::Popup::TextWidgetFactory>("TextWidgetFactory");
    registry.Add<Ui::Popup::TimerWidgetPool>("TimerWidgetPool");
    registry.Add<Ui::Popup::TimerWidgetFactory>("TimerWidgetFactory");
    registry.Add<Ui::Popup::IconWidgetPool>("IconWidgetPool");
    registry.Add<Ui::Popup::IconWidgetFactory>("IconWidgetFactory");
    registry.Add<Ui::Popup::ColorizableIconWidgetPool>("ColorizableIconWidgetPool");
    registry.Add<Ui::Popup::ColorizableIconWidgetFactory>("ColorizableIconWidgetFactory");
    registry.Add<Ui::Popup::CloseButtonWidgetPool>("CloseButtonWidgetPool");
    registry.Add<Ui::Popup::CloseButtonWidgetFactory>("CloseButtonWidgetFactory");
    registry.Add<Ui::Popup::CloseBackgroundWidgetPool>("CloseBackgroundWidgetPool");
    registry.Add<Ui::Popup::CloseBackgroundWidgetFactory>("CloseBackgroundWidgetFactory");
    registry.Add<Ui::Popup::CountItemWidgetPool>("CountItemWidgetPool");
    registry.Add<Ui::Popup::CountItemWidgetFactory>("CountItemWidgetFactory");
    registry.Add<Ui::Popup::IconBackgroundWidgetPool>("IconBackgroundWidgetPool");
    registry.Add<Ui::Popup::IconBackgroundWidgetFactory>("IconBackgroundWidgetFactory");
    registry.Add<Ui::Popup::IconPhotoWidgetPool>("IconPhotoWidgetPool");
    registry.Add<Ui::Popup::IconPhotoWidgetFactory>("IconPhotoWidgetFactory");
    registry.Add<Ui::Popup::ImageBackgroundWidgetPool>("ImageBackgroundWidgetPool");
    registry.Add<Ui::Popup::ImageBackgroundWidgetFactory>("ImageBackgroundWidgetFactory");
    registry.Add<Ui::Popup::ItemWidgetPool>("ItemWidgetPool");
    registry.Add<Ui::Popup::ItemWidgetFactory>("ItemWidgetFactory");
    registry.Add<Ui::Popup::LimitedItemWidgetPool>("LimitedItemWidgetPool");
    registry.Add<Ui::Popup::LimitedItemWidgetFactory>("LimitedItemWidgetFactory");
}

} // namespace Registries
