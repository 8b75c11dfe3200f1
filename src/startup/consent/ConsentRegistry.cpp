/*
 * Adds the consent panel to the registry under its unqualified class name.
 */
#include "platform/di/catalog/Registration.h"
#include "startup/consent/GdprPanel.h"

namespace Registries {

void RegisterConsent(Composition::Registry& registry) { registry.Add<Ui::Windows::GdprPanel>("GdprPanel"); }

} // namespace Registries
