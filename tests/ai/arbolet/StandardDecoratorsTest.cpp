/*
 * Builds small trees around decorators and conditionals, updates them frame by frame, and checks
 * when child tasks are entered, run and left and which status the tree ends with. Nodes are made
 * in pre-order, children and parameters are set through raw pointers, and the tree then takes the
 * node list; a traversal has to begin before frames have an effect. Scripted tasks answer with
 * preset statuses and write enter, run and exit lines into the fixture's journal, which the tests
 * read and empty as they go. Condition results and summaries are checked by direct calls, without
 * a traversal.
 */
#include "TestNodes.h"

#include "ai/arbolet/StandardComposites.h"
#include "ai/arbolet/StandardConditionals.h"
#include "ai/arbolet/StandardDecorators.h"
#include "ai/arbolet/StandardTasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ArboletTests::StandardDecoratorsTest {
namespace {

using Arbolet::Core::BehaviourTree;
using namespace Arbolet::Standard;

constexpr Status S = Status::Success;
constexpr Status F = Status::Failure;
constexpr Status R = Status::Running;

// The frames (from 1) in which the journal got `line`, over `frames` frames of `delta` seconds.
std::vector<int> FramesWith(TreeFixture& f, BehaviourTree& tree, const std::string& line, int frames,
                            double delta = 0.25) {
    // Clearing after each frame ties a line to the frame that wrote it and leaves the journal
    // empty for the caller. Lines left over from before the call count for frame 1, and a line
    // written twice in one frame gives that frame twice. The loop does not stop when the tree
    // ends.
    std::vector<int> seen;
    for (int frame = 1; frame <= frames; ++frame) {
        f.Frame(tree, delta);
        for (const auto& entry : f.journal.lines)
            if (entry == line) seen.push_back(frame);
        f.journal.lines.clear();
    }
    return seen;
}

// The repeater spends its first frame on its own entry, so three loops run the child in frames 2,
// 3 and 4 and end in frame 4. A count of 0 fails in frame 1 without running the child, and with a
// count of 1 a failing child makes the repeater fail.
TEST(StandardDecorators, RepeaterRunsItsChildOncePerUpdateAfterItsEntry) {
    struct Case {
        std::int32_t loopCount;
        Status childResult;
        std::vector<int> runFrames;
        int endFrame;
        Status expected;
    };
    for (const Case& c : {Case{3, S, {2, 3, 4}, 4, S}, Case{0, S, {}, 1, F}, Case{1, F, {2}, 2, F}}) {
        SCOPED_TRACE(c.loopCount);
        TreeFixture f;
        Repeater* root;
        ScriptedTask* task;
        // Node() fills in the pointer it is given, so root and task hold nothing usable until this
        // line has run; linking and parameters have to come after it.
        auto nodes = PreOrder(Node(root), Node(task, "t", &f.journal, std::vector{c.childResult}));
        root->SetChild(task);
        root->loopCount = c.loopCount;
        auto tree = f.Make(std::move(nodes));
        f.Begin(*tree);
        std::vector<int> runs;
        int end = 0;
        // The cap of 8 frames makes a repeater that does not stop fail the checks below instead of
        // hanging the test; the longest case needs 4. `end` keeps the number of the last frame
        // updated.
        for (int frame = 1; frame <= 8 && tree->IsRunning(); ++frame) {
            f.Frame(*tree);
            for (const auto& line : f.journal.lines)
                if (line == "run:t") runs.push_back(frame);
            f.journal.lines.clear();
            end = frame;
        }
        EXPECT_EQ(runs, c.runFrames);
        EXPECT_EQ(end, c.endFrame);
        EXPECT_FALSE(tree->IsRunning());
        EXPECT_EQ(tree->LastStatus(), c.expected);
    }
}

TEST(StandardDecorators, LoopsUntilTheirResult) {
    struct Case {
        const char* name;
        // A factory rather than a node: the braced list copies its cases, which a std::unique_ptr
        // member would forbid, and one call per case gives each tree a fresh decorator.
        std::function<std::unique_ptr<Arbolet::Core::Decorator>()> make;
        std::vector<Status> script;
        // Child runs until the tree ends. A Running step uses up a run too: {F, R, S} takes three,
        // and its final success comes out as a failure from the variant that returns failure.
        std::size_t runs;
        Status expected;
    };
    const std::vector<Case> cases = {
        {"until success", [] { return std::make_unique<UntilSuccess>(); }, {F, F, S}, 3, S},
        {"until success, failing", [] { return std::make_unique<UntilSuccessReturnFailure>(); }, {F, R, S}, 3, F},
        {"until failure", [] { return std::make_unique<UntilFailure>(); }, {S, S, F}, 3, S},
        {"until failure, failing", [] { return std::make_unique<UntilFailureReturnFailure>(); }, {F}, 1, F},
        {"inverter of failure", [] { return std::make_unique<Inverter>(); }, {R, F}, 2, S},
        {"inverter of success", [] { return std::make_unique<Inverter>(); }, {S}, 1, F},
        {"always succeed", [] { return std::make_unique<Success>(); }, {F}, 1, S},
        {"always fail", [] { return std::make_unique<Failure>(); }, {S}, 1, F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeFixture f;
        auto root = c.make();
        // Taken before the move below, which leaves root empty; SetChild is then called through
        // this pointer on the node that was moved into the list.
        Arbolet::Core::Decorator* decorator = root.get();
        ScriptedTask* task;
        auto nodes = PreOrder(std::move(root), Node(task, "t", &f.journal, c.script));
        decorator->SetChild(task);
        auto tree = f.Make(std::move(nodes));
        f.Begin(*tree);
        // Ten frames leave room for the longest script, three runs, and stop a decorator that
        // would loop on.
        for (int frame = 0; frame < 10 && tree->IsRunning(); ++frame) f.Frame(*tree);
        EXPECT_FALSE(tree->IsRunning());
        EXPECT_EQ(task->Runs, c.runs);
        EXPECT_EQ(tree->LastStatus(), c.expected);
    }
}

// The parallel enters both guards, but maxActiveGuards keeps its default, which admits one branch
// here. The second guard then fails at once, succeeds at once or waits. Waiting lets b run once
// after a has finished its three runs; skipping leaves b at zero.
TEST(StandardDecorators, LinkedGuardsUnderAParallelKeepTheSecondBranchOut) {
    struct Case {
        const char* name;
        bool wait;
        bool succeedOnSkip;
        Status expected;
        std::size_t firstRuns; // a failed skip ends the parallel before the first branch's task runs
        std::size_t secondRuns;
    };
    for (const Case& c : {Case{"skip and fail", false, false, F, 0, 0}, Case{"skip and succeed", false, true, S, 3, 0},
                          Case{"wait", true, false, S, 3, 1}}) {
        SCOPED_TRACE(c.name);
        TreeFixture f;
        Parallel* root;
        Guard* first;
        Guard* second;
        ScriptedTask* a;
        ScriptedTask* b;
        auto nodes = PreOrder(Node(root), Node(first), Node(a, "a", &f.journal, std::vector{R, R, S}), Node(second),
                              Node(b, "b", &f.journal));
        root->SetChildren({first, second});
        first->SetChild(a);
        second->SetChild(b);
        for (Guard* guard : {first, second}) {
            // Both guards get the same list, and each list includes the guard itself, so an active
            // guard is counted in both.
            guard->linkedGuards = {first, second};
            guard->waitUntilChildAvailable = c.wait;
            guard->returnSuccessOnSkip = c.succeedOnSkip;
        }
        auto tree = f.Make(std::move(nodes));
        f.Begin(*tree);
        f.Frame(*tree);
        // The first guard's entry shows in the second guard's count, which reads 1 although its
        // own task has not run. That holds in each case after one frame, the failed skip included;
        // the counts are expected back at 0 only once the tree has ended.
        EXPECT_EQ(second->runningGuards, 1);
        EXPECT_EQ(b->Runs, 0u);
        for (int frame = 0; frame < 10 && tree->IsRunning(); ++frame) f.Frame(*tree);
        EXPECT_FALSE(tree->IsRunning());
        EXPECT_EQ(tree->LastStatus(), c.expected);
        EXPECT_EQ(a->Runs, c.firstRuns);
        EXPECT_EQ(b->Runs, c.secondRuns);
        // Every count is back where it began.
        EXPECT_EQ(first->runningGuards, 0);
        EXPECT_EQ(second->runningGuards, 0);
    }
}

// The clone has to point its links at its own guards, not at those of the original. Pre-order puts
// root at 0, first at 1, a at 2, second at 3 and b at 4, hence the indexes 1 and 3 below.
TEST(StandardDecorators, GuardLinksFollowTheCopyAndDropGuardsOfNoTree) {
    TreeFixture f;
    Sequence* root;
    Guard* first;
    Guard* second;
    ScriptedTask* a;
    ScriptedTask* b;
    auto nodes = PreOrder(Node(root), Node(first), Node(a, "a", &f.journal), Node(second), Node(b, "b", &f.journal));
    root->SetChildren({first, second});
    first->SetChild(a);
    second->SetChild(b);
    Guard stray; // belongs to no tree
    // The stray guard has no counterpart in the clone, so its link is dropped while the others
    // keep their order: {stray, second, first} becomes {copied second, copied first}. The guard's
    // link to itself moves to the copy as well.
    first->linkedGuards = {&stray, second, first};
    auto tree = f.Make(std::move(nodes));

    const auto copy = BehaviourTree::Clone(*tree);
    auto* copiedFirst = dynamic_cast<Guard*>(copy->GetNode(1));
    auto* copiedSecond = dynamic_cast<Guard*>(copy->GetNode(3));
    // A failed cast gives null, and ASSERT ends the test before the pointers are used.
    ASSERT_TRUE(copiedFirst && copiedSecond);
    EXPECT_EQ(copiedFirst->linkedGuards, (std::vector<Guard*>{copiedSecond, copiedFirst}));
    EXPECT_EQ(copiedFirst->GetReferencedNodes(), (std::vector<BehaviourNode*>{copiedSecond, copiedFirst}));
}

// Frame 1 runs a task in each branch. In frame 2 `before` succeeds and the sequence goes on to the
// interruptor in that same frame, which ends the other branch. The status the tree then reports
// follows returnSuccess, although task a itself answers nothing but Running.
TEST(StandardDecorators, InterruptorEndsARunningInterruptableWithItsStatus) {
    for (const bool returnSuccess : {false, true}) {
        SCOPED_TRACE(returnSuccess);
        TreeFixture f;
        Parallel* root;
        Interruptable* interruptable;
        ScriptedTask* a;
        Sequence* other;
        ScriptedTask* before;
        Interruptor* interruptor;
        auto nodes = PreOrder(Node(root), Node(interruptable), Node(a, "a", &f.journal, std::vector{R}), Node(other),
                              Node(before, "before", &f.journal, std::vector{R, S}), Node(interruptor));
        root->SetChildren({interruptable, other});
        interruptable->SetChild(a);
        other->SetChildren({before, interruptor});
        interruptor->linkedInterruptables = {interruptable};
        interruptor->returnSuccess = returnSuccess;
        auto tree = f.Make(std::move(nodes));
        f.Begin(*tree);
        f.Frame(*tree);
        EXPECT_EQ(f.journal.Take(), "enter:a run:a enter:before run:before");
        f.Frame(*tree); // the interruptor runs on the second branch
        // Task a still gets its run, because its branch comes first in the parallel. Its exit
        // comes last, because the interruptor starts only after `before` has been left.
        EXPECT_EQ(f.journal.Take(), "run:a run:before exit:before exit:a");
        EXPECT_TRUE(interruptable->isInterrupted);
        for (int frame = 0; frame < 5 && tree->IsRunning(); ++frame) f.Frame(*tree);
        EXPECT_FALSE(tree->IsRunning());
        EXPECT_EQ(tree->LastStatus(), returnSuccess ? S : F);
        // One run in each of the first two frames: the interrupted branch is not run again while
        // the tree finishes.
        EXPECT_EQ(a->Runs, 2u);
    }
}

// The interruptor comes before its target in the sequence, so the interruptable has not been
// entered when it fires. It must leave no mark on it, or the later branch could be cut short; the
// task runs once as usual and the sequence succeeds.
TEST(StandardDecorators, InterruptorWithoutARunningInterruptableChangesNothing) {
    TreeFixture f;
    Sequence* root;
    Interruptor* interruptor;
    Interruptable* interruptable;
    ScriptedTask* a;
    auto nodes = PreOrder(Node(root), Node(interruptor), Node(interruptable), Node(a, "a", &f.journal));
    root->SetChildren({interruptor, interruptable});
    interruptable->SetChild(a);
    interruptor->linkedInterruptables = {interruptable};
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    for (int frame = 0; frame < 5 && tree->IsRunning(); ++frame) f.Frame(*tree);
    EXPECT_EQ(tree->LastStatus(), S);
    EXPECT_FALSE(interruptable->isInterrupted);
    EXPECT_EQ(a->Runs, 1u);
}

TEST(StandardDecorators, CooldownLocksItsBranchForTwoSecondsAfterTheBranchEnds) {
    TreeFixture f;
    Repeater* root;
    Cooldown* cooldown;
    ScriptedTask* task;
    // 0.25 s frames: entered in frame 2, the child succeeds at its fourth run, one second on.
    auto nodes = PreOrder(Node(root), Node(cooldown), Node(task, "t", &f.journal, std::vector{R, R, R, S}));
    // A locked cooldown fails frame after frame, and the infinite loop carries on through those
    // failures. That is why the tree is still running after 16 frames.
    root->infiniteLoop = true;
    root->SetChild(cooldown);
    cooldown->SetChild(task);
    // Two seconds at 0.25 s a frame are eight ticks, which fall in frames 7 to 14.
    cooldown->timer.Interval = 2.0f;
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    // Ends in frame 5; the lock starts then, ticks from frame 7 and runs out in the tick of frame 14,
    // which enters the child again: frames 6 to 13 fail without entering it.
    EXPECT_EQ(FramesWith(f, *tree, "enter:t", 16), (std::vector<int>{2, 14}));
    EXPECT_TRUE(tree->IsRunning());
}

// The branch and the tree end in the same frame, so the lock is set but nothing ticks it: forty
// more frames leave the full 2 seconds.
TEST(StandardDecorators, CooldownTimerIsFrozenWhileTheTreeDoesNotRun) {
    TreeFixture f;
    Sequence* root;
    Cooldown* cooldown;
    ScriptedTask* task;
    auto nodes = PreOrder(Node(root), Node(cooldown), Node(task, "t", &f.journal));
    root->SetChildren({cooldown});
    cooldown->SetChild(task);
    cooldown->timer.Interval = 2.0f;
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    f.Frame(*tree);
    EXPECT_EQ(tree->LastStatus(), S);
    EXPECT_FALSE(tree->IsRunning());
    for (int frame = 0; frame < 40; ++frame) f.Frame(*tree);
    EXPECT_FLOAT_EQ(cooldown->timer.TimeLeft, 2.0f);

    // This begins a second traversal without another Start. The lock from the first one still
    // holds, so the cooldown fails in its first frame and the task stays at one run.
    tree->BeginTraversal();
    f.Frame(*tree);
    EXPECT_EQ(tree->LastStatus(), F);
    EXPECT_EQ(task->Runs, 1u);
}

// The locked cooldown first sends the selector on to the fallback. When the timer runs out, the
// LowerPriority abort breaks the fallback off and enters the guarded branch in that same frame,
// and its success ends the tree.
TEST(StandardDecorators, CooldownWithLowerPriorityRestartsItsBranchAtExpiry) {
    TreeFixture f;
    Selector* root;
    Cooldown* cooldown;
    ScriptedTask* guarded;
    ScriptedTask* fallback;
    auto nodes = PreOrder(Node(root), Node(cooldown), Node(guarded, "guarded", &f.journal),
                          Node(fallback, "fallback", &f.journal, std::vector{R}));
    root->SetChildren({cooldown, fallback});
    cooldown->SetChild(guarded);
    cooldown->timer.Interval = 0.5f;
    cooldown->abortType = Arbolet::Core::AbortType::LowerPriority;
    cooldown->timer.TimeLeft = 1.0f; // locked from the start
    cooldown->timer.IsRunning = true;
    auto tree = f.Make(std::move(nodes));
    tree->Start();
    // The lock was set by hand instead of by a branch that ended, so the timer also has to be
    // handed to the tree by hand; otherwise the tree would not tick it.
    tree->AddTimer(&cooldown->timer);
    tree->BeginTraversal();
    // Joins the ticks in frame 1, runs out in the tick of frame 5 while the fallback runs.
    EXPECT_EQ(FramesWith(f, *tree, "enter:guarded", 6), (std::vector<int>{5}));
    // Four ticks of 0.25 s, in frames 2 to 5, use up the one second. Frame 1 goes to the locked
    // cooldown, the fallback runs in frames 2, 3 and 4, and frame 5 aborts it before a fourth run.
    EXPECT_EQ(fallback->Runs, 3u);
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), S);
}

