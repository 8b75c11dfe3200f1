/*
 * Composites run over tasks that return scripted statuses, and the tests check the final status,
 * the number of runs per task and the order of those runs. Most trees come from a helper that
 * names the tasks a, b, c in child order, so the journal can be read as letters. A helper then
 * steps the tree until it stops or a frame limit is reached. The random composites draw from a
 * scripted source, which fixes their order, and the utility selector is followed frame by frame
 * through its timer.
 */
#include "TestNodes.h"

#include "ai/arbolet/StandardComposites.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ArboletTests::StandardCompositesTest {
namespace {

using Arbolet::Core::BehaviourTree;
using Arbolet::Core::Composite;
using namespace Arbolet::Standard;

// Steps the tree until it stops, at most `frames` times; the number of frames it took.
int RunToEnd(TreeFixture& f, BehaviourTree& tree, int frames = 50, double delta = 0.125) {
    int taken = 0;
    // The limit keeps a tree that never ends from hanging the test. Reaching it is not reported,
    // so a caller has to check IsRunning itself.
    while (tree.IsRunning() && taken < frames) {
        f.Frame(tree, delta);
        ++taken;
    }
    return taken;
}

// A composite over one recording task per script.
std::unique_ptr<BehaviourTree> CompositeOver(TreeFixture& f, std::unique_ptr<Composite> root,
                                             const std::vector<std::vector<Status>>& scripts,
                                             std::vector<ScriptedTask*>& tasks) {
    // Taken before the pointer is moved into the list, because the children are set at the end,
    // when the list owns the composite.
    Composite* composite = root.get();
    std::vector<std::unique_ptr<BehaviourNode>> nodes;
    nodes.push_back(std::move(root));
    std::vector<BehaviourNode*> children;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        // Names follow the position: the first task is "a", the third "c".
        auto task = std::make_unique<ScriptedTask>(std::string(1, static_cast<char>('a' + i)), &f.journal, scripts[i]);
        // The caller receives plain pointers; the tree owns the tasks, so they are valid just as
        // long as the tree is.
        tasks.push_back(task.get());
        children.push_back(task.get());
        nodes.push_back(std::move(task));
    }
    composite->SetChildren(std::move(children));
    return f.Make(std::move(nodes));
}

struct CompositeCase {
    const char* name;
    // A factory and not a node, since a tree takes ownership of its composite and every case needs
    // a new one.
    std::function<std::unique_ptr<Composite>()> make;
    std::vector<std::vector<Status>> scripts;
    Status expected;
    // In the same order as the scripts; a 0 means that the composite ended before it reached that
    // task.
    std::vector<std::size_t> runs; // of each task
};

constexpr Status S = Status::Success;
constexpr Status F = Status::Failure;
constexpr Status R = Status::Running;

template <typename T>
std::function<std::unique_ptr<Composite>()> Make() {
    return [] { return std::make_unique<T>(); };
}

