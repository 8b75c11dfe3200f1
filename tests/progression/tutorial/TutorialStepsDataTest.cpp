// The step data: its scenes, the records of a scene, the maintenance operations and the reader.

#include "progression/tutorial/keys/TutorialStepsData.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/databases/ContentTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace TutorialStepsDataTest {
namespace {

using namespace Ecs::Duderos::Tutorial;

TutorialStep Step(std::int32_t index, std::string id, bool active = true) { return {index, std::move(id), active}; }

std::vector<std::int32_t> Indexes(const TutorialScene& scene) {
    std::vector<std::int32_t> indexes;
    for (const TutorialStep& step : scene.GetSteps()) indexes.push_back(step.Index);
    return indexes;
}

std::vector<std::string> Ids(const std::vector<TutorialStep>& steps) {
    std::vector<std::string> ids;
    for (const TutorialStep& step : steps) ids.push_back(step.Id);
    return ids;
}

TEST(TutorialStepsData, GetSceneFindsTheFirstOfItsNameAndRefusesAnUnknownOne) {
    TutorialStepsData data;
    data.Scenes = {{"Location.City", {{"A", true, {Step(1, "First")}}}},
                   {"Location.City", {{"B", true, {Step(2, "Second")}}}}};
    EXPECT_EQ(data.GetScene("Location.City").Steps.front().Id, "A");
    EXPECT_TRUE(data.HasScene("Location.City"));
    EXPECT_FALSE(data.HasScene("Location.Base"));
    try {
        data.GetScene("Location.Base");
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No scene [Location.Base]");
    }
}

TEST(TutorialStepsData, GetStepsJoinsEveryBlockInOrderWhateverTheFlags) {
    const TutorialScene scene{"Location.City",
                              {{"A", true, {Step(1010, "One"), Step(1020, "Two", false)}},
                               {"B", false, {Step(2010, "Three")}},
                               {"C", true, {}},
                               {"D", true, {Step(4010, "Four")}}}};
    EXPECT_EQ(Ids(scene.GetSteps()), (std::vector<std::string>{"One", "Two", "Three", "Four"}));
    EXPECT_EQ(scene.GetSteps()[1].IsActive, false);
}

TEST(TutorialStepsData, ResetAllIndexNumbersTheRecordsByTheirPlace) {
    struct Case {
        const char* name;
        std::vector<TutorialBlock> blocks;
        std::vector<std::int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"two blocks: the third record of the second is 2030",
         {{"A", true, {Step(0, "a"), Step(0, "b")}}, {"B", false, {Step(7, "c"), Step(7, "d"), Step(7, "e")}}},
         {1010, 1020, 2010, 2020, 2030}},
        {"a first Unsorted block keeps its numbers but counts",
         {{"Unsorted", true, {Step(5, "a"), Step(6, "b")}}, {"B", true, {Step(0, "c"), Step(0, "d")}}},
         {5, 6, 2010, 2020}},
        {"the closing record keeps its number and its place counts",
         {{"A", true, {Step(0, "a"), Step(2147483647, "CompleteTutorial"), Step(0, "b")}}},
         {1010, 2147483647, 1030}},
    };
    for (const Case& test : cases) {
        TutorialStepsData data;
        data.Scenes = {{"Location.Other", {{"X", true, {Step(3, "x")}}}}, {"Location.City", test.blocks}};
        data.Scene = "Location.City";
        data.ResetAllIndex();
        EXPECT_EQ(Indexes(data.GetScene("Location.City")), test.expected) << test.name;
        EXPECT_EQ(Indexes(data.GetScene("Location.Other")), (std::vector<std::int32_t>{3})) << test.name;
        // Ids and flags stay.
        std::vector<TutorialStep> before;
        for (const TutorialBlock& block : test.blocks)
            before.insert(before.end(), block.Steps.begin(), block.Steps.end());
        const std::vector<TutorialStep> after = data.GetScene("Location.City").GetSteps();
        ASSERT_EQ(after.size(), before.size()) << test.name;
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].Id, before[i].Id) << test.name;
            EXPECT_EQ(after[i].IsActive, before[i].IsActive) << test.name;
        }
    }
}

