/*
 * Covers the way from a JSON file to a running tree. The kinds are registered first, TreeAssets
 * then reads the folder into assets, and an asset is cloned before it is started, so the shared
 * asset stays unrun. The other tests feed in documents that break a rule of the format and check
 * the message, and make sure that neither a kind nor a tree can be registered twice.
 */
#include "TestNodes.h"

#include "ecs/Game/GameContext.h"

#include <gtest/gtest.h>

#include <string>

namespace ArboletTests {
namespace {

using Arbolet::Core::BehaviourTree;
using Arbolet::Core::NodeKinds;
using Arbolet::Core::TreeAssets;

// The expected counts belong to the Patrol file in the trees folder: a change to its nodes, their
// order or their scripts has to be matched here.
TEST(TreeAssets, ATreeFromAFileIsClonedStartedAndRunToSuccess) {
    GameContext game; // outlives the trees, which retain its entities
    TreeFixture f;
    NodeKinds kinds;
    RegisterTestKinds(kinds, &f.journal);
    TreeAssets assets(kinds, f.time, f.random);
    assets.LoadFolder(VARNHOLT_ARBOLET_TREES_DIR);
    const BehaviourTree* asset = assets.Find("Patrol");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(assets.Find("Unknown"), nullptr);

    GameEntity* creature = game.CreateEntity();
    const auto tree = BehaviourTree::Clone(*asset);
    tree->Start();
    // The owner goes into the clone's blackboard before the traversal begins, so it is there when
    // the first node runs.
    tree->GetBlackboard()->Set("Owner", Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(creature)));
    tree->BeginTraversal();
    int frames = 0;
    // The bound turns a tree that never ends into a failed expectation instead of a hanging test.
    while (tree->IsRunning() && frames < 100) {
        f.Frame(*tree);
        ++frames;
    }
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Status::Success);
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), creature);

    // Nodes are fetched by pre-order index. A wrong index shows up as a null cast, which the
    // assertion below catches before anything is dereferenced.
    auto* walk = dynamic_cast<ScriptedTask*>(tree->GetNode(2));
    auto* look = dynamic_cast<ScriptedTask*>(tree->GetNode(4));
    auto* listen = dynamic_cast<ScriptedTask*>(tree->GetNode(6));
    auto* rest = dynamic_cast<ScriptedTask*>(tree->GetNode(10));
    auto* flee = dynamic_cast<ScriptedTask*>(tree->GetNode(9));
    auto* pulse = dynamic_cast<CountingService*>(tree->GetNode(1));
    auto* awake = dynamic_cast<KeyCondition*>(tree->GetNode(5));
    ASSERT_TRUE(walk && look && listen && rest && flee && pulse && awake);
    EXPECT_EQ(walk->Runs, 6u);
    EXPECT_EQ(look->Runs, 2u);
    EXPECT_EQ(listen->Runs, 1u);
    EXPECT_EQ(rest->Runs, 1u);
    EXPECT_EQ(flee->Runs, 0u);
    EXPECT_GT(pulse->Ticks, 0);
    EXPECT_FALSE(pulse->restartTimerOnEnter);
    // The registered maker passes None, so Self proves that the reader applied the file's
    // "abortType" and that Clone kept it.
    EXPECT_EQ(awake->abortType, Arbolet::Core::AbortType::Self);
    // The asset itself never ran.
    EXPECT_FALSE(asset->IsInitialized());
    const auto* task = dynamic_cast<ScriptedTask*>(asset->GetNode(2));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Runs, 0u);
}

// Gives the reader's message for a refused document. "accepted" contains no file name, so a
// document that is wrongly let through fails the caller's checks. Only DataException is caught;
// any other exception ends the test as an error.
std::string Refusal(const char* document) {
    TreeFixture f;
    NodeKinds kinds;
    RegisterTestKinds(kinds, nullptr);
    try {
        Arbolet::Core::ReadTree(nlohmann::json::parse(document), "tree.json", "tree", kinds, f.time, f.random);
    } catch (const Platform::DataException& error) {
        return error.what();
    }
    return "accepted";
}

// Each document breaks one rule. Child 0 of node 0 and child 2 in a list of two nodes get the same
// message, since a child must be an existing index above its parent's. Children [2, 1] are both
// valid links, but a walk from the root would reach node 2 where node 1 is due, so the order is
// refused.
TEST(TreeAssets, RefusesFilesThatBreakTheShape) {
    const struct {
        const char* document;
        const char* names;
    } cases[] = {
        {R"({"nodes": [{"kind": "Sequence", "children": [1]}, {"kind": "Dance"}]})",
         "node 1 (\"Dance\"): unknown node kind"},
        {R"({"nodes": [{"kind": "Sequence", "children": [0]}]})", "node 0 (\"Sequence\"): child 0 is not a later node"},
        {R"({"nodes": [{"kind": "Sequence", "children": [2]}, {"kind": "Task"}]})",
         "node 0 (\"Sequence\"): child 2 is not a later node"},
        {R"({"nodes": [{"kind": "Sequence", "children": [1, 2]}, {"kind": "Passthrough", "children": [2]}, {"kind": "Task"}]})",
         "node 1 (\"Passthrough\"): child 2 already has the parent node 0"},
        {R"({"nodes": [{"kind": "Passthrough", "children": [1, 2]}, {"kind": "Task"}, {"kind": "Task"}]})",
         "node 0 (\"Passthrough\"): 2 children, more than the kind's 1"},
        {R"({"nodes": [{"kind": "Task", "children": [1]}, {"kind": "Task"}]})",
         "node 0 (\"Task\"): 1 children, more than the kind's 0"},
        {R"({"nodes": [{"kind": "Sequence", "children": [2, 1]}, {"kind": "Task"}, {"kind": "Task"}]})",
         "node 1: the nodes are not in pre-order"},
        {R"({"nodes": [{"kind": "Sequence", "children": [1]}, {"kind": "Task"}, {"kind": "Task"}]})",
         "node 2: the node is not under the root"},
        {R"({"nodes": [{"kind": "Task"}], "blackboard": [{"key": "k", "type": 3, "value": "x"}]})",
         "blackboard entry 0: \"type\" 3 is not 0 to 2"},
        {R"({"nodes": [{"kind": "Condition", "key": "k", "abortType": 4}]})",
         "node 0 (\"Condition\"): \"abortType\" 4"},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal(c.document);
        EXPECT_NE(message.find("tree.json"), std::string::npos) << message;
        // Looks for a part of the message only, so the text around it may change freely.
        EXPECT_NE(message.find(c.names), std::string::npos) << message;
    }
}

TEST(TreeAssets, KindsAndNamesAreRegisteredOnce) {
    NodeKinds kinds;
    RegisterTestKinds(kinds, nullptr);
    // The very first kind is already taken, so the second call throws.
    EXPECT_THROW(RegisterTestKinds(kinds, nullptr), Platform::Exception);

    TreeFixture f;
    TreeAssets assets(kinds, f.time, f.random);
    assets.LoadFolder(VARNHOLT_ARBOLET_TREES_DIR);
    // LoadFolder has already taken in Patrol, so loading the same file by its path must be refused
    // rather than replace the asset.
    EXPECT_THROW(assets.LoadFile(std::string(VARNHOLT_ARBOLET_TREES_DIR) + "/Patrol.json"), Platform::DataException);
}

} // namespace
} // namespace ArboletTests
