// The step runner on a chapter of fake steps: where a chapter resumes, how it moves forward and
// back, what each change of step writes, the waits before it runs, the read-outs, the errors, and
// the chapter entity it holds.

#include "TutorialChapterFixture.h"

#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "progression/tutorial/runner/TutorialUtilitySteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tests::Tutorial;
using Ecs::Duderos::Tutorial::TutorialArraySystem;
using Ecs::Duderos::Tutorial::TutorialStep;
using Log = std::vector<std::string>;

// Drives a TutorialArraySystem through chapters of fake steps, which log their calls and hand back
// whatever result the test last set on them. A test lays down records, binds steps, enters the
// saved chapter entity and starts the runner, in that order, and then advances frames by hand.
// What the runner did is read back from three places: the log of step calls, the runner's current
// step and position, and the tutorial values on the shared entity. TakeLog also empties the log,
// so a call to it before a frame narrows the next comparison to that frame. The later tests add
// interface elements in the dudero context and count the errors logged about them.
class TutorialArraySystemTest : public ::testing::Test {
protected:
    // Declared before the chapter, which is built from it. Members are destroyed in reverse order,
    // so the context also outlives the chapter.
    IndexedSharedContext shared;
    TutorialChapter chapter{shared};
};

// --- where a chapter resumes ---

struct ResumeCase {
    const char* name;
    std::string saved;
    // Index into the record list, counted from 0, or NoPosition when no record can be entered.
    std::int32_t position;
};

TEST(TutorialResumePosition, TheSavedStepGivesItsActiveRecordOrTheNearestActiveOneBefore) {
    // A inactive, B active, C inactive, D active, E inactive, then B again active.
    const std::vector<TutorialStep> records = {{1010, "A", false}, {1020, "B", true},  {1030, "C", false},
                                               {1040, "D", true},  {1050, "E", false}, {1060, "B", true}};
    // Traced on the list above: "C" sits at 2 and is inactive, so the search walks back to B at 1.
    // "E" at 4 walks back to D at 3, and not as far as B. "B" stands at 1 and again at 5, and the
    // earlier one wins. An unknown "Z" falls to the last active record, 5.
    const ResumeCase cases[] = {
        {"never entered: the first record, active or not", "", 0},
        {"the first active record of the id", "B", 1},
        {"an inactive record: the nearest active one before it", "C", 1},
        {"an inactive record after several: the nearest", "E", 3},
        {"a missing id: the last active record of all", "Z", 5},
        {"no active record at or before it", "A", TutorialArraySystem::NoPosition},
    };
    for (const ResumeCase& c : cases)
        EXPECT_EQ(TutorialArraySystem::FirstOrNearest(records, c.saved, records), c.position) << c.name;
    // An active record of the id later in the list wins over the nearest one before its first.
    const std::vector<TutorialStep> twice = {{1010, "X", false}, {1020, "Y", true}, {1030, "X", true}};
    // The two lookups part here. X stands at 0, inactive, and at 2, active: FirstOrNearest takes
    // the active one at 2, while FindNearestStep walks back from the X at 0 and finds nothing.
    EXPECT_EQ(TutorialArraySystem::FirstOrNearest(twice, "X", twice), 2);
    EXPECT_EQ(TutorialArraySystem::FindNearestStep(twice, "X"), TutorialArraySystem::NoPosition);
    // An empty list must give NoPosition too, not an index that a caller could go on to use.
    EXPECT_EQ(TutorialArraySystem::FindNearestStep({}, "X"), TutorialArraySystem::NoPosition);
}

struct EnterCase {
    const char* name;
    std::vector<Record> records;
    std::string saved;
    std::string entered;
    // Position in the full record list, inactive records included: B after an active A is 1.
    std::int32_t position;
};