TEST(TutorialStepsData, ResetAllIndexOfAnUnknownSceneIsAnError) {
    TutorialStepsData data;
    data.Scene = "Location.Nowhere";
    EXPECT_THROW(data.ResetAllIndex(), Platform::Exception);
}

TEST(TutorialStepsData, SearchStepFindsTheFirstRecordOfTheIdAndChangesNothing) {
    TutorialStepsData data;
    data.Scenes = {{"Location.City", {{"A", true, {Step(1, "a")}}, {"B", true, {Step(2, "b"), Step(3, "wanted")}}}},
                   {"Location.Base", {{"C", true, {Step(4, "wanted")}}}}};
    const TutorialStepsData before = data;
    data.StepForSearch = "wanted";
    EXPECT_EQ(data.SearchStep(), (TutorialStepsData::StepPlace{0, 1, 1}));
    data.StepForSearch = "missing";
    EXPECT_FALSE(data.SearchStep().has_value());
    EXPECT_EQ(data.Scenes, before.Scenes);
}

TEST(TutorialStepsData, RemoveDuplicatesDropsFromUnsortedWhatTheChapterHolds) {
    TutorialStepsData data;
    data.Scenes = {
        {"Location.City",
         {{"A", true, {Step(1010, "a"), Step(1020, "b")}},
          {"Unsorted", true, {Step(5, "b"), Step(6, "new"), Step(7, "a"), Step(8, "other")}},
          {"B", false, {Step(3010, "other2")}}}},
        {"Location.Base", {{"A", true, {Step(1010, "a")}}, {"B", true, {Step(2010, "a")}}}},
        // Only the placed blocks count: a record given twice in Unsorted stays twice.
        {"Location.Forest", {{"Unsorted", true, {Step(1, "x"), Step(2, "x")}}}},
    };
    const TutorialScene base = data.Scenes[1];
    data.RemoveDuplicates();
    const TutorialBlock& unsorted = data.Scenes[0].Steps[1];
    EXPECT_EQ(unsorted.Id, "Unsorted");
    EXPECT_FALSE(unsorted.IsActive);
    EXPECT_EQ(unsorted.Steps, (std::vector<TutorialStep>{Step(6, "new"), Step(8, "other")}));
    EXPECT_EQ(data.Scenes[0].Steps[0].Steps.size(), 2u);
    EXPECT_EQ(data.Scenes[0].Steps[2].Steps.size(), 1u);
    EXPECT_EQ(data.Scenes[1], base);
    EXPECT_EQ(data.Scenes[2].Steps[0].Steps, (std::vector<TutorialStep>{Step(1, "x"), Step(2, "x")}));
    EXPECT_FALSE(data.Scenes[2].Steps[0].IsActive);
}

TEST(TutorialStepsData, ShowLocalizationStepKeysLogsEveryRecordsKeyOnce) {
    TutorialStepsData data;
    data.Scenes = {{"Location.City", {{"A", true, {Step(1, "Walk")}}, {"B", false, {Step(2, "Talk", false)}}}},
                   {"Location.Base", {}}};
    const std::string rule(40, '=');
    const std::string expected = "\nTutorial.Walk\nTutorial.Talk\n" + rule + "\n" + rule + "\n";
    Platform::LogCapture logs;
    EXPECT_EQ(data.ShowLocalizationStepKeys(), expected);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, Platform::ELogLevel::Log);
    EXPECT_NE(logs.Lines()[0].text.find("[TutorialStepsData]"), std::string::npos) << logs.Lines()[0].text;
    EXPECT_NE(logs.Lines()[0].text.find(expected), std::string::npos) << logs.Lines()[0].text;
}

