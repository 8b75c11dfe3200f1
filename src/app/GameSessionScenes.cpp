// The main job's session: the project template and the scenes it registers before the first frame.

#include "app/GameSession.h"

#include "app/LocationWorld.h"
#include "composition/GameAssets.h"
#include "composition/GameContent.h"
#include "composition/LocationPlans.h"
#include "composition/MapScenePlans.h"
#include "composition/ProjectComposition.h"
#include "composition/SceneRegistration.h"
#include "debug/cheats/CheatPrefabInstaller.h"
#include "debug/cheats/creatures/EnemyCheats.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LanguageGroups.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "startup/project/LocationPhysicsInstaller.h"
#include "startup/scenes/UiPrefabs.h"
#include "startup/splash/SplashScreenTemplate.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/saveselection/SaveSelectionPanelTemplate.h"
#include "ui/saveselection/start/ServerLoadBehaviour.h"
#include "ui/saveselection/start/StartSceneLocalizationInitializeBehaviour.h"

#include <memory>
#include <string>
#include <utility>

namespace Ecs::Bootstrap {

// The project template from the composition, over this run's engine and the location's physics;
// its scene loading, with the splash screen, outlives every location in the project container,
// whose runner ticks every frame.
void GameApplication::Session::RegisterProject(const GameContent& content) {
    ProjectInputs inputs = GameProjectInputs(
        content, _engine.Services(), std::make_shared<LocationPhysicsInstaller>(_world->Physics()), _resourcesFolder);
    // The marker the gameplay scene's cheats installer looks for.
    if (_options.Cheats) {
        inputs.Extra.push_back(std::make_shared<Ui::Cheats::CheatsEnabledInstaller>());
        // The enemies' cheat keeps its last search for the whole run.
        inputs.Extra.push_back(std::make_shared<Ui::Cheats::EnemyListInstaller>());
    }
    auto projectTemplate = BuildProjectTemplate(inputs);
    _engine.assets.RegisterAsset(std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey),
                                 std::shared_ptr<const Platform::Di::ProjectTemplate>(std::move(projectTemplate)));
}

// The shipped scenes with the game's object templates, and the start scene whose load step
// starts the game: it loads the first scene, which starts the project container; the player's
// CurrentLocation then marks the location to load, and the scene loader loads its manager and
// location scenes. The start scene also holds the splash screen's cover, kept across scene
// loads: the project container takes it from the loaded scene objects when it is built.
void GameApplication::Session::RegisterScenes(const GameContent& content) {
    // Each location's plan is built into its scene as it loads; it announces itself on the project bus.
    // The player's model walks on the content's clips.
    const Views::PlayerAnimation playerAnimation{_engine.animations, _engine.scheduler, content.Animations,
                                                 &_engine.loop};
    // The weapons' models, the loot piles and the interface panels the scenes' interface assets name.
    Scenes::RegisterGameAssets(_engine.assets, _engine.tweens, _engine.scheduler, _engine.loop, _engine.random,
                               content.Project, &_world->Physics());
    const auto projectBus = [this]() -> Platform::Di::SignalBus* {
        Platform::Di::Container* project = _containers.Project();
        return project != nullptr ? &project->Bus() : nullptr;
    };
    Scenes::SceneRegistration::Register(
        _engine.assets, content.Scenes, *content.SceneList, Scenes::MakeLocationInstaller,
        // The world map's plan is built into its scene the same way.
        Scenes::BothPopulators(
            Scenes::PlanPopulator(content.Plans, _world->Physics(), _engine.scheduler, projectBus,
                                  // Props on shelves turn by the run's random source; no scene has a
                                  // tweening library or a navigation for door cuts yet. Darkness
                                  // covers fade on the engine's tweens.
                                  Structures::PlanObjectServices{&_engine.random, nullptr, nullptr,
                                                                 content.Project.Darkness, &_engine.tweens},
                                  content.NavGraphs, &_world->Navigation()),
            Scenes::MapPlanPopulator(content.MapPlans, _engine.scheduler, projectBus,
                                     Scenes::GameMapPlanParts(&_engine.loop))),
        &playerAnimation, {content.Project.UiPrefabs, content.Project.Stashes},
        // The interface's templates animate on the engine's clock and take the shipped style table.
        [settings = content.Settings,
         interface = Scenes::InterfaceServices{&_engine.animations, content.Project.Styles.get(), &_engine.ui,
                                               &_engine.input, &_interfaceClock, &_engine.scheduler, &_engine.tweens,
                                               &_engine.loop, content.Project.TweenAnimations.get()}](
            std::string_view id) { return settings->Make(id, interface); },
        &_world->Physics());
    _engine.assets.RegisterScene(std::string(StartScene),
                                 {{}, [this, languages = content.Localization](Platform::Engine::Scene& scene) {
                                      BuildStartScene(scene, languages);
                                  }});
}

// The start scene's cloud check decides when its load step runs: at once without a network, else
// after the local save was weighed against the account's cloud copy.
void GameApplication::Session::BuildStartScene(Platform::Engine::Scene& scene,
                                               std::shared_ptr<const Zelk::Localization::LocalizationData> languages) {
    Platform::Engine::SceneObject& cover = scene.CreateObject(std::string(Zelk::SplashScreenTemplate::ObjectName));
    Zelk::SplashScreenTemplate::Build(cover, _engine.loop);
    cover.DontDestroyOnLoad();
    auto& loadScene =
        scene.CreateObject("LoadScene")
            .AddBehaviour<Zelk::LoadSceneBehaviour>(_engine.assets, _engine.scheduler, _containers,
                                                    std::string(FirstScene), Platform::Engine::ELoadSceneMode::Single);
    Platform::Engine::SceneObject& serverLoad = scene.CreateObject("ServerLoad");
    serverLoad.AddBehaviour<Platform::Ui::RectTransform>();
    auto& localization =
        serverLoad.AddBehaviour<Ui::SaveSelectionUi::Behaviours::StartSceneLocalizationInitializeBehaviour>(
            Ui::SaveSelectionUi::Behaviours::StartSceneLocalizationSettings{
                std::move(languages), std::make_shared<const Zelk::Localization::LanguageGroups>(),
                std::make_shared<const Platform::Engine::FolderResources>(_resourcesFolder), &_engine.assets,
                &_engine.scheduler, Platform::Engine::DeviceLanguage{}});
    serverLoad.AddBehaviour<Zelk::ServerSave::ServerLoadBehaviour>(Zelk::ServerSave::ServerLoadBehaviourNeeds{
        std::string(Ui::SaveSelectionUi::SaveSelectionPanelAddress), serverLoad, loadScene,
        Zelk::ServerSave::ServerSaveSettings{}, localization, _engine.assets, _engine.scheduler, _engine.http,
        _engine.network, _engine.application, _engine.preferences});
}

} // namespace Ecs::Bootstrap
