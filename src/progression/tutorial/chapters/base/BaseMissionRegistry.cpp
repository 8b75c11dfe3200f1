// The Base chapter's first mission, the mutant wave and the backpack as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterBaseMission(Composition::Registry&) {}

} // namespace Registries
