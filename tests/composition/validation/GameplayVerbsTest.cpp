// The verbs the content check allows are exactly those the gameplay scenes' library holds, and a
// verb whose manifest row binds nothing yet is not among them.

#include "composition/validation/GameplayVerbs.h"
#include "composition/GameplayInstaller.h"
#include "composition/ProjectContent.h"
#include "composition/TalmisInstaller.h"
#include "core/views/ParentProvider.h"
#include "ecs/Contexts.h"
#include "ecs/ContextsInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/di/TypeName.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/runtime/verbs/quests/VerbLists.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/StartupEngine.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace Talmis = Orvantis::Languages::Talmis;
using Ecs::Bootstrap::Validation::BoundVerbs;
using Ecs::Bootstrap::Validation::GameplayVerbs;

// The check runs both ways: each name from GameplayVerbs must be in the library, and each name
// from AllVerbs that the library holds must be in GameplayVerbs. The second direction sees only
// names that AllVerbs lists, so a new verb is covered there once it is added to that list.
TEST(GameplayVerbs, AreTheVerbsOfTheGameplaySceneLibrary) {
    Support::Startup::StartupEngine engine;
    const Ecs::Bootstrap::ProjectContent content = Support::Startup::ProjectFromContent();
    const Support::Startup::SceneSettingsFromContent settings{engine, content};
    std::unique_ptr<Platform::Di::Container> project = Support::Startup::ProjectTemplate(engine)->Build();
    Platform::Di::Container& scene = project->CreateChild("Gameplay");
    Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "Gameplay");
    // The parent provider the scene's own installer binds: what the verbs drop is made under it.
    scene.Bind<Ecs::Views::ParentProvider>();
    scene.Bus()
        .DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local)
        .OptionalSubscriber();
    Ecs::GameplayInstaller::Install(scene);
    Ecs::TalmisInstaller::Install(scene);
    Support::Startup::RegisterGameAssets(engine, content);
    // These installers go in before the first Resolve below, so the library is resolved from a
    // scene that already has its bindings.
    for (const auto& installer : settings.Of("Main")) scene.Install(installer);
    (void)scene.Resolve<Contexts>();

    const Talmis::ITalmisLibrary& library = scene.Resolve<Talmis::TalmisLibrary>();
    const auto verbs = GameplayVerbs();
    for (const std::string& verb : verbs) EXPECT_TRUE(library.Has(verb)) << verb;
    for (const QuestVerbsTest::VerbName& verb : QuestVerbsTest::AllVerbs())
        if (library.Has(std::string(verb.Name))) {
            EXPECT_TRUE(verbs.contains(verb.Name)) << verb.Name;
        }
    // A made-up name shows that the lookup can also answer no.
    EXPECT_FALSE(verbs.contains("NoSuchVerb"));
}

// Three rows separate the two conditions: a verb row with a binding, a verb row without one, and a
// bound row whose class name is no verb. Only the first survives, and its name loses the ending:
// StartQuestTalmisFunction becomes StartQuest.
TEST(GameplayVerbs, AVerbWhoseRowBindsNothingIsLeftOut) {
    // Which type the key names does not matter here; it only has to count as a binding.
    const Platform::Di::TypeKey marker = Platform::Di::TypeOf<int>();
    Composition::InstallerManifest manifest{"FixtureInstaller", "Fixture.manifest", false, {}};
    Composition::ManifestRow bound;
    bound.className = "StartQuestTalmisFunction";
    bound.bound = marker;
    // The bound field keeps its default, which is what marks this row as binding nothing.
    Composition::ManifestRow waiting;
    waiting.className = "CompleteQuestTalmisFunction";
    // This row is bound, so only its class name, which lacks the TalmisFunction ending, can keep
    // it out.
    Composition::ManifestRow other;
    other.className = "SomethingElse";
    other.bound = marker;
    manifest.rows = {bound, waiting, other};
    EXPECT_EQ(BoundVerbs(manifest), (std::set<std::string, std::less<>>{"StartQuest"}));
}

} // namespace
