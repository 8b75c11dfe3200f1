// The weapon state machine's bindable classes: the states, their event processors, the machine, its
// parameter setter, the trigger processor, the animation sets and the systems; and those of weapon
// changes: activation, switching, the equipment listener and the switching service. The composition

#include "combat/weapons/AgentActivateWeaponSystem.h"
#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "combat/weapons/WeaponEventsProcessors.h"
#include "combat/weapons/WeaponFsm.h"
#include "combat/weapons/WeaponSettings.h"
#include "combat/weapons/WeaponStates.h"
#include "combat/weapons/WeaponSwitchSystems.h"
#include "combat/weapons/WeaponSystems.h"
#include "creatures/sound/ItemSounds.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the weapon classes to the given registry, each under the name it has in
// WeaponsInstallables.h and in the same order. The calls pass a type and a string but no objects,
// so nothing here shows how a class gets its dependencies. Each name occurs once in the list; a
// new entry needs a name of its own.
void RegisterWeapons(Composition::Registry& registry) {
    registry.Add<Ecs::Games::Weapons::AnimationExecuteTriggerEventProcessor>("AnimationExecuteTriggerEventProcessor");
    registry.Add<Ecs::Games::Weapons::FistsEffectsWeaponEventsProcessor>("FistsEffectsWeaponEventsProcessor");
    registry.Add<Ecs::Games::Weapons::MeleeEffectsWeaponEventsProcessor>("MeleeEffectsWeaponEventsProcessor");
    registry.Add<Ecs::Games::Weapons::FirearmEffectsWeaponEventsProcessor>("FirearmEffectsWeaponEventsProcessor");
    registry.Add<Ecs::Games::Weapons::FistsSoundWeaponEventsProcessor>("FistsSoundWeaponEventsProcessor");
    registry.Add<Ecs::Games::Weapons::MeleeSoundWeaponEventsProcessor>("MeleeSoundWeaponEventsProcessor");
    registry.Add<Ecs::Games::Weapons::FirearmSoundWeaponEventsProcessor>("FirearmSoundWeaponEventsProcessor");
    registry.Add<Ecs::Games::Weapons::IkWeaponEventsProcessor>("IkWeaponEventsProcessor");
    // The constructor takes a needs struct with a GameContext and an ITime by reference. Both must
    // outlive the system, since it keeps references and not copies.
    registry.Add<Ecs::Games::Weapons::AgentApplyAnimationEventsSystem>("AgentApplyAnimationEventsSystem");
    // Its needs hold a vector of IAnimationExecuteEventProcessor pointers, so it works with the
    // processors through that interface and does not refer to them by the names registered here.
    // Their order in that vector is the order in which they see an event.
    registry.Add<Ecs::Games::Weapons::AgentPassAnimationExecuteEventToStateSystem>(
        "AgentPassAnimationExecuteEventToStateSystem");
    registry.Add<Ecs::Games::Weapons::WeaponParametersSetter>("WeaponParametersSetter");
    registry.Add<Ecs::Games::Weapons::WeaponFsm>("WeaponFsm");
    registry.Add<Ecs::Games::Weapons::WeaponEventsMakeNoiseProcessor>("WeaponEventsMakeNoiseProcessor");
    registry.Add<Ecs::Games::Weapons::FistsWeaponState>("FistsWeaponState");
    registry.Add<Ecs::Games::Weapons::MeleeWeaponState>("MeleeWeaponState");
    registry.Add<Ecs::Games::Weapons::FirearmWeaponState>("FirearmWeaponState");
    // Depends on the IWeaponFsm interface and not on the WeaponFsm class, as AgentWeaponFsmSystem
    // does. Its constructor also takes the GameContext apart from the needs, because the context
    // is used to set up the reactive base and is not among the things kept.
    registry.Add<Ecs::Games::Weapons::AgentChangeWeaponStateSystem>("AgentChangeWeaponStateSystem");
    registry.Add<Ecs::Games::Weapons::AgentWeaponFsmSystem>("AgentWeaponFsmSystem");
    registry.Add<Ecs::Games::Weapons::WeaponAnimations>("WeaponAnimations");
    // The prefix is part of the name: a lookup for the bare "SwitchWeaponSettings" would be a
    // different string.
    registry.Add<Ui::Controls::SwitchWeaponSettings>("Ui.Controls.SwitchWeaponSettings");
    registry.Add<Ecs::Sound::ItemSounds>("ItemSounds");
    // From here on come the classes for weapon changes, the group that WeaponsInstallables.h sets
    // apart with a comment of its own.
    registry.Add<Ecs::Games::Weapons::AgentChangeStanceSystem>("AgentChangeStanceSystem");
    registry.Add<Ecs::Games::Weapons::AgentSwitchWeaponFsmSystem>("AgentSwitchWeaponFsmSystem");
    registry.Add<Ecs::Games::Weapons::InventoryPlayerAnimationStateWeaponSystem>(
        "InventoryPlayerAnimationStateWeaponSystem");
    registry.Add<Ecs::Games::Weapons::InventoryPlayerSynchronizeWeaponSystem>("InventoryPlayerSynchronizeWeaponSystem");
    registry.Add<Ecs::Games::Weapons::AgentActivateWeaponSystem>("AgentActivateWeaponSystem");
    registry.Add<Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener>("WeaponEquippedSyncAnimationListener");
    registry.Add<Ecs::Games::Weapons::WeaponChangeHelper>("WeaponChangeHelper");
    registry.Add<Ecs::Games::Weapons::AgentSetHandIkSystem>("AgentSetHandIkSystem");
    registry.Add<Ecs::Games::Weapons::PlayerChangeWeaponSystem>("PlayerChangeWeaponSystem");
    registry.Add<Ecs::Games::Weapons::AgentSetFistsIkSystem>("AgentSetFistsIkSystem");
    registry.Add<Ecs::Games::Weapons::AgentAfterWeaponChangeSystem>("AgentAfterWeaponChangeSystem");
}

} // namespace Registries
