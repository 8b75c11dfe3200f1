/*
 * Small behaviour trees are stepped frame by frame while the tests write the blackboard key
 * "alarm" and compare the journal of enter, run, exit and observe steps. The nodes report to one
 * journal in the fixture, and taking its text empties it, so each comparison covers just what
 * happened since the last take. The abort tests separate what a write does at once from what the
 * next frame does. The service tests follow one timer through entry, interruption and re-entry,
 * counting in frames of 0.125 s.
 */
#include "TestNodes.h"

#include <gtest/gtest.h>

namespace ArboletTests {
namespace {

using Arbolet::Core::AbortType;
using Arbolet::Core::BehaviourTree;

// A selector over [condition "guard" on "alarm" over task "react", task "idle" (running)].
struct SelectorPlan {
    // Declared before the tree on purpose: members are destroyed in reverse order, so the tree and
    // its nodes go first, while the journal whose address they hold still exists.
    TreeFixture f;
    // These pointers are filled in by the Node calls in the constructor and do not own anything.
    // They stay valid after the node list is moved into the tree, because moving the list leaves
    // the nodes themselves where they are.
    TestSelector* root = nullptr;
    KeyCondition* guard = nullptr;
    ScriptedTask* react = nullptr;
    ScriptedTask* idle = nullptr;
    std::unique_ptr<BehaviourTree> tree;

