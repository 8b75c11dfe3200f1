// The raid station screen's classes and the raid location's analytics listeners, as the installers
// bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "world/map/ui/raid/RaidAnalyticsListeners.h"
#include "world/map/ui/raid/RaidPanel.h"
#include "world/map/ui/raid/RaidPanelModel.h"
#include "world/map/ui/raid/RaidProcessors.h"

namespace Registries {

// Each class is added under a string equal to its class name. The two processors state the
// interface they serve in their own Injection alias, so that choice is changed in the class, not
// here.
void RegisterRaidUi(Composition::Registry& registry) {
    registry.Add<Ui::Raid::RaidOpener>("RaidOpener");
    registry.Add<Ui::Raid::RaidProcessor>("RaidProcessor");
    registry.Add<Ui::Raid::RaidRefillProcessor>("RaidRefillProcessor");
    registry.Add<Ui::Raid::RaidPanelModel>("RaidPanelModel");
    registry.Add<Ui::Raid::RaidWindow>("RaidWindow");
    // The panel goes in through the windows framework's AddPanel, unlike the other classes, which
    // use the registry's Add.
    Tarvesk::Windows::AddPanel<Ui::Raid::RaidPanel>(registry, "RaidPanel");
    registry.Add<Ecs::Analytics::RaidMinimizeAnalytics>("RaidMinimizeAnalytics");
    registry.Add<Ecs::Analytics::RaidExitAnalytics>("RaidExitAnalytics");
}

} // namespace Registries
