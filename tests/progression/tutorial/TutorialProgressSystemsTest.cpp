// The chapters' progress toward the whole tutorial: a completed chapter marks its location, and a
// progress of only completed locations completes the tutorial a frame later.

#include "progression/tutorial/TutorialProgressSystems.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

namespace {

using Plan::LocationId;

class TutorialProgress : public ::testing::Test {
protected:
    TutorialProgress() {
        shared.InitializeEntityIndices();
        player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(LocationId("Location.City"));
    }

    // The status entity as the progress loader leaves it.
    void Progress(const std::map<std::string, bool>& locations, bool complete = false) {
        Ecs::Shared::LocationProgress progress;
        for (const auto& [location, done] : locations) progress.Set(LocationId(location), done);
        shared.SetTutorialCompleteStatus(complete)->AddTutorialLocationsProgress(progress);
    }

    SharedEntity& Chapter(const std::string& location, int index) {
        SharedEntity* tutorial = shared.CreateEntity();
        tutorial->AddName(Ecs::Shared::SharedContextExtensions::TutorialName(location));
        tutorial->AddTutorial(index, index, "", false);
        return *tutorial;
    }

    // One frame: the completion system runs before the step system, as the chapters bind them.
    void Frame() {
        completion.Execute();
        steps.Execute();
    }

    std::map<std::string, bool> Entries() {
        std::map<std::string, bool> entries;
        for (const auto& [location, done] :
             shared.tutorialCompleteStatusEntity()->tutorialLocationsProgress().Dictionary.Entries())
            entries[location.Value()] = done;
        return entries;
    }

    bool Complete() { return shared.tutorialCompleteStatusEntity()->tutorialCompleteStatus().Complete; }

    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    SharedEntity* player = nullptr;
    Ecs::Tutorial::TutorialLocationsProgressUpdatedSystem completion{provider};
    Ecs::Tutorial::TutorialStepChangedUpdateActiveSystem steps{provider};
};

TEST_F(TutorialProgress, TheLastMissingChapterTurnsItsEntryAtOnceAndCompletesTheNextFrame) {
    Progress({{"Location.Base", true}, {"Location.City", false}});
    SharedEntity& city = Chapter("Location.City", 1010);
    Frame();
    EXPECT_EQ(Entries(), (std::map<std::string, bool>{{"Location.Base", true}, {"Location.City", false}}));
    EXPECT_FALSE(Complete());

    city.ReplaceTutorial(INT_MAX, INT_MAX, "CompleteTutorial", true);
    Frame();
    EXPECT_EQ(Entries(), (std::map<std::string, bool>{{"Location.Base", true}, {"Location.City", true}}));
    EXPECT_FALSE(Complete());
    Frame();
    EXPECT_TRUE(Complete());
}

TEST_F(TutorialProgress, AChapterCompleteWhileOthersAreMissingOnlyMarksItsOwnEntry) {
    Progress({{"Location.Base", false}, {"Location.City", false}, {"Location.Forest", false}});
    Chapter("Location.City", INT_MAX);
    Frame();
    Frame();
    EXPECT_EQ(Entries(), (std::map<std::string, bool>{
                             {"Location.Base", false}, {"Location.City", true}, {"Location.Forest", false}}));
    EXPECT_FALSE(Complete());
}

TEST_F(TutorialProgress, ALocationOutsideTheProgressNeverChangesIt) {
    Progress({{"Location.Base", false}});
    player->ReplaceCurrentLocation(LocationId("Location.House"));
    Chapter("Location.House", INT_MAX);
    Frame();
    Frame();
    EXPECT_EQ(Entries(), (std::map<std::string, bool>{{"Location.Base", false}}));
    EXPECT_FALSE(Complete());
}

TEST_F(TutorialProgress, NothingChangesOnceTheTutorialIsComplete) {
    Progress({{"Location.City", false}}, true);
    Chapter("Location.City", INT_MAX);
    Frame();
    Frame();
    EXPECT_EQ(Entries(), (std::map<std::string, bool>{{"Location.City", false}}));
    EXPECT_TRUE(Complete());
}

TEST_F(TutorialProgress, AnEmptyProgressCountsAsComplete) {
    Progress({});
    Frame();
    EXPECT_TRUE(Complete());
}

TEST_F(TutorialProgress, ABatchOfSeveralChangesChecksOnce) {
    Progress({{"Location.City", false}});
    Chapter("Location.City", INT_MAX);
    Chapter("Location.Base", 1010);
    Chapter("Location.Forest", 1010);
    Frame();
    EXPECT_EQ(Entries(), (std::map<std::string, bool>{{"Location.City", true}}));
    Frame();
    EXPECT_TRUE(Complete());
}

} // namespace
