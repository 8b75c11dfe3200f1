// The update's news in the start-up queue and the least windows of the news and the compensation.

#include "platform/di/catalog/Registration.h"
#include "ui/hud/updates/ShowUpdateStartupWindow.h"
#include "ui/hud/updates/UpdateWindows.h"

namespace Registries {

void RegisterUpdates(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Startup::ShowUpdateStartupWindow>("ShowUpdateStartupWindow");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoWindow>("UpdateGameVersionInfoWindow");
    registry.Add<Ui::Compensation::CompensationWindow>("CompensationWindow");
}

} // namespace Registries
