/*
 * Adds the small interface services to the composition registry, each under its class name without
 * the namespace, the same names that UiServicesInstallables.h gives them.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/services/SmallServices.h"
#include "ui/services/SplashStateRelay.h"
#include "ui/services/UserIdProvider.h"

namespace Registries {

void RegisterUiServices(Composition::Registry& registry) {
    registry.Add<Ui::OnSplashStateChangedSignalHandler>("OnSplashStateChangedSignalHandler");
    registry.Add<Ui::OnLocationLoadedHandler>("OnLocationLoadedHandler");
    registry.Add<Ui::PanelUpdater>("PanelUpdater");
    registry.Add<Ui::UserIdProvider>("UserIdProvider");
}

} // namespace Registries
