// The step database: the step list of a scene's active blocks, its active records, and the errors.

#include "progression/tutorial/TutorialDatabase.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TutorialDatabaseTest {
namespace {

using namespace Ecs::Duderos::Tutorial;

TutorialStep Step(std::int32_t index, std::string id, bool active = true) { return {index, std::move(id), active}; }

TutorialStepsData City() {
    TutorialStepsData data;
    data.Scenes = {{"Location.City",
                    {{"A", true, {Step(1010, "Walk"), Step(1020, "Skipped", false), Step(1030, "Talk")}},
                     {"B", false, {Step(2010, "Off"), Step(2020, "OffToo", false)}},
                     {"C", true, {Step(3010, "Fight", false), Step(3020, "Leave")}}}},
                   {"Location.Base", {}}};
    return data;
}

TEST(TutorialDatabase, GetBySceneTakesTheActiveBlocksAndKeepsTheRecordsFlags) {
    const TutorialDatabase database(City());
    const std::vector<TutorialStep> expected{Step(1010, "Walk"), Step(1020, "Skipped", false), Step(1030, "Talk"),
                                             Step(3010, "Fight", false), Step(3020, "Leave")};
    EXPECT_EQ(database.GetByScene("Location.City"), expected);
    EXPECT_TRUE(database.GetByScene("Location.Base").empty());
}

TEST(TutorialDatabase, GetActiveStepsDropsTheInactiveRecordsInOrder) {
    const TutorialDatabase database(City());
    const std::vector<TutorialStep> expected{Step(1010, "Walk"), Step(1030, "Talk"), Step(3020, "Leave")};
    EXPECT_EQ(database.GetActiveSteps("Location.City"), expected);
}

TEST(TutorialDatabase, AnUnknownSceneIsNotStoredAndAnError) {
    const TutorialDatabase database(City());
    EXPECT_TRUE(database.Has("Location.City"));
    EXPECT_TRUE(database.Has("Location.Base"));
    EXPECT_FALSE(database.Has("Location.Forest"));
    for (const auto& read : {&TutorialDatabase::GetByScene, &TutorialDatabase::GetActiveSteps}) {
        try {
            (database.*read)("Location.Forest");
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "No tutor for [Location.Forest] found!");
        }
    }
}

TEST(TutorialDatabase, ASceneGivenTwiceIsOneErrorAndTheLaterWins) {
    TutorialStepsData data = City();
    data.Scenes.push_back({"Location.City", {{"Z", true, {Step(1010, "Later")}}}});
    Platform::LogCapture logs;
    const TutorialDatabase database(data);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    ASSERT_FALSE(logs.Lines().empty());
    EXPECT_NE(logs.Lines()[0].text.find("Location.City"), std::string::npos) << logs.Lines()[0].text;
    EXPECT_EQ(database.GetByScene("Location.City"), (std::vector<TutorialStep>{Step(1010, "Later")}));
    EXPECT_TRUE(database.Has("Location.Base"));
}

TEST(TutorialDatabase, TheListIsTheDatabasesOwnCopy) {
    const TutorialDatabase database(City());
    std::vector<TutorialStep> steps = database.GetByScene("Location.City");
    steps.clear();
    EXPECT_EQ(database.GetByScene("Location.City").size(), 5u);
}

} // namespace

} // namespace TutorialDatabaseTest