TEST(TutorialStepsData, ReadsTheScenesBlocksAndRecords) {
    const auto data = TutorialStepsData::Read(nlohmann::json::parse(R"({
        "LocationsToCompleteTutorial": ["Location.Base"],
        "Scene": "Location.City", "StepForSearch": "Walk",
        "Scenes": [{"Name": "Location.City", "Steps": [
            {"Id": "A", "IsActive": false, "Steps": [{"Index": 1010, "Id": "Walk", "IsActive": true}]},
            {"Id": "B", "IsActive": true, "Steps": [{"Index": 2147483647, "Id": "CompleteTutorial", "IsActive": false}]}]}]
    })"),
                                              "steps.json");
    EXPECT_EQ(data->Scene, "Location.City");
    EXPECT_EQ(data->StepForSearch, "Walk");
    ASSERT_EQ(data->LocationsToCompleteTutorial.size(), 1u);
    const TutorialScene expected{
        "Location.City",
        {{"A", false, {Step(1010, "Walk")}}, {"B", true, {Step(2147483647, "CompleteTutorial", false)}}}};
    ASSERT_EQ(data->Scenes.size(), 1u);
    EXPECT_EQ(data->Scenes[0], expected);
}

TEST(TutorialStepsData, RefusesDamagedContentNamingThePlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    const std::vector<Case> cases = {
        {R"({"LocationsToCompleteTutorial": [], "Scenes": {}})", "\"Scenes\": expected array"},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Steps": []}]})", "\"Scenes[0].Name\": missing"},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "", "Steps": []}]})", "\"Scenes[0].Name\""},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "L"}]})", "\"Scenes[0].Steps\": missing"},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "L", "Steps": [{"Id": "A", "IsActive": 1, "Steps": []}]}]})",
         "\"Scenes[0].Steps[0].IsActive\": expected boolean"},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "L", "Steps": [{"Id": "A", "IsActive": true,
            "Steps": [{"Index": 1, "Id": "a", "IsActive": true}, {"Index": "2", "Id": "b", "IsActive": true}]}]}]})",
         "\"Scenes[0].Steps[0].Steps[1].Index\": expected integer"},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "L", "Steps": [{"Id": "A", "IsActive": true,
            "Steps": [{"Index": 4294967296, "Id": "a", "IsActive": true}]}]}]})",
         "\"Scenes[0].Steps[0].Steps[0].Index\""},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "L", "Steps": [{"Id": "A", "IsActive": true,
            "Steps": [{"Index": 1, "Id": "", "IsActive": true}]}]}]})",
         "\"Scenes[0].Steps[0].Steps[0].Id\""},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [{"Name": "L", "Steps": [{"Id": "A", "IsActive": true,
            "Steps": [{"Index": 1, "Id": "a", "IsActive": true, "Active": true}]}]}]})",
         "\"Scenes[0].Steps[0].Steps[0].Active\": unknown field"},
        {R"({"LocationsToCompleteTutorial": [], "Scenes": [[]]})", "\"Scenes[0]\": expected an object"},
        {R"({"LocationsToCompleteTutorial": [], "Scene": 3})", "\"Scene\": expected string"},
        {R"({"LocationsToCompleteTutorial": [], "Scenez": []})", "\"Scenez\": unknown field"},
    };
    for (const Case& test : cases) {
        try {
            TutorialStepsData::Read(nlohmann::json::parse(test.text), "steps.json");
            ADD_FAILURE() << test.text;
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("steps.json", 0), 0u) << message;
            EXPECT_NE(message.find(test.place), std::string::npos) << message;
        }
    }
}

