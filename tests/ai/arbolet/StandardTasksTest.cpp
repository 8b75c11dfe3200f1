/*
 * Checks the leaf tasks, the inclusion of one tree in another, the reading of nodes from JSON, and
 * small utilities for rounding, results, change events and type names. Task tests build a tree by
 * hand, then count frames or read its status. Loading tests write JSON files into a temporary
 * folder, load them through a set of registered kinds, and then inspect the loaded asset, run a
 * clone of it or check the error text. A node's index in a loaded tree is its position in the
 * file's "nodes" list.
 */
#include "TestNodes.h"

#include "ai/arbolet/StandardComposites.h"
#include "ai/arbolet/StandardConditionals.h"
#include "ai/arbolet/StandardDecorators.h"
#include "ai/arbolet/StandardKinds.h"
#include "ai/arbolet/StandardTasks.h"
#include "ai/arbolet/Utilities.h"
#include "platform/core/LogSink.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ArboletTests::StandardTasksTest {
namespace {

using Arbolet::Core::BehaviourTree;
using namespace Arbolet::Standard;

constexpr Status S = Status::Success;
constexpr Status F = Status::Failure;

// The default wait is one second and its entry frame counts towards it: 30 frames of 1/30 s, not
// 31. As 1/30 is not exact in binary, the count also shows that rounding adds no extra frame.
TEST(StandardTasks, WaitOfOneSecondAtThirtyFramesASecond) {
    TreeFixture f;
    Wait* root;
    auto tree = f.Make(PreOrder(Node(root)));
    f.Begin(*tree);
    int frames = 0;
    // The bound makes a wait that does not end fail the count below instead of hanging the test.
    while (tree->IsRunning() && frames < 100) {
        f.Frame(*tree, 1.0 / 30.0);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(tree->LastStatus(), S);
    EXPECT_EQ(tree->ActiveTimerCount(), 0); // not one of the tree's timers
}

// Each entry adds a new draw to the base of one second: 1 - 0.5 = 0.5 s is 4 frames of 0.125 s, 1
// + 0.5 = 1.5 s is 12, and 1 + 0 is 8. The frame length is exact in binary, so the counts do not
// hang on rounding.
TEST(StandardTasks, WaitWithDeviationDrawsItsLengthAtEachEntry) {
    TreeFixture f;
    Support::Core::ScriptedRandom random({}, {-0.5f, 0.5f, 0.0f});
    Wait* root;
    auto nodes = PreOrder(Node(root));
    root->timer.deviation = 0.5f;
    // Built by hand so that the tree draws from the scripted source. That object is read again
    // after the runs, so it has to outlive the tree and is declared before it.
    BehaviourTree tree("Wait", f.time, random);
    tree.SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
    tree.SetNodes(std::move(nodes));
    tree.Start();
    for (const int expectedFrames : {4, 12, 8}) { // 0.5 s, 1.5 s and 1 s in 0.125 s frames
        // One Start serves all three traversals; each of them enters the wait anew and so takes
        // the next draw.
        tree.BeginTraversal();
        int frames = 0;
        while (tree.IsRunning() && frames < 100) {
            f.Frame(tree, 0.125);
            ++frames;
        }
        EXPECT_EQ(frames, expectedFrames);
    }
    // The bounds of the last draw: a deviation of 0.5 asks for a value between -0.5 and 0.5.
    EXPECT_FLOAT_EQ(random.LastMin(), -0.5f);
    EXPECT_FLOAT_EQ(random.LastMax(), 0.5f);
}

TEST(StandardTasks, IdleRunsForever) {
    TreeFixture f;
    Idle* root;
    auto tree = f.Make(PreOrder(Node(root)));
    f.Begin(*tree);
    for (int frame = 0; frame < 20; ++frame) f.Frame(*tree);
    EXPECT_TRUE(tree->IsRunning());
}

// The task succeeds when the draw is at or below the chance. A draw of exactly 0 therefore
// succeeds even at chance 0, and a draw of 1 succeeds at chance 1, while 0.5001 fails against 0.5.
TEST(StandardTasks, ChanceIncludesBothEnds) {
    struct Case {
        float chance;
        float draw;
        Status expected;
    };
    for (const Case& c : {Case{1.0f, 1.0f, S}, Case{1.0f, 0.3f, S}, Case{0.0f, 0.0f, S}, Case{0.0f, 0.001f, F},
                          Case{0.5f, 0.5f, S}, Case{0.5f, 0.5001f, F}}) {
        // Each chance appears in two cases, so the trace needs the draw as well to tell them
        // apart.
        SCOPED_TRACE(testing::Message() << c.chance << " " << c.draw);
        TreeFixture f;
        Support::Core::ScriptedRandom random({}, {c.draw});
        Chance* root;
        auto nodes = PreOrder(Node(root));
        root->chance = c.chance;
        BehaviourTree tree("Chance", f.time, random);
        tree.SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
        tree.SetNodes(std::move(nodes));
        tree.Start();
        tree.BeginTraversal();
        f.Frame(tree);
        EXPECT_EQ(tree.LastStatus(), c.expected);
    }
}

// The summary shows the first line of the message, cut to 20 characters with "..." added if the
// line is longer: 20 characters stay whole, 21 lose the last one. Kinds other than Normal put
// their name, or their bare number if they have none, on a line above. An empty first line makes
// the whole summary empty, kind included.
TEST(StandardTasks, PrintLogsByKindAndSummarisesItsFirstLine) {
    struct Case {
        std::string message;
        Print::LogType type;
        // No value means that nothing may be logged. The node still succeeds then, as with kind 7,
        // which lies outside the named ones.
        std::optional<Platform::ELogLevel> level;
        std::string summary;
    };
    const std::vector<Case> cases = {
        {"Print Node", Print::LogType::Normal, Platform::ELogLevel::Log, "Print Node"},
        {"first line\nsecond", Print::LogType::Warning, Platform::ELogLevel::Warning, "Warning\nfirst line"},
        {"exactly twenty chars", Print::LogType::Error, Platform::ELogLevel::Error, "Error\nexactly twenty chars"},
        {"twenty-one characters", Print::LogType::Normal, Platform::ELogLevel::Log, "twenty-one character..."},
        {"", Print::LogType::Warning, Platform::ELogLevel::Warning, ""},
        {"\nbelow", Print::LogType::Error, Platform::ELogLevel::Error, ""},
        {"other kind", static_cast<Print::LogType>(7), std::nullopt, "7\nother kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TreeFixture f;
        Print* root;
        auto tree = f.Make(PreOrder(Node(root)));
        // Setting fields after Make works because the tree holds the very node that root points
        // to.
        root->message = c.message;
        root->logType = c.type;
        std::string summary;
        root->Description(summary);
        EXPECT_EQ(summary, c.summary);

        // The capture lives for one pass of the loop, so each case counts its own log lines.
        Platform::LogCapture logs;
        f.Begin(*tree);
        f.Frame(*tree);
        EXPECT_EQ(tree->LastStatus(), S);
        if (!c.level.has_value()) {
            EXPECT_TRUE(logs.Lines().empty());
            continue;
        }
        // ASSERT rather than EXPECT: with no line captured, the indexing below would read past the
        // end.
        ASSERT_EQ(logs.Lines().size(), 1u);
        EXPECT_EQ(logs.Lines()[0].level, *c.level);
        EXPECT_EQ(logs.Lines()[0].text, c.message); // the whole message
    }
}

TEST(StandardTasks, WaitAndIdleSummaries) {
    Wait wait;
    wait.timer.Interval = 1.5f;
    std::string text;
    wait.Description(text);
    // The expected text is Russian and compared byte for byte, so this file has to keep the same
    // encoding as the source that produces it. The interval is shown with two decimals.
    EXPECT_EQ(text, "Ожидаем '1.50'сек.");
    // Emptied so that the next check sees the second summary alone.
    text.clear();
    Idle().Description(text);
    EXPECT_EQ(text, "Run forever");
}

// A folder of tree files that goes away with the test.
struct TreeFolder {
    std::filesystem::path path;
    explicit TreeFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("varnholt-arbolet-" + name)) {
        // Removes what an aborted earlier run may have left, since stray files would be loaded
        // too. The path depends on the name alone, so two live folders of the same name would
        // delete each other's files; each test needs its own name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TreeFolder() { std::filesystem::remove_all(path); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before LoadFolder reads it. The name given here becomes the asset's name: a file written as
    // "Outer" is found with Find("Outer").
    void Write(const std::string& name, const std::string& json) const {
        std::ofstream(path / (name + ".json")) << json;
    }
};

// Members are built in the order they are declared, and assets is built from kinds and from the
// fixture's clock and random source. It has to stay last, which also means that it is destroyed
// first.
struct StandardAssets {
    TreeFixture f;
    Arbolet::Core::NodeKinds kinds;
    Arbolet::Core::TreeAssets assets{kinds, f.time, f.random};
    StandardAssets() {
        // The kinds have to be registered before a folder is loaded, because the loader looks up
        // the "kind" names of the files among them.
        RegisterStandardKinds(kinds, assets);
        // The test kinds' own composites would clash with the standard names: only the task.
        Journal* journal = &f.journal;
        // The lambda keeps a pointer into this object's own fixture, so a copied or moved
        // StandardAssets would still write to the old journal.
        kinds.Register("Task", [journal](const nlohmann::json& entry, const Platform::Json::FieldReader& fields) {
            // The word "Running" gives Running and any other word gives Success, so a file cannot
            // script a failure here. A task without a script gets a single Success.
            std::vector<Status> script;
            for (const auto& step : fields.List(entry, "script"))
                script.push_back(step.get<std::string>() == "Running" ? Status::Running : Status::Success);
            if (script.empty()) script.push_back(Status::Success);
            return std::make_unique<ScriptedTask>(fields.Text(entry, "name"), journal, std::move(script));
        });
    }
};

// With no asset named there is no copy to run: the include fails in the first frame, and the
// sequence ends without going on to `after`.
TEST(StandardTasks, IncludeWithoutAnAssetFailsAtOnceAndEntersNothing) {
    TreeFixture f;
    Sequence* root;
    Include* include;
    ScriptedTask* after;
    auto tree = f.Make(PreOrder(Node(root), Node(include), Node(after, "after", &f.journal)));
    root->SetChildren({include, after});
    std::string text;
    include->Description(text);
    EXPECT_EQ(text, "Tree not set");
    f.Begin(*tree);
    f.Frame(*tree);
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), F);
    EXPECT_EQ(after->Runs, 0u);
    EXPECT_EQ(include->RunningSubTree, nullptr);
}

TEST(StandardTasks, IncludeRunsItsOwnCopyWithItsOwnBlackboard) {
    TreeFolder folder("include");
    // "Outer" names "Inner", which loads after it.
    folder.Write("Outer", R"({"nodes": [
        {"kind": "Sequence", "children": [1, 2]},
        {"kind": "Include", "subtreeAsset": "Inner"},
        {"kind": "Task", "name": "after"}]})");
    folder.Write("Inner", R"({"nodes": [
        {"kind": "Sequence", "children": [1, 2]},
        {"kind": "Wait", "interval": 0.25},
        {"kind": "Task", "name": "inner"}],
        "blackboard": [{"key": "Inner", "type": 1, "value": "2"}]})");
    StandardAssets a;
    a.assets.LoadFolder(folder.path);
    const auto tree = BehaviourTree::Clone(*a.assets.Find("Outer"));
    // Start is what gives the include its copy: RunningSubTree is checked below before any
    // traversal has begun.
    tree->Start();
    auto* include = dynamic_cast<Include*>(tree->GetNode(1));
    ASSERT_NE(include, nullptr);
    ASSERT_NE(include->RunningSubTree, nullptr);
    EXPECT_NE(include->RunningSubTree.get(), a.assets.Find("Inner")); // a copy, never the asset
    std::string text;
    include->Description(text);
    EXPECT_EQ(text, "Include Inner");
    EXPECT_FALSE(tree->GetBlackboard()->Contains("Inner"));
    // The inner file's entry lands in the copy's own blackboard and not in the outer tree's. Its
    // value is written as the text "2" and comes out as the number 2.
    EXPECT_FLOAT_EQ(include->RunningSubTree->GetBlackboard()->Get<float>("Inner"), 2.0f);

    tree->BeginTraversal();
    int frames = 0;
    while (tree->IsRunning() && frames < 20) {
        a.f.Frame(*tree, 0.125);
        ++frames;
    }
    EXPECT_EQ(tree->LastStatus(), S);
    // The include keeps running until its copy has ended, so `inner` is left before `after` is
    // entered. The wait in front of `inner` writes no journal lines.
    EXPECT_EQ(a.f.journal.Take(), "enter:inner run:inner exit:inner enter:after run:after exit:after");
}

