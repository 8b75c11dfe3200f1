// The event screens' bindable classes, as the installers bind them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterEvents(Composition::Registry& registry) { static_cast<void>(registry); }

} // namespace Registries