    explicit SelectorPlan(AbortType type, float alarm) {
        auto nodes = PreOrder(Node(root, "root", &f.journal), Node(guard, "guard", &f.journal, "alarm", type),
                              Node(react, "react", &f.journal, std::vector{Status::Running}),
                              Node(idle, "idle", &f.journal, std::vector{Status::Running}));
        // The node list gives just the depth-first order; which node is whose child is set here
        // and on the next line, before the tree takes the nodes over.
        root->SetChildren({guard, idle});
        guard->SetChild(react);
        tree = f.Make(std::move(nodes));
        // Written before the first frame, so the guard already sees this value on its first entry
        // and no notice from it lands in a test.
        tree->GetBlackboard()->Set("alarm", alarm);
        f.Begin(*tree);
        // After these two frames the plan is in a known state. With alarm 0 the guard fails first
        // and idle has run once; with alarm 1 react has run in both frames, so its Runs is 2. The
        // run counts expected in the tests build on these numbers.
        f.Frame(*tree);
        f.Frame(*tree);
        // Drops the journal of the set-up, so the tests see just what their own writes and frames
        // cause.
        f.journal.Take();
    }
};

TEST(ConditionalAborts, LowerPriorityRestartsItsBranchWhenTheConditionComesTrue) {
    SelectorPlan plan(AbortType::LowerPriority, 0.0f);
    ASSERT_EQ(plan.root->CurrentChildIndex, 1);
    EXPECT_TRUE(plan.guard->IsObserving()); // still watching after it exited

    // The write itself does the abort: before another frame runs, idle has exited and the
    // selector's index is back from 1 to 0. Entering the guard again is left to the next frame.
    plan.tree->GetBlackboard()->Set("alarm", 1.0f);
    EXPECT_EQ(plan.f.journal.Take(), "exit:idle");
    EXPECT_EQ(plan.root->CurrentChildIndex, 0);
    plan.f.Frame(*plan.tree);
    // There is no "observe:guard" here, because the guard kept observing after its first exit and
    // is not registered a second time.
    EXPECT_EQ(plan.f.journal.Take(), "enter:guard enter:react run:react");
}

TEST(ConditionalAborts, AbortTypesWhenTheConditionComesTrueWhileALaterSiblingRuns) {
    const struct {
        AbortType type;
        bool restarts;
    } cases[] = {
        {AbortType::None, false}, {AbortType::LowerPriority, true}, {AbortType::Self, false}, {AbortType::Both, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Arbolet::Core::ToString(c.type));
        SelectorPlan plan(c.type, 0.0f);
        // The guard has already failed and exited, so Self finds no running child of its own to
        // stop; just the types that include LowerPriority can take the turn away from idle.
        plan.tree->GetBlackboard()->Set("alarm", 1.0f);
        plan.f.Frame(*plan.tree);
        EXPECT_EQ(plan.react->Runs, c.restarts ? 1u : 0u);
        // Idle had one run from the set-up. Left alone it gets a second in this frame; if the
        // branch restarts, the frame goes to react instead and idle stays at 1.
        EXPECT_EQ(plan.idle->Runs, c.restarts ? 1u : 2u);
    }
}

TEST(ConditionalAborts, AbortTypesWhenTheConditionTurnsFalseWhileItsChildRuns) {
    const struct {
        AbortType type;
        bool aborts;
    } cases[] = {
        {AbortType::None, false}, {AbortType::LowerPriority, false}, {AbortType::Self, true}, {AbortType::Both, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Arbolet::Core::ToString(c.type));
        // Starting at 1 makes react the running child, the mirror of the case above: now the types
        // that include Self have something to abort.
        SelectorPlan plan(c.type, 1.0f);
        ASSERT_EQ(plan.react->Runs, 2u);
        plan.tree->GetBlackboard()->Set("alarm", 0.0f);
        // Taken before any frame is stepped, so an exit found here was caused by the write and not
        // by a later step.
        const std::string atOnce = plan.f.journal.Take();
        EXPECT_EQ(atOnce.find("exit:react") != std::string::npos, c.aborts) << atOnce;
        // Aborted: entered again, the condition fails and the selector goes on to its next child.
        plan.f.Frame(*plan.tree);
        // Two frames are needed to tell the cases apart. After an abort, the guard fails again and
        // idle gets its one run, leaving react at 2. Without an abort, react runs in both frames,
        // 2 + 2 = 4, and idle is not reached.
        plan.f.Frame(*plan.tree);
        EXPECT_EQ(plan.react->Runs, c.aborts ? 2u : 4u);
        EXPECT_EQ(plan.idle->Runs, c.aborts ? 1u : 0u);
    }
}

// Under a parallel, idle is not a later choice that replaced the guard but a branch running beside
// it. The guard's condition coming true therefore exits nothing, even though the guard is still
// observing.
TEST(ConditionalAborts, LowerPriorityUnderAParallelNeverAborts) {
    TreeFixture f;
    TestParallel* root;
    KeyCondition* guard;
    ScriptedTask* react;
    ScriptedTask* idle;
    auto nodes =
        PreOrder(Node(root, "root", &f.journal), Node(guard, "guard", &f.journal, "alarm", AbortType::LowerPriority),
                 Node(react, "react", &f.journal, std::vector{Status::Running}),
                 Node(idle, "idle", &f.journal, std::vector{Status::Running}));
    root->SetChildren({guard, idle});
    guard->SetChild(react);
    auto tree = f.Make(std::move(nodes));
    tree->GetBlackboard()->Set("alarm", 0.0f);
    f.Begin(*tree);
    f.Frame(*tree);
    // Without this check the empty journal below would prove little, since a guard that had
    // stopped listening would be just as quiet.
    ASSERT_TRUE(guard->IsObserving());
    f.journal.Take();
    tree->GetBlackboard()->Set("alarm", 1.0f);
    EXPECT_EQ(f.journal.Take(), "");
    EXPECT_TRUE(tree->IsRunning());
}

// The abort has to cross a decorator to reach the sequence above. The write exits work and guard
// but leaves wrap open, so the next frame enters the guard with no "enter:wrap" before it. The
// guard's failure then passes up through wrap and root, which both run and exit.
TEST(ConditionalAborts, SelfUnderADecoratorReentersThroughIt) {
    TreeFixture f;
    TestSequence* root;
    TestPassthrough* wrap;
    KeyCondition* guard;
    ScriptedTask* work;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(wrap, "wrap", &f.journal),
                          Node(guard, "guard", &f.journal, "alarm", AbortType::Self),
                          Node(work, "work", &f.journal, std::vector{Status::Running}));
    root->SetChildren({wrap});
    wrap->SetChild(guard);
    guard->SetChild(work);
    auto tree = f.Make(std::move(nodes));
    tree->GetBlackboard()->Set("alarm", 1.0f);
    f.Begin(*tree);
    f.Frame(*tree);
    f.journal.Take();

