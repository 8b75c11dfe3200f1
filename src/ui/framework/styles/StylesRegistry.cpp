#include "platform/di/catalog/Registration.h"
#include "ui/framework/styles/StyleConfig.h"

namespace Registries {

void RegisterStyles(Composition::Registry& registry) { registry.Add<Ui::Styles::StyleConfig>("StyleConfig"); }

} // namespace Registries