TEST(StandardComposites, ResultsAndRunsOverRecordingTasks) {
    // Examples of how the counts arise: the parallel over {R, R, S} and {R, F} ends in the second
    // frame, when the second task fails, so both have run twice. Over {R, R, S} and {S} the counts
    // are 3 and 1, because a branch that has finished is not run again while the other goes on. In
    // the parallel selector a failure does not end the node, so {F} runs once and the other task
    // goes on to its fourth run.
    const std::vector<CompositeCase> cases = {
        {"empty sequence succeeds", Make<Sequence>(), {}, S, {}},
        {"empty selector fails", Make<Selector>(), {}, F, {}},
        {"empty random sequence succeeds", Make<RandomSequence>(), {}, S, {}},
        {"empty random selector fails", Make<RandomSelector>(), {}, F, {}},
        {"empty utility selector fails", Make<UtilitySelector>(), {}, F, {}},
        {"empty parallel succeeds", Make<Parallel>(), {}, S, {}},
        {"empty parallel selector fails", Make<ParallelSelector>(), {}, F, {}},
        {"sequence runs all", Make<Sequence>(), {{S}, {S}}, S, {1, 1}},
        {"sequence stops at a failure", Make<Sequence>(), {{F}, {S}}, F, {1, 0}},
        {"selector stops at a success", Make<Selector>(), {{F}, {S}, {S}}, S, {1, 1, 0}},
        {"selector fails when all fail", Make<Selector>(), {{F}, {F}}, F, {1, 1}},
        {"parallel fails on one failure", Make<Parallel>(), {{R, R, S}, {R, F}}, F, {2, 2}},
        {"parallel waits for every success", Make<Parallel>(), {{R, R, S}, {S}}, S, {3, 1}},
        {"parallel selector succeeds on one", Make<ParallelSelector>(), {{R, R, R, S}, {F}}, S, {4, 1}},
        {"parallel selector fails when all fail", Make<ParallelSelector>(), {{R, F}, {F}}, F, {2, 1}},
        {"utility selector moves to the next branch", Make<UtilitySelector>(), {{F}, {F}, {S}}, S, {1, 1, 1}},
        {"utility selector fails when all fail", Make<UtilitySelector>(), {{F}, {R, F}}, F, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeFixture f;
        std::vector<ScriptedTask*> tasks;
        auto tree = CompositeOver(f, c.make(), c.scripts, tasks);
        f.Begin(*tree);
        RunToEnd(f, *tree);
        // Checked first because the helper also returns at its frame limit, where the last status
        // would not yet be the result.
        EXPECT_FALSE(tree->IsRunning());
        EXPECT_EQ(tree->LastStatus(), c.expected);
        for (std::size_t i = 0; i < tasks.size(); ++i) EXPECT_EQ(tasks[i]->Runs, c.runs[i]) << "task " << i;
    }
}

TEST(StandardComposites, ParallelEndInterruptsTheBranchesStillRunning) {
    TreeFixture f;
    std::vector<ScriptedTask*> tasks;
    // Task a keeps running and would not end by itself; b fails on its second run and ends the
    // parallel. The exit of a in the journal shows that it was closed along with its parent and
    // not left open.
    auto tree = CompositeOver(f, std::make_unique<Parallel>(), {{R}, {R, F}}, tasks);
    f.Begin(*tree);
    RunToEnd(f, *tree);
    EXPECT_EQ(tree->LastStatus(), F);
    const std::string journal = f.journal.Take();
    EXPECT_NE(journal.find("exit:a"), std::string::npos) << journal;
}

// The order of the runs of a, b and c, as the journal has them.
std::string RunOrder(Journal& journal) {
    std::string order;
    // Just the lines that begin with "run:" count; the four characters are cut off, so "run:b"
    // adds "b". Enter and exit lines are skipped.
    for (const auto& line : journal.lines)
        if (line.rfind("run:", 0) == 0) order += line.substr(4);
    // Emptied so that the next call gives the order of the next traversal alone.
    journal.lines.clear();
    return order;
}

TEST(StandardComposites, RandomSequenceRunsEachChildOncePerEntryInAFreshOrder) {
    TreeFixture f;
    // Each entry swaps positions 0, 1 and 2 in turn with the drawn ones.
    Support::Core::ScriptedRandom random({2, 0, 1, 0, 0, 0, 1, 2, 2}, {});
    auto root = std::make_unique<RandomSequence>();
    RandomSequence* sequence = root.get();
    std::vector<ScriptedTask*> tasks;
    std::vector<std::unique_ptr<BehaviourNode>> nodes;
    nodes.push_back(std::move(root));
    for (const char* name : {"a", "b", "c"}) {
        auto task = std::make_unique<ScriptedTask>(name, &f.journal);
        tasks.push_back(task.get());
        nodes.push_back(std::move(task));
    }
    sequence->SetChildren({tasks[0], tasks[1], tasks[2]});
    // Built by hand and not through the fixture, so that the tree draws from the scripted source.
    // Blackboard and nodes are in place before Start.
    BehaviourTree tree("Random", f.time, random);
    tree.SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
    tree.SetNodes(std::move(nodes));
    tree.Start();

    // [0,1,2] -> swap(0,2) [2,1,0] -> swap(1,0) [1,2,0] -> swap(2,1) [1,0,2]
    // Each entry shuffles the order the last one left:
    // [1,0,2] -> swap(0,0) -> swap(1,0) [0,1,2] -> swap(2,0) [2,1,0]
    // [2,1,0] -> swap(0,1) [1,2,0] -> swap(1,2) [1,0,2] -> swap(2,2)
    for (const char* expected : {"bac", "cba", "bac"}) {
        // Started once and traversed three times: the shuffled order is kept in the node between
        // traversals, so each expected string depends on the one before.
        tree.BeginTraversal();
        RunToEnd(f, tree);
        EXPECT_EQ(tree.LastStatus(), S);
        EXPECT_EQ(RunOrder(f.journal), expected);
    }
    // One draw is taken per position even when it swaps a position with itself, as in swap(0,0)
    // and swap(2,2).
    EXPECT_EQ(random.IntCalls(), 9);
}

TEST(StandardComposites, RandomSelectorStopsAtTheFirstSuccessInItsOrder) {
    TreeFixture f;
    // The first draw swaps positions 0 and 2; the other two swap a position with itself. The order
    // is therefore c, b, a, and since c and b fail, all three run before a succeeds.
    Support::Core::ScriptedRandom random({2, 1, 2}, {}); // [2,1,0] -> [2,1,0] -> [2,1,0]
    auto root = std::make_unique<RandomSelector>();
    RandomSelector* selector = root.get();
    ScriptedTask* a;
    ScriptedTask* b;
    ScriptedTask* c;
    auto nodes = PreOrder(std::move(root), Node(a, "a", &f.journal), Node(b, "b", &f.journal, std::vector{F}),
                          Node(c, "c", &f.journal, std::vector{F}));
    selector->SetChildren({a, b, c});
    BehaviourTree tree("Random", f.time, random);
    tree.SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
    tree.SetNodes(std::move(nodes));
    tree.Start();
    tree.BeginTraversal();
    RunToEnd(f, tree);
    EXPECT_EQ(tree.LastStatus(), S);
    EXPECT_EQ(RunOrder(f.journal), "cba");
}

// A task whose utility the test sets; it runs until told otherwise.
class UtilityTask final : public Journaled<Arbolet::Core::Task> {
public:
    UtilityTask(std::string name, Journal* journal, float utility)
        : Journaled(std::move(name), journal), Utility(utility) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<UtilityTask>(*this); }
    // Writes nothing to the journal, so the tests below see just "enter" and "exit" lines for
    // these tasks.
    Status Run() override { return Status::Running; }
    // Read from the field at every call, so a test can change it while the tree runs; what matters
    // is when the selector asks.
    float UtilityValue() override { return Utility; }
    float Utility;
};

