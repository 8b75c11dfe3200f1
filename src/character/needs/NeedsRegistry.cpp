// Hunger and thirst timers and the health lost per action, as the installers bind them.

#include "character/needs/NeedsSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterNeeds(Composition::Registry& registry) {
    registry.Add<Ecs::Umpire::HungerSystem>("HungerSystem");
    registry.Add<Ecs::Umpire::ThirstSystem>("ThirstSystem");
    registry.Add<Ecs::Umpire::HealthLossPerActionSystem>("HealthLossPerActionSystem");
}

} // namespace Registries
