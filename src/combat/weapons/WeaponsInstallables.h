/*
 * Pairs a string name with each weapon class, so that the classes can be bound by name. Every
 * entry gives just a name and a fully qualified type; no instance or constructor argument appears,
 * so what a class needs has to be supplied where it is built. The names and their order match
 * those in RegisterWeapons, so a class added, renamed or removed here has to be changed there too
 * for the two lists to agree.
 */
#pragma once

// The weapon state machine's bindable classes: the states, their event processors, the machine, its
// parameter setter, the trigger processor, the animation sets and the systems; and those of weapon
// changes: activation, switching, the equipment listener and the switching service. The composition
// includes this file into its registry.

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
#include "composition/catalog/Installable.h"
#include "creatures/sound/ItemSounds.h"

// The name is plain text that the compiler does not compare with the type: renaming the class
// leaves the string as it was, and a misspelt string still compiles.
VARNHOLT_INSTALLABLE("AnimationExecuteTriggerEventProcessor",
                     Ecs::Games::Weapons::AnimationExecuteTriggerEventProcessor);
VARNHOLT_INSTALLABLE("FistsEffectsWeaponEventsProcessor", Ecs::Games::Weapons::FistsEffectsWeaponEventsProcessor);
VARNHOLT_INSTALLABLE("MeleeEffectsWeaponEventsProcessor", Ecs::Games::Weapons::MeleeEffectsWeaponEventsProcessor);
VARNHOLT_INSTALLABLE("FirearmEffectsWeaponEventsProcessor", Ecs::Games::Weapons::FirearmEffectsWeaponEventsProcessor);
VARNHOLT_INSTALLABLE("FistsSoundWeaponEventsProcessor", Ecs::Games::Weapons::FistsSoundWeaponEventsProcessor);
VARNHOLT_INSTALLABLE("MeleeSoundWeaponEventsProcessor", Ecs::Games::Weapons::MeleeSoundWeaponEventsProcessor);
VARNHOLT_INSTALLABLE("FirearmSoundWeaponEventsProcessor", Ecs::Games::Weapons::FirearmSoundWeaponEventsProcessor);
VARNHOLT_INSTALLABLE("IkWeaponEventsProcessor", Ecs::Games::Weapons::IkWeaponEventsProcessor);
// This system and the next form a chain through the agent: this one moves due events into the
// agent's list, and the next hands that list to the processors and empties it. Without the first,
// scheduled events would not reach the list by this route.
VARNHOLT_INSTALLABLE("AgentApplyAnimationEventsSystem", Ecs::Games::Weapons::AgentApplyAnimationEventsSystem);
VARNHOLT_INSTALLABLE("AgentPassAnimationExecuteEventToStateSystem",
                     Ecs::Games::Weapons::AgentPassAnimationExecuteEventToStateSystem);
VARNHOLT_INSTALLABLE("WeaponParametersSetter", Ecs::Games::Weapons::WeaponParametersSetter);
VARNHOLT_INSTALLABLE("WeaponFsm", Ecs::Games::Weapons::WeaponFsm);
VARNHOLT_INSTALLABLE("WeaponEventsMakeNoiseProcessor", Ecs::Games::Weapons::WeaponEventsMakeNoiseProcessor);
VARNHOLT_INSTALLABLE("FistsWeaponState", Ecs::Games::Weapons::FistsWeaponState);
VARNHOLT_INSTALLABLE("MeleeWeaponState", Ecs::Games::Weapons::MeleeWeaponState);
VARNHOLT_INSTALLABLE("FirearmWeaponState", Ecs::Games::Weapons::FirearmWeaponState);
// Works on the same IWeaponFsm interface as AgentWeaponFsmSystem: this one runs in reaction to a
// requested state, the other on every Execute.
VARNHOLT_INSTALLABLE("AgentChangeWeaponStateSystem", Ecs::Games::Weapons::AgentChangeWeaponStateSystem);
VARNHOLT_INSTALLABLE("AgentWeaponFsmSystem", Ecs::Games::Weapons::AgentWeaponFsmSystem);
VARNHOLT_INSTALLABLE("WeaponAnimations", Ecs::Games::Weapons::WeaponAnimations);
// The one name here with a prefix. The others equal the bare class name, so the string cannot be
// derived from the class by one rule for all entries.
VARNHOLT_INSTALLABLE("Ui.Controls.SwitchWeaponSettings", Ui::Controls::SwitchWeaponSettings);
// Lives in Ecs::Sound, outside the weapons namespace, yet its name carries no prefix.
VARNHOLT_INSTALLABLE("ItemSounds", Ecs::Sound::ItemSounds);

// Weapon changes.
VARNHOLT_INSTALLABLE("AgentChangeStanceSystem", Ecs::Games::Weapons::AgentChangeStanceSystem);
VARNHOLT_INSTALLABLE("AgentSwitchWeaponFsmSystem", Ecs::Games::Weapons::AgentSwitchWeaponFsmSystem);
VARNHOLT_INSTALLABLE("InventoryPlayerAnimationStateWeaponSystem",
                     Ecs::Games::Weapons::InventoryPlayerAnimationStateWeaponSystem);
VARNHOLT_INSTALLABLE("InventoryPlayerSynchronizeWeaponSystem",
                     Ecs::Games::Weapons::InventoryPlayerSynchronizeWeaponSystem);
VARNHOLT_INSTALLABLE("AgentActivateWeaponSystem", Ecs::Games::Weapons::AgentActivateWeaponSystem);
VARNHOLT_INSTALLABLE("WeaponEquippedSyncAnimationListener", Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener);
VARNHOLT_INSTALLABLE("WeaponChangeHelper", Ecs::Games::Weapons::WeaponChangeHelper);
VARNHOLT_INSTALLABLE("AgentSetHandIkSystem", Ecs::Games::Weapons::AgentSetHandIkSystem);
VARNHOLT_INSTALLABLE("PlayerChangeWeaponSystem", Ecs::Games::Weapons::PlayerChangeWeaponSystem);
VARNHOLT_INSTALLABLE("AgentSetFistsIkSystem", Ecs::Games::Weapons::AgentSetFistsIkSystem);
VARNHOLT_INSTALLABLE("AgentAfterWeaponChangeSystem", Ecs::Games::Weapons::AgentAfterWeaponChangeSystem);