TEST(StandardTasks, ExitOfAnIncludeInterruptsItsRunningCopy) {
    TreeFolder folder("include-exit");
    folder.Write("Outer", R"({"nodes": [
        {"kind": "TimeLimit", "interval": 0.25, "children": [1]},
        {"kind": "Include", "subtreeAsset": "Inner"}]})");
    folder.Write("Inner", R"({"nodes": [{"kind": "Task", "name": "inner", "script": ["Running"]}]})");
    StandardAssets a;
    a.assets.LoadFolder(folder.path);
    const auto tree = BehaviourTree::Clone(*a.assets.Find("Outer"));
    tree->Start();
    tree->BeginTraversal();
    // One frame is enough to enter the include and run the inner task, which answers Running and
    // so keeps both trees going.
    a.f.Frame(*tree);
    auto* include = dynamic_cast<Include*>(tree->GetNode(1));
    ASSERT_TRUE(include != nullptr && include->RunningSubTree != nullptr);
    EXPECT_TRUE(include->RunningSubTree->IsRunning());
    // Interrupting the outer tree leaves the include, which in turn interrupts its copy. Without
    // that second step the inner tree would stay running and exit:inner would be missing.
    tree->Interrupt();
    EXPECT_FALSE(include->RunningSubTree->IsRunning());
    EXPECT_EQ(a.f.journal.Take(), "enter:inner run:inner exit:inner");
}

