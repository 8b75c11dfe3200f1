/*
 * Ties the classes of the quest condition hooks to string keys, so that installers can bind them
 * by name. Each key repeats the class name without its namespace. RegisterQuestHooks lists the
 * same classes under the same keys, so a class added, renamed or dropped here has to be changed
 * there too.
 */
#pragma once

// The quest condition hooks' bindable classes, as the quest installer and the gameplay and map
// installers bind them. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/quests/hooks/QuestChangedListeners.h"
#include "progression/quests/hooks/QuestConditionHookSystems.h"
#include "progression/quests/hooks/QuestHooks.h"
#include "progression/quests/hooks/QuestInventoryListeners.h"
#include "progression/quests/hooks/QuestSceneHookSystems.h"

// The four hook sets are the state the other entries share: condition systems add and remove keys
// while listeners look them up, so both sides have to be given the same instance.
VARNHOLT_INSTALLABLE("QuestStatisticsHooks", Ecs::Quests::QuestStatisticsHooks);
VARNHOLT_INSTALLABLE("QuestStructureHooks", Ecs::Quests::QuestStructureHooks);
VARNHOLT_INSTALLABLE("QuestRoomHooks", Ecs::Quests::QuestRoomHooks);
VARNHOLT_INSTALLABLE("QuestItemsHooks", Ecs::Quests::QuestItemsHooks);
VARNHOLT_INSTALLABLE("QuestStatisticsChangedListener", Ecs::Quests::QuestStatisticsChangedListener);
VARNHOLT_INSTALLABLE("QuestRoomChangedListener", Ecs::Quests::QuestRoomChangedListener);
VARNHOLT_INSTALLABLE("QuestStructureChangedListener", Ecs::Quests::QuestStructureChangedListener);
// These three implement IOnQuestInventoryChangedListener, and QuestInventoryRefresh gathers them
// through that interface, not by their keys.
VARNHOLT_INSTALLABLE("QuestInventoryChangedListener", Ecs::Quests::QuestInventoryChangedListener);
VARNHOLT_INSTALLABLE("QuestInventoryOnlyChangedListener", Ecs::Quests::QuestInventoryOnlyChangedListener);
VARNHOLT_INSTALLABLE("BlueprintInventoryChangedListener", Ecs::Quests::BlueprintInventoryChangedListener);
VARNHOLT_INSTALLABLE("QuestStatisticsConditionSystem", Ecs::Quests::QuestStatisticsConditionSystem);
VARNHOLT_INSTALLABLE("QuestStructureConditionSystem", Ecs::Quests::QuestStructureConditionSystem);
VARNHOLT_INSTALLABLE("QuestRoomConditionSystem", Ecs::Quests::QuestRoomConditionSystem);
VARNHOLT_INSTALLABLE("QuestInventoryConditionSystem", Ecs::Quests::QuestInventoryConditionSystem);
// The word order differs between this entry and the three destroyed systems below it. The keys
// follow the class names exactly.
VARNHOLT_INSTALLABLE("QuestStatisticsConditionDestroyedSystem", Ecs::Quests::QuestStatisticsConditionDestroyedSystem);
VARNHOLT_INSTALLABLE("QuestStructureDestroyedConditionSystem", Ecs::Quests::QuestStructureDestroyedConditionSystem);
VARNHOLT_INSTALLABLE("QuestRoomDestroyedConditionSystem", Ecs::Quests::QuestRoomDestroyedConditionSystem);
VARNHOLT_INSTALLABLE("QuestInventoryDestroyedConditionSystem", Ecs::Quests::QuestInventoryDestroyedConditionSystem);
VARNHOLT_INSTALLABLE("QuestStructureRefresh", Ecs::Quests::QuestStructureRefresh);
VARNHOLT_INSTALLABLE("QuestRoomRefresh", Ecs::Quests::QuestRoomRefresh);
VARNHOLT_INSTALLABLE("QuestInventoryRefresh", Ecs::Quests::QuestInventoryRefresh);
VARNHOLT_INSTALLABLE("QuestStartActivateInventoryRefreshSystem", Ecs::Quests::QuestStartActivateInventoryRefreshSystem);
VARNHOLT_INSTALLABLE("QuestInventoryRemoveItemsSystem", Ecs::Quests::QuestInventoryRemoveItemsSystem);
// The two HookRefresh classes act when a key is added or the scene starts, whereas
// QuestRoomRefresh and QuestStructureRefresh act when a structure changes.
VARNHOLT_INSTALLABLE("QuestRoomHookRefresh", Ecs::Quests::QuestRoomHookRefresh);
VARNHOLT_INSTALLABLE("QuestStructureHookRefresh", Ecs::Quests::QuestStructureHookRefresh);
