/*
 * Pairs each quest guidance and visibility class with the text name it is bound by, and holds no
 * logic of its own. The names are the ones RegisterQuestGuidance passes to the registry, in the
 * same order, so a class added, renamed or dropped here needs the same change there.
 */
#pragma once

// The quest guidance's and quest visibility's bindable classes, as the quest installer and the
// scene installers bind them. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/quests/guidance/QuestArrowChangeDestinationHandler.h"
#include "progression/quests/guidance/QuestArrowSystems.h"
#include "progression/quests/guidance/QuestBlockedLocationsSystems.h"
#include "progression/quests/guidance/QuestShowHintSystem.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

VARNHOLT_INSTALLABLE("QuestOnScreenSystem", Ecs::Quests::QuestOnScreenSystem);
// The next two belong together: the first adds an entry per blocked location, the second takes one
// out when the quest completes. Without the second, finished quests would keep their locations
// from resetting.
VARNHOLT_INSTALLABLE("QuestAddBlockedLocationsSystem", Ecs::Quests::QuestAddBlockedLocationsSystem);
VARNHOLT_INSTALLABLE("QuestRemoveBlockedLocationsSystem", Ecs::Quests::QuestRemoveBlockedLocationsSystem);
VARNHOLT_INSTALLABLE("QuestChangeVisibleSystem", Ecs::Quests::QuestChangeVisibleSystem);
VARNHOLT_INSTALLABLE("QuestConditionArrowSystem", Ecs::Quests::QuestConditionArrowSystem);
VARNHOLT_INSTALLABLE("QuestArrowChangeDestinationHandler", Ecs::Quests::QuestArrowChangeDestinationHandler);
VARNHOLT_INSTALLABLE("QuestTrackedArrowSystem", Ecs::Quests::QuestTrackedArrowSystem);
VARNHOLT_INSTALLABLE("QuestAtArenaChangeVisibleSystem", Ecs::Quests::QuestAtArenaChangeVisibleSystem);
VARNHOLT_INSTALLABLE("DisableQuestPathSystem", Ecs::Quests::DisableQuestPathSystem);
VARNHOLT_INSTALLABLE("QuestShowHintSystem", Ecs::Quests::QuestShowHintSystem);
// From here on the classes live in the nested Systems namespace, but the names carry no namespace.
VARNHOLT_INSTALLABLE("ActualizeOnScreenQuestSystem", Ecs::Quests::Systems::ActualizeOnScreenQuestSystem);
VARNHOLT_INSTALLABLE("VisibleQuestSystem", Ecs::Quests::Systems::VisibleQuestSystem);
VARNHOLT_INSTALLABLE("VisibleQuestInitializedSystem", Ecs::Quests::Systems::VisibleQuestInitializedSystem);
VARNHOLT_INSTALLABLE("ActivateQuestPathArrowsSystem", Ecs::Quests::Systems::ActivateQuestPathArrowsSystem);