TEST(StandardComposites, UtilitySelectorPicksTheHighestBranchAndReevaluatesOnItsTimer) {
    // Each branch is a single task, whose maximum and sum are the same number, so both evaluations
    // must follow the same course.
    for (const auto evaluation : {UtilitySelector::Evaluation::Max, UtilitySelector::Evaluation::Sum}) {
        SCOPED_TRACE(static_cast<int>(evaluation));
        TreeFixture f;
        UtilitySelector* root;
        UtilityTask* a;
        UtilityTask* b;
        auto nodes = PreOrder(Node(root), Node(a, "a", &f.journal, 1.0f), Node(b, "b", &f.journal, 2.0f));
        root->SetChildren({a, b});
        root->evaluation = evaluation;
        root->timer.Interval = 0.5f;
        auto tree = f.Make(std::move(nodes));
        f.Begin(*tree);
        f.Frame(*tree, 0.125);
        EXPECT_EQ(f.journal.Take(), "enter:b");

        a->Utility = 3.0f; // seen at the next expiry only
        f.Frame(*tree, 0.125);
        f.Frame(*tree, 0.125);
        EXPECT_EQ(f.journal.Take(), "");
        // A timer added in a frame joins the ticks at the next frame and first ticks in the one after.
        f.Frame(*tree, 0.125);
        f.Frame(*tree, 0.125);
        EXPECT_EQ(f.journal.Take(), "");
        // The sixth frame. The timer was added in the first and is ticked in frames 3 to 6, four
        // times 0.125 s, which uses up the interval of 0.5. Just now is a's 3.0 compared with b's
        // 2.0.
        f.Frame(*tree, 0.125);
        EXPECT_EQ(f.journal.Take(), "exit:b"); // the root selector queues the new branch
        f.Frame(*tree, 0.125);
        EXPECT_EQ(f.journal.Take(), "enter:a");
        EXPECT_EQ(root->highestUtilityChild, 0);
        // The interrupted branch stays a candidate.
        EXPECT_EQ(root->branchesLeftToRun, (std::vector<std::int32_t>{0, 1}));
        EXPECT_TRUE(tree->IsRunning());
    }
}

TEST(StandardComposites, UtilitySelectorTieGoesToTheEarliestBranch) {
    TreeFixture f;
    std::vector<ScriptedTask*> tasks;
    auto root = std::make_unique<UtilitySelector>();
    UtilitySelector* selector = root.get();
    auto tree = CompositeOver(f, std::move(root), {{R}, {R}}, tasks);
    f.Begin(*tree);
    f.Frame(*tree);
    // Both tasks report the same utility, so a later branch has to be strictly better to be
    // chosen. The second task is not run at all.
    EXPECT_EQ(selector->highestUtilityChild, 0);
    EXPECT_EQ(tasks[0]->Runs, 1u);
    EXPECT_EQ(tasks[1]->Runs, 0u);
}

TEST(StandardComposites, UtilitySelectorSummary) {
    UtilitySelector node;
    // With no deviation set, the text shows a single interval with two decimals and not a range.
    node.timer.Interval = 1.5f;
    std::string text;
    node.Description(text);
    EXPECT_EQ(text, "Reevaluate every 1.50s");
}

} // namespace
} // namespace ArboletTests::StandardCompositesTest