// At the root, twelve frames of 0.25 s go well past the half-second limit, yet the task is entered
// once and the tree runs on. Under a sequence the same limit breaks the child off and enters it
// again, every third frame.
TEST(StandardDecorators, TimeLimitRestartsItsChildUnderASequenceButNotAtTheRoot) {
    {
        TreeFixture f;
        TimeLimit* root;
        ScriptedTask* task;
        auto nodes = PreOrder(Node(root), Node(task, "t", &f.journal, std::vector{R}));
        root->SetChild(task);
        root->Timer.Interval = 0.5f;
        auto tree = f.Make(std::move(nodes));
        f.Begin(*tree);
        EXPECT_EQ(FramesWith(f, *tree, "enter:t", 12), (std::vector<int>{1}));
        EXPECT_TRUE(tree->IsRunning());
    }
    {
        TreeFixture f;
        Sequence* root;
        TimeLimit* limit;
        ScriptedTask* task;
        auto nodes = PreOrder(Node(root), Node(limit), Node(task, "t", &f.journal, std::vector{R}));
        root->SetChildren({limit});
        limit->SetChild(task);
        limit->Timer.Interval = 0.5f;
        limit->abortType = Arbolet::Core::AbortType::None; // a copy or a load sets it back
        auto tree = f.Make(std::move(nodes));
        const auto copy = BehaviourTree::Clone(*tree);
        // The copy is run, not the original, because copying is what puts abortType back.
        f.Begin(*copy);
        // The timer ticks from frame 3 and runs out every second frame after.
        EXPECT_EQ(FramesWith(f, *copy, "enter:t", 12), (std::vector<int>{1, 4, 7, 10}));
    }
}

