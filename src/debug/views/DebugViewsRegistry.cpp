// The bindable classes of the debug views that the shipped scenes name.

#include "debug/views/DebugLogPanel.h"
#include "debug/views/TouchLogPanel.h"
#include "debug/views/UiLog.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterDebugViews(Composition::Registry& registry) {
    registry.Add<Ui::DebugView::UiLodInitializer>("UiLodInitializer");
    registry.Add<Ui::DebugView::TouchLogPanelPresenter>("TouchLogPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::DebugView::DebugLogPanel>(registry, "DebugLogPanel");
    Tarvesk::Windows::AddPanel<Ui::DebugView::TouchLogPanel>(registry, "TouchLogPanel");
}

} // namespace Registries