TEST_F(TutorialArraySystemTest, TheFirstFrameEntersTheResumedRecord) {
    const EnterCase cases[] = {
        {"never entered starts at 0 even when inactive", {{"A", false}, {"B"}, {"C"}, {"D"}, {"E"}}, "", "A", 0},
        {"an inactive saved step: the nearest active before", {{"A"}, {"B"}, {"C", false}, {"D"}, {"E"}}, "C", "B", 1},
        {"a missing saved step: the last active record",
         {{"A"}, {"B"}, {"C"}, {"D", false}, {"E", false}},
         "Z",
         "C",
         2},
    };
    for (const EnterCase& c : cases) {
        // A context of its own for each case, so the chapter entity of the case before cannot be
        // found by this runner.
        IndexedSharedContext context;
        TutorialChapter run{context};
        run.Records(c.records);
        run.BindAll();
        run.Enter(c.saved);
        run.Start();
        run.Frames();
        EXPECT_EQ(run.CurrentId(), c.entered) << c.name;
        EXPECT_EQ(run.runner->CurrentPosition(), c.position) << c.name;
        // One frame does all three calls: the initializer runs first, then the step is entered,
        // then it is executed for the first time.
        EXPECT_EQ(run.TakeLog(), (Log{"Initialize", "Enter " + c.entered, "Execute " + c.entered})) << c.name;
    }
}

// This differs from a chapter never entered, which starts at record 0 even when that is inactive.
// Here "A" is saved, so an active record at or before it is required, and there is none.
TEST_F(TutorialArraySystemTest, WithNoActiveRecordBeforeTheSavedStepTheChapterRunsNothingAndSaysSoOnce) {
    chapter.Records({{"A", false}, {"B"}, {"C"}, {"D"}});
    chapter.BindAll();
    SharedEntity& tutorial = chapter.Enter("A", 1010, 1010);
    chapter.Start();
    Platform::LogCapture capture;
    // Three frames against one expected error show that the failure is remembered and not logged
    // again on each frame.
    chapter.Frames(3);
    EXPECT_EQ(chapter.CurrentId(), "none");
    EXPECT_EQ(chapter.TakeLog(), (Log{"Initialize"}));
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // Stops the test on an empty capture, since the next line calls back() on it.
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines().back().text.find("[A]"), std::string::npos) << capture.Lines().back().text;
    // The chapter stays active and as it was saved.
    EXPECT_TRUE(tutorial.isActive());
    EXPECT_EQ(tutorial.tutorial().Index, 1010);
    EXPECT_EQ(tutorial.tutorial().Step, "A");
}

