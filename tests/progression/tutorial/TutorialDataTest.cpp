// The search lists: finding one by its step's Id, the reader and the shipped lists.

#include "progression/tutorial/TutorialData.h"
#include "platform/core/Exception.h"
#include "progression/tutorial/keys/TutorialId.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace TutorialDataTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using Ecs::Storekeeper::EContainerType;

TEST(TutorialData, ReadsTheListsAndFindsOneById) {
    const auto data = TutorialData::Read(nlohmann::json::parse(R"({"SearchLists": [
        {"Id": "Search", "Types": ["Chest", "Shelf"], "Items": [{"Item": "Wood", "Quantity": 3}]},
        {"Id": "Empty", "Types": [], "Items": []},
        {"Id": "Other", "Types": ["Corpse"], "Items": [{"Item": "Stone", "Quantity": 1}, {"Item": "Wood", "Quantity": 2}]}
    ]})"),
                                         "data.json");
    ASSERT_EQ(data->SearchLists.size(), 3u);
    const LootSearchList& search = data->GetSearchList("Search");
    EXPECT_EQ(&search, &data->SearchLists[0]);
    EXPECT_EQ(search.Types, (std::vector<EContainerType>{EContainerType::Chest, EContainerType::Shelf}));
    ASSERT_EQ(search.Items.size(), 1u);
    EXPECT_EQ(search.Items[0].Item.Value(), "Wood");
    EXPECT_EQ(search.Items[0].Quantity, 3);
    EXPECT_EQ(data->GetSearchList("Other").Items[1].Quantity, 2);
    try {
        data->GetSearchList("Missing");
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No list for [Missing]!");
    }
}

TEST(TutorialData, RefusesDamagedListsNamingThePlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    const std::vector<Case> cases = {
        {R"({})", "\"SearchLists\": missing"},
        {R"({"SearchLists": [{"Types": [], "Items": []}]})", "\"SearchLists[0].Id\": missing"},
        {R"({"SearchLists": [{"Id": "", "Types": [], "Items": []}]})", "\"SearchLists[0].Id\""},
        {R"({"SearchLists": [{"Id": "S", "Types": ["Cupboard"], "Items": []}]})", "\"SearchLists[0].Types\""},
        {R"({"SearchLists": [{"Id": "S", "Types": [], "Items": [{"Item": "Wood", "Quantity": 0}]}]})",
         "\"SearchLists[0].Items[0].Quantity\""},
        {R"({"SearchLists": [{"Id": "S", "Types": [], "Items": [{"Item": "", "Quantity": 1}]}]})",
         "\"SearchLists[0].Items[0].Item\""},
        {R"({"SearchLists": [{"Id": "S", "Types": [], "Items": [{"Item": "Wood"}]}]})",
         "\"SearchLists[0].Items[0].Quantity\": missing"},
        {R"({"SearchLists": [{"Id": "S", "Types": [], "Items": [], "Extra": 1}]})", "\"SearchLists[0].Extra\""},
        // A look-up takes the first list of an id: a second one would never be searched.
        {R"({"SearchLists": [{"Id": "S", "Types": [], "Items": []}, {"Id": "S", "Types": [], "Items": []}]})",
         "\"SearchLists[1].Id\": duplicate id, first in row [0]"},
    };
    for (const Case& test : cases) {
        try {
            TutorialData::Read(nlohmann::json::parse(test.text), "data.json");
            ADD_FAILURE() << test.text;
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("data.json", 0), 0u) << message;
            EXPECT_NE(message.find(test.place), std::string::npos) << message;
        }
    }
}

TEST(TutorialData, TheShippedDataHoldsTheBaseSearchList) {
    const auto data =
        TutorialData::Load(std::string(VARNHOLT_CONTENT_DIR) + "/tutorial/" + std::string(TutorialData::FileName));
    const LootSearchList& list = data->GetSearchList("BaseSearchLootTutorialStep");
    EXPECT_FALSE(list.Types.empty());
    EXPECT_FALSE(list.Items.empty());
}

TEST(TutorialId, ComparesHashesAndReadsAsItsText) {
    EXPECT_EQ(TutorialId::None().ToString(), "None");
    EXPECT_EQ(TutorialId("ResetTutor"), TutorialId(std::string("ResetTutor")));
    EXPECT_FALSE(TutorialId("ResetTutor") == TutorialId("BlockTutor"));
    EXPECT_EQ(TutorialId().ToString(), "");
    EXPECT_TRUE(TutorialId().IsNull());
    EXPECT_FALSE(TutorialId("") == TutorialId());
    EXPECT_EQ(std::string(TutorialId("Walk")), "Walk");
    std::unordered_set<TutorialId> ids{TutorialId("Walk"), TutorialId("Walk"), TutorialId::None()};
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::hash<TutorialId>{}(TutorialId("Walk")), std::hash<std::string>{}("Walk"));
}

} // namespace

} // namespace TutorialDataTest
