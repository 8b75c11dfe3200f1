// The combat effect objects' pool and systems, as the installers bind them.

#include "combat/scene/CombatEmitterSystems.h"
#include "combat/scene/CombatImpulseSystems.h"
#include "combat/scene/CombatPrefabPool.h"
#include "combat/scene/PreWarmPoolCombatSystem.h"
#include "combat/scene/PrefabFactoryCombatSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each class is added under a string that repeats its name without the namespace. The compiler
// checks the type but not the string, so a renamed class keeps its old string until that is
// changed by hand. Frame behaviours such as ShellsBehaviour are not added here, because their
// services come in through the constructor.
void RegisterCombatScene(Composition::Registry& registry) {
    registry.Add<Ecs::Combat::CombatPrefabPool>("CombatPrefabPool");
    registry.Add<Ecs::Combat::PreWarmPoolCombatSystem>("PreWarmPoolCombatSystem");
    registry.Add<Ecs::Combat::PrefabFactoryCombatSystem>("PrefabFactoryCombatSystem");
    registry.Add<Ecs::Combat::ParticleInitializeCombatSystem>("ParticleInitializeCombatSystem");
    registry.Add<Ecs::Combat::FlashEmitterCombatSystem>("FlashEmitterCombatSystem");
    registry.Add<Ecs::Combat::ShellsEmitterCombatSystem>("ShellsEmitterCombatSystem");
    registry.Add<Ecs::Combat::ReceiveAttackMomentumCombatSystem>("ReceiveAttackMomentumCombatSystem");
    registry.Add<Ecs::Combat::ReceiveCameraImpulsePlayerEventCombatSystem>(
        "ReceiveCameraImpulsePlayerEventCombatSystem");
}

} // namespace Registries