// Loading itself refuses such trees, so none of them has to be run to find the loop. The message
// names the file the path starts from and spells the path out until it returns there, as in A -> B
// -> A.
TEST(StandardTasks, TreesThatIncludeThemselvesAreRefusedNamingTheAsset) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string message;
    };
    const std::string selfInclude = R"({"nodes": [{"kind": "Include", "subtreeAsset": "Loop"}]})";
    const std::vector<Case> cases = {
        {"directly", {{"Loop", selfInclude}}, "Loop.json: the tree includes itself (Loop -> Loop)"},
        {"through another",
         {{"A", R"({"nodes": [{"kind": "Include", "subtreeAsset": "B"}]})"},
          {"B", R"({"nodes": [{"kind": "Sequence", "children": [1]}, {"kind": "Include", "subtreeAsset": "A"}]})"}},
         "A.json: the tree includes itself (A -> B -> A)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeFolder folder(std::string("cycle-") + c.name);
        for (const auto& [name, json] : c.files) folder.Write(name, json);
        StandardAssets a;
        try {
            a.assets.LoadFolder(folder.path);
            // Reached only if loading did not throw. ADD_FAILURE records the failure and goes on,
            // so the remaining cases are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const Platform::DataException& error) {
            // A substring search, so text before or after the expected part does not matter; the
            // full message is printed if the part is missing.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // Two trees that include the same third one are fine.
    TreeFolder folder("diamond");
    folder.Write("Leaf", R"({"nodes": [{"kind": "Idle"}]})");
    // Leaf is included twice, but no path leads from it back to Top. A check that refused every
    // tree it had seen before would reject this folder; it has to look at the current path
    // instead.
    folder.Write("Top", R"({"nodes": [{"kind": "Parallel", "children": [1, 2]},
        {"kind": "Include", "subtreeAsset": "Leaf"}, {"kind": "Include", "subtreeAsset": "Leaf"}]})");
    StandardAssets a;
    EXPECT_NO_THROW(a.assets.LoadFolder(folder.path));
}

