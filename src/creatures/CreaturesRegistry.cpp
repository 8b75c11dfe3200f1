/*
 * Fills a composition registry with the creature classes, each added as a type together with the
 * text name it goes by.
 */
#include "creatures/CreatureSettings.h"
#include "creatures/GameListenerSystems.h"
#include "creatures/NoiseSourcesDatabase.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// The caller owns the registry, and this function keeps no reference to it. The template argument
// is checked by the compiler while the string is not, so a mistyped name would still build. A new
// creature class needs its own line here, and its header among the includes.
void RegisterCreatures(Composition::Registry& registry) {
    registry.Add<Ecs::Games::OnVisibleChangedGameSystem>("OnVisibleChangedGameSystem");
    registry.Add<Ecs::Games::OnRotationChangedGameSystem>("OnRotationChangedGameSystem");
    registry.Add<Ecs::Games::OnPetClothesChangedGameSystem>("OnPetClothesChangedGameSystem");
    registry.Add<Ecs::Games::OnMovementTangentSpeedChangedGameSystem>("OnMovementTangentSpeedChangedGameSystem");
    registry.Add<Ecs::Games::OnIndexChangedGameSystem>("OnIndexChangedGameSystem");
    registry.Add<Ecs::Games::OnFloatChangedGameSystem>("OnFloatChangedGameSystem");
    registry.Add<Ecs::Games::OnCrouchChangedGameSystem>("OnCrouchChangedGameSystem");
    registry.Add<Ecs::Games::OnAttackMomentumChangedGameSystem>("OnAttackMomentumChangedGameSystem");
    registry.Add<Ecs::Games::OnAnimationClipWithDurationChangedGameSystem>(
        "OnAnimationClipWithDurationChangedGameSystem");
    registry.Add<Ecs::Games::OnAnimationClipLoopChangedGameSystem>("OnAnimationClipLoopChangedGameSystem");
    registry.Add<Ecs::Games::OnAnimationClipChangedGameSystem>("OnAnimationClipChangedGameSystem");
    registry.Add<Ecs::Games::OnRagdollChangedGameSystem>("OnRagdollChangedGameSystem");
    registry.Add<Ecs::Games::OnDeadChangedGameSystem>("OnDeadChangedGameSystem");
    registry.Add<Ecs::Games::OnCharacterStanceChangedGameSystem>("OnCharacterStanceChangedGameSystem");
    registry.Add<Ecs::Games::OnSkinChangedGameSystem>("OnSkinChangedGameSystem");
    registry.Add<Ecs::Games::OnClothesChangedGameSystem>("OnClothesChangedGameSystem");
    // From here on the entries are no longer listener systems but a table, a processor and
    // settings.
    registry.Add<Ecs::Games::NoiseSourcesDatabase>("NoiseSourcesDatabase");
    registry.Add<Ecs::Games::HotkeysProcessor>("HotkeysProcessor");
    // These two settings classes are added here and have no entry in CreaturesInstallables.h,
    // whereas the classes above appear in both under equal names.
    registry.Add<Ecs::Games::PetCompanionSettings>("PetCompanionSettings");
    registry.Add<Ecs::Games::RadarSettings>("RadarSettings");
}

} // namespace Registries
