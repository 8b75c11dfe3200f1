/*
 * Pairs the verb classes for quests, tutorial, scene, free crafts and statistics with the text
 * names used by the composition's registry. Each entry gives the bare class name as text and then
 * the qualified type, so the namespace shows only in the second part.
 */
#pragma once

// The script verbs over quests, the tutorial, the scene, free crafts and statistics.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/dialogues/runtime/verbs/quests/QuestTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/quests/StatisticsTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/quests/TutorialTalmisFunctions.h"

// The script word is "StartQuest", set in the constructor; the text here is the longer class name.
VARNHOLT_INSTALLABLE("StartQuestTalmisFunction", Dialogs::Quests::StartQuestTalmisFunction);
VARNHOLT_INSTALLABLE("StartQuestSafeTalmisFunction", Dialogs::Quests::StartQuestSafeTalmisFunction);
// The shared base AQuestTalmisFunction has no entry: its constructor is protected, so only the
// classes derived from it can be created.
VARNHOLT_INSTALLABLE("CompleteQuestTalmisFunction", Dialogs::Quests::CompleteQuestTalmisFunction);
VARNHOLT_INSTALLABLE("CompleteAndRewardQuestTalmisFunction", Dialogs::Quests::CompleteAndRewardQuestTalmisFunction);
VARNHOLT_INSTALLABLE("IsQuestActiveTalmisFunction", Dialogs::Quests::IsQuestActiveTalmisFunction);
VARNHOLT_INSTALLABLE("IsQuestCompleteTalmisFunction", Dialogs::Quests::IsQuestCompleteTalmisFunction);
VARNHOLT_INSTALLABLE("IsQuestReadyTalmisFunction", Dialogs::Quests::IsQuestReadyTalmisFunction);
VARNHOLT_INSTALLABLE("IsQuestTrackedAndReadyTalmisFunction", Dialogs::Quests::IsQuestTrackedAndReadyTalmisFunction);
VARNHOLT_INSTALLABLE("IsQuestLastInHistoryTalmisFunction", Dialogs::Quests::IsQuestLastInHistoryTalmisFunction);
VARNHOLT_INSTALLABLE("SetQuestTrackedTalmisFunction", Dialogs::Quests::SetQuestTrackedTalmisFunction);
VARNHOLT_INSTALLABLE("GetQuestProgressTalmisFunction", Dialogs::Quests::GetQuestProgressTalmisFunction);
// This class sits in Dialogs, not in Dialogs::Quests like the quest verbs above, so the qualifier
// differs.
VARNHOLT_INSTALLABLE("QuestStateTalmisFunction", Dialogs::QuestStateTalmisFunction);
VARNHOLT_INSTALLABLE("GetTutorialIndexTalmisFunction", Dialogs::Quests::GetTutorialIndexTalmisFunction);
VARNHOLT_INSTALLABLE("GetTutorialKeyTalmisFunction", Dialogs::Quests::GetTutorialKeyTalmisFunction);
VARNHOLT_INSTALLABLE("IsSceneTalmisFunction", Dialogs::Quests::IsSceneTalmisFunction);
VARNHOLT_INSTALLABLE("AddFreeCraftTalmisFunction", Dialogs::Quests::AddFreeCraftTalmisFunction);
// The statistics verbs are again named directly in Dialogs; copying the Dialogs::Quests prefix
// from the lines above would name a different type.
VARNHOLT_INSTALLABLE("SetStatisticTalmisFunction", Dialogs::SetStatisticTalmisFunction);
VARNHOLT_INSTALLABLE("NpcStatisticsDefeatFunction", Dialogs::NpcStatisticsDefeatFunction);
VARNHOLT_INSTALLABLE("NpcStatisticsTalkFunction", Dialogs::NpcStatisticsTalkFunction);
