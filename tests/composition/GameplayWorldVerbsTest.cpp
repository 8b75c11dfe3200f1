// The verbs bound through the gameplay and map installers' own rows under the game's project: each
// scene's verb library holds every verb its rows name, and a dialogue script run over the gameplay
// library reaches the scene's creatures, records, structures and signals.

#include "ai/npc/entities/NpcContextProvider.h"
#include "character/entities/UmpireContextExtension.h"
#include "composition/GameplayInstaller.h"
#include "composition/MapInstaller.h"
#include "composition/ProjectContent.h"
#include "composition/TalmisInstaller.h"
#include "core/views/ParentProvider.h"
#include "ecs/Contexts.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectTemplate.h"
#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/language/talmis/TalmisInterpreter.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/TalmisLocalization.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialogueExecuteSystem.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"
#include "progression/dialogues/runtime/verbs/items/ItemListTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/quests/VerbLists.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/StartupEngine.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Talmis = Orvantis::Languages::Talmis;

// Compiles script text into the byte form that a dialogs database entry holds. A failed syntax
// check marks the test as failed but does not stop it: the tokens are still moved out and
// compiled. When a script is mistyped, read this failure before any later one.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    Talmis::TalmisTokenizer tokenizer;
    auto checked = tokenizer.SyntaxCheck(text, tokenizer.Parse(text).Tokens);
    EXPECT_TRUE(checked.Ok());
    Talmis::Tokens tokens = std::move(checked.Tokens);
    // Line breaks are dropped only after the syntax check, which still sees the full token list.
    // The compiler is given a stream with no NewLine tokens.
    tokens.RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
    Talmis::Compiler::TalmisCompiler compiler;
    return compiler.Compile(tokens);
}

// Stands in for the translation tables: a key comes back as its own text, so a run needs no
// localization content.
class KeysAsTexts final : public Talmis::ITalmisLocalization {
public:
    std::string GetString(const std::string& key) override { return key; }
};

// Leaves text as it came, without markup handling. The two-argument Localize ignores the domain
// and returns the key alone.
class PlainTexts final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

// Builds a fresh project container and a "Gameplay" child scene for each test. The members at the
// bottom of the class are initialized before the constructor body runs, so the body can already
// install into scene and read engine, content and settings.
class GameplayWorldVerbs : public ::testing::Test {
protected:
    GameplayWorldVerbs() {
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "Gameplay");
        // The parent provider the scene's own installer binds: what the verbs drop is made under it.
        scene.Bind<Ecs::Views::ParentProvider>();
        // The fixture declares this signal itself, for the Local window layer. Its subscriber is
        // optional, as the test code adds none.
        scene.Bus()
            .DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local)
            .OptionalSubscriber();
        Ecs::GameplayInstaller::Install(scene);
        Ecs::TalmisInstaller::Install(scene);
        // Assets are registered from the content before the installers listed in the settings are
        // installed. Those are looked up under "Main", not under the container's name "Gameplay".
        // Contexts is resolved last, when every binding is in place.
        Support::Startup::RegisterGameAssets(engine, content);
        for (const auto& installer : settings.Of("Main")) scene.Install(installer);
        (void)scene.Resolve<Contexts>();
    }

    // Runs the node over the scene's own verb library, as the dialogue runner does.
    void Run(const std::string& script) {
        // Only the library comes from the scene. The variables, knowledge and runtime are locals
        // that end with the call, so one Run leaves nothing to the next except its effects on the
        // scene's entities. Each helper is declared before the object built from it, and so is
        // destroyed after it.
        Talmis::ITalmisLibrary& library = scene.Resolve<Talmis::TalmisLibrary>();
        KeysAsTexts localization;
        Dialogs::InMemoryVariableStorage values;
        Talmis::TalmisInterpreter interpreter{{library, localization, values}};
        Dialogs::TalmisDialogue dialogue{interpreter};
        Dialogs::DialogsKnowledgeDatabase knowledge;
        Dialogs::TalmisDialogueCompiler compiler;
        Dialogs::DialogsDatabase database;
        // The script is set straight between the header and "Done.", so its last line must end
        // with a line break. For example, "~{X}\n" becomes "## Verbs", "== Run ==", "~{X}",
        // "Done.", "===" on separate lines. The entry is added before the compiled database is
        // built over it.
        database.Dialogs.push_back({Bytes("## Verbs\n== Run ==\n" + script + "Done.\n===\n")});
        Dialogs::CompiledFromBytesDialogsDatabase compiled{compiler, database};
        Dialogs::DialogueRuntime runtime{{knowledge, dialogue, compiled}};
        PlainTexts formatter;
        Dialogs::DialogueExecuteSystem execute{runtime, formatter};
        // Both names must match the headers written into the text above. A single Execute carries
        // the run through all the verb lines, as the tests check the effects of several verbs
        // after one call.
        execute.Open("Verbs", "Run");
        execute.Execute();
    }

    // Declaration order matters here. The settings and the project template take the engine, the
    // settings also take the content, and scene is created from project. Moving a member above one
    // it uses would read it before it is initialized.
    Support::Startup::StartupEngine engine;
    const Ecs::Bootstrap::ProjectContent content = Support::Startup::ProjectFromContent();
    const Support::Startup::SceneSettingsFromContent settings{engine, content};
    // Owns the project container. The project member is only a reference to it, and scene is
    // reached through that reference.
    std::unique_ptr<Platform::Di::Container> projectContainer = Support::Startup::ProjectTemplate(engine)->Build();
    Platform::Di::Container& project = *projectContainer;
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
};

