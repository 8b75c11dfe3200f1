/*
 * Keeps one fixed table that translates between the two names of a verb, the word a script calls
 * and the class name a manifest row uses. It depends on no verb class, only on text, so it can be
 * read where none of those classes is included or built. The price is that the compiler cannot
 * check a row: both texts are plain strings and have to be kept equal, by hand, to the name a verb
 * passes to ATalmisFunction and to the name its class is registered under.
 */
#pragma once

// The script verbs of the dialogue runtime: each verb's script name beside the class the manifests'
// rows bind it by.

#include <string_view>
#include <vector>

namespace Dialogs::Verbs {

// Both fields are views that own no characters. The table fills them from string literals, which
// live as long as the program; a row made from a temporary string would be left pointing at freed
// text.
struct VerbClass {
    // This is the word a script calls, equal to what the verb's Name() returns: "NewScope" here
    // matches the text that NewScopeTalmisFunction hands to its base.
    std::string_view Name;
    // This cannot be worked out from Name. "Localize" belongs to "LocalizationTalmisFunction",
    // "Items" to "AItemsTalmisFunction" and "RequiredByBlueprint" to
    // "RequireByBlueprintTalmisFunction", so look it up in the table.
    std::string_view ClassName;
};

// Every verb's script name beside the class a manifest row binds it by. The library only knows a
// verb once its object exists, so this is what lets the content be checked before any scene does.
inline const std::vector<VerbClass>& AllVerbClasses() {
    // The vector is built on the first call and shared by every later one; the language makes that
    // first build happen once even when threads race for it, and the inline function has the same
    // single vector in each source file that includes it. Rows are grouped by subject, not sorted,
    // so a look-up by either name has to scan. Nothing rejects a repeated name, so check for one
    // before adding a row.
    static const std::vector<VerbClass> verbs{
        {"NewScope", "NewScopeTalmisFunction"},
        {"HasVariable", "HasVariableTalmisFunction"},
        {"Random", "RandomTalmisFunction"},
        {"RandomRange", "RandomRangeTalmisFunction"},
        {"BinaryOr", "BinaryOrTalmisFunction"},
        {"Log", "LogTalmisFunction"},
        {"Localize", "LocalizationTalmisFunction"},
        {"Analytics", "AnalyticsFunction"},
        {"Colorize", "ColorizeTalmisFunctions"},
        {"ColorizeIfElse", "ColorizeIfElseTalmisFunctions"},
        {"Icon", "IconTalmisFunctions"},
        {"PointAt", "PointAtTalmisFunctions"},
        {"SetSkip", "SetSkipTalmisFunction"},
        {"SetActiveSkip", "SetActiveSkipButtonTalmisFunction"},
        {"ShowTextPrompt", "ShowTextPromptFunction"},
        {"GetTextPromptResult", "GetTextPromptResultFunction"},
        {"EnterNameVisibleCloseButton", "EnterNameVisibleCloseButtonFunction"},
        {"SetPromptResultAsPlayerName", "SetPromptResultAsPlayerNameFunction"},
        {"SetPromptResultAsDogName", "SetPromptResultAsDogNameFunction"},
        {"Photo", "PhotoTalmisFunction"},
        {"Meet", "MeetTalmisFunction"},
        {"Acknowledged", "AcknowledgedTalmisFunction"},
        {"Visited", "VisitedNodesTalmisFunction"},
        {"OpenDialogue", "OpenDialogueTalmisFunction"},
        {"OpenArenaWindow", "OpenArenaWindowTalmisFunction"},
        {"StartAuto", "StartAutoTalmisFunction"},
        {"StartQuest", "StartQuestTalmisFunction"},
        {"StartQuestSafe", "StartQuestSafeTalmisFunction"},
        {"CompleteQuest", "CompleteQuestTalmisFunction"},
        {"CompleteAndRewardQuest", "CompleteAndRewardQuestTalmisFunction"},
        {"IsQuestActive", "IsQuestActiveTalmisFunction"},
        {"IsQuestComplete", "IsQuestCompleteTalmisFunction"},
        {"IsQuestReady", "IsQuestReadyTalmisFunction"},
        {"IsQuestTrackedAndReady", "IsQuestTrackedAndReadyTalmisFunction"},
        {"IsQuestLastInHistory", "IsQuestLastInHistoryTalmisFunction"},
        {"SetQuestTracked", "SetQuestTrackedTalmisFunction"},
        {"GetQuestProgress", "GetQuestProgressTalmisFunction"},
        {"QuestState", "QuestStateTalmisFunction"},
        {"GetTutorialIndex", "GetTutorialIndexTalmisFunction"},
        {"GetTutorialKey", "GetTutorialKeyTalmisFunction"},
        {"IsScene", "IsSceneTalmisFunction"},
        {"AddFreeCraft", "AddFreeCraftTalmisFunction"},
        {"SetStatistic", "SetStatisticTalmisFunction"},
        {"NpcDefeatStatistics", "NpcStatisticsDefeatFunction"},
        {"NpcTalkStatistics", "NpcStatisticsTalkFunction"},
        {"NpcAddHostileTeam", "NpcAddHostileTeamTalmisFunction"},
        {"NpcRemoveHostileTeam", "NpcRemoveHostileTeamTalmisFunction"},
        {"NpcSetTeam", "NpcSetTeamTalmisFunction"},
        {"NpcMoveTo", "NpcMoveToTalmisFunction"},
        {"NpcSayData", "NpcSayDataTalmisFunction"},
        {"NpcSetImmune", "NpcSetImmuneTalmisFunction"},
        {"NpcSetOperate", "NpcSetOperateTalmisFunction"},
        {"NpcSetPushForce", "NpcSetPushForceTalmisFunction"},
        {"NpcSetState", "NpcSetStateTalmisFunction"},
        {"NpcGoToPoint", "NpcGoToPointTalmisFunction"},
        {"NpcGoToScene", "NpcGoToSceneTalmisFunction"},
        {"NpcGoToSceneHidden", "NpcGoToSceneHiddenTalmisFunction"},
        {"NpcChangeWeaponTo", "NpcChangeWeaponToTalmisFunction"},
        {"IsNpcExist", "IsNpcExistTalmisFunction"},
        {"IsNpcState", "IsNpcStateTalmisFunction"},
        {"GetNpcHealthPercent", "GetNpcHealthPercentTalmisFunction"},
        {"CheckHealthFunction", "CheckHealthFunction"},
        {"SetSkin", "SetSkinFunction"},
        {"DogHeal", "DogHealTalmisFunction"},
        {"IsInRoom", "IsInRoomTalmisFunction"},
        {"IsCurrentLocation", "IsCurrentLocationTalmisFunction"},
        {"ChangePreset", "ChangePresetTalmisFunction"},
        {"SetOperate", "SetOperateTalmisFunction"},
        {"SetSignal", "SetSignalTalmisFunction"},
        {"HideObject", "HideObjectTalmisFunction"},
        {"Give", "GiveItemTalmisFunction"},
        {"Take", "TakeItemTalmisFunction"},
        {"Has", "HasItemTalmisFunction"},
        {"Count", "CountItemTalmisFunction"},
        {"GiveByBlueprint", "GiveByBlueprintTalmisFunction"},
        {"TakeByBlueprint", "TakeByBlueprintTalmisFunction"},
        {"HasItemForBlueprint", "HasItemForBlueprintTalmisFunction"},
        {"RequiredByBlueprint", "RequireByBlueprintTalmisFunction"},
        {"Items", "AItemsTalmisFunction"},
        {"ShowQuestRequired", "ShowQuestRequiredTalmisFunction"},
        {"ShowQuestReward", "ShowQuestRewardTalmisFunction"},
        {"ItemsFromInventory", "AItemsFromInventoryTalmisFunction"},
        {"RequiredFromInventory", "RequiredFromInventoryTalmisFunction"},
        {"GetStationLevel", "GetStationLevelTalmisFunction"},
        {"SetStationBuilt", "SetStationBuiltTalmisFunction"},
        {"SetStationLevel", "SetStationLevelTalmisFunction"},
        {"UpgradeDogStation", "UpgradeDogStationTalmisFunction"},
    };
    // Callers get the shared table itself and not a copy, and being const it cannot be changed
    // through this reference.
    return verbs;
}

} // namespace Dialogs::Verbs
