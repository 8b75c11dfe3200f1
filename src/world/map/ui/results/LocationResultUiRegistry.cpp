/*
 * Adds the result screen's nine classes to the registry it is given, each under its own class name
 * as a string. The compiler does not compare the string with the type, so a renamed class needs
 * its string changed by hand.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "world/map/ui/results/LocationResultItemsPanelListener.h"
#include "world/map/ui/results/LocationResultPanel.h"
#include "world/map/ui/results/LocationResultSubPanels.h"
#include "world/map/ui/results/LocationResultWindow.h"

namespace Registries {

void RegisterLocationResultUi(Composition::Registry& registry) {
    registry.Add<Ui::LocationResult::LocationResultWindow>("LocationResultWindow");
    // The panel alone goes in through AddPanel, which receives the registry as an argument.
    Tarvesk::Windows::AddPanel<Ui::LocationResult::LocationResultPanel>(registry, "LocationResultPanel");
    registry.Add<Ui::LocationResult::LocationResultRankSubPanel>("LocationResultRankSubPanel");
    registry.Add<Ui::LocationResult::LocationIconSubPanel>("LocationIconSubPanel");
    // Both the rank and the raid icon classes are registered; no choice between them is made here.
    registry.Add<Ui::LocationResult::RankIconSubPanel>("RankIconSubPanel");
    registry.Add<Ui::LocationResult::RaidIconSubPanel>("RaidIconSubPanel");
    registry.Add<Ui::LocationResult::LocationResultItemsPanelListener>("LocationResultItemsPanelListener");
    registry.Add<Ui::LocationResult::LocationResultButtonsProvider>("LocationResultButtonsProvider");
    registry.Add<Ui::LocationResult::RegularReturnToBaseAnalyticsProcessor>("RegularReturnToBaseAnalyticsProcessor");
}

} // namespace Registries
