// The icon look-up's classes as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/icons/IconDatabase.h"
#include "ui/icons/IconProxy.h"

namespace Registries {

void RegisterIcons(Composition::Registry& registry) {
    registry.Add<Ui::IconProxy>("IconProxy");
    registry.Add<Ui::IconDatabase>("IconDatabase");
}

} // namespace Registries
