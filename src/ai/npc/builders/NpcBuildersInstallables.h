/*
 * Lists string names beside the classes they stand for, one macro line each, with no logic of its
 * own. Each name repeats the class name without its namespace. Within one translation unit only
 * the first inclusion takes effect, so the lines expand once there.
 */
#pragma once

// The NPC builder chain's bindable classes, as the gameplay scene binds them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "ai/npc/builders/FsmNpcBuilder.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/builders/NpcBuilders.h"
#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("NpcBuilder", Ecs::Npc::NpcBuilder);
VARNHOLT_INSTALLABLE("FsmNpcBuilder", Ecs::Npc::FsmNpcBuilder);
VARNHOLT_INSTALLABLE("FillCharacterNpcBuilder", Ecs::Npc::FillCharacterNpcBuilder);
VARNHOLT_INSTALLABLE("AdditionalDataNpcBuilder", Ecs::Npc::AdditionalDataNpcBuilder);
VARNHOLT_INSTALLABLE("LootNpcBuilder", Ecs::Npc::LootNpcBuilder);
VARNHOLT_INSTALLABLE("TargetPointsBuilder", Ecs::Npc::TargetPointsBuilder);
VARNHOLT_INSTALLABLE("HealthBarBuilder", Ecs::Npc::HealthBarBuilder);
VARNHOLT_INSTALLABLE("InjuredDogNpcBuilder", Ecs::Npc::InjuredDogNpcBuilder);
VARNHOLT_INSTALLABLE("AddContainersNpcBuilder", Ecs::Npc::AddContainersNpcBuilder);
VARNHOLT_INSTALLABLE("NpcAddDefaultWeaponsNpcBuilder", Ecs::Npc::NpcAddDefaultWeaponsNpcBuilder);
// Not a step of the per-creature chain: this class implements ILocationFirstRunProcessor and works
// through all structure creatures in one Build call.
VARNHOLT_INSTALLABLE("NpcCreateDefaultWeaponByStructureProcessor",
                     Ecs::Npc::NpcCreateDefaultWeaponByStructureProcessor);
VARNHOLT_INSTALLABLE("NpcAgentFsmBuilder", Ecs::Npc::NpcAgentFsmBuilder);
VARNHOLT_INSTALLABLE("PetAnalytics", Ecs::Npc::PetAnalytics);