// The limit counts bound steps from the end: with five bound, 5 - 2 = 3 is the first position that
// is done. C at 2 still runs, while D at 3 deactivates the chapter without entering anything.
// Tests that want a step to run must bind at least two more after it.
TEST_F(TutorialArraySystemTest, AChapterResumedWithinTheLastTwoOfTheBoundStepsIsDoneAndEntersNothing) {
    struct DoneCase {
        std::string saved;
        bool done;
    };
    // Five bound steps: positions 3 and 4 count as done.
    for (const DoneCase& c : {DoneCase{"C", false}, DoneCase{"D", true}, DoneCase{"E", true}}) {
        IndexedSharedContext context;
        TutorialChapter run{context};
        run.Records({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
        run.BindAll();
        // The records are numbered 1010, 1020 and so on, so 1000 belongs to none of them. Any
        // write of a record's index to a finished chapter would therefore show in the check below.
        SharedEntity& tutorial = run.Enter(c.saved, 1000, 1000);
        run.Start();
        run.Frames(2);
        EXPECT_EQ(tutorial.isActive(), !c.done) << c.saved;
        EXPECT_EQ(run.CurrentId(), c.done ? "none" : c.saved) << c.saved;
        // Done leaves the saved progress alone.
        if (c.done) {
            EXPECT_EQ(tutorial.tutorial().Index, 1000) << c.saved;
        }
    }
}

// --- moving forward and back ---

TEST_F(TutorialArraySystemTest, SuccessMovesToTheNextActiveRecordAndWritesTheChange) {
    chapter.Records({{"A"}, {"B", false}, {"C"}, {"D"}, {"E"}, {"F"}});
    chapter.BindAll();
    // The bound list runs parallel to the records, inactive ones included, so bound[0] is A here
    // and C would be bound[2].
    auto& a = static_cast<FakeStep&>(*chapter.bound[0]);
    SharedEntity& tutorial = chapter.Enter();
    chapter.Start();
    chapter.Frames();
    // Entering the first record already counts as progress: its index is written both as the
    // current and the highest one, and the record is marked as new.
    EXPECT_EQ(tutorial.tutorial().Index, 1010);
    EXPECT_EQ(tutorial.tutorial().HighestIndex, 1010);
    EXPECT_EQ(tutorial.tutorial().Step, "A");
    EXPECT_TRUE(tutorial.tutorial().IsNewRecord);
    // With no step before it, the previous step reads as index -1 and an empty name.
    EXPECT_EQ(tutorial.tutorialPreviousStep().Index, -1);
    EXPECT_EQ(tutorial.tutorialPreviousStep().Step, "");

    // The result is picked up by the next frame, which still executes A once, acts on the Success,
    // leaves A and enters C. C itself is first executed a frame later, so the log of this frame
    // ends at its Enter.
    a.result = EPathProcessResult::Success;
    chapter.TakeLog();
    chapter.Frames();
    // The old step leaves before the new one enters; B is skipped as inactive.
    EXPECT_EQ(chapter.TakeLog(), (Log{"Execute A", "Exit A", "Enter C"}));
    EXPECT_EQ(chapter.runner->CurrentPosition(), 2);
    EXPECT_EQ(tutorial.tutorial().Index, 1030);
    EXPECT_EQ(tutorial.tutorial().HighestIndex, 1030);
    EXPECT_EQ(tutorial.tutorial().Step, "C");
    EXPECT_TRUE(tutorial.tutorial().IsNewRecord);
    EXPECT_EQ(tutorial.tutorialPreviousStep().Index, 1010);
    EXPECT_EQ(tutorial.tutorialPreviousStep().Step, "A");
    // The counter's last value is the record entered last.
    const auto entry = chapter.statistics.GetEntry("Tutorial.City.Index");
    // One sample for each step entered: 1010 for A and 1030 for C. B was skipped and leaves none.
    EXPECT_EQ(entry.Count, 2);
    EXPECT_EQ(entry.Last, 1030.0);
    EXPECT_EQ(entry.Total, 1010.0 + 1030.0);
}

TEST_F(TutorialArraySystemTest, SuccessFromTheLastActiveRecordAndFailedAtTheFirstChangeNothing) {
    chapter.Records({{"A"}, {"B"}, {"C", false}});
    chapter.BindAll();
    // X and Y have no records and serve to lengthen the bound list. With A, B and C alone, B at
    // position 1 would be among the last two and the chapter would be done before B ran; with five
    // bound, the limit moves to 3.
    for (const char* id : {"X", "Y"}) chapter.Bind(id);
    chapter.Enter("B", 1020, 1020);
    chapter.Start();
    chapter.Frames();
    auto& b = static_cast<FakeStep&>(*chapter.bound[1]);
    b.result = EPathProcessResult::Success;
    chapter.TakeLog();
    chapter.Frames(2);
    // With nowhere to go, the step stays current and is executed again each frame. It is neither
    // left nor entered a second time.
    EXPECT_EQ(chapter.TakeLog(), (Log{"Execute B", "Execute B"}));
    EXPECT_EQ(chapter.CurrentId(), "B");

    IndexedSharedContext context;
    TutorialChapter first{context};
    first.Records({{"A"}, {"B"}, {"C"}, {"D"}});
    first.BindAll();
    first.Enter();
    first.Start();
    // Failed at position 0 has no record to go back to, so A simply goes on, just as B did above.
    static_cast<FakeStep&>(*first.bound[0]).result = EPathProcessResult::Failed;
    first.Frames(2);
    EXPECT_EQ(first.TakeLog(), (Log{"Initialize", "Enter A", "Execute A", "Execute A"}));
}

// The saved values split in two when the chapter goes back: Index follows the step now running,
// while HighestIndex and Step keep the furthest one reached. After D fails, that is Index 1030
// with HighestIndex 1040 and Step "D", so a restart resumes from D and not from C.
TEST_F(TutorialArraySystemTest, FailedGoesBackAndAStepBelowTheFurthestKeepsItForTheRestart) {
    chapter.Records({{"A"}, {"B", false}, {"C"}, {"D"}, {"E"}, {"F"}});
    chapter.BindAll();
    SharedEntity& tutorial = chapter.Enter("D", 1040, 1040);
    chapter.Start();
    chapter.Frames();
    auto& d = static_cast<FakeStep&>(*chapter.bound[3]);
    d.result = EPathProcessResult::Failed;
    chapter.TakeLog();
    chapter.Frames();
    EXPECT_EQ(chapter.TakeLog(), (Log{"Execute D", "Exit D", "Enter C"}));
    EXPECT_EQ(tutorial.tutorial().Index, 1030);
    EXPECT_EQ(tutorial.tutorial().HighestIndex, 1040);
    EXPECT_EQ(tutorial.tutorial().Step, "D");
    // C lies below the highest index, 1030 against 1040, so entering it sets no new record.
    EXPECT_FALSE(tutorial.tutorial().IsNewRecord);
    EXPECT_EQ(tutorial.tutorialPreviousStep().Index, 1040);
    EXPECT_EQ(tutorial.tutorialPreviousStep().Step, "D");

    // Back again over the inactive B to A; with no active record before A, nothing more.
    static_cast<FakeStep&>(*chapter.bound[2]).result = EPathProcessResult::Failed;
    chapter.Frames();
    EXPECT_EQ(chapter.CurrentId(), "A");
    // Even two moves back, to A, leave the furthest step as the saved one.
    EXPECT_EQ(tutorial.tutorial().Step, "D");
}

TEST_F(TutorialArraySystemTest, TheLastStepCompletesTheChapterAndStopsIt) {
    chapter.Records({{"A"}, {"CompleteTutorial"}});
    auto& a = chapter.Bind("A");
    // The real last step, not a fake one: it writes nothing to the log, which is why the log
    // expected below ends at "Exit A".
    Ecs::Duderos::Tutorial::TutorialLastStep last{chapter.provider};
    chapter.BindExtra(last);
    // Two fillers without records. With two bound steps, A at position 0 would already be among
    // the last two and the chapter would be done at once.
    for (const char* id : {"X", "Y"}) chapter.Bind(id);
    SharedEntity& tutorial = chapter.Enter();
    chapter.Start();
    chapter.Frames();
    a.result = EPathProcessResult::Success;
    chapter.Frames(3);
    EXPECT_EQ(chapter.CurrentId(), "CompleteTutorial");
    // Completion replaces the current index by the Complete marker, while HighestIndex keeps the
    // 1020 of the last record.
    EXPECT_EQ(tutorial.tutorial().Index, Complete);
    EXPECT_EQ(tutorial.tutorial().HighestIndex, 1020);
    EXPECT_FALSE(tutorial.isActive());
    EXPECT_TRUE(Ecs::Shared::SharedContextExtensions::IsTutorialComplete(shared, City));
    EXPECT_EQ(chapter.TakeLog(), (Log{"Initialize", "Enter A", "Execute A", "Execute A", "Exit A"}));
}

// --- the waits ---

TEST_F(TutorialArraySystemTest, WhileTheSplashShowsNoStepRunsButTheLabelIsRefreshed) {
    chapter.Records({{"A"}, {"B"}, {"C"}, {"D"}});
    chapter.BindAll();
    chapter.Enter();
    int refreshes = 0;
    chapter.label.Refresh.Subscribe([&] { ++refreshes; });
    // Set to true beforehand, so that the false read below can come from the frames run under the
    // splash and not from a starting value.
    chapter.label.HasTutor.Value(true);
    chapter.Runner().OnPlanInitialized();
    for (auto state : {Ui::ESplashState::ShowBegin, Ui::ESplashState::ShowEnd, Ui::ESplashState::HideBegin}) {
        chapter.runner->OnSplashStateChanged(state);
        chapter.Frames();
    }
    EXPECT_TRUE(chapter.runner->IsPaused());
    EXPECT_FALSE(chapter.label.HasTutor.Value());
    // During the splash the label loses its tutor flag, but the Refresh event is not raised.
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(chapter.TakeLog(), (Log{"Initialize"}));

    // HideEnd is the state that lets steps run. The three before it, HideBegin included, keep the
    // runner paused.
    chapter.runner->OnSplashStateChanged(Ui::ESplashState::HideEnd);
    chapter.Frames(2);
    EXPECT_TRUE(chapter.label.HasTutor.Value());
    EXPECT_EQ(chapter.label.StepName.Value(), "A");
    EXPECT_EQ(chapter.label.Index.Value(), 1010);
    EXPECT_EQ(chapter.label.ArrayIndex.Value(), 0);
    // The first of the two frames refreshed before its step was entered.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(TutorialArraySystemTest, OnTheMapNothingRunsBeforeTheMapIsInitialised) {
    chapter.Records({{"MapA"}, {"MapB"}, {"MapC"}, {"MapD"}}, "Location.MapWorld");
    chapter.BindAll();
    chapter.Enter({}, NotStarted, NotStarted, "Location.MapWorld", "MapWorld");
    // The splash is already gone here, so the five idle frames are down to the map alone.
    chapter.Runner().OnSplashStateChanged(Ui::ESplashState::HideEnd);
    chapter.Frames(5);
    // Not even the step list is built before the map is ready, and the initializer has not run
    // either.
    EXPECT_TRUE(chapter.runner->StepList().empty());
    EXPECT_TRUE(chapter.TakeLog().empty());
    chapter.runner->OnMapInitialized();
    chapter.Frames();
    EXPECT_EQ(chapter.TakeLog(), (Log{"Initialize", "Enter MapA", "Execute MapA"}));
    EXPECT_EQ(chapter.statistics.GetEntry("Tutorial.MapWorld.Index").Last, 1010.0);
}

TEST_F(TutorialArraySystemTest, TheInitializerBuildsTheWorldBeforeTheListIsReadAndUnloadsWithTheScene) {
    chapter.Records({{"A"}});
    chapter.Enter({}, NotStarted, NotStarted, "Location.House", "House");
    // The House has no chapter in the data: the database's error, after the initializer ran.
    EXPECT_THROW(chapter.Runner().OnPlanInitialized(), Platform::Exception);
    EXPECT_EQ(chapter.TakeLog(), (Log{"Initialize"}));

    SceneContext scenes;
    SceneEntity& scene = *scenes.CreateEntity();
    // All three states are sent, yet a single "Unload" may follow: unloading the scene must not
    // tear the chapter's world down twice.
    for (auto state : {Zelk::Scenes::ESceneState::Loaded, Zelk::Scenes::ESceneState::PrepareToUnload,
                       Zelk::Scenes::ESceneState::Unloaded})
        chapter.runner->OnSceneStateChanged(scene, state);
    EXPECT_EQ(chapter.TakeLog(), (Log{"Unload"}));
}

// --- what a step change tells the interface ---

TEST_F(TutorialArraySystemTest, TheMessageLineNamesTheStepAndPassesTapsToAClickableStep) {
    // Five records put Plain and Tap at 0 and 1, clear of the last two positions.
    chapter.Records({{"Plain"}, {"Tap"}, {"C"}, {"D"}, {"E"}});
    auto& plain = chapter.Bind("Plain");
    auto& tap = chapter.Bind<ClickableStep>("Tap");
    for (const char* id : {"C", "D", "E"}) chapter.Bind(id);
    chapter.Enter();
    chapter.Start();
    chapter.Frames();
    EXPECT_EQ(chapter.panel.Message.Value(), "Tutorial.Plain");
    EXPECT_FALSE(chapter.panel.Clickable.Value());
    // A callback is set for a plain step as well. Clickable tells the two kinds apart, and calling
    // the callback on a plain step must do no harm.
    ASSERT_TRUE(chapter.panel.Callback.Value());
    chapter.panel.Callback.Value()(); // a plain step ignores the tap
    EXPECT_EQ(tap.clicks, 0);

    plain.result = EPathProcessResult::Success;
    chapter.Frames();
    // The line changes in the same frame that enters the step, before Tap has been executed once.
    EXPECT_EQ(chapter.panel.Message.Value(), "Tutorial.Tap");
    EXPECT_TRUE(chapter.panel.Clickable.Value());
    chapter.panel.Callback.Value()();
    EXPECT_EQ(tap.clicks, 1);
}

TEST_F(TutorialArraySystemTest, TheDebugReadOutNamesTheCurrentStep) {
    EXPECT_EQ(TutorialArraySystem::GuiText(nullptr, 0), "Tutorial: NULL");
    Log log;
    FakeStep walk{5, "Walk", log};
    FakeStep late{1080, "Late", log};
    // The index is padded with zeros to three digits, so 5 reads 005, and a longer one such as
    // 1080 stays whole. The number in brackets is the position in the list.
    EXPECT_EQ(TutorialArraySystem::GuiText(&walk, 0), "Tutorial: 005_Walk[0]");
    EXPECT_EQ(TutorialArraySystem::GuiText(&late, 12), "Tutorial: 1080_Late[12]");
    EXPECT_EQ(TutorialArraySystem::GuiText(&walk, 3), "Tutorial: 005_Walk[3]");

    chapter.Records({{"A"}, {"B"}, {"C"}, {"D"}});
    chapter.BindAll();
    chapter.Enter();
    // Drawn before the chapter has started, so there is no current step and the button reads NULL.
    chapter.Runner().Gui();
    chapter.Start();
    chapter.Frames();
    chapter.runner->Gui();
    // A reference, so it also shows what later Gui calls add. Each call adds two entries, a space
    // and then a button, which puts the button texts at 1, 3, 5 and 7.
    const auto& entries = chapter.gui.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].item, Platform::Engine::EDebugGuiItem::Space);
    EXPECT_EQ(entries[0].pixels, 80.0f);
    EXPECT_EQ(entries[1].item, Platform::Engine::EDebugGuiItem::Button);
    EXPECT_EQ(entries[1].text, "Tutorial: NULL");
    EXPECT_EQ(entries[3].text, "Tutorial: 1010_A[0]");

    // Kept between frames, the line still follows the step as it moves on.
    chapter.runner->Gui();
    static_cast<FakeStep&>(*chapter.bound[0]).result = EPathProcessResult::Success;
    // The first frame leaves A and enters B, and the second executes B.
    chapter.Frames(2);
    chapter.runner->Gui();
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[5].text, "Tutorial: 1010_A[0]");
    ASSERT_EQ(chapter.CurrentId(), "B");
    EXPECT_EQ(entries[7].text, "Tutorial: 1020_B[1]");
}

