#pragma once

// Every verb a script can call, by its script name and the class that the manifests' rows name.

#include "composition/InstallerManifest.h"

#include <string>
#include <string_view>
#include <vector>

namespace QuestVerbsTest {

struct VerbName {
    const char* name;
    const char* className;
};

// The general verbs, those over quests, the tutorial and statistics, those over NPCs and the world,
// and those over items, stations and the player.
inline const std::vector<VerbName>& AllVerbs() {
    static const std::vector<VerbName> verbs{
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
    return verbs;
}

// The verbs the world map does not bind.
inline bool MapLacks(std::string_view name) {
    static const std::vector<std::string_view> names{"EnterNameVisibleCloseButton",
                                                     "GetTextPromptResult",
                                                     "GiveByBlueprint",
                                                     "HasItemForBlueprint",
                                                     "IsCurrentLocation",
                                                     "OpenArenaWindow",
                                                     "RequiredByBlueprint",
                                                     "SetPromptResultAsDogName",
                                                     "SetPromptResultAsPlayerName",
                                                     "SetSkin",
                                                     "SetStatistic",
                                                     "ShowTextPrompt",
                                                     "TakeByBlueprint"};
    for (std::string_view known : names) {
        if (known == name) return true;
    }
    return false;
}

// The row of the class in the manifest: 0 none, 1 listed but its class not made yet, 2 bound.
inline int RowState(const Composition::InstallerManifest& manifest, std::string_view className) {
    for (const auto& row : manifest.rows) {
        if (row.className == className) return row.bound != nullptr ? 2 : 1;
    }
    return 0;
}

} // namespace QuestVerbsTest
