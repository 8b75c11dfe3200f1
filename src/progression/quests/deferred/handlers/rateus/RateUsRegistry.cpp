// The rate-us prompt's window, panel and presenter, as the gameplay installers bind them, and the
// review provider of the project.

#include "platform/di/catalog/Registration.h"
#include "progression/quests/deferred/handlers/rateus/RateUsPanel.h"
#include "progression/quests/deferred/handlers/rateus/RateUsProviders.h"
#include "progression/quests/deferred/handlers/rateus/RateUsWindow.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterRateUs(Composition::Registry& registry) {
    registry.Add<Ui::RateUs::RateUsWindow>("RateUsWindow");
    registry.Add<Ui::RateUs::RateUsPanelPresenter>("RateUsPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::RateUs::RateUsPanel>(registry, "RateUsPanel");
    registry.Add<Ui::RateUs::RateUsAndroidProvider>("RateUsAndroidProvider");
}

} // namespace Registries
