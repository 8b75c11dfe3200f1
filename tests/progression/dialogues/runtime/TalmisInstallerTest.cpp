// The dialogue language's installer: its rows in order, and what a scene container built from them hands
// each user of a dialogue.

#include "DialogueFixture.h"

#include "composition/InstallerManifest.h"
#include "composition/TalmisInstaller.h"
#include "platform/di/Container.h"
#include "services/localization/ILocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace TalmisInstallerTest {
namespace {

using namespace DialogueFixture;

TEST(TalmisInstallerTest, BindsItsEightRowsInOrderTheRunnersForEachUser) {
    // The manifest is read on its own here, with no container built, so this pins what the
    // installer declares. What a container then makes of the rows is the next test's subject.
    const Composition::InstallerManifest& manifest = Ecs::TalmisInstallerManifest();
    EXPECT_EQ(manifest.installer, "TalmisInstaller");
    std::vector<std::string> rows;
    for (const auto& row : manifest.rows) {
        // A row is shown as its class name, followed by a space and its detail when it has one:
        // "TalmisInterpreter" with the detail "transient" becomes "TalmisInterpreter transient",
        // while a row without a detail stays the bare name.
        std::string shown(row.className);
        if (!row.detail.empty()) shown.append(" ").append(row.detail);
        rows.push_back(std::move(shown));
        EXPECT_NE(row.bound, nullptr) << row.className;
    }
    // Comparing whole vectors fixes the order and the number of rows as well as their names, so
    // adding, dropping or moving a row in the installer means changing this list too.
    EXPECT_EQ(rows, (std::vector<std::string>{"TalmisInterpreter transient", "TalmisDialogue transient",
                                              "InMemoryVariableStorage", "DialogsKnowledgeDatabase", "TalmisLibrary",
                                              "TalmisDialogueCompiler", "CompiledFromBytesDialogsDatabase",
                                              "CustomTalmisLocalization"}));
}

// Answers every key with the key itself in angle brackets, so a shown text proves both that the
// look-up went through this object and which key it was given.
class KeyLocalization : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string("<").append(domainKey).append(">"));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
};

TEST(TalmisInstallerTest, EachRuntimeRunsOnItsOwnRunnerOverSharedScriptsKnowledgeVerbsAndVariables) {
    // The first node calls a verb, sets a variable and shows a localized text, so one run touches
    // each shared service. The underscore in $Npc_Greeting reaches the look-up as a dot, hence
    // "<Npc.Greeting>" below.
    Dialogs::DialogsDatabase database =
        Database({"## Talk\n== Start ==\n~{Mark(\"start\")}\n~{seen = 1}\nHi $Npc_Greeting\n-> Go | Next\n===\n"
                  "== Next ==\nNext.\n===\n"});
    RecordingVerb verb("Mark");
    KeyLocalization localization;

    // Declared after the database, the verb and the localization, so it is destroyed before them.
    Platform::Di::Container container("Scene");
    container.BindInstance<Dialogs::DialogsDatabase>(database);
    container.BindInstance<Zelk::Localization::ILocalization>(localization);
    container.BindInstance<Talmis::ITalmisFunction>(verb);
    Ecs::TalmisInstaller::Install(container);
    container.Build();

    auto first = container.Instantiate<Dialogs::DialogueRuntime>();
    auto second = container.Instantiate<Dialogs::DialogueRuntime>();
    first->Run("Talk", "Start");
    ASSERT_NE(first->State.Current, nullptr);
    EXPECT_EQ(first->State.Current->Text, "<Npc.Greeting>");
    second->Run("Talk", "Next");
    ASSERT_NE(second->State.Current, nullptr);
    EXPECT_EQ(first->State.Current->Name, "Start") << "the second run did not reuse the first runtime's node";
    EXPECT_EQ(first->Script(), second->Script()) << "the compiled scripts are shared";
    // The second run begins at "Next", so the verb in "Start" is called once, by the first runtime
    // alone.
    EXPECT_EQ(verb.Calls, (std::vector<std::string>{"Mark start"}));

    auto& knowledge = container.Resolve<Dialogs::DialogsKnowledgeDatabase>();
    // One knowledge database holds a visit from each runtime, which shows that both write to the
    // same one.
    EXPECT_EQ(knowledge.Visited("Start"), 1);
    EXPECT_EQ(knowledge.Visited("Next"), 1);
    EXPECT_TRUE(container.Resolve<Talmis::ITalmisValueDatabase>().Has("Talk", "seen"));
}

} // namespace

} // namespace TalmisInstallerTest