    tree->GetBlackboard()->Set("alarm", 0.0f);
    EXPECT_EQ(f.journal.Take(), "exit:work unobserve:guard exit:guard");
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:guard observe:guard run:guard unobserve:guard exit:guard run:wrap exit:wrap "
                                "run:root exit:root");
    EXPECT_EQ(tree->LastStatus(), Status::Failure);
}

// With no composite above the guard there is nothing to restart from, so even Both leaves the
// branch alone: work gets its second run although the condition has turned false.
TEST(ConditionalAborts, AConditionAtTheRootCannotAbort) {
    TreeFixture f;
    KeyCondition* guard;
    ScriptedTask* work;
    auto nodes = PreOrder(Node(guard, "guard", &f.journal, "alarm", AbortType::Both),
                          Node(work, "work", &f.journal, std::vector{Status::Running}));
    guard->SetChild(work);
    auto tree = f.Make(std::move(nodes));
    tree->GetBlackboard()->Set("alarm", 1.0f);
    f.Begin(*tree);
    f.Frame(*tree);
    tree->GetBlackboard()->Set("alarm", 0.0f);
    f.Frame(*tree);
    EXPECT_EQ(work->Runs, 2u);
    EXPECT_TRUE(tree->IsRunning());
}

TEST(ConditionalAborts, ObservationEndsWhenTheCompositeAboveIsPopped) {
    SelectorPlan plan(AbortType::LowerPriority, 0.0f);
    plan.tree->Interrupt();
    // The interruption exits from the running leaf upwards. There is no "exit:guard", because the
    // guard had exited when it failed; what was left of it was its observation, which ends before
    // the root exits.
    EXPECT_EQ(plan.f.journal.Take(), "exit:idle unobserve:guard exit:root");
    EXPECT_FALSE(plan.guard->IsObserving());
    EXPECT_EQ(plan.tree->GetBlackboard()->ObserverCount(), 0);
    // A write after the stop must reach nobody; a forgotten observer would show up here as a
    // journal entry in a stopped tree.
    plan.tree->GetBlackboard()->Set("alarm", 1.0f);
    EXPECT_EQ(plan.f.journal.Take(), "");
}

TEST(ConditionalAborts, AWriteInsideRunThatAbortsItsOwnBranchExitsEachNodeOnce) {
    TreeFixture f;
    TestSequence* root;
    KeyCondition* guard;
    ScriptedTask* work;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(guard, "guard", &f.journal, "alarm", AbortType::Self),
                          Node(work, "work", &f.journal, std::vector{Status::Success}));
    root->SetChildren({guard});
    guard->SetChild(work);
    auto tree = f.Make(std::move(nodes));
    tree->GetBlackboard()->Set("alarm", 1.0f);
    // Set after the tree exists, as the callback needs its blackboard. It captures the local
    // pointer by reference, so the tree must not be moved elsewhere while the task can still run.
    work->OnRun = [&tree] { tree->GetBlackboard()->Set("alarm", 0.0f); };
    f.Begin(*tree);
    // A single frame covers the whole sequence: work runs, its write aborts the branch from inside
    // that run, the guard is entered again and fails, and the root ends. "exit:work" shows up
    // once, although the task still returns Success after being exited.
    f.Frame(*tree);
    // The task's Success belongs to a path that is gone: dropped, and the step goes on from the
    // re-entered condition, which now fails.
    EXPECT_EQ(f.journal.Take(), "enter:root enter:guard observe:guard enter:work run:work exit:work unobserve:guard "
                                "exit:guard enter:guard observe:guard run:guard unobserve:guard exit:guard run:root "
                                "exit:root");
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Failure);
}

TEST(ConditionalAborts, DescriptionNamesTheAbortType) {
    KeyCondition guard("guard", nullptr, "alarm", AbortType::LowerPriority);
    std::string text;
    guard.Description(text);
    EXPECT_EQ(text, "Aborts LowerPriority\n");
}

// A sequence over [service over a running task, task "after"]; the service ticks every second.
struct ServicePlan {
    TreeFixture f;
    TestSequence* root = nullptr;
    CountingService* service = nullptr;
    ScriptedTask* work = nullptr;
    std::unique_ptr<BehaviourTree> tree;