TEST(TutorialStepsData, TheShippedDataHoldsTheChaptersThatCanPlayNow) {
    const auto data =
        TutorialStepsData::Read(::Databases::Content::ReadFile(std::string(VARNHOLT_CONTENT_DIR) + "/tutorial/" +
                                                               std::string(TutorialStepsData::FileName)),
                                "tutorial_steps.json");
    // The base's chapter: each shared Index plays both of its runs in turn (the chest, then Dider's
    // start dialogue; Dider's words on the fire, then the walk to it; Dider's word on the second
    // quest, then the walk to him; 11010's quest check, then the walk to Dider), every other step
    // after the one before, up to the dog's first search; then the closing step.
    std::vector<std::string> base;
    std::vector<std::string> switchedOff;
    std::int32_t last = 0;
    for (const auto& step : data->GetScene("Location.Base").GetSteps()) {
        base.push_back(std::to_string(step.Index) + " " + step.Id);
        if (!step.IsActive) switchedOff.push_back(step.Id);
        last = step.Index;
    }
    EXPECT_EQ(last, 2147483647);
    // Every step plays, the mutation tree's three among them.
    EXPECT_EQ(switchedOff, std::vector<std::string>{});
    const std::vector<std::string> baseSteps = {
        "900 BaseGiveFreeReviveKit", "910 ResetCoinsOffer", "1005 BaseOpenFirstDialogue", "1007 BaseWaitRateUs",
        "1008 BaseWaitRateUsComplete", "1010 BaseHolderHoldJoystick", "1020 BaseGoToHolder", "1030 BaseOpenHolder",
        "1040 BaseHolderPickUpAll", "1029 BaseWaitHudStartDialogue", "1030 BaseDiderStartDialogue",
        "1040 BaseWaitOpenHud", "1050 BaseHoldJoystickToMove", "1060 BaseGoToWeapon", "1070 BaseTakeWeapon",
        "1080 BaseRotateCamera", "1090 BaseGoToEnemy", "1100 BaseKillFirstEnemy",
        "1110 BaseOpenDiderDialogueAfterKillingFirst", "1120 BaseSelectInputNameField",
        "1130 BaseConfirmInputNameField", "2010 BaseAcceptFirstMission", "2010 UnlockSpawnMutants",
        "2020 BaseWaitSpawnMutants", "2030 BaseKillAllMutants", "3010 BaseSearchFirstLoot",
        "3010 BaseCraftBackpackOpenRecipes", "3020 BaseChooseAllFilter", "3030 BaseSelectBackpack",
        "3040 BaseCraftBackpack", "3050 BaseRemoveUnbreakableItemsAfterCraftBackpack",
        "3055 BaseWaitBeforeCloseInventory", "3060 BaseCloseInventoryAfterBackpackCraft",
        "4010 BaseGoToDiderHoldJoystick", "4020 BaseGoToDider", "4029 BasePauseOpenDiderDialogue",
        "4030 BaseOpenDiderDialogue", "4040 BaseWaitCloseDialogue", "4110 BaseBuildingOpen",
        "4120 BaseBuildingSelectFilters", "4130 BaseBuildingSelectCampfire", "4140 BaseBuildingBuildCampfire",
        "4150 BaseBuildingClose", "4210 BaseGoToDiderHoldJoystick2", "4220 BaseGoToDider2",
        "4229 BasePauseOpenDiderDialogue2", "4230 BaseOpenDiderDialogue2", "4240 BaseWaitCloseDialogue2",
        "5010 BaseOpenDiderDialogueAfterRepairCampfire", "5020 BaseCloseTalkToDider",
        "5010 BaseGoToCampfireHoldJoystick", "5020 BaseGoToCampfire", "5030 BaseOpenCampfire",
        "5040 BaseSelectMeatRecipe", "5050 BaseCraftMeatRecipe", "5060 BaseTakeMeat", "5070 BaseCloseCampfire",
        "6010 BaseOpenInventoryWindow", "6020 BaseSelectGrilledMeat", "6030 BaseUseGrilledMeat",
        "6040 BaseInventoryClose",
        // Dider's third talk, the mutation, the House, the dog
        "7010 BaseEndQuest2", "7010 BaseGoToDiderHoldJoystick3", "7020 BaseGoToDider3",
        "7029 BasePauseOpenDiderDialogue3", "7030 BaseOpenDiderDialogue3", "7040 BaseWaitCloseDialogue3",
        "7110 BaseAddExpToNewLevel", "7120 BaseSelectOpenMutations", "7210 BaseAddMutationPoint",
        "7220 BaseOpenMutationWindow", "7230 BaseSelectMutation", "7240 BaseUpgradeMutation",
        "7250 BaseSelectUpgradeMutationButton", "7260 BaseMutationClose", "8005 BaseGoToHouse",
        "8010 BasePressAutoGotoMap", "8030 BaseGotoExitToMapPressButton", "9005 BaseAfterHealDog",
        "9006 BaseResetHouseTutorialPreset", "9007 ClaimFirstDailyDrop", "9010 BaseOpenDialogueAfterHealDog",
        "9011 BaseCraftDogBackpackOpenRecipes", "9012 BaseChooseAllFilterDogBackpack",
        "9013 BaseSelectDogBackpackBlueprint", "9014 BaseCraftDogBackpack", "9015 BaseGoToDogAfterHouse",
        "9020 BaseOpenInventoryWindowDogBackpack", "9030 BaseSelectDogBackpack", "9040 BaseUseDogBackpack",
        "9050 BaseGoToDogAfterCraftDogBackpack", "9060 BaseWaitOpenPetInventoryAfterCraftDogBackpack",
        "9070 BaseUseTakeFoodDog", "9080 ResetNecrodogOffer",
        // quest 7, the Forest, the workbench, the water filler, the dog house
        "10005 BaseQuest7Started", "10010 BaseQuest7GotoExitToMap", "10020 BaseAfterForestQuest7Complete",
        "11010 BaseCheckQuest", "11010 BaseComeBackFromForestGotoDider", "11020 BaseComeBackFromForestOpenDialog",
        "12010 BaseBuildingOpenWorkbench", "12020 BaseBuildingWorkbenchSelectFilters",
        "12030 BaseBuildingSelectWorkbench", "12040 BaseBuildingBuildWorkbench", "12050 BaseBuildingCloseWorkbench",
        "13010 BaseGoToWorkbenchHoldJoystick", "13020 BaseGotoWorkbench", "13030 BaseOpenWorkbench",
        "13040 BaseSelectNailsRecipe", "13050 BaseCraftNailsRecipe", "13060 BaseTakeNails",
        "13070 BaseClosePanelAfterCraftNails", "14010 BaseAfterWorkbenchGotoDider",
        "14020 BaseAfterWorkbenchOpenDialog", "15010 BaseBuildingOpenWaterFiller",
        "15020 BaseBuildingWaterFillerSelectFilters", "15030 BaseBuildingSelectWaterFiller",
        "15040 BaseBuildingBuildWaterFiller", "15050 BaseBuildingCloseWaterFiller",
        "16010 BaseGoToWaterFillerHoldJoystick", "16020 BaseGotoWaterFiller", "16030 BaseOpenWaterFiller",
        "16050 BaseCraftWaterRecipe", "16060 BaseTakeWater", "16070 BaseClosePanelAfterCraftWater",
        "17010 BaseAfterWaterFillerGotoDider", "17020 BaseAfterWaterFillerOpenDialog",
        "18010 BaseToHomePressAutoGotoMap", "18020 BaseToHomeGotoExitToMap", "18030 BaseToHomeGotoExitToMapPressButton",
        "19020 BaseAfterHouseOpenDialog", "20010 BaseUnlockDog", "20020 GoToDog", "20030 OpenDog",
        "20040 ScoutSelectFirstItem", "20050 AddFirstItem", "20060 ScoutAccept", "20070 ClosePanel",
        "21010 BaseAfterDogGotoDider", "21020 BaseAfterDogOpenDialog", "2147483647 CompleteTutorial"};
    EXPECT_EQ(base, baseSteps);
    // The map's and the Forest's chapters, record by record: the forest quest's wait, the way to the
    // Forest, and the wait for the quest; the tree, the tent and the way home, where two records
    // share 1030 (the tent's take-all, then the result screen's base button).
    const struct {
        const char* location;
        std::vector<std::string> steps;
    } chapters[] = {
        {"Location.MapWorld",
         {"1005 StartMapTutorial", "1010 MapWaitStartQuest7", "1020 MapPressForest", "1030 MapForestPressRun",
          "1035 MapForestOpenHud", "1040 MapPressEnterForest", "1050 MapWaitCompleteQuest7", "2010 MapLastStep",
          "2147483647 CompleteTutorial"}},
        {"Location.Forest",
         {"1001 StartForestTutorial", "1002 SaveOffersQueue", "1003 FindNearestTree", "1004 ForestGoToTent",
          "1005 ForestOpenTent", "1030 ForestPickUpAllTent", "1010 ForestWaitCompleteQuest7",
          "1050 ForestPressAutoGotoMap", "1020 ForestGotoMapPress", "1030 ForestGoHomePress", "1040 ForestPreComplete",
          "2147483647 CompleteTutorial"}},
    };
    for (const auto& chapter : chapters) {
        std::vector<std::string> steps;
        for (const auto& step : data->GetScene(chapter.location).GetSteps()) {
            steps.push_back(std::to_string(step.Index) + " " + step.Id);
            EXPECT_TRUE(step.IsActive) << chapter.location << " " << step.Id;
        }
        EXPECT_EQ(steps, chapter.steps) << chapter.location;
    }
    // The City's chapter: its 72 steps from the start's analytics to the starting items taken
    // back, each after the one before, then the closing step.
    const auto& city = data->GetScene("Location.City").GetSteps();
    ASSERT_EQ(city.size(), 73u);
    EXPECT_EQ(city.front().Id, "CitySendStartTutorialAnalytics");
    EXPECT_EQ(city.front().Index, 5);
    EXPECT_EQ(city[city.size() - 2].Id, "RemoveStartingItems");
    EXPECT_EQ(city[city.size() - 2].Index, 5120);
    EXPECT_EQ(city.back().Id, "CompleteTutorial");
    for (std::size_t i = 1; i < city.size(); ++i) EXPECT_LT(city[i - 1].Index, city[i].Index) << city[i].Id;
    // The House's chapter: every bound step from the arrival to the healed dog in Index order, the
    // way out by the go-to-exit or the map button, the result screen's base button and the two
    // pauses home, then the closing step.
    std::vector<std::string> house;
    for (const auto& step : data->GetScene("Location.House").GetSteps()) {
        house.push_back(std::to_string(step.Index) + " " + step.Id);
        EXPECT_TRUE(step.IsActive) << step.Id;
    }
    EXPECT_EQ(house, (std::vector<std::string>{"1010 HouseWaitHudAfterShowCar",
                                               "1020 HouseShowNeedGetIntoHouse",
                                               "1030 HouseGoToFirstHouse",
                                               "1040 HouseGoToFirstHouseOpenDoor",
                                               "2010 HouseGotoShovel",
                                               "2020 HousePickUpShovel",
                                               "2030 HouseGoToFirstBarricade",
                                               "2040 HouseDismantleBarricade",
                                               "3030 HouseGoToFirstShelf",
                                               "3040 HouseOpenFirstShelf",
                                               "3050 HousePickUpAllFirstShelf",
                                               "3060 HouseGoToDog",
                                               "3070 HouseOpenDogDialogue2",
                                               "3080 HouseCloseDialogueAfterHealDog",
                                               "3090 HouseHealDog",
                                               "4010 HousePressAutoGotoMap",
                                               "4020 HouseGotoMap",
                                               "4030 HouseGotoMapPress",
                                               "4040 HouseGoHomePress",
                                               "8004 HousePauseBeforeGoToBase",
                                               "8005 HouseGoToBase",
                                               "2147483647 CompleteTutorial"}));
}

} // namespace

} // namespace TutorialStepsDataTest
