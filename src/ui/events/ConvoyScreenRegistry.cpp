// The convoy screens' bindable classes: the convoy window's panel, its presenter and model, the task
// widgets, their pool, factory and initializer, and the convoy death window with its panel.

#include "platform/di/catalog/Registration.h"
#include "ui/events/ConvoyDeadWindow.h"
#include "ui/events/ConvoyPanel.h"
#include "ui/events/ConvoyPanelModel.h"
#include "ui/events/ConvoyTaskWidget.h"
#include "ui/events/ConvoyTaskWidgetsInitializer.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterConvoyScreen(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Convoy::ConvoyPanel>(registry, "ConvoyPanel");
    registry.Add<Ui::Convoy::ConvoyPanelPresenter>("ConvoyPanelPresenter");
    registry.Add<Ui::Convoy::ConvoyPanelModel>("ConvoyPanelModel");
    registry.Add<Ui::Convoy::ConvoyTaskWidget>("ConvoyTaskWidget");
    registry.Add<Ui::Convoy::ConvoyTaskWidgetPool>("ConvoyTaskWidgetPool");
    registry.Add<Ui::Convoy::ConvoyTaskWidgetPool::ConvoyTaskWidgetFactory>(
        "ConvoyTaskWidgetPool.ConvoyTaskWidgetFactory");
    registry.Add<Ui::Convoy::ConvoyTaskWidgetsInitializer>("ConvoyTaskWidgetsInitializer");
    registry.Add<Ui::Convoy::ConvoyDeadWindow>("ConvoyDeadWindow");
    Tarvesk::Windows::AddPanel<Ui::Convoy::ConvoyDeadPanel>(registry, "ConvoyDeadPanel");
    registry.Add<Ui::Convoy::ConvoyDeadPanelPresenter>("ConvoyDeadPanelPresenter");
    registry.Add<Ui::Convoy::ConvoyDeadPanelModel>("ConvoyDeadPanelModel");
}

} // namespace Registries