// The condition is tested on entry and, with a Self abort, observed while the branch runs. The
// abort happens inside the board's Set, between two frames, so exit:t is in the journal before
// Frame is called again.
TEST(StandardDecorators, BlackboardConditionsAndTheirObservers) {
    TreeFixture f;
    Selector* root;
    CompareEntries* compare;
    ScriptedTask* task;
    ScriptedTask* after;
    auto nodes = PreOrder(Node(root), Node(compare), Node(task, "t", &f.journal, std::vector{R}),
                          Node(after, "after", &f.journal, std::vector{R}));
    root->SetChildren({compare, after});
    compare->SetChild(task);
    compare->key1 = "a";
    compare->key2 = "b";
    compare->abortType = Arbolet::Core::AbortType::Self;
    auto tree = f.Make(std::move(nodes));
    auto* board = tree->GetBlackboard();
    // Both keys are made equal before the traversal begins; otherwise the condition would fail on
    // entry and t would not be entered.
    board->Set("a", 1.0f);
    board->Set("b", 1.0f);
    f.Begin(*tree);
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:t run:t");
    board->Set("b", 2.0f); // the condition fails: the branch is aborted at once
    EXPECT_EQ(f.journal.Take(), "exit:t");
    f.Frame(*tree); // the condition enters nothing and fails; the root queues the next branch
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:after run:after");
    EXPECT_EQ(board->ObserverCount(), 0); // a Self abort stops observing on exit
}

