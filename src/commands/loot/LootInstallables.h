#pragma once

// The pile factory and filler, the return of visuals, the piles' location save and load, and the
// world map's drop that does nothing, as the scenes bind them. The composition includes this file
// into its registry (composition/InstallableClasses.h).

#include "commands/loot/LootDrop.h"
#include "commands/loot/LootFactory.h"
#include "commands/loot/LootSaves.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("LootLocationSaveProcessor", Ecs::Loot::LootLocationSaveProcessor);
VARNHOLT_INSTALLABLE("LootLoadProcessor", Ecs::Loot::LootLoadProcessor);
VARNHOLT_INSTALLABLE("LootFiller", Ecs::Loot::LootFiller);
VARNHOLT_INSTALLABLE("LootFactory", Ecs::Loot::LootFactory);
VARNHOLT_INSTALLABLE("LootItemCreatedSystem", Ecs::Loot::LootItemCreatedSystem);
VARNHOLT_INSTALLABLE("ReturnPrefabSystem", Ecs::Loot::ReturnPrefabSystem);
VARNHOLT_INSTALLABLE("LootDropMok", Ecs::Loot::LootDropMok);
VARNHOLT_INSTALLABLE("LootSpawnConfig", Ecs::Loot::LootSpawnConfig);
VARNHOLT_INSTALLABLE("LootCreateAtEarthProcessor", Ecs::Loot::LootCreateAtEarthProcessor);
VARNHOLT_INSTALLABLE("LootCreateSystem", Ecs::Loot::LootCreateSystem);
VARNHOLT_INSTALLABLE("DropItemToEarthHandler", Ecs::Loot::DropItemToEarthHandler);
