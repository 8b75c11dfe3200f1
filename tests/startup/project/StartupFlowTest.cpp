// The whole start: the start scene loads the project template and the first scene, which starts the
// project container; the new player's location then loads through the scene loader, and the
// gameplay scene's container is built from content. Both runners tick.

#include "composition/EcsInstaller.h"
#include "composition/ProjectContent.h"
#include "core/views/DefaultParentBehaviour.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/sound/SoundSystems.h"
#include "creatures/views/GameTemplates.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/audio/AudioEngine.h"
#include "platform/di/ProjectTemplate.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/pools/EcsPrefabsInstallers.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "startup/project/ContainerHost.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "startup/scenes/UiPrefabs.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/SceneAssets.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/WindowSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace {

// A manager scene's installers in the game's order: those given (its ECS installer, the gameplay
// one's interface installer, the interface asset), the settings assets the shipped scene names as
// the game makes them, then the gameplay scene's template list with the tables it carries; `extra`
// after them.
std::vector<std::shared_ptr<Platform::Di::IInstaller>>
ManagerScene(std::vector<std::shared_ptr<Platform::Di::IInstaller>> installers,
             const Support::Startup::SceneSettingsFromContent& settings, std::string_view address,
             std::vector<std::shared_ptr<Platform::Di::IInstaller>> extra = {}) {
    // The appends fix the order the scene's installers run in: given ones, settings, template
    // list, extras. `installers` and `extra` are taken by value, so moving out of them empties
    // only these local copies. For "Main" that makes three given installers, the settings filed
    // under that address, one template installer and one probe.
    for (auto& installer : settings.Of(address)) installers.push_back(std::move(installer));
    installers.push_back(std::make_shared<Ecs::Installers::EcsPrefabsInstaller>(Ecs::Views::GameTemplateRecords()));
    for (auto& installer : extra) installers.push_back(std::move(installer));
    return installers;
}

using Support::Startup::FrameProbe;
using Support::Startup::ProbeInstaller;

// Each test gets a new fixture, so the whole start runs again for each one and no test sees a
// scene another has loaded or unloaded. The constructor body does the start after all members
// exist, which is why it can use `containers` although that is declared last.
struct StartupFlow : ::testing::Test {
    StartupFlow() {
        // Registered before any scene loads, because the project container is built from this
        // asset during the start. The probe inside belongs to the fixture, so a test can read from
        // outside which frames the project's runner executed in.
        engine.assets.RegisterAsset(
            "ProjectContext", std::shared_ptr<const Platform::Di::ProjectTemplate>(Support::Startup::ProjectTemplate(
                                  engine, std::make_shared<ProbeInstaller>(projectProbe))));
        // The City's manager scene: its ECS and interface installers, its settings assets, its
        // template list, then a scene installer of its own; the City's level is empty here.
        Ecs::Views::RegisterGameTemplates(engine.assets);
        Support::Startup::RegisterGameAssets(engine, content);
        // `settings` is asked for the same address the scene is registered under. The probe goes
        // in as `extra`, so its installer comes last, after the template list.
        engine.assets.RegisterScene("Main", {Ecs::Bootstrap::SceneInstallers{ManagerScene(
                                                 {std::make_shared<Ecs::Installers::GameplayEcsInstaller>("Gameplay"),
                                                  std::make_shared<Ecs::Installers::UiInstaller>(), content.UiPrefabs},
                                                 settings, "Main", {std::make_shared<ProbeInstaller>(sceneProbe)})},
                                             nullptr});
        engine.assets.RegisterScene("City", {});
        // The first scene only starts the project container.
        engine.assets.RegisterScene("Boot", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
        // The first part, the scene's installers, is left empty, so "Start" asks for no container
        // of its own. The function only fills the scene when it loads, later than this line; it
        // captures `this`, and the behaviour it adds works with the fixture's `containers` and
        // goes on to "Boot" in Single mode.
        engine.assets.RegisterScene("Start", {{}, [this](Platform::Engine::Scene& scene) {
                                                  scene.CreateObject("LoadScene")
                                                      .AddBehaviour<Zelk::LoadSceneBehaviour>(
                                                          engine.assets, engine.scheduler, containers, "Boot",
                                                          Platform::Engine::ELoadSceneMode::Single);
                                              }});
        // The load is asynchronous, so frames have to run before the scene can be found. The lines
        // below dereference the result and the front root object at once, which relies on "Start"
        // being loaded and holding the "LoadScene" object.
        engine.assets.LoadSceneAsync("Start", Platform::Engine::ELoadSceneMode::Single);
        engine.loop.RunFrames(2);
        // The cloud-save step of the start scene calls it (at once without internet).
        auto* start = engine.host.FindLoadedScene("Start");
        start->RootObjects().front()->GetBehaviourRef<Zelk::LoadSceneBehaviour>()->LoadScene();
        // Runs frame by frame and stops as soon as the gameplay scene has its container, so tests
        // begin right after the start. The limit of 200 frames keeps a start that never finishes
        // from hanging the run; BuildsBothContainersAndBothRunnersTickInEveryFrame then reports it
        // through SceneStarted().
        for (int i = 0; i < 200 && !SceneStarted(); ++i) engine.loop.RunFrames(1);
    }

    // Being loaded is not enough: "Main" counts as started only once the host has a container for
    // it. The null check comes first because SceneContainer needs a scene to refer to.
    bool SceneStarted() const {
        const Platform::Engine::Scene* main = engine.host.FindLoadedScene("Main");
        return main != nullptr && containers.SceneContainer(*main) != nullptr;
    }

    // Dereferences without a check, so it may be called only after the project container has been
    // built, which the constructor's frames bring about.
    Platform::Di::Container& Project() { return *containers.Project(); }
    // Looks "Main" up anew at each call and dereferences both results, so it is valid only while
    // that scene is loaded. Tests that replace the scene must not call it afterwards; they use the
    // probes or take the new scene's container from the host.
    Platform::Di::Container& Scene() { return *containers.SceneContainer(*engine.host.FindLoadedScene("Main")); }

    // Declared first because the members below are built from it. Members are destroyed in reverse
    // order, so the engine also outlives them.
    Support::Startup::StartupEngine engine;
    const Ecs::Bootstrap::ProjectContent content = Support::Startup::ProjectFromContent();
    // Built from both members above, so it has to stay below them.
    const Support::Startup::SceneSettingsFromContent settings{engine, content};
    // Both probes stand above `containers`, so the containers are destroyed first and no system in
    // them is left with a probe that is gone.
    FrameProbe projectProbe{engine.time};
    FrameProbe sceneProbe{engine.time};
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host}; // goes before what it binds
};