TEST_F(GameplayWorldVerbs, TheSceneLibraryHoldsEveryVerb) {
    const Talmis::ITalmisLibrary& library = scene.Resolve<Talmis::TalmisLibrary>();
    // A non-fatal check that prints the verb's name, so one run reports every missing verb instead
    // of stopping at the first.
    for (const QuestVerbsTest::VerbName& verb : QuestVerbsTest::AllVerbs()) {
        EXPECT_TRUE(library.Has(std::string(verb.Name))) << verb.Name;
    }
    // Each base of the item lists is its own verb beside its subclasses.
    EXPECT_NE(&scene.Resolve<Dialogs::AItemsTalmisFunction>(),
              static_cast<Dialogs::AItemsTalmisFunction*>(&scene.Resolve<Dialogs::ShowQuestRewardTalmisFunction>()));
    // The pointer comparison above rules out one subclass only. Checking the names also catches a
    // base type that resolves to some other subclass with a name of its own.
    EXPECT_EQ(scene.Resolve<Dialogs::AItemsTalmisFunction>().Name(), "Items");
    EXPECT_EQ(scene.Resolve<Dialogs::AItemsFromInventoryTalmisFunction>().Name(), "ItemsFromInventory");
}

TEST_F(GameplayWorldVerbs, AScriptReachesTheScenesCreaturesRecordsAndStructures) {
    GameContext& game = scene.Resolve<GameContext>();
    GameEntity& ivo = *game.CreateEntity();
    ivo.AddId(InstanceId(2));
    ivo.AddName("Ivo");
    // The script says only "Ivo", and this test gives the umpire entity no name. The shared id 2
    // is what ties it to the named creature.
    Ecs::Umpire::UmpireContextExtension::CreateCharacter(scene.Resolve<UmpireContext>(), Ecs::Umpire::Character{})
        .AddId(InstanceId(2));
    NpcContext& npcs = scene.Resolve<Ecs::Npc::NpcContextProvider>().Context();
    NpcEntity& record = *npcs.CreateEntity();
    record.AddName("Ivo");
    // The starting state and place differ from the ones expected at the end, so the checks cannot
    // pass on an untouched record: None must become Stay, and Location.City must become
    // Location.Base.
    record.AddNpcState(Ecs::Npc::ENpcState::None);
    record.AddWhereabouts(Plan::LocationId("Location.City"), "Bench");
    // The lamp starts with a name alone. The signal and operate values read at the end are not set
    // up here and have to come from the verbs.
    StructureEntity& lamp = *scene.Resolve<StructureContext>().CreateEntity();
    lamp.AddName("Lamp");

    // The capture has to exist before the run, or the lines logged by the verbs would be missed.
    Platform::LogCapture capture;
    Run("~{NpcSetTeam(\"Ivo\", \"Enemy\")}\n"
        "~{NpcSetImmune(\"Ivo\", true, false)}\n"
        "~{NpcSetState(\"Ivo\", \"stay\")}\n"
        "~{NpcGoToScene(\"Ivo\", \"Base\")}\n"
        "~{SetSignal(\"Lamp\", 2)}\n"
        "~{SetOperate(\"Lamp\", \"Locked\", true)}\n"
        "~{Log(IsNpcExist(\"Ivo\"), IsNpcExist(\"Nobody\"))}\n");
    bool logged = false;
    // A refused verb is logged as an error and ends the run, so requiring every line to be below
    // Error also shows that no verb was refused.
    for (const auto& line : capture.Lines()) {
        EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;
        // Each argument after one space: the tag, then " true false" as the texts of the flags.
        const std::string expected =
            "[LogTalmisFunction]  " + Talmis::Value(true).AsString() + " " + Talmis::Value(false).AsString();
        // Searching backwards from position 0 makes this a prefix test, so text after the two
        // flags is allowed. The flags are spelled by Value itself, which keeps the test
        // independent of their wording.
        if (line.text.rfind(expected, 0) == 0) logged = true;
    }
    EXPECT_TRUE(logged) << (capture.Lines().empty() ? std::string() : capture.Lines().back().text);
    // Script words are mapped, not copied: "Enemy" gives the team Alpha, lowercase "stay" gives
    // Stay, and "Base" gives the location "Location.Base".
    EXPECT_EQ(ivo.team().Value, Ecs::Umpire::ETeam::Alpha);
    EXPECT_TRUE(GetEntityWithId(scene.Resolve<UmpireContext>(), InstanceId(2))->isImmunityToNegativeEffect());
    EXPECT_EQ(record.npcState().Value, Ecs::Npc::ENpcState::Stay);
    EXPECT_EQ(record.whereabouts().Name.Value(), "Location.Base");
    EXPECT_EQ(lamp.signal().Value, 2.0);
    EXPECT_EQ(lamp.operate().Type, Ecs::Structures::EStructureOperate::Locked);
}