// The tree is loaded and inspected but not run, so decorators without children do no harm. Node 1
// links to node 3, which stands later in the list, so a link cannot be resolved while its own node
// is being read.
TEST(StandardTasks, StandardKindsReadTheirParameters) {
    TreeFolder folder("kinds");
    folder.Write("All", R"({"nodes": [
        {"kind": "Parallel", "children": [1, 3, 5, 7]},
        {"kind": "Guard", "maxActiveGuards": 2, "waitUntilChildAvailable": true, "linkedGuards": [1, 3],
         "children": [2]},
        {"kind": "Repeater", "loopCount": 3},
        {"kind": "Guard", "returnSuccessOnSkip": true, "linkedGuards": [1], "children": [4]},
        {"kind": "TimeLimit", "abortType": 1, "interval": 2.5},
        {"kind": "UtilitySelector", "evaluation": 1, "interval": 0.5, "children": [6]},
        {"kind": "IsValueOfType", "key": "Target", "typename": "GameEntity"},
        {"kind": "Print", "message": "hello", "logType": 2}]})");
    StandardAssets a;
    a.assets.LoadFolder(folder.path);
    const BehaviourTree* tree = a.assets.Find("All");
    ASSERT_NE(tree, nullptr);
    auto* first = dynamic_cast<Guard*>(tree->GetNode(1));
    auto* second = dynamic_cast<Guard*>(tree->GetNode(3));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->maxActiveGuards, 2);
    EXPECT_TRUE(first->waitUntilChildAvailable);
    // The indexes [1, 3] have become pointers in the same order, the guard's link to itself
    // included.
    EXPECT_EQ(first->linkedGuards, (std::vector<Guard*>{first, second}));
    EXPECT_TRUE(second->returnSuccessOnSkip);
    EXPECT_EQ(dynamic_cast<Repeater*>(tree->GetNode(2))->loopCount, 3);
    auto* limit = dynamic_cast<TimeLimit*>(tree->GetNode(4));
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->abortType, Arbolet::Core::AbortType::Self); // whatever the file says
    EXPECT_FLOAT_EQ(limit->Timer.Interval, 2.5f);
    auto* utility = dynamic_cast<UtilitySelector*>(tree->GetNode(5));
    ASSERT_NE(utility, nullptr);
    // The file gives enum fields as numbers: evaluation 1 arrives as Max, and logType 2 further
    // down as Error.
    EXPECT_EQ(utility->evaluation, UtilitySelector::Evaluation::Max);
    auto* typed = dynamic_cast<IsValueOfType*>(tree->GetNode(6));
    ASSERT_NE(typed, nullptr);
    // The loader has already resolved the "typename" text; a node made by hand needs a call to
    // OnAfterDeserialize for that.
    ASSERT_TRUE(typed->type.has_value());
    EXPECT_EQ(typed->type->Name, "GameEntity");
    auto* print = dynamic_cast<Print*>(tree->GetNode(7));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->logType, Print::LogType::Error);
    EXPECT_EQ(print->message, "hello");
}

