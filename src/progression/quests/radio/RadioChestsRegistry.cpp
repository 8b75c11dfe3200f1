// The radio's bindable data over the store's products asset.

#include "platform/di/catalog/Registration.h"
#include "progression/quests/radio/RadioChestDatabase.h"

namespace Registries {

void RegisterRadioChests(Composition::Registry& registry) {
    registry.Add<Ecs::Quests::RadioChestDatabase>("RadioChestDatabase");
}

} // namespace Registries
