/*
 * Pairs creature classes with the text names by which they can be installed. The entries cover the
 * listener systems, the sound and noise tables and the hotkeys processor, and the includes above
 * them supply the complete types.
 */
#pragma once

// The creature systems the installers bind. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "creatures/CreatureSettings.h"
#include "creatures/GameListenerSystems.h"
#include "creatures/NoiseSourcesDatabase.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/WindowSounds.h"

// In these entries the text is the class name without its namespace. The compiler checks the type
// but not the text, so a renamed class needs its string changed by hand. Sixteen of the names from
// here on belong to listener systems, and RegisterCreatures uses the same strings for them.
VARNHOLT_INSTALLABLE("OnVisibleChangedGameSystem", Ecs::Games::OnVisibleChangedGameSystem);
VARNHOLT_INSTALLABLE("OnRotationChangedGameSystem", Ecs::Games::OnRotationChangedGameSystem);
VARNHOLT_INSTALLABLE("OnPetClothesChangedGameSystem", Ecs::Games::OnPetClothesChangedGameSystem);
VARNHOLT_INSTALLABLE("OnMovementTangentSpeedChangedGameSystem", Ecs::Games::OnMovementTangentSpeedChangedGameSystem);
VARNHOLT_INSTALLABLE("OnIndexChangedGameSystem", Ecs::Games::OnIndexChangedGameSystem);
VARNHOLT_INSTALLABLE("OnFloatChangedGameSystem", Ecs::Games::OnFloatChangedGameSystem);
VARNHOLT_INSTALLABLE("OnCrouchChangedGameSystem", Ecs::Games::OnCrouchChangedGameSystem);
VARNHOLT_INSTALLABLE("OnAttackMomentumChangedGameSystem", Ecs::Games::OnAttackMomentumChangedGameSystem);
VARNHOLT_INSTALLABLE("OnAnimationClipWithDurationChangedGameSystem",
                     Ecs::Games::OnAnimationClipWithDurationChangedGameSystem);
VARNHOLT_INSTALLABLE("OnAnimationClipLoopChangedGameSystem", Ecs::Games::OnAnimationClipLoopChangedGameSystem);
VARNHOLT_INSTALLABLE("OnAnimationClipChangedGameSystem", Ecs::Games::OnAnimationClipChangedGameSystem);
VARNHOLT_INSTALLABLE("OnRagdollChangedGameSystem", Ecs::Games::OnRagdollChangedGameSystem);
VARNHOLT_INSTALLABLE("OnDeadChangedGameSystem", Ecs::Games::OnDeadChangedGameSystem);
VARNHOLT_INSTALLABLE("OnCharacterStanceChangedGameSystem", Ecs::Games::OnCharacterStanceChangedGameSystem);
VARNHOLT_INSTALLABLE("OnSkinChangedGameSystem", Ecs::Games::OnSkinChangedGameSystem);
VARNHOLT_INSTALLABLE("OnClothesChangedGameSystem", Ecs::Games::OnClothesChangedGameSystem);

// The sound configuration asset and the window sound table over it.
VARNHOLT_INSTALLABLE("SoundDatabaseAsset", Ecs::Sound::SoundDatabaseAsset);
// The noise-source table the weapons and tools make their noises from.
VARNHOLT_INSTALLABLE("NoiseSourcesDatabase", Ecs::Games::NoiseSourcesDatabase);
// This class and SoundDatabaseAsset come from the Ecs::Sound namespace, unlike their neighbours
// from Ecs::Games, and RegisterCreatures does not add them.
VARNHOLT_INSTALLABLE("WindowSounds", Ecs::Sound::WindowSounds);
// RegisterCreatures adds this class under the same name.
VARNHOLT_INSTALLABLE("HotkeysProcessor", Ecs::Games::HotkeysProcessor);
