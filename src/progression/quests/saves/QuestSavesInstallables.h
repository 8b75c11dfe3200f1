#pragma once

// The quest saves' bindable classes: the project's quest record, loaders and reset, and the
// scenes' history record and save requests. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/quests/saves/QuestHistoryProcessors.h"
#include "progression/quests/saves/QuestLoadProcessor.h"
#include "progression/quests/saves/QuestLoader.h"
#include "progression/quests/saves/QuestResetProcessor.h"
#include "progression/quests/saves/QuestSaveProcessor.h"
#include "progression/quests/saves/QuestSaver.h"

VARNHOLT_INSTALLABLE("QuestLoader", Ecs::Quests::QuestLoader);
VARNHOLT_INSTALLABLE("QuestResetProcessor", Ecs::Quests::QuestResetProcessor);
VARNHOLT_INSTALLABLE("QuestSaveProcessor", Ecs::Quests::QuestSaveProcessor);
VARNHOLT_INSTALLABLE("QuestLoadProcessor", Ecs::Quests::QuestLoadProcessor);
VARNHOLT_INSTALLABLE("QuestHistorySaveProcessor", Ecs::Quests::QuestHistorySaveProcessor);
VARNHOLT_INSTALLABLE("QuestHistoryLoadProcessor", Ecs::Quests::QuestHistoryLoadProcessor);
VARNHOLT_INSTALLABLE("QuestSaver", Ecs::Quests::QuestSaver);