// --- errors ---

TEST_F(TutorialArraySystemTest, ARecordWithoutABoundStepFailsAfterTheOldStepLeftAndRunsNothingMore) {
    chapter.Records({{"A"}, {"Missing"}, {"C"}, {"D"}, {"E"}});
    auto& a = chapter.Bind("A");
    for (const char* id : {"C", "D", "E"}) chapter.Bind(id);
    chapter.Enter();
    chapter.Start();
    chapter.Frames();
    a.result = EPathProcessResult::Success;
    chapter.TakeLog();
    // Caught by hand rather than with EXPECT_THROW, because the message must be compared as well.
    // ADD_FAILURE is reached when nothing is thrown.
    try {
        chapter.Frames();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "no step with [Missing] found!");
    }
    // The old step is left before the next one is looked up, so at the moment of the error A is
    // gone and no step has taken its place.
    EXPECT_EQ(chapter.TakeLog(), (Log{"Execute A", "Exit A"}));
    // After the error the runner stays quiet: A is not resumed, and the missing step does not
    // throw again.
    chapter.Frames(2);
    EXPECT_TRUE(chapter.TakeLog().empty());
}

TEST_F(TutorialArraySystemTest, AResultOutsideTheEnumerationIsOutOfRange) {
    chapter.Records({{"A"}, {"B"}, {"C"}, {"D"}});
    chapter.BindAll();
    chapter.Enter();
    chapter.Start();
    // 7 stands for no enumerator. The first frame enters and executes A, gets this value back, and
    // must throw instead of treating it as one of the known results.
    static_cast<FakeStep&>(*chapter.bound[0]).result = static_cast<EPathProcessResult>(7);
    EXPECT_THROW(chapter.Frames(), Platform::ArgumentOutOfRangeException);
}

