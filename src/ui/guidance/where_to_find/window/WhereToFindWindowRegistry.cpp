// The where-to-find window's screen: its panel and model.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/where_to_find/window/WhereToFindPanel.h"

namespace Registries {

void RegisterWhereToFindWindow(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::WhereToFind::WhereToFindPanel>(registry, "WhereToFindPanel");
    registry.Add<Ui::WhereToFind::WhereToFindPanelModel>("WhereToFindPanelModel");
}

} // namespace Registries
