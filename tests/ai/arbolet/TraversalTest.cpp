/*
 * Runs small hand-built trees one frame at a time and compares the journal with the exact order of
 * enters, runs and exits. Each test lists its nodes in pre-order, links them through the raw
 * pointers that Node hands out, and then moves the list into a tree, which leaves those pointers
 * valid. Begin has to come before the first Frame, as it starts the tree and opens a run. Take
 * empties the journal, so each comparison covers only what happened since the one before. Nodes
 * given a null journal stay silent.
 */
#include "TestNodes.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

namespace ArboletTests {
namespace {

using Arbolet::Core::BehaviourTree;

// Pins where an update stops: once the root has run, even if that run has just picked another
// child.
TEST(BehaviourTreeTraversal, RootSequenceOfTwoInstantTasksTakesTwoUpdates) {
    TreeFixture f;
    TestSequence* root;
    ScriptedTask* a;
    ScriptedTask* b;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(a, "a", &f.journal), Node(b, "b", &f.journal));
    root->SetChildren({a, b});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);

    // Entering goes straight down to the first leaf, so the root is entered but first runs after a
    // has exited. That run picks b and ends the update.
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:root enter:a run:a exit:a run:root");
    EXPECT_TRUE(tree->IsRunning());

    // After b the child index is 2, past the last child, so CurrentChild gives null and the
    // sequence succeeds.
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:b run:b exit:b run:root exit:root");
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Success);

    // Ended: updates do nothing until a new run begins.
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "");
}

// The counterpart of the test above: a composite below the root does not end the update when it
// runs. The inner sequence picks b and the iterator goes on at once, so the root's only run comes
// at the very end.
TEST(BehaviourTreeTraversal, InnerCompositeRunsBothTasksInTheFirstUpdate) {
    TreeFixture f;
    TestSequence* root;
    TestSequence* inner;
    ScriptedTask* a;
    ScriptedTask* b;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(inner, "inner", &f.journal), Node(a, "a", &f.journal),
                          Node(b, "b", &f.journal));
    root->SetChildren({inner});
    inner->SetChildren({a, b});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);

    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:root enter:inner enter:a run:a exit:a run:inner enter:b run:b exit:b run:inner "
                                "exit:inner run:root exit:root");
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Success);
}

// A leaf that returns Running ends the update, and the next update runs it again without entering
// it anew. The script has one entry, so the index min(Runs, 0) stays at 0 and the answer is
// Running each time.
TEST(BehaviourTreeTraversal, RunningTaskRunsOncePerUpdate) {
    TreeFixture f;
    TestSequence* root;
    ScriptedTask* a;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(a, "a", &f.journal, std::vector{Status::Running}));
    root->SetChildren({a});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    for (int frame = 0; frame < 3; ++frame) f.Frame(*tree);
    EXPECT_EQ(a->Runs, 3u);
    EXPECT_EQ(tree->LastStatus(), Status::Running);
}

// The exits start at the top of the iterator's stack, which is the deepest node, and finish with
// the root.
TEST(BehaviourTreeTraversal, InterruptExitsTopDownKeepsTheStatusAndAllowsANewRun) {
    TreeFixture f;
    TestSequence* root;
    TestSequence* inner;
    ScriptedTask* a;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(inner, "inner", &f.journal),
                          Node(a, "a", &f.journal, std::vector{Status::Running}));
    root->SetChildren({inner});
    inner->SetChildren({a});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    f.Frame(*tree);
    // Drops the lines of the first frame, so that the next comparison sees the interrupt alone.
    f.journal.Take();

    // Interrupting gives the run no result of its own: the status stays at the Running that a left
    // behind.
    tree->Interrupt();
    EXPECT_EQ(f.journal.Take(), "exit:a exit:inner exit:root");
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Running);

    // Start is not needed again, only a new traversal, which enters every node on the path afresh.
    tree->BeginTraversal();
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:root enter:inner enter:a run:a");
}

