// The alias classes as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "services/aliases/AliasConfig.h"

namespace Registries {

void RegisterAlias(Composition::Registry& registry) { registry.Add<Aliases::AliasConfig>("AliasConfig"); }

} // namespace Registries
