// The script verbs over quests, the tutorial, the scene, free crafts and statistics.

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/runtime/verbs/quests/QuestTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/quests/StatisticsTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/quests/TutorialTalmisFunctions.h"

namespace Registries {

// Pairs verb classes with text keys in the registry. The key repeats the class name and differs
// from the name a verb hands its own base: SetStatisticTalmisFunction is registered under its full
// class name but calls itself "SetStatistic". Renaming a class therefore leaves its script name
// alone.
void RegisterQuestVerbs(Composition::Registry& registry) {
    registry.Add<Dialogs::Quests::StartQuestTalmisFunction>("StartQuestTalmisFunction");
    registry.Add<Dialogs::Quests::StartQuestSafeTalmisFunction>("StartQuestSafeTalmisFunction");
    registry.Add<Dialogs::Quests::CompleteQuestTalmisFunction>("CompleteQuestTalmisFunction");
    registry.Add<Dialogs::Quests::CompleteAndRewardQuestTalmisFunction>("CompleteAndRewardQuestTalmisFunction");
    registry.Add<Dialogs::Quests::IsQuestActiveTalmisFunction>("IsQuestActiveTalmisFunction");
    registry.Add<Dialogs::Quests::IsQuestCompleteTalmisFunction>("IsQuestCompleteTalmisFunction");
    registry.Add<Dialogs::Quests::IsQuestReadyTalmisFunction>("IsQuestReadyTalmisFunction");
    registry.Add<Dialogs::Quests::IsQuestTrackedAndReadyTalmisFunction>("IsQuestTrackedAndReadyTalmisFunction");
    registry.Add<Dialogs::Quests::IsQuestLastInHistoryTalmisFunction>("IsQuestLastInHistoryTalmisFunction");
    registry.Add<Dialogs::Quests::SetQuestTrackedTalmisFunction>("SetQuestTrackedTalmisFunction");
    registry.Add<Dialogs::Quests::GetQuestProgressTalmisFunction>("GetQuestProgressTalmisFunction");
    // Lives in Dialogs, not Dialogs::Quests, as do the three statistics verbs below.
    registry.Add<Dialogs::QuestStateTalmisFunction>("QuestStateTalmisFunction");
    registry.Add<Dialogs::Quests::GetTutorialIndexTalmisFunction>("GetTutorialIndexTalmisFunction");
    registry.Add<Dialogs::Quests::GetTutorialKeyTalmisFunction>("GetTutorialKeyTalmisFunction");
    // Reads the same shared context provider as the two tutorial verbs above, while AddFreeCraft
    // below needs the free boost database instead.
    registry.Add<Dialogs::Quests::IsSceneTalmisFunction>("IsSceneTalmisFunction");
    registry.Add<Dialogs::Quests::AddFreeCraftTalmisFunction>("AddFreeCraftTalmisFunction");
    registry.Add<Dialogs::SetStatisticTalmisFunction>("SetStatisticTalmisFunction");
    // The word order differs from the script's: this class answers to "NpcDefeatStatistics", and
    // the next one to "NpcTalkStatistics". Searching for the script name will not lead to these
    // lines.
    registry.Add<Dialogs::NpcStatisticsDefeatFunction>("NpcStatisticsDefeatFunction");
    registry.Add<Dialogs::NpcStatisticsTalkFunction>("NpcStatisticsTalkFunction");
}

} // namespace Registries