// Interrupting at an inner node unwinds the stack down to and including that node and leaves the
// rest of the run alive.
TEST(BehaviourTreeTraversal, InterruptingASubtreeLeavesItsParentOnTop) {
    TreeFixture f;
    TestSequence* root;
    TestSequence* inner;
    ScriptedTask* a;
    ScriptedTask* b;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(inner, "inner", &f.journal),
                          Node(a, "a", &f.journal, std::vector{Status::Running}), Node(b, "b", &f.journal));
    root->SetChildren({inner, b});
    inner->SetChildren({a});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    f.Frame(*tree);
    f.journal.Take();

    BehaviourTree::Interrupt(inner);
    EXPECT_EQ(f.journal.Take(), "exit:a exit:inner");
    ASSERT_TRUE(tree->IsRunning());
    // Both sides are pre-order indices: the root's 0 is what the iterator now stands on.
    EXPECT_EQ(tree->MainIterator()->CurrentIndex(), root->PreOrderIndex());
    // No exit report: the root decides on its next run and goes on with the child it is at.
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "run:root");
    EXPECT_EQ(root->CurrentChildIndex, 0);
    // The root's run picked inner again, because its child index was still 0 and so the exit
    // status was not looked at. Entering waited for this update, since a run of the root ends the
    // one it happens in.
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:inner enter:a run:a");
}

// A decorator with no child is itself the leaf, so it runs right after it is entered.
TEST(BehaviourTreeTraversal, DecoratorWithoutAChildSeesNoChildStatus) {
    TreeFixture f;
    TestSequence* root;
    TestPassthrough* lonely;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(lonely, "lonely", &f.journal));
    root->SetChildren({lonely});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:root enter:lonely run:lonely exit:lonely run:root exit:root");
    // SeenChildStatus starts out as Running, so an empty value proves that Run stored what
    // LastChildExitStatus gave. value_or then turns it into the Failure that the root passes on.
    EXPECT_FALSE(lonely->SeenChildStatus.has_value());
    EXPECT_EQ(tree->LastStatus(), Status::Failure);
}

// In pre-order the nodes are root 0, inner 1, a 2, b 3 and c 4. The expected values below differ
// from these, so a mix-up of the orders would show.
TEST(BehaviourTreeTraversal, StartComputesOrdersAndHeight) {
    TreeFixture f;
    TestSequence* root;
    TestSequence* inner;
    ScriptedTask* a;
    ScriptedTask* b;
    ScriptedTask* c;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(inner, "inner", &f.journal), Node(a, "a", &f.journal),
                          Node(b, "b", &f.journal), Node(c, "c", &f.journal));
    root->SetChildren({inner, c});
    inner->SetChildren({a, b});
    auto tree = f.Make(std::move(nodes));
    tree->Start();
    // Height counts the steps down from the root: root to inner to a makes 2.
    EXPECT_EQ(tree->Height, 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector{a->PostOrderIndex(), b->PostOrderIndex(), inner->PostOrderIndex(), c->PostOrderIndex(),
                           root->PostOrderIndex()}),
              (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ((std::vector{root->LevelOrder(), inner->LevelOrder(), a->LevelOrder(), c->LevelOrder()}),
              (std::vector{0, 1, 2, 1}));
    EXPECT_TRUE(BehaviourTree::IsUnderSubtree(inner, a));
    EXPECT_FALSE(BehaviourTree::IsUnderSubtree(inner, c));
    // A null subtree stands for the whole tree, so every node counts as under it.
    EXPECT_TRUE(BehaviourTree::IsUnderSubtree(nullptr, c));
    EXPECT_EQ(tree->GetNodes<ScriptedTask>(), (std::vector<ScriptedTask*>{a, b, c}));
    EXPECT_EQ(a->Iterator, tree->MainIterator());
}

// Without nodes Start refuses with a warning, and the calls after it do nothing.
TEST(BehaviourTreeTraversal, TreeWithoutRootWarnsAndStaysIdle) {
    TreeFixture f;
    auto tree = f.Make({});
    Platform::LogCapture log;
    tree->Start();
    tree->BeginTraversal();
    f.Frame(*tree);
    // Exactly one line: neither BeginTraversal nor Update may add a message of its own for a tree
    // that never started.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Cannot start tree with a null root.");
    EXPECT_FALSE(tree->IsInitialized());
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Failure);
}

