// The stored forms' bindable classes: the save file service and the built-in JSON provider.

#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterPersistence(Composition::Registry& registry) {
    registry.Add<Zelk::DataService::BuiltinJsonProvider>("BuiltinJsonProvider");
    registry.Add<Zelk::DataService::FileDataService>("FileDataService");
}

} // namespace Registries