// --- disposal and the held chapter entity ---

TEST_F(TutorialArraySystemTest, DisposeForgetsTheChapterWithoutExitAndLetsItsEntityGo) {
    chapter.Records({{"A"}, {"B"}, {"C"}, {"D"}});
    chapter.BindAll();
    SharedEntity& tutorial = chapter.Enter();
    // Counted before the runner starts, so the one reference it takes can be told from those
    // already held.
    const int retained = tutorial.retainCount();
    shared.isDisableArrowDestinationAddress(true);
    chapter.Start();
    chapter.Frames();
    EXPECT_EQ(tutorial.retainCount(), retained + 1);
    chapter.TakeLog();

    chapter.runner->Dispose();
    // Dispose must give back the runner's reference, or the entity would stay retained after the
    // runner had let the chapter go.
    EXPECT_EQ(tutorial.retainCount(), retained);
    EXPECT_EQ(chapter.runner->CurrentStep(), nullptr);
    EXPECT_EQ(chapter.runner->CurrentPosition(), 0);
    EXPECT_TRUE(chapter.runner->StepList().empty());
    EXPECT_FALSE(shared.isDisableArrowDestinationAddress());
    // Frames still pass after disposal, but nothing may run: no Execute, and no late Exit of A
    // either.
    chapter.Frames(2);
    EXPECT_TRUE(chapter.TakeLog().empty());
}