// The checks before the first use of Scene() are assertions that stop the test, since Scene()
// would dereference null after a failed start.
TEST_F(StartupFlow, BuildsBothContainersAndBothRunnersTickInEveryFrame) {
    ASSERT_EQ(containers.ExitCode(), 0);
    ASSERT_NE(containers.Project(), nullptr);
    ASSERT_TRUE(SceneStarted());
    // "Start" is gone because the scenes after it were loaded in Single mode, which replaces what
    // was there.
    EXPECT_EQ(engine.host.FindLoadedScene("Start"), nullptr);
    EXPECT_EQ(Scene().Parent(), &Project());

    // The start has already run a varying number of frames, so both records are emptied first.
    // After three more frames the project's record must hold exactly three entries, and comparing
    // the two vectors whole then requires three from the scene as well, with equal values: a
    // runner that skipped or doubled a frame would differ.
    projectProbe.Frames.clear();
    sceneProbe.Frames.clear();
    engine.loop.RunFrames(3);
    // Each runner runs only its own systems: one execution per frame each, in the same frames.
    EXPECT_EQ(projectProbe.Frames.size(), 3u);
    EXPECT_EQ(projectProbe.Frames, sceneProbe.Frames);
}

// Both containers bind the same context types, so resolving by type gives the nearest one. The
// scene gets at the project's context only through a provider, and comparing addresses rather than
// contents tells the two instances apart.
TEST_F(StartupFlow, TheSceneHasItsOwnContextsAndReachesTheProjectsThroughProviders) {
    auto& sceneShared = Scene().Resolve<SharedContext>();
    auto& projectShared = Project().Resolve<SharedContext>();
    EXPECT_NE(&sceneShared, &projectShared);
    EXPECT_EQ(&Scene().Resolve<Shared::SharedContextProvider>().Context(), &projectShared);
    EXPECT_EQ(&Scene().Resolve<Shared::SceneContextProvider>().Context(), &Project().Resolve<SceneContext>());
    EXPECT_NE(&Scene().Resolve<SceneContext>(), &Project().Resolve<SceneContext>());

    const auto sceneContexts = Scene().ResolveAll<Platform::Ecs::IContext>();
    const auto projectContexts = Project().ResolveAll<Platform::Ecs::IContext>();
    // The scene's container has the project's as its parent, yet 35 are expected and not 70:
    // ResolveAll is to give the container's own bindings without the parent's.
    EXPECT_EQ(sceneContexts.size(), 35u);
    EXPECT_EQ(projectContexts.size(), 35u);
    // Equal counts don't show that the contexts differ, so each scene context is looked up among
    // the project's. A single shared pointer would give a count of 1 and fail.
    std::set<Platform::Ecs::IContext*> shared(projectContexts.begin(), projectContexts.end());
    for (auto* context : sceneContexts) EXPECT_EQ(shared.count(context), 0u);
}

