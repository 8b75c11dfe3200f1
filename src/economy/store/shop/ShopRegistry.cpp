// The shop's bindable classes.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterShop(Composition::Registry& registry) { (void)registry; }

} // namespace Registries