// A parallel composite is no leaf, so its Running does not end the update as a task's would, and
// below the root nothing else does either. Only the bound on runs stops the loop. The journal is
// left out because it would fill with repeats.
TEST(BehaviourTreeTraversal, ParallelBelowTheRootRepeatsUntilTheRunBound) {
    TreeFixture f;
    TestSequence* root;
    TestParallel* parallel;
    ScriptedTask* a;
    ScriptedTask* b;
    auto nodes = PreOrder(Node(root, "root", nullptr), Node(parallel, "parallel", nullptr),
                          Node(a, "a", nullptr, std::vector{Status::Running}),
                          Node(b, "b", nullptr, std::vector{Status::Running}));
    root->SetChildren({parallel});
    parallel->SetChildren({a, b});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    f.Frame(*tree);
    // Each run of the parallel composite advances both branches once; the iterator stops at its bound.
    EXPECT_EQ(a->Runs, static_cast<std::size_t>(Arbolet::Core::BehaviourIterator::MaxRunsPerUpdate));
    EXPECT_EQ(b->Runs, a->Runs);
    EXPECT_TRUE(tree->IsRunning());
    // Each branch is walked by an iterator of its own, while the composite itself stays on the
    // main one.
    EXPECT_NE(a->Iterator, tree->MainIterator());
    EXPECT_EQ(parallel->Iterator, tree->MainIterator());
}

// Here the parallel composite is the root, so it runs once per update and the branches can be
// followed frame by frame.
TEST(BehaviourTreeTraversal, ParallelExitInterruptsLiveBranches) {
    TreeFixture f;
    TestParallel* parallel;
    ScriptedTask* fails;
    TestSequence* branch;
    ScriptedTask* runs;
    auto nodes =
        PreOrder(Node(parallel, "parallel", &f.journal),
                 Node(fails, "fails", &f.journal, std::vector{Status::Running, Status::Failure}),
                 Node(branch, "branch", &f.journal), Node(runs, "runs", &f.journal, std::vector{Status::Running}));
    parallel->SetChildren({fails, branch});
    branch->SetChildren({runs});
    auto tree = f.Make(std::move(nodes));
    f.Begin(*tree);
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "enter:parallel run:parallel enter:fails run:fails enter:branch enter:runs run:runs");

    // The composite checks the statuses before it runs its branches. In this frame it still sees
    // two Running ones, and only then does the second script entry of fails produce the Failure.
    f.Frame(*tree);
    EXPECT_EQ(f.journal.Take(), "run:parallel run:fails exit:fails run:runs");
    EXPECT_EQ(parallel->ChildStatuses(), (std::vector{Status::Failure, Status::Running}));

    // The failed branch is seen at the parallel's next run, which fails and interrupts the other.
    f.Frame(*tree);
    // The branch's exits come before the composite's own, because Journaled::OnExit calls the
    // base, which interrupts the branches, before it writes its line.
    EXPECT_EQ(f.journal.Take(), "run:parallel exit:runs exit:branch exit:parallel");
    EXPECT_FALSE(parallel->BranchIterators()[1]->IsRunning());
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Failure);
}