TEST_F(TutorialArraySystemTest, AChapterEntityDestroyedWhileHeldIsLetGoAndNeverRunAgain) {
    chapter.Records({{"A"}, {"B"}, {"C"}, {"D"}});
    chapter.BindAll();
    SharedEntity& tutorial = chapter.Enter();
    chapter.Start();
    chapter.Frames();
    chapter.TakeLog();

    // Held by the runner, the destroyed entity stays readable and reads as destroyed.
    tutorial.Destroy();
    // The context has given up its own hold, so the single reference left is the runner's. It
    // keeps the entity readable until the next frame sees that it is destroyed.
    ASSERT_EQ(tutorial.retainCount(), 1);
    chapter.Frames(2);
    EXPECT_TRUE(chapter.TakeLog().empty());
    EXPECT_EQ(Ecs::Shared::SharedContextExtensions::GetActiveTutorial(shared), nullptr);

    // A chapter entity of the location made again is taken up; the step in hand goes on.
    SharedEntity* again = shared.CreateEntity();
    // The runner finds the chapter again through this name and the active flag, both of which a
    // replacement needs.
    again->AddName("Tutorial.Location.City");
    again->AddTutorial(1010, 1010, "A", false);
    again->isActive(true);
    const int held = again->retainCount();
    chapter.Frames();
    // No "Initialize" or "Enter A" here: swapping the entity does not restart the chapter, and the
    // current step carries on.
    EXPECT_EQ(chapter.TakeLog(), (Log{"Execute A"}));
    EXPECT_EQ(again->retainCount(), held + 1);
}

} // namespace

