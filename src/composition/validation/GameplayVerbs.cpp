#include "composition/validation/GameplayVerbs.h"

#include "composition/GameplayInstaller.h"

#include <string_view>
#include <vector>

namespace Ecs::Bootstrap::Validation {

namespace {

struct Verb {
    std::string_view Name;
    std::string_view ClassName;
};

// Every verb's script name beside the class a manifest row binds it by. The library only knows a
// verb once its object exists, so this is what lets the content be checked before any scene does.
const std::vector<Verb>& AllVerbs() {
    static const std::vector<Verb> verbs{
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

} // namespace

std::set<std::string, std::less<>> BoundVerbs(const Composition::InstallerManifest& manifest) {
    std::set<std::string_view> bound;
    for (const Composition::ManifestRow& row : manifest.rows)
        if (row.bound != nullptr) bound.insert(row.className);
    std::set<std::string, std::less<>> names;
    for (const Verb& verb : AllVerbs())
        if (bound.contains(verb.ClassName)) names.emplace(verb.Name);
    return names;
}

std::set<std::string, std::less<>> GameplayVerbs() { return BoundVerbs(GameplayInstallerManifest()); }

} // namespace Ecs::Bootstrap::Validation
