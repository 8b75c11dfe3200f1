#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterSpinner(Composition::Registry& registry) { static_cast<void>(registry); }

} // namespace Registries