// --- the elements a step points at ---

namespace {

// Stands in for one built part of the interface. The name is its full dotted path, and active says
// whether it is shown. The context owns the entity, and the reference lets a test add a joint to
// it.
DuderoEntity& Element(DuderoContext& dudero, const std::string& name, bool active) {
    DuderoEntity& element = *dudero.CreateEntity();
    element.AddName(name);
    element.isActive(active);
    return element;
}

std::size_t Errors(const Platform::LogCapture& capture) { return capture.Count(Platform::ELogLevel::Error); }

} // namespace

// A finger on an element that the shown part of the interface does not build points at nothing:
// logged once, naming the step and the element, after the grace the window's panels build in.
TEST_F(TutorialArraySystemTest, AStepPointingAtAnElementItsShownWindowDoesNotBuildIsLoggedOnce) {
    chapter.Records({{"A"}, {"B"}, {"C"}});
    chapter.BindAll();
    auto& a = static_cast<FakeStep&>(*chapter.bound[0]);
    // Set before the chapter starts, so the path is already there when A is entered and its
    // elements begin to be watched.
    a.pointsAt = {"Root.BuildStation.Build.BuildButton"};
    chapter.Enter();
    chapter.Start();
    Platform::LogCapture capture;
    // The window is not open yet: the step may wait for it as long as it likes.
    chapter.Frames(2 * Ecs::Duderos::Tutorial::TutorialPointedElements::GraceFrames);
    EXPECT_EQ(Errors(capture), 0u);

    Element(chapter.dudero, "Root.BuildStation", true);
    // One frame short of the grace, counted from the moment the window appeared and not from the
    // entry of the step.
    chapter.Frames(Ecs::Duderos::Tutorial::TutorialPointedElements::GraceFrames - 1);
    EXPECT_EQ(Errors(capture), 0u) << "the window's panels may still be building";
    // By now the window has been up for (GraceFrames - 1) + (GraceFrames + 5) frames, more than
    // two full graces. A single error therefore shows that it is not repeated.
    chapter.Frames(Ecs::Duderos::Tutorial::TutorialPointedElements::GraceFrames + 5);
    ASSERT_EQ(Errors(capture), 1u);
    EXPECT_NE(capture.Lines().back().text.find("the step 1010 \"A\" points at \"Root.BuildStation.Build.BuildButton\", "
                                               "which \"Root.BuildStation\" does not build"),
              std::string::npos)
        << capture.Lines().back().text;
}

