// The scripts the game ships, as the build compiled them, load through the compiled database and hold
// every script and node the game's starters name.

#include "DialogueFixture.h"

#include "progression/dialogues/runtime/DialogsDatabase.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ShippedDialoguesTest {
namespace {

using namespace DialogueFixture;

// Exact, case-sensitive match on node names. The Kind test must stay first in the condition, since
// the cast after it is valid only for nodes.
bool HasNode(const Dialogs::CompiledTalmisScript& script, const std::string& name) {
    for (const auto& statement : script.Statements)
        if (statement->Kind() == Talmis::Statement::EKind::Node &&
            static_cast<const Talmis::Statement::Node&>(*statement).Name->Value == name)
            return true;
    return false;
}

TEST(ShippedDialoguesTest, EveryScriptLoadsAndEveryNamedNodeExists) {
    const Platform::Engine::FolderResources resources(VARNHOLT_RESOURCES_DIR);
    // Opened before loading, so it covers both reading the database and compiling its scripts.
    Platform::LogCapture log;
    const auto database = Dialogs::DialogsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "dialogues" /
                                                             std::string(Dialogs::DialogsDatabase::FileName),
                                                         resources);
    // An empty database would log nothing and pass the check below without having compiled a
    // script.
    ASSERT_FALSE(database->Dialogs.empty());

    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::CompiledFromBytesDialogsDatabase compiled(compiler, *database);
    // Any logged line counts as a failure, and each is reported by itself, so a single run shows
    // every script that was left out.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;

    struct Case {
        const char* script;
        const char* node;
    };
    // The nodes the window and the game's starters open by name; the NPCs start at their first node.
    for (const Case& c : {Case{"Dider", "PrewarmDialogue"}, Case{"Dider", "Q0_Dialog2"}, Case{"Utility", "ChangeName"},
                          Case{"Ellie", ""}}) {
        SCOPED_TRACE(std::string(c.script) + "." + c.node);
        const auto script = compiled.Get(c.script);
        // An empty node stands for the first one and has no name to check; Get has already shown
        // that the script exists, as it throws otherwise.
        if (*c.node) {
            EXPECT_TRUE(HasNode(*script, c.node));
        }
    }
    for (const Dialogs::OpenDialogEntry& entry : database->OpenDialogList) {
        SCOPED_TRACE(entry.Name);
        // An entry without a node passes at once, and the short circuit then skips its script
        // look-up.
        EXPECT_TRUE(entry.Node.empty() || HasNode(*compiled.Get(entry.Script), entry.Node));
    }
}

TEST(ShippedDialoguesTest, ThePrewarmRunAndAQuestDialogueShowTheirNodes) {
    const Platform::Engine::FolderResources resources(VARNHOLT_RESOURCES_DIR);
    // World lends its interpreter, verb and knowledge. Its own compiled database was built while
    // there were no scripts, so a new one and a new runtime are made below, after the shipped
    // database is assigned.
    World world({});
    world.database = *Dialogs::DialogsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "dialogues" /
                                                         std::string(Dialogs::DialogsDatabase::FileName),
                                                     resources);
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::CompiledFromBytesDialogsDatabase compiled(compiler, world.database);
    // Sharing world.knowledge lets the test read the visits this runtime counts.
    Dialogs::DialogueRuntime runtime({world.knowledge, world.dialogue, compiled});

    runtime.Run("Dider", "PrewarmDialogue");
    ASSERT_NE(runtime.State.Current, nullptr);
    EXPECT_EQ(runtime.State.Current->Name, "PrewarmDialogue");

    // A quest's open-dialogue entry leads to its node of the Dider script.
    const Dialogs::OpenDialogEntry& entry = world.database.GetDialog("Quest.Base.FirstFire");
    runtime.Run(entry.Script, entry.Node);
    ASSERT_NE(runtime.State.Current, nullptr);
    EXPECT_EQ(runtime.State.Current->Name, "FirstFireDone");
    // The first reply of FirstFireDone has to lead to FirstFireMore, so reordering that node's
    // replies in the script would fail here.
    runtime.State.Option = 0;
    runtime.Refresh();
    ASSERT_NE(runtime.State.Current, nullptr);
    EXPECT_EQ(runtime.State.Current->Name, "FirstFireMore");
    // Moving on by a reply does not count the node left behind a second time.
    EXPECT_EQ(world.knowledge.Visited("FirstFireDone"), 1);
}

} // namespace

} // namespace ShippedDialoguesTest
