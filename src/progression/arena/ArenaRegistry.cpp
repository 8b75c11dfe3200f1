// The arena's model and table, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/arena/ArenaDatabase.h"
#include "progression/arena/ArenaDatabaseAsset.h"
#include "progression/arena/ArenaModel.h"

namespace Registries {

void RegisterArena(Composition::Registry& registry) {
    registry.Add<Ui::Arena::ArenaDatabase>("ArenaDatabase");
    registry.Add<Ui::Arena::ArenaDatabaseAsset>("ArenaDatabaseAsset");
    registry.Add<Ui::Arena::ArenaModel>("ArenaModel");
}

} // namespace Registries