TEST_F(StartupFlow, SceneHelpersGiveTheSceneItsParentAndTheMainCamera) {
    Platform::Engine::Scene& main = *engine.host.FindLoadedScene("Main");
    auto& parent = Scene().Resolve<Platform::Engine::SceneObject>();
    // The same name the constructor hands to GameplayEcsInstaller.
    EXPECT_EQ(parent.Name(), "Gameplay");
    EXPECT_NE(parent.GetBehaviour<Ecs::Views::DefaultParentBehaviour>(), nullptr);
    EXPECT_EQ(parent.GetScene(), &main);
    auto& project = Project().Resolve<Platform::Engine::SceneObject>();
    EXPECT_EQ(project.Name(), "Project");
    // The project's object lives in the persistent scene and not in "Main", so replacing the
    // loaded scene doesn't take it away.
    EXPECT_EQ(project.GetScene(), &engine.host.PersistentScene());

    int cameras = 0;
    // hasPrefab() is asked before prefab() is read, as not every entity need carry that component.
    // The count must be exactly one, so a camera created twice fails just as a missing one does.
    for (GameEntity* entity : Scene().Resolve<GameContext>().GetEntities()) {
        if (entity->hasPrefab() && entity->prefab().Name == "CameraMain") ++cameras;
    }
    EXPECT_EQ(cameras, 1);
    EXPECT_TRUE(Project().Resolve<GameContext>().GetEntities().empty());
    EXPECT_EQ(engine.application.VSyncCount(), 0);
    EXPECT_EQ(engine.application.SleepTimeout(), -1);
}

TEST_F(StartupFlow, TheProjectHoldsTheContentTablesAndRecordedTheVersion) {
    EXPECT_TRUE(Project().Resolve<Ecs::Databases::IStartingInventory>().Has("Default"));
    EXPECT_TRUE(Project().Resolve<Ecs::Databases::IContainerSettings>().Has("Backpack"));
    // Recording the version on a new player's start must not count as an update, although the
    // preferences hold "1.6.7" by now.
    EXPECT_FALSE(Project().Resolve<Ecs::Upgrade::IUpdateVersionProvider>().IsUpdate());
    EXPECT_EQ(engine.preferences.GetString("Version"), "1.6.7");
    EXPECT_EQ(engine.preferences.GetString("UpgradeDataService.PlayerPreferences"), "Done");
}

TEST_F(StartupFlow, UnloadingTheSceneDestroysOnlyItsContainer) {
    Platform::Engine::Scene& main = *engine.host.FindLoadedScene("Main");
    engine.assets.RegisterScene("Empty", {});
    // Single mode is what unloads "Main"; the frames that follow let the asynchronous load and the
    // unload finish.
    engine.assets.LoadSceneAsync("Empty", Platform::Engine::ELoadSceneMode::Single);
    engine.loop.RunFrames(3);
    EXPECT_EQ(engine.host.FindLoadedScene("Main"), nullptr);
    (void)main;
    // Emptied only after the unload, since the scene's runner may still have ticked while "Empty"
    // was loading. From here two frames must give the project two entries and the scene none.
    projectProbe.Frames.clear();
    sceneProbe.Frames.clear();
    engine.loop.RunFrames(2);
    EXPECT_EQ(projectProbe.Frames.size(), 2u);
    EXPECT_TRUE(sceneProbe.Frames.empty());
}