// A name built, one whose nearest built part is hidden, one whose window is not built at all, and a
// pooled list's row, which the list reaches through the junction whose joint begins its name.
TEST_F(TutorialArraySystemTest, AnElementBuiltOrAPartAboveItStillHiddenIsNoFault) {
    // One interface part to create before the step starts. An empty joint means the part is no
    // junction.
    struct Built {
        std::string name;
        bool active;
        std::string joint;
    };
    struct Case {
        const char* name;
        std::string path;
        std::vector<Built> built;
    };
    const std::string equip = "Root.Inventory.ContextMenu.Equip";
    const Case cases[] = {
        {"the element is built, hidden or not",
         equip,
         {{"Root.Inventory", true, ""}, {"Root.Inventory.ContextMenu", true, ""}, {equip, false, ""}}},
        {"its menu is built but hidden: the finger waits for it",
         equip,
         {{"Root.Inventory", true, ""}, {"Root.Inventory.ContextMenu", false, ""}}},
        {"nothing of its window is built", equip, {}},
        {"a row the list reaches through its junction",
         "Root.Blueprints.BlueprintsPanel.Blueprint.Cloth.Backpack",
         {{"Root.Blueprints", true, ""},
          {"Root.Blueprints.BlueprintsPanel", true, "Root.Blueprints.BlueprintsPanel.Blueprint"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Context, chapter and elements are new for each case, since a part left over from another
        // case could hide a missing one.
        IndexedSharedContext caseShared;
        TutorialChapter caseChapter{caseShared};
        caseChapter.Records({{"A"}, {"B"}, {"C"}});
        caseChapter.BindAll();
        static_cast<FakeStep&>(*caseChapter.bound[0]).pointsAt = {c.path};
        for (const Built& built : c.built) {
            DuderoEntity& element = Element(caseChapter.dudero, built.name, built.active);
            // The joint is the beginning of the names of the rows the list makes.
            // "Root.Blueprints.BlueprintsPanel.Blueprint" begins the path pointed at, so the row
            // counts as reachable though no entity bears its name.
            if (!built.joint.empty()) element.AddJoint(built.joint);
        }
        caseChapter.Enter();
        caseChapter.Start();
        Platform::LogCapture capture;
        caseChapter.Frames(3 * Ecs::Duderos::Tutorial::TutorialPointedElements::GraceFrames);
        // A must still be current, or the silence would prove nothing about its elements.
        EXPECT_EQ(caseChapter.CurrentId(), "A");
        EXPECT_EQ(Errors(capture), 0u);
    }
}

// Each entry of the step watches its elements afresh; a step left before the grace ends is not
// blamed.
TEST_F(TutorialArraySystemTest, TheWatchFollowsTheCurrentStep) {
    chapter.Records({{"A"}, {"B"}, {"C"}});
    chapter.BindAll();
    auto& a = static_cast<FakeStep&>(*chapter.bound[0]);
    a.pointsAt = {"Root.Hud.GotoMap.Button"};
    // The window is shown but its button is not built, so A would be reported if it stayed until
    // the grace ran out.
    Element(chapter.dudero, "Root.Hud", true);
    chapter.Enter();
    chapter.Start();
    Platform::LogCapture capture;
    // Two frames short of the grace. The next one carries the Success, so A is left after
    // GraceFrames - 1 frames.
    chapter.Frames(Ecs::Duderos::Tutorial::TutorialPointedElements::GraceFrames - 2);
    a.result = EPathProcessResult::Success;
    chapter.Frames();
    // Three full graces on B, long enough for a watch wrongly carried over from A to report.
    chapter.Frames(3 * Ecs::Duderos::Tutorial::TutorialPointedElements::GraceFrames);
    EXPECT_EQ(chapter.CurrentId(), "B");
    EXPECT_EQ(Errors(capture), 0u) << "B points at nothing in particular";
}
