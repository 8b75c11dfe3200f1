// The content's tree table: every file of the folder read with the standard node kinds, a broken
// file refused naming it.

#include "ai/npc/trees/TreeTable.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/fsm/FsmDependencies.h"
#include "platform/core/Exception.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace TreeTableTest {

namespace {

using Ecs::Npc::Ai::BehaviourTrees::TreeFolder;
using Ecs::Npc::Ai::BehaviourTrees::TreeTable;
using Status = Arbolet::Core::BehaviourTree::Status;

// folder comes before where, which is built from its path.
struct Trees {
    void Write(const std::string& name, const std::string& json) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a table reads it.
        std::ofstream(folder.Path() / (name + ".json")) << json;
    }

    Support::Engine::TempFolder folder;
    TreeFolder where{folder.Path()};
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{7};
    Ecs::Fsm::FsmDependencies scene;
};

TEST(TreeTable, ReadsEveryFileWithTheStandardKindsAndItsCopiesRun) {
    Trees trees;
    // The empty Sequence succeeds and the Inverter turns that into a failure, which the outer
    // tree's Inverter turns back into a success.
    trees.Write("Ability.Inner", R"({"nodes": [{"kind": "Inverter", "children": [1]}, {"kind": "Sequence"}]})");
    trees.Write("Ability.Outer", R"({"nodes": [{"kind": "Inverter", "children": [1]},
                                              {"kind": "Include", "subtreeAsset": "Ability.Inner"}]})");
    // The folder is read in the constructor, so the files must be written before this line.
    const TreeTable table{{trees.where, trees.time, trees.random, trees.scene}};
    ASSERT_NE(table.Find("Ability.Inner"), nullptr);
    ASSERT_NE(table.Find("Ability.Outer"), nullptr);
    EXPECT_EQ(table.Find("Ability.Missing"), nullptr);

    // The outer tree turns the inner one's failure into a success.
    auto copy = Arbolet::Core::BehaviourTree::Clone(*table.Find("Ability.Outer"));
    copy->Start();
    copy->BeginTraversal();
    // The limit of five steps keeps a tree that does not end from hanging the test; the check
    // below then reports it.
    for (int step = 0; step < 5 && copy->IsRunning(); ++step) copy->Update();
    EXPECT_FALSE(copy->IsRunning());
    EXPECT_EQ(copy->LastStatus(), Status::Success);
    EXPECT_FALSE(table.Find("Ability.Outer")->IsInitialized()) << "the stored tree never runs";
}

TEST(TreeTable, ABrokenFileStopsTheTableNamingIt) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The first file names an unknown node kind, and the error must name the file. The second
    // includes itself, which has to be refused while loading, since following the include would
    // have no end.
    for (const Case& c :
         {Case{R"({"nodes": [{"kind": "Roar"}]})", "Ability.Bad.json"},
          Case{R"({"nodes": [{"kind": "Include", "subtreeAsset": "Ability.Bad"}]})", "the tree includes itself"}}) {
        SCOPED_TRACE(c.json);
        // A new folder for each case, so the broken file is the only one the table finds.
        Trees trees;
        trees.Write("Ability.Bad", c.json);
        try {
            // Building the table is the whole test: it must throw before the next line is reached.
            // An exception of another type passes the catch by and fails the test too.
            const TreeTable table{{trees.where, trees.time, trees.random, trees.scene}};
            ADD_FAILURE() << "the table loaded";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace

} // namespace TreeTableTest
