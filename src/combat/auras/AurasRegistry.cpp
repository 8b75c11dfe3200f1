// The combat auras' services and systems, as the aura installer binds them.

#include "combat/auras/AuraImplementationDatabase.h"
#include "combat/auras/AuraSystems.h"
#include "combat/auras/MovementSpeedAuraImplementations.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds each aura class under its name, in the same pairs as AurasInstallables.h. The three
// implementations declare the IAuraImplementation interface, and AuraImplementationDatabase takes
// a list of that interface in its constructor, so a new kind has to be bound by it too before a
// lookup can find it.
void RegisterAuras(Composition::Registry& registry) {
    registry.Add<Ecs::Auras::AuraUpdateSystem>("AuraUpdateSystem");
    registry.Add<Ecs::Auras::AuraImplementationDatabase>("AuraImplementationDatabase");
    registry.Add<Ecs::Auras::BleedingAuraImplementation>("BleedingAuraImplementation");
    registry.Add<Ecs::Auras::RootAuraImplementation>("RootAuraImplementation");
    registry.Add<Ecs::Auras::SlowdownAuraImplementation>("SlowdownAuraImplementation");
    registry.Add<Ecs::Auras::AuraAddedSystem>("AuraAddedSystem");
    registry.Add<Ecs::Auras::AuraIncrementLifetimeSystem>("AuraIncrementLifetimeSystem");
    registry.Add<Ecs::Auras::AuraDestroyedSystem>("AuraDestroyedSystem");
}

} // namespace Registries