    explicit ServicePlan(bool restartOnEnter) {
        auto nodes = PreOrder(Node(root, "root", nullptr), Node(service, "service", nullptr),
                              Node(work, "work", nullptr, std::vector{Status::Running}));
        root->SetChildren({service});
        service->SetChild(work);
        // Set before the traversal begins, so the rule already holds for the first entry.
        service->restartTimerOnEnter = restartOnEnter;
        tree = f.Make(std::move(nodes));
        // Begins the traversal but steps no frame, so the tests count their frames from the
        // service's entry in frame 1.
        f.Begin(*tree);
    }
};

TEST(Services, ResumedTimerCountsOnlyWhileTheTreeRuns) {
    ServicePlan plan(false);
    // Entered in frame 1, its timer joins the list in frame 2 and is first ticked in frame 3.
    for (int frame = 0; frame < 5; ++frame) plan.f.Frame(*plan.tree);
    // Frames 3, 4 and 5 have ticked it: 1 - 3 * 0.125 = 0.625.
    EXPECT_FLOAT_EQ(plan.service->timer.TimeLeft, 0.625f);
    plan.tree->Interrupt();
    EXPECT_EQ(plan.tree->ActiveTimerCount(), 1); // the removal waits for the next tick

    for (int frame = 0; frame < 20; ++frame) plan.f.Frame(*plan.tree); // stopped: not counted
    EXPECT_FLOAT_EQ(plan.service->timer.TimeLeft, 0.625f);

    // The frame that enters it again still ticks it once before its pending removal applies; it
    // rejoins the list a frame later: the tick comes five frames (0.625 s) after the entry.
    plan.tree->BeginTraversal();
    // The leftover tick in the first frame takes 0.625 to 0.5, and the second frame does not tick
    // it. Frames 3 to 5 bring it to 0.125, still without a service tick; the sixth frame below
    // reaches 0.
    for (int frame = 0; frame < 5; ++frame) {
        plan.f.Frame(*plan.tree);
        EXPECT_EQ(plan.service->Ticks, 0) << frame;
    }
    plan.f.Frame(*plan.tree);
    EXPECT_EQ(plan.service->Ticks, 1);
    EXPECT_FLOAT_EQ(plan.service->timer.TimeLeft, 1.0f); // restarted by itself
}

TEST(Services, RestartOnEnterStartsTheIntervalAgain) {
    ServicePlan plan(true);
    for (int frame = 0; frame < 5; ++frame) plan.f.Frame(*plan.tree);
    plan.tree->Interrupt();
    plan.tree->BeginTraversal();
    plan.f.Frame(*plan.tree);
    // The old timer stood at 0.625 and is ticked once more in the entering frame. Reading a full
    // 1.0, and not 0.875, shows that this tick comes before the entry restarts the interval.
    EXPECT_FLOAT_EQ(plan.service->timer.TimeLeft, 1.0f);
}

TEST(Services, StartingTheTreeAgainSubscribesTheTickOnce) {
    ServicePlan plan(true);
    // The plan has already started the tree, so this is a second start before any frame has run.
    plan.tree->Start();
    plan.tree->BeginTraversal();
    for (int frame = 0; frame < 10; ++frame) plan.f.Frame(*plan.tree);
    // Entered in frame 1, the timer is ticked in frames 3 to 10, eight times 0.125 s, which is
    // exactly one interval. A doubled subscription would give 2 here.
    EXPECT_EQ(plan.service->Ticks, 1);
}

TEST(Services, DescriptionGivesTheIntervalAndTheEntryRule) {
    CountingService service("s", nullptr);
    std::string text;
    service.Description(text);
    EXPECT_EQ(text, "Tick 1.00s\nRestart timer on enter");
    service.timer.Interval = 2.0f;
    // A deviation turns the single interval into a range around it: 2.0 - 0.5 = 1.50 up to 2.0 +
    // 0.5 = 2.50. Without one, the text gives just the interval.
    service.timer.deviation = 0.5f;
    service.restartTimerOnEnter = false;
    text.clear();
    service.Description(text);
    EXPECT_EQ(text, "Tick 1.50s - 2.50s\nResume timer on enter");
}

} // namespace
} // namespace ArboletTests