// The other scene kinds, each built once from its installers with the bindings that exist, so a
// kind that can't be built fails here rather than in the main job.
TEST_F(StartupFlow, TheMapComicsAndCharacterKindsBuildTheirSceneContainers) {
    using namespace Ecs::Installers;
    // Each row holds the scene's address, its installers and what its container is expected to
    // offer. Map expects the camera, the window helpers and the sounds; Comics and
    // CharacterCreation expect only the sounds. Map's settings are looked up under "MapManager",
    // which differs from the address it is loaded by.
    const struct {
        const char* address;
        std::vector<std::shared_ptr<Platform::Di::IInstaller>> installers;
        bool camera;
        bool windowHelpers; // the pool factory and the local window layer's signals
        bool sounds;        // the request chain over the project's Sound context
    } kinds[] = {
        {"Map", ManagerScene({std::make_shared<MapEcsInstaller>("Map"), content.UiPrefabs}, settings, "MapManager"),
         true, true, true},
        {"Comics",
         {std::make_shared<ComicsEcsInstaller>("Comics"), std::make_shared<ComicsUiInstaller>()},
         false,
         false,
         true},
        {"CharacterCreation", {std::make_shared<CharacterInstaller>("Character")}, false, false, true},
    };
    // Taken from the project's container, which stays while the loop replaces one scene with the
    // next, so the reference holds for all rows.
    SoundContext& sound = Project().Resolve<Shared::SoundContextProvider>().Context();
    // Counts the started clicks in the engine's whole event record, which includes those of
    // earlier rows. Callers therefore compare two counts instead of expecting a fixed number.
    // `event.clip` is tested before its name is read, as an event may have none.
    const auto clicksHeard = [this] {
        std::size_t clicks = 0;
        for (const auto& event : Project().Resolve<Platform::Audio::AudioEngine>().Events()) {
            if (event.kind == Platform::Audio::EAudioEvent::Started && event.clip && event.clip->name == "Ui.Click")
                ++clicks;
        }
        return clicks;
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.address);
        // The gameplay scene's start has already left this at 0, so it is set to 1 before each
        // load. Reading 0 afterwards then shows that this row's scene reset it.
        engine.application.VSyncCount(1);
        engine.assets.RegisterScene(kind.address, {Ecs::Bootstrap::SceneInstallers{kind.installers}, nullptr});
        engine.assets.LoadSceneAsync(kind.address, Platform::Engine::ELoadSceneMode::Single);
        engine.loop.RunFrames(3);
        // Asserted before the scene is looked up, so a failed build is reported as such and not as
        // a missing scene.
        ASSERT_EQ(containers.ExitCode(), 0);
        Platform::Engine::Scene* scene = engine.host.FindLoadedScene(kind.address);
        ASSERT_NE(scene, nullptr);
        Platform::Di::Container* container = containers.SceneContainer(*scene);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->Parent(), &Project());
        EXPECT_EQ(container->ResolveAll<Platform::Ecs::IContext>().size(), 35u);
        EXPECT_EQ(engine.application.VSyncCount(), 0);
        int cameras = 0;
        for (GameEntity* entity : container->Resolve<GameContext>().GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == "CameraMain") ++cameras;
        }
        EXPECT_EQ(cameras, kind.camera ? 1 : 0);
        EXPECT_EQ(container->ResolveAll<Zelk::IPoolFactory>().size(), kind.windowHelpers ? 1u : 0u);
        // Asks for the Local layer by name, as the signal is declared for a layer and not for the
        // bus as a whole.
        EXPECT_EQ(container->Bus().IsDeclared<Imra::SimpleUi::SignalOpenWindow>(Imra::SimpleUi::EWindowLayer::Local),
                  kind.windowHelpers);
        // The project's runner has to survive each change of scene, so it is checked again in
        // every row.
        projectProbe.Frames.clear();
        engine.loop.RunFrames(2);
        EXPECT_EQ(projectProbe.Frames.size(), 2u);

        // A click asked for while the scene runs is heard, through its own providers.
        EXPECT_EQ(container->ResolveAll<Ecs::Sound::ISoundProvider>().size(), kind.sounds ? 2u : 0u);
        // Read right before the request, so clicks from the scene's own start or from earlier rows
        // don't count. With three clicks on record, a row with sounds must end at four.
        const std::size_t before = clicksHeard();
        Ecs::Sound::SoundContextExtensions::Play(sound, Audio::SoundId("SimpleBtn"), Ecs::Sound::ESoundType::Sound,
                                                 0.0f);
        // The request is only written into the context by Play; the systems need frames to carry
        // it on to the audio engine.
        engine.loop.RunFrames(4);
        EXPECT_EQ(clicksHeard(), before + (kind.sounds ? 1u : 0u));
    }
}

} // namespace
