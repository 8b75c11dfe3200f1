/*
 * Pairs a string with a class on each line below, the string repeating the class's name without
 * its namespace. The classes range from the systems that handle location creatures, through point
 * providers and builders, to levels and save processors. They reach one another mostly through
 * interfaces, so which of them a scene binds decides what a facade or level provider has to work
 * with.
 */
#pragma once

// The location creatures' factory, spawn-point providers, location builders, levels and NPC save
// counts, as the gameplay and location scenes bind them. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "ai/npc/spawn/LocationCreatureBuilders.h"
#include "ai/npc/spawn/LocationCreatureSystems.h"
#include "ai/npc/spawn/NpcBuildAndLoadProcessor.h"
#include "ai/npc/spawn/NpcLevels.h"
#include "ai/npc/spawn/NpcLocationSave.h"
#include "ai/npc/spawn/NpcSpawnPointProviders.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("LocationCreatureFlatListSystem", Ecs::Npc::LocationCreatureFlatListSystem);
VARNHOLT_INSTALLABLE("LocationCreatureFactorySystem", Ecs::Npc::LocationCreatureFactorySystem);
VARNHOLT_INSTALLABLE("NpcDefaultSpawnPointProvider", Ecs::Npc::NpcDefaultSpawnPointProvider);
// Holds a reference to NpcUniqueSpawnPointProvider for the injured dog, so a scene that binds this
// one needs that one as well.
VARNHOLT_INSTALLABLE("NpcPetPointProvider", Ecs::Npc::NpcPetPointProvider);
VARNHOLT_INSTALLABLE("NpcUniqueSpawnPointProvider", Ecs::Npc::NpcUniqueSpawnPointProvider);
// Sorts the providers it receives by their Order (pet 500, unique 1000, default 3000), so the
// sequence of these lines does not decide who is asked first.
VARNHOLT_INSTALLABLE("NpcSpawnPointFacade", Ecs::Npc::NpcSpawnPointFacade);
VARNHOLT_INSTALLABLE("TakeSpawnPointBuilder", Ecs::Npc::TakeSpawnPointBuilder);
VARNHOLT_INSTALLABLE("MoveToRandomPointBuilder", Ecs::Npc::MoveToRandomPointBuilder);
VARNHOLT_INSTALLABLE("AngryAgentBuilder", Ecs::Npc::AngryAgentBuilder);
VARNHOLT_INSTALLABLE("AgentSpawnSettingsBuilder", Ecs::Npc::AgentSpawnSettingsBuilder);
VARNHOLT_INSTALLABLE("AgentAlwaysVisibleBuilder", Ecs::Npc::AgentAlwaysVisibleBuilder);
VARNHOLT_INSTALLABLE("AgentAssignWaypointsBuilder", Ecs::Npc::AgentAssignWaypointsBuilder);
VARNHOLT_INSTALLABLE("NpcLocationSaveProcessor", Ecs::Npc::NpcLocationSaveProcessor);
VARNHOLT_INSTALLABLE("NpcLevelProvider", Ecs::Npc::NpcLevelProvider);
VARNHOLT_INSTALLABLE("NpcOnLocationChangedSystem", Ecs::Npc::NpcOnLocationChangedSystem);
// Shares its interface with RaidNpcLevelRangeProvider. NpcLevelProvider uses only the first range
// provider it is given, so a second one bound in the same scene would have no effect.
VARNHOLT_INSTALLABLE("RegularNpcLevelRangeProvider", Ecs::Npc::RegularNpcLevelRangeProvider);
VARNHOLT_INSTALLABLE("RaidNpcLevelRangeProvider", Ecs::Npc::RaidNpcLevelRangeProvider);
VARNHOLT_INSTALLABLE("NpcBuildAndLoadProcessor", Ecs::Npc::NpcBuildAndLoadProcessor);
VARNHOLT_INSTALLABLE("UniqueNpcLocationProcessor", Ecs::Npc::UniqueNpcLocationProcessor);
VARNHOLT_INSTALLABLE("IncidentNpcLocationProcessor", Ecs::Npc::IncidentNpcLocationProcessor);
VARNHOLT_INSTALLABLE("FollowerNpcLocationProcessor", Ecs::Npc::FollowerNpcLocationProcessor);