// Each file breaks one rule: a guard may link to itself (0) but not to an Idle node (1), a link
// must not point past the end of the list, enum numbers must lie in their range at both ends, and
// a deviation must not be negative. The error names the offending node or field.
TEST(StandardTasks, BadParametersAreRefusedNamingTheNode) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c :
         {Case{R"({"nodes": [{"kind": "Guard", "linkedGuards": [0, 1], "children": [1]}, {"kind": "Idle"}]})",
               "node 0: linked node 1 is not a guard"},
          Case{R"({"nodes": [{"kind": "Interruptor", "linkedInterruptables": [3]}]})", "linked node 3"},
          Case{R"({"nodes": [{"kind": "UtilitySelector", "evaluation": 2}]})", "\"evaluation\" 2"},
          Case{R"({"nodes": [{"kind": "Print", "logType": -1}]})", "\"logType\" -1"},
          Case{R"({"nodes": [{"kind": "Wait", "deviation": -1}]})", "\"deviation\""}}) {
        SCOPED_TRACE(c.json);
        TreeFolder folder("bad");
        folder.Write("Bad", c.json);
        StandardAssets a;
        try {
            a.assets.LoadFolder(folder.path);
            ADD_FAILURE() << "loaded";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, with the same rule below
// zero. These halves are exact in a float, so they are true ties.
TEST(ArboletUtilities, RoundAndSnapHalvesToEven) {
    using Arbolet::Utility::MathExtensions;
    const auto rounded = MathExtensions::Round(Platform::Vector2{0.5f, 1.5f});
    EXPECT_EQ(rounded.x, 0.0f);
    EXPECT_EQ(rounded.y, 2.0f);
    for (const auto& [value, expected] : std::vector<std::pair<float, float>>{
             {2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}})
        EXPECT_EQ(MathExtensions::RoundHalfToEven(value), expected) << value;
    // The value is rounded in units of the step: 7 / 5 = 1.4 goes to 1 and gives 5, while 7.5 / 5
    // = 1.5 is a tie that goes to 2 and gives 10.
    EXPECT_EQ(MathExtensions::Snap(7.0f, 5.0f), 5.0f);
    EXPECT_EQ(MathExtensions::Snap(7.5f, 5.0f), 10.0f);
    // 12.5 / 5 = 2.5 is a tie that goes down to the even 2 and gives 10, where rounding halves up
    // would give 15; 2.4 / 5 = 0.48 goes to 0.
    const auto snapped = MathExtensions::SnapPosition(12.5f, 2.4f, 5.0f);
    EXPECT_EQ(snapped.x, 10.0f);
    EXPECT_EQ(snapped.y, 0.0f);
    const auto rect = MathExtensions::Round(Platform::Rect{0.5f, 1.5f, 2.5f, 3.2f});
    EXPECT_EQ(rect.x, 0.0f);
    EXPECT_EQ(rect.y, 2.0f);
    EXPECT_EQ(rect.width, 2.0f);
    EXPECT_EQ(rect.height, 3.0f);
}

// A handler runs at once and the call returns a result, so calls can be chained. Only the matching
// handler runs: seenError stays empty after the success, and seenValue keeps its 4 after the
// failure.
TEST(ArboletUtilities, ResultAndReactiveValue) {
    using Outcome = Arbolet::Utility::Result<std::string, int>;
    int seenValue = 0;
    std::string seenError;
    const auto ok =
        Outcome::Ok(4).OnSuccess([&](int v) { seenValue = v; }).OnFailure([&](const std::string& e) { seenError = e; });
    EXPECT_TRUE(ok.Success());
    EXPECT_EQ(ok.Value(), 4);
    EXPECT_EQ(seenValue, 4);
    EXPECT_EQ(seenError, "");
    const auto failed = Outcome::Fail("no").OnSuccess([&](int) { seenValue = -1; });
    EXPECT_TRUE(failed.Failure());
    EXPECT_EQ(failed.Error(), "no");
    EXPECT_EQ(seenValue, 4);

    Arbolet::Utility::ReactiveValue<int> value(3); // no event for the initial value
    std::vector<int> heard;
    // Subscribers get the holder itself and the new value. Writing 5 a second time raises the
    // event again, so a subscriber that cares about real changes has to compare values itself.
    value.ValueChanged.Subscribe([&](const Arbolet::Utility::ReactiveValue<int>& sender, const int& now) {
        EXPECT_EQ(&sender, &value);
        heard.push_back(now);
    });
    value.Value(5);
    value.Value(5);
    EXPECT_EQ(heard, (std::vector<int>{5, 5}));
    EXPECT_EQ(value.Value(), 5);
}

TEST(ArboletUtilities, TypeNames) {
    using Arbolet::Utility::TypeExtensions;
    using Arbolet::Utility::TypeInfo;
    // Each type is given by its full and its short name. System.Object and Platform.Engine.Object
    // share the short name Object, so the nice name has to depend on the full one. NiceName drops
    // the `1 suffix of a generic type, while SimplifiedName keeps it.
    const std::vector<std::pair<TypeInfo, std::string>> cases = {
        {{"System.Single", "Single"}, "float"},  {{"System.Boolean", "Boolean"}, "bool"},
        {{"System.Object", "Object"}, "object"}, {{"Platform.Engine.Object", "Object"}, "EngineObject"},
        {{"Game.List`1", "List`1"}, "List"},     {{"GameEntity", "GameEntity"}, "GameEntity"},
    };
    for (const auto& [type, nice] : cases) EXPECT_EQ(TypeExtensions::NiceName(type), nice) << type.FullName;
    EXPECT_EQ(TypeExtensions::SimplifiedName({"Game.List`1", "List`1"}), "List`1");
    // An empty or unknown name gives no value instead of throwing, so callers have to test the
    // result before using it.
    EXPECT_FALSE(TypeExtensions::FindValueType("").has_value());
    EXPECT_FALSE(TypeExtensions::FindValueType("Unknown.Type").has_value());
}

} // namespace
} // namespace ArboletTests::StandardTasksTest