// A verb's refusal ends the run and is logged by the runner; what ran before it stays.
TEST_F(GameplayWorldVerbs, ARefusedVerbEndsTheRunWithALoggedError) {
    StructureEntity& lamp = *scene.Resolve<StructureContext>().CreateEntity();
    lamp.AddName("Lamp");
    Platform::LogCapture capture;
    // The middle verb is the one refused. A final signal of 3 therefore proves two things: the
    // first verb's effect was kept, and the third verb, which would have set 4, never ran.
    Run("~{SetSignal(\"Lamp\", 3)}\n~{SetOperate(\"Lamp\", \"Incident\", true)}\n~{SetSignal(\"Lamp\", 4)}\n");
    EXPECT_EQ(lamp.signal().Value, 3.0);
    bool logged = false;
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Error &&
            line.text.find("No operate for [Incident]!") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
}

// The world map binds every verb of these areas but the four blueprint verbs and two others; a
// script there that calls one of those takes the interpreter's path for an unknown verb.
TEST(MapWorldVerbs, TheMapLibraryHoldsEveryVerbButThoseItLeavesOut) {
    Support::Startup::StartupEngine engine;
    const Ecs::Bootstrap::ProjectContent content = Support::Startup::ProjectFromContent();
    const Support::Startup::SceneSettingsFromContent settings{engine, content};
    std::unique_ptr<Platform::Di::Container> project = Support::Startup::ProjectTemplate(engine)->Build();
    // Follows the fixture's order of installation with the map's own names: "Map" for the scene
    // and its contexts, "MapManager" for the settings. Unlike the fixture, it binds no
    // ParentProvider itself.
    Platform::Di::Container& scene = project->CreateChild("Map");
    Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "Map");
    scene.Bus()
        .DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local)
        .OptionalSubscriber();
    Ecs::MapInstaller::Install(scene);
    Ecs::TalmisInstaller::Install(scene);
    Support::Startup::RegisterGameAssets(engine, content);
    for (const auto& installer : settings.Of("MapManager")) scene.Install(installer);
    (void)scene.Resolve<Contexts>();

    const Talmis::ITalmisLibrary& library = scene.Resolve<Talmis::TalmisLibrary>();
    for (const QuestVerbsTest::VerbName& verb : QuestVerbsTest::AllVerbs()) {
        // The equality works both ways. A verb missing from the map fails unless MapLacks names
        // it, and a verb that MapLacks names fails if the map does bind it, so the list and the
        // bindings must change together.
        EXPECT_EQ(library.Has(std::string(verb.Name)), !QuestVerbsTest::MapLacks(verb.Name)) << verb.Name;
    }
}

} // namespace