// Three states of a key are kept apart: absent, present without a value (Set with the key alone)
// and present with a value. Two present keys without values are equal, while an absent key makes
// the comparison false. The number 1 and the text "1" differ, as neither is converted.
TEST(StandardDecorators, ConditionsOverEntries) {
    struct Case {
        const char* name;
        std::function<void(Arbolet::Core::Blackboard&)> fill;
        bool equal;   // CompareEntries of "a" and "b"
        bool set;     // IsValueSet of "a"
        bool isFloat; // IsValueOfType of "a", System.Single
    };
    const std::vector<Case> cases = {
        {"both absent", [](auto&) {}, false, false, false},
        {"equal numbers", [](auto& b) { b.Set("a", 1.0f), b.Set("b", 1.0f); }, true, true, true},
        {"unequal numbers", [](auto& b) { b.Set("a", 1.0f), b.Set("b", 2.0f); }, false, true, true},
        {"number and text", [](auto& b) { b.Set("a", 1.0f), b.Set("b", "1"); }, false, true, true},
        {"text and text", [](auto& b) { b.Set("a", "x"), b.Set("b", "x"); }, true, true, false},
        {"second absent", [](auto& b) { b.Set("a", 1.0f); }, false, true, true},
        {"none and none", [](auto& b) { b.Set("a"), b.Set("b"); }, true, false, false},
        {"none and a value", [](auto& b) { b.Set("a"), b.Set("b", 1.0f); }, false, false, false},
        {"a value and none", [](auto& b) { b.Set("a", 1.0f), b.Set("b"); }, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeFixture f;
        Sequence* root;
        CompareEntries* compare;
        CompareEntries* differ;
        IsValueSet* set;
        IsValueOfType* typed;
        auto nodes = PreOrder(Node(root), Node(compare), Node(differ), Node(set), Node(typed));
        root->SetChildren({compare, differ, set, typed});
        for (CompareEntries* node : {compare, differ}) {
            // Strings rather than literals: GCC 12 takes a literal's copy here for an overflow.
            node->key1 = std::string("a");
            node->key2 = std::string("b");
        }
        differ->compareInequality = true;
        set->key = "a";
        typed->key = "a";
        typed->typeName = "System.Single";
        // typeName is plain text; this call turns it into the type that the condition tests
        // against, so it has to come after the name is set.
        typed->OnAfterDeserialize();
        // No traversal is begun. The tree supplies the blackboard, so it must exist before the
        // case fills it, and the conditions are then called directly.
        auto tree = f.Make(std::move(nodes));
        c.fill(*tree->GetBlackboard());
        EXPECT_EQ(compare->Condition(), c.equal);
        // Inequality needs both keys too.
        const bool bothPresent = tree->GetBlackboard()->Contains("a") && tree->GetBlackboard()->Contains("b");
        // Inequality is no plain negation of equality: in "second absent" neither compare nor
        // differ holds.
        EXPECT_EQ(differ->Condition(), bothPresent && !c.equal);
        EXPECT_EQ(set->Condition(), c.set);
        EXPECT_EQ(typed->Condition(), c.isFloat);
    }
}

TEST(StandardDecorators, Summaries) {
    // A fresh string for each call lets the same node be described again after a field has
    // changed.
    const auto text = [](const BehaviourNode& node) {
        std::string builder;
        node.Description(builder);
        return builder;
    };
    Repeater repeater;
    repeater.loopCount = 0;
    EXPECT_EQ(text(repeater), "Don't loop");
    repeater.loopCount = 1;
    EXPECT_EQ(text(repeater), "Loop once");
    repeater.loopCount = 4;
    EXPECT_EQ(text(repeater), "Loop 4 times");
    // infiniteLoop wins over loopCount, which is still 4 here.
    repeater.infiniteLoop = true;
    EXPECT_EQ(text(repeater), "Loop forever");

    Guard guard;
    Guard other;
    // The summary counts the entries of the list, the guard itself included, so these two links
    // read "Guarding 2".
    guard.linkedGuards = {&guard, &other};
    guard.maxActiveGuards = 3;
    EXPECT_EQ(text(guard), "Guarding 2\nActive allowed: 3\nSkip child branch\nFail on skip");
    guard.waitUntilChildAvailable = true;
    guard.returnSuccessOnSkip = true;
    EXPECT_EQ(text(guard), "Guarding 2\nActive allowed: 3\nWait for child branch\nSucceed on skip");

    EXPECT_EQ(text(Success()), "Always succeed");
    EXPECT_EQ(text(Failure()), "Always fail");

    CompareEntries compare;
    // The abort type comes first, then an empty line, then the node's own text. Missing keys get
    // their own wording instead of blank names.
    EXPECT_EQ(text(compare), "Aborts None\n\nKeys are not set");
    compare.key1 = "a";
    compare.key2 = "b";
    compare.abortType = Arbolet::Core::AbortType::Both;
    EXPECT_EQ(text(compare), "Aborts Both\n\nCompare a and b");

    IsValueSet set;
    EXPECT_EQ(text(set), "Aborts None\n\nNo key is set to check");
    set.key = "Target";
    EXPECT_EQ(text(set), "Aborts None\n\nBlackboard key: Target");

    IsValueOfType typed;
    typed.key = "Speed";
    typed.typeName = "System.Single";
    // Without the resolved type the summary could not show the short name float for System.Single.
    typed.OnAfterDeserialize();
    EXPECT_EQ(text(typed), "Aborts None\n\nBlackboard key Speed is float");

    Cooldown cooldown;
    cooldown.timer.Interval = 2.0f;
    EXPECT_EQ(text(cooldown), "Aborts None\n\nLock execution for 2.00s");
    TimeLimit limit;
    limit.Timer.Interval = 0.25f;
    // A new time limit starts with Self, unlike the conditionals and the cooldown above, which
    // start with None. Intervals are shown with two decimals.
    EXPECT_EQ(text(limit), "Aborts Self\n\nAbort and fail after 0.25s");
}

} // namespace
} // namespace ArboletTests::StandardDecoratorsTest
