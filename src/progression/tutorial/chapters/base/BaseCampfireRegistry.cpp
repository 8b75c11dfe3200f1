// The Base chapter's campfire and the first meal as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterBaseCampfire(Composition::Registry&) {}

} // namespace Registries
