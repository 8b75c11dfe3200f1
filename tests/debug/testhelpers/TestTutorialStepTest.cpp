// The single tutorial step runner: finding a step by id, running it, and listing the steps a scene
// does not run in an inactive block of the step data.

#include "debug/testhelpers/TestTutorialStep.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TestTutorialStepTest {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::TutorialBlock;
using Ecs::Duderos::Tutorial::TutorialStep;

// A step that counts what the runner asks of it.
class CountingStep final : public Ecs::Duderos::Tutorial::ITutorialStep {
public:
    CountingStep(std::int32_t index, std::string id) : _index(index), _id(std::move(id)) {}
    std::int32_t Index() const override { return _index; }
    const std::string& Id() const override { return _id; }
    // Entering, exiting and executing are counted apart, so a test can tell a step that was
    // started from one that a tick has run.
    void Enter() override { ++entered; }
    void Exit() override { ++exited; }
    EPathProcessResult Execute() override {
        ++executed;
        return EPathProcessResult{};
    }
    int entered = 0;
    int exited = 0;
    int executed = 0;

private:
    std::int32_t _index;
    std::string _id;
};

// Active records per scene.
class Database final : public Ecs::Duderos::Tutorial::ITutorialDatabase {
public:
    std::vector<TutorialStep> GetActiveSteps(std::string_view scene) const override {
        // A scene without a record makes at throw std::out_of_range, so a caller has to ask Has
        // first. The collecting case whose scene the database lacks would end in that exception if
        // the question were skipped.
        return active.at(std::string(scene));
    }
    std::vector<TutorialStep> GetByScene(std::string_view scene) const override { return GetActiveSteps(scene); }
    bool Has(std::string_view scene) const override { return active.contains(std::string(scene)); }
    std::map<std::string, std::vector<TutorialStep>> active;
};

class Runner : public ::testing::Test {
protected:
    // The same scene name is the key under which the collecting test files its blocks and its
    // records, so the three have to change together.
    Runner() { shared.SetLocationScene(Plan::LocationId("Location.Base")); }

    // Each call builds a new runner over the same fixture fields and destroys the one before it,
    // so a reference from an earlier call must not be used after a later one.
    Ui::TestHelpers::TestTutorialStep& Made() {
        runner = std::make_unique<Ui::TestHelpers::TestTutorialStep>(
            Ui::TestHelpers::TestTutorialStepNeeds{provider, data, database},
            std::vector<Ecs::Duderos::Tutorial::ITutorialStep*>{&craft, &search, &greet});
        return *runner;
    }

    // Bound out of index order.
    CountingStep craft{3010, "Craft"};
    CountingStep search{1010, "Search"};
    CountingStep greet{2010, "Greet"};
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Ecs::Duderos::Tutorial::TutorialStepsData data;
    Database database;
    // The runner is given plain pointers to the steps above. Declared last, it is destroyed first,
    // while those steps still exist.
    std::unique_ptr<Ui::TestHelpers::TestTutorialStep> runner;
};

TEST_F(Runner, ASetStepIsEnteredOnceAndExecutedEveryFrameUntilCleared) {
    auto& steps = Made();
    Platform::LogCapture capture;
    steps.SetStep("Greet");
    EXPECT_EQ(greet.entered, 1);
    // An assertion that stops the test, because the next line reads the first entry and must not
    // do so on an empty list.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("run: Greet"), std::string::npos) << capture.Lines()[0].text;
    steps.Tick();
    steps.Tick();
    EXPECT_EQ(greet.executed, 2);
    steps.ClearStep();
    // This tick comes after the clearing and has to leave the count at the 2 reached by the two
    // ticks before it.
    steps.Tick();
    EXPECT_EQ(greet.executed, 2);
    EXPECT_EQ(greet.exited, 0) << "clearing does not exit the step";
}

TEST_F(Runner, AnUnknownIdThrowsAfterLoggingTheKnownIdsAndKeepsTheStepBeingRun) {
    auto& steps = Made();
    steps.SetStep("Search");
    // The capture starts after Search was set, so the line logged for that step is not counted and
    // the single line expected below belongs to the failed call.
    Platform::LogCapture capture;
    try {
        steps.SetStep("Dance");
        FAIL() << "an unknown id was accepted";
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "No test tutor [Dance] found!");
    }
    // Compares addresses: the failed call must leave the very object set before it, neither null
    // nor another step.
    EXPECT_EQ(steps.Step(), &search);
    ASSERT_EQ(capture.Lines().size(), 1u);
    // Every known id, each on a line of its own, in index order.
    EXPECT_NE(capture.Lines()[0].text.find("\nSearch\nGreet\nCraft"), std::string::npos) << capture.Lines()[0].text;
    // Step() alone would not show that the step still runs, so one more tick has to reach it.
    steps.Tick();
    EXPECT_EQ(search.executed, 1);
}

TEST_F(Runner, CollectingListsOnlyTheStepsTheSceneDoesNotRunInAnInactiveBlock) {
    const struct {
        const char* name;
        bool sceneInData;
        bool sceneInDatabase;
        std::vector<TutorialStep> expected;
    } cases[] = {
        {"the scene runs Search and Craft", true, true, {{2010, "Greet", false}}},
        {"a scene the data lacks gets its entry", false, true, {{2010, "Greet", false}}},
        {"a scene the database lacks runs none",
         true,
         false,
         {{1010, "Search", false}, {2010, "Greet", false}, {3010, "Craft", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stores are fixture fields that outlive a row, so each row empties them before
        // filling in its own scene.
        data.Scenes.clear();
        database.active.clear();
        // The placed block holds Search, yet the last case still expects Search to be listed: what
        // counts is what the database runs, not what the blocks already contain.
        const TutorialBlock placed{"Start", true, {{1010, "Search", true}}};
        if (c.sceneInData) data.Scenes.push_back({"Location.Base", {placed}});
        // A record is its index and id together: Greet under another index is another record.
        if (c.sceneInDatabase)
            database.active["Location.Base"] = {{1010, "Search", true}, {3010, "Craft", true}, {2011, "Greet", true}};
        Made().CollectSteps();
        // One entry is expected whether the scene was there before or had to be added, so a second
        // entry for the same scene fails here.
        ASSERT_EQ(data.Scenes.size(), 1u);
        const auto& blocks = data.Scenes[0].Steps;
        ASSERT_FALSE(blocks.empty());
        // In the first case the database runs 1010 Search, 3010 Craft and 2011 Greet. Of the bound
        // steps 1010, 2010 and 3010 that leaves 2010 Greet. The comparison also covers order: the
        // last case expects Search, Greet, Craft although Craft was bound first.
        EXPECT_EQ(blocks.back(), (TutorialBlock{"Unsorted", false, c.expected}));
        // Two blocks are Start and Unsorted; one is Unsorted alone, in an entry that CollectSteps
        // had to create.
        EXPECT_EQ(blocks.size(), c.sceneInData ? 2u : 1u) << "the placed blocks stay";
    }
}

} // namespace TestTutorialStepTest
