// The cloud save's bindable classes.

#include "persistence/cloud/LocalServerDataSaveProcessor.h"
#include "persistence/cloud/ServerLoadService.h"
#include "persistence/cloud/ServerSaveLoadFacade.h"
#include "persistence/cloud/ServerSaveService.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each class is added under a fixed string. The settings use their namespace-qualified name and
// the four others a bare class name, so a name can't be derived from its type by one rule and has
// to be kept as written.
void RegisterCloud(Composition::Registry& registry) {
    registry.Add<Zelk::ServerSave::ServerSaveSettings>("Zelk.ServerSave.ServerSaveSettings");
    registry.Add<Zelk::ServerSave::ServerSaveService>("ServerSaveService");
    registry.Add<Zelk::ServerSave::ServerLoadService>("ServerLoadService");
    registry.Add<Zelk::ServerSave::ServerSaveLoadFacade>("ServerSaveLoadFacade");
    registry.Add<Zelk::ServerSave::LocalServerDataSaveProcessor>("LocalServerDataSaveProcessor");
}

} // namespace Registries
