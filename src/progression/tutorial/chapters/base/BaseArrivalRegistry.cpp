// The Base chapter's arrival, the first chest and the first fight as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterBaseArrival(Composition::Registry&) {}

} // namespace Registries
