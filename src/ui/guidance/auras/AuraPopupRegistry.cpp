// The aura popup's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/auras/AuraAnalytics.h"
#include "ui/guidance/auras/AuraInfoPopupProcessor.h"

namespace Registries {

// Binds the aura popup, the heal product offer it leads to and the aura analytics, each under its
// class name without the namespace.
void RegisterAuraPopup(Composition::Registry& registry) {
    registry.Add<Ui::Auras::AuraInfoPopupProcessor>("AuraInfoPopupProcessor");
    registry.Add<Ui::Auras::PenaltyInfoPanelFiller>("PenaltyInfoPanelFiller");
    registry.Add<Ecs::Analytics::AuraAnalytics>("AuraAnalytics");
}

} // namespace Registries