// In pre-order the nodes are root 0, wrap 1, a 2 and b 3, and the copy keeps these indices.
// Parents, children and the owning tree must all point into the copy, as a link left on the asset
// would let a run of the copy change it.
TEST(BehaviourTreeTraversal, CloneRelinksIntoTheCopy) {
    TreeFixture f;
    TestSequence* root;
    TestPassthrough* wrap;
    ScriptedTask* a;
    ScriptedTask* b;
    auto nodes = PreOrder(Node(root, "root", &f.journal), Node(wrap, "wrap", &f.journal), Node(a, "a", &f.journal),
                          Node(b, "b", &f.journal, std::vector{Status::Failure}));
    root->SetChildren({wrap, b});
    wrap->SetChild(a);
    auto asset = f.Make(std::move(nodes));
    // Set before cloning, as the copy has to carry the blackboard's values too.
    asset->GetBlackboard()->Set("Speed", 2.5f);

    auto copy = BehaviourTree::Clone(*asset);
    ASSERT_EQ(copy->NodeCount(), 4);
    EXPECT_EQ(copy->Name(), "Test");
    EXPECT_FALSE(copy->IsInitialized());
    auto* copyRoot = dynamic_cast<TestSequence*>(copy->Root());
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_NE(copyRoot, root);
    ASSERT_EQ(copyRoot->ChildCount(), 2);
    // Finds the counterpart by the pre-order index, which nodes have before any Start.
    auto* copyWrap = BehaviourTree::GetInstanceVersion<TestPassthrough>(*copy, wrap);
    EXPECT_EQ(copyRoot->GetChildAt(0), copyWrap);
    EXPECT_EQ(copyWrap->Parent, copyRoot);
    EXPECT_EQ(copyWrap->Child(), copy->GetNode(2));
    EXPECT_EQ(copy->GetNode(2)->Parent, copyWrap);
    EXPECT_EQ(copyRoot->GetChildAt(1)->ChildOrder(), 1);
    EXPECT_EQ(copy->GetNode(3)->Tree(), copy.get());
    const auto* scripted = dynamic_cast<ScriptedTask*>(copy->GetNode(3));
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->Script, (std::vector{Status::Failure}));
    EXPECT_EQ(copy->GetBlackboard()->Get<float>("Speed"), 2.5f);

    // The copy runs on its own; the asset's nodes are never touched.
    copy->Start();
    copy->BeginTraversal();
    // Two frames are needed: the first runs a and wrap and ends when the root picks b; in the
    // second b fails and the root with it.
    f.Frame(*copy);
    f.Frame(*copy);
    EXPECT_EQ(copy->LastStatus(), Status::Failure);
    EXPECT_EQ(a->Runs, 0u);
    const auto* ran = dynamic_cast<ScriptedTask*>(copy->GetNode(2));
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(ran->Runs, 1u);
}

// The lookup answers null where GetNode throws, so callers can ask about a node the copy may not
// have.
TEST(BehaviourTreeTraversal, InstanceVersionOfANodeOutsideTheCopyIsNone) {
    TreeFixture f;
    TestSequence* root;
    ScriptedTask* a;
    auto nodes = PreOrder(Node(root, "root", nullptr), Node(a, "a", nullptr));
    root->SetChildren({a});
    auto big = f.Make(std::move(nodes));
    TestSequence* lone;
    auto small = f.Make(PreOrder(Node(lone, "lone", nullptr)));
    ScriptedTask stray("stray", nullptr);

    // The index of a is 1, while small holds only index 0.
    EXPECT_EQ(BehaviourTree::GetInstanceVersion(*small, a), nullptr);      // beyond the copy's nodes
    EXPECT_EQ(BehaviourTree::GetInstanceVersion(*small, &stray), nullptr); // index -1
    // Index 0 exists in big, but the node there is a TestSequence and not the type asked for.
    EXPECT_EQ(BehaviourTree::GetInstanceVersion<ScriptedTask>(*big, root), nullptr);
    EXPECT_THROW(big->GetNode(2), Platform::Exception);
    EXPECT_THROW(big->GetNode(-1), Platform::Exception);
}

TEST(BehaviourTreeTraversal, ClearStructureUnlinksAndReportsMissingNodes) {
    TreeFixture f;
    TestSequence* root;
    ScriptedTask* a;
    // The middle slot is deliberately null; the tree accepts it and only ClearStructure complains.
    auto nodes = PreOrder(Node(root, "root", nullptr), std::unique_ptr<BehaviourNode>(), Node(a, "a", nullptr));
    root->SetChildren({a});
    auto tree = f.Make(std::move(nodes));
    // Capturing starts after Make, so the single error counted below comes from ClearStructure.
    Platform::LogCapture log;
    tree->ClearStructure();
    EXPECT_EQ(tree->NodeCount(), 0);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Saving can have a problems with serialization"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("[BehaviourTree]"), std::string::npos);
}

} // namespace
} // namespace ArboletTests
