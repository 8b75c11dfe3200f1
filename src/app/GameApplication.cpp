#include "app/GameApplication.h"

#include "app/LocationWorld.h"
#include "app/script/Script.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptPlayer.h"
#include "app/script/StateDigest.h"
#include "platform/nav/ActiveNavigation.h"

#include "ai/fsm/FsmDependencies.h"
#include "composition/AllInstallerManifests.h"
#include "composition/ContentLocalization.h"
#include "composition/GameAssets.h"
#include "composition/GameContent.h"
#include "composition/InstallerManifest.h"
#include "composition/LocationPlans.h"
#include "composition/MapScenePlans.h"
#include "composition/ProjectContent.h"
#include "composition/ProjectEcsInstaller.h"
#include "composition/ProjectInstaller.h"
#include "composition/ProjectPrefabsInstaller.h"
#include "composition/ProjectSettingsInstaller.h"
#include "composition/SceneRegistration.h"
#include "composition/ScenesInstaller.h"
#include "composition/TradeInstaller.h"
#include "composition/validation/ContentCheck.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/LogSink.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/engine/Files.h"
#include "services/aliases/AliasInstaller.h"
#include "services/localization/ILocalization.h"
#include "startup/project/ContainerHost.h"
#include "startup/project/GameEngine.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "startup/project/LocationPhysicsInstaller.h"
#include "startup/scene/UiPrefabs.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup/splash/SplashScreenTemplate.h"
#include "startup/splash/SplashState.h"
#include "startup/upgrade/LegacyStoreSettings.h"
#include "startup/upgrade/UpgradeDataService.h"
#include "ui/framework/styles/StyleConfig.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Ecs::Bootstrap {

namespace {

constexpr std::string_view StartScene = "Start";
// Starts the project container; its scene loading then loads the player's location.
constexpr std::string_view FirstScene = "Loading";
constexpr std::string_view MainCameraPrefab = "CameraMain";

std::unique_ptr<Platform::Engine::IFrameClock> MakeClock(EGameClock clock) {
    if (clock == EGameClock::Paced) return std::make_unique<Platform::Engine::RealFrameClock>();
    return std::make_unique<Platform::Engine::HeadlessFrameClock>();
}

// The game time one frame takes: the headless clock's fixed step, or the paced frame rate's.
double FrameSeconds(EGameClock clock) {
    if (clock == EGameClock::Paced) return 1.0 / GameApplication::TargetFrameRate;
    return Platform::Engine::HeadlessFrameClock::DefaultStepSeconds;
}

std::string_view ClockName(EGameClock clock) { return clock == EGameClock::Paced ? "paced" : "headless"; }

// The key the animation content table is loaded by through the asset system.
constexpr std::string_view AnimationTableKey = "Animation/Clips";

} // namespace

// One run of the game: the engine, the containers over it, and the steps of the run.
class GameApplication::Session final : public Script::IScriptedGame {
public:
    Session(const GameApplication::Settings& settings, const GameOptions& options,
            const std::filesystem::path& dataFolder, std::ostream& out, const std::string& loggedError)
        : _version(settings.Version), _resourcesFolder(settings.ResourcesFolder), _options(options), _out(out),
          _loggedError(loggedError),
          _engine(
              Platform::Engine::ApplicationSettings{settings.Version, settings.DebugBuild, dataFolder, TargetFrameRate},
              MakeClock(options.Clock)),
          _savePath(dataFolder / Zelk::DataService::FileDataService::FileName) {
        _engine.loop.IsStrict(options.Strict);
    }

    // `script`: the lines to play after the start instead of the fixed frames; null for none.
    int Run(const GameContent& content, const Platform::Result<>& logOpened, const std::vector<Script::Line>* script) {
        Step("varnholt " + _version + " starts: data folder " + _savePath.parent_path().string() + ", " +
             std::string(ClockName(_options.Clock)) + " clock");
        if (!logOpened) Step("no log file: " + logOpened.Error());
        _hadSave = Platform::Engine::Files::Exists(_savePath);
        Step(_hadSave ? "save file found: " + _savePath.string() : std::string("no save file: a new game"));
        _contentFolder = content.Folder;
        Step(Validation::CheckContentAtStart(content.Folder, _resourcesFolder));
        _world = std::make_unique<LocationWorld>(_engine.host, _engine.loop, content.Layers);
        RegisterProject(content);
        RegisterScenes(content);
        Platform::Anim::AnimationTable::Register(_engine.assets, std::string(AnimationTableKey), content.Animations);
        // Only the scripted player touches the interface.
        if (script != nullptr) _engine.ui.Attach(_engine.loop);
        const bool played = Start() && (script != nullptr ? PlayScript(*script) : PlayFrames() && Save() && Quit());
        const std::int64_t errors = _engine.loop.UnhandledErrorCount();
        Step(std::to_string(errors) + (errors == 1 ? " unhandled error" : " unhandled errors"));
        return played ? ExitPlayed : ExitFailed;
    }

    void Step(const std::string& text) {
        _out << "[frame " << _engine.time.FrameCount() << "] " << text << '\n' << std::flush;
    }

    // What the script plays on.
    Platform::Result<> Frame() override { return RunFrame("the game stopped"); }
    double FrameSeconds() const override { return Bootstrap::FrameSeconds(_options.Clock); }
    Platform::Di::Container* Project() override { return _containers.Project(); }
    Platform::Di::Container* Gameplay() override {
        Platform::Di::Container* project = _containers.Project();
        if (project == nullptr) return nullptr;
        SceneEntity* current = project->Resolve<::Shared::SceneContextProvider>().Context().currentEntity();
        if (current == nullptr || current->sceneState().Value != Zelk::Scenes::ESceneState::Loaded) return nullptr;
        Platform::Engine::Scene* manager = _engine.host.FindLoadedScene(current->sceneEntry().Manager);
        return manager != nullptr ? _containers.SceneContainer(*manager) : nullptr;
    }
    Platform::Result<> SaveAndQuit() override {
        if (!Save()) return Platform::Fail("the save failed");
        PrintDigest();
        if (!Quit()) return Platform::Fail("quitting failed");
        return {};
    }
    std::string LoggedError() const override { return _loggedError; }

private:
    // The script's lines, each reported as it ends; a game loaded from a save shows its state first.
    bool PlayScript(const std::vector<Script::Line>& script) {
        if (_hadSave) PrintDigest();
        Script::ScriptPlayer player(*this, [this](const std::string& text) { Step(text); });
        if (!player.Play(script)) return false;
        if (player.Quitted()) return true;
        // The script did not ask for a save: the game quits as it is.
        Step("script played: quitting without a save");
        PrintDigest();
        return Quit();
    }

    void PrintDigest() {
        const std::string digest = Script::StateDigest(*this);
        std::size_t start = 0;
        while (start < digest.size()) {
            const std::size_t end = digest.find('\n', start);
            Step(digest.substr(start, end - start));
            start = end == std::string::npos ? digest.size() : end + 1;
        }
    }

    void RegisterProject(const GameContent& content) {
        auto projectTemplate =
            std::make_shared<Platform::Di::ProjectTemplate>(std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey));
        // In the template's order: the engine, the project's entity world, the project services, the
        // configuration assets, the store's catalogue, inventory and item tables, the aliases, the
        // legacy store's settings, the state machines' dependencies and the action sets, then scene
        // loading with the splash screen, which outlive every location in the project container, whose
        // runner ticks every frame.
        projectTemplate->Add(std::make_shared<EngineBindingsInstaller>(_engine.Services()));
        // The location's physics, which sight lines and layer changes ask.
        projectTemplate->Add(std::make_shared<LocationPhysicsInstaller>(_world->Physics()));
        // Right after the engine: the texts and the font of the starting language are in before
        // any later service or screen shows text.
        projectTemplate->Add(ContentLocalizationInstaller(content.Localization, _engine.assets, _resourcesFolder));
        projectTemplate->Add(std::make_shared<Ecs::ProjectEcsInstaller>());
        projectTemplate->Add(std::make_shared<Ecs::ProjectInstaller>());
        auto prefabs = std::make_shared<Ecs::ProjectPrefabsInstaller>();
        content.Project.FillPrefabs(*prefabs);
        projectTemplate->Add(std::move(prefabs));
        auto settings = std::make_shared<Ecs::ProjectSettingsInstaller>();
        content.Project.FillSettings(*settings);
        projectTemplate->Add(std::move(settings));
        // The store's catalogue and inventory, after the configuration assets they are made from.
        auto trade = std::make_shared<Ecs::TradeInstaller>();
        content.Project.FillTrade(*trade);
        projectTemplate->Add(std::move(trade));
        // The alias maps over the store's item table, poured when the project's services initialize.
        projectTemplate->Add(std::make_shared<Aliases::AliasInstaller>());
        projectTemplate->Add(content.Project.LegacyStore);
        projectTemplate->Add(content.Project.FsmDependencies);
        projectTemplate->Add(content.Project.Actions);
        projectTemplate->Add(content.Project.Animations);
        projectTemplate->Add(content.SceneList);
        projectTemplate->Add(std::make_shared<Ecs::ScenesInstaller>());
        _engine.assets.RegisterAsset(std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey),
                                     std::shared_ptr<const Platform::Di::ProjectTemplate>(std::move(projectTemplate)));
    }

    // The shipped scenes with the game's object templates, and the start scene whose load step
    // starts the game: it loads the first scene, which starts the project container; the player's
    // CurrentLocation then marks the location to load, and the scene loader loads its manager and
    // location scenes. The start scene also holds the splash screen's cover, kept across scene
    // loads: the project container takes it from the loaded scene objects when it is built.
    void RegisterScenes(const GameContent& content) {
        // Each location's plan is built into its scene as it loads; it announces itself on the project bus.
        // The player's model walks on the content's clips.
        const Views::PlayerAnimation playerAnimation{_engine.animations, _engine.scheduler, content.Animations};
        // The weapons' models, the loot piles and the interface panels the scenes' interface assets name.
        Scenes::RegisterGameAssets(_engine.assets, _engine.tweens, _engine.scheduler, _engine.loop, content.Project);
        const auto projectBus = [this]() -> Platform::Di::SignalBus* {
            Platform::Di::Container* project = _containers.Project();
            return project != nullptr ? &project->Bus() : nullptr;
        };
        Scenes::SceneRegistration::Register(
            _engine.assets, content.Scenes, *content.SceneList, Scenes::MakeLocationInstaller,
            // The world map's plan is built into its scene the same way.
            Scenes::BothPopulators(
                Scenes::PlanPopulator(content.Plans, _world->Physics(), _engine.scheduler, projectBus,
                                      // Props on shelves turn by the run's random source; no scene has a tweening
                                      // library or a navigation for door cuts yet.
                                      Structures::PlanObjectServices{&_engine.random, nullptr, nullptr}),
                Scenes::MapPlanPopulator(content.MapPlans, _engine.scheduler, projectBus)),
            &playerAnimation, {content.Project.UiPrefabs},
            // The interface's templates animate on the engine's clock and take the shipped style table.
            [settings = content.Settings,
             interface = Scenes::InterfaceServices{&_engine.animations, content.Project.Styles.get(), &_engine.ui,
                                                   &_engine.input}](std::string_view id) {
                return settings->Make(id, interface);
            },
            &_world->Physics());
        _engine.assets.RegisterScene(std::string(StartScene),
                                     {{}, [this](Platform::Engine::Scene& scene) { BuildStartScene(scene); }});
    }

    void BuildStartScene(Platform::Engine::Scene& scene) {
        Platform::Engine::SceneObject& cover = scene.CreateObject(std::string(Zelk::SplashScreenTemplate::ObjectName));
        Zelk::SplashScreenTemplate::Build(cover, _engine.loop);
        cover.DontDestroyOnLoad();
        scene.CreateObject("LoadScene")
            .AddBehaviour<Zelk::LoadSceneBehaviour>(_engine.assets, _engine.scheduler, _containers,
                                                    std::string(FirstScene), Platform::Engine::ELoadSceneMode::Single);
    }

    // Frames until the first location is shown and the splash has gone; false when start-up failed
    // or got stuck.
    bool Start() {
        _engine.assets.LoadSceneAsync(StartScene, Platform::Engine::ELoadSceneMode::Single);
        bool loadRequested = false;
        bool projectStarted = false;
        while (_engine.time.FrameCount() < MaxStartFrames) {
            if (!RunFrame("start-up failed")) return false;
            if (!loadRequested) loadRequested = RequestFirstScene();
            if (!projectStarted && _containers.Project() != nullptr) {
                projectStarted = true;
                OnProjectStarted();
            }
            if (projectStarted && FollowFirstLocation()) return true;
            if (!_startFailure.empty()) {
                Step("start-up failed: " + _startFailure);
                return false;
            }
        }
        Step("start-up failed: the first location was not shown within " + std::to_string(MaxStartFrames) +
             " frames (" + _startStage + ")");
        return false;
    }

    // The start scene's load step waits for the cloud-save choice; without a network there is none
    // to make, so it goes on as soon as the start scene is there.
    bool RequestFirstScene() {
        Platform::Engine::Scene* start = _engine.host.FindLoadedScene(StartScene);
        if (start == nullptr) return false;
        Step("start scene loaded");
        for (Platform::Engine::SceneObject* object : start->RootObjects()) {
            if (auto* load = object->GetBehaviour<Zelk::LoadSceneBehaviour>()) load->LoadScene();
        }
        return true;
    }

    void OnProjectStarted() {
        Platform::Di::Container& project = *_containers.Project();
        Step("project started");
        // The texts are in; the font follows when its load completes.
        const auto language = project.Resolve<Zelk::Localization::ILocalizationLanguage>().CurrentLanguage();
        Step("texts in " + Zelk::Localization::LanguageName(language));
        // The cover tells when it has gone; without a splash bound nothing does.
        if (project.Bus().IsDeclared<Ui::OnSplashStateChangedSignal>()) {
            project.Bus().Subscribe<Ui::OnSplashStateChangedSignal>(
                [this](const Ui::OnSplashStateChangedSignal& signal) {
                    if (signal.State == Ui::ESplashState::HideEnd) _splashHideEnded = true;
                });
        }
        if (!_hadSave) return;
        if (project.Resolve<Ecs::Upgrade::UpgradeDataService>().LoadCount() > 0) {
            Step("save file loaded: " + _savePath.string());
        } else {
            Step("save file not loaded: this data folder has no record of it");
        }
    }

    // Reports the first location's way from its request to the shown player, one step a time;
    // true once the splash has gone.
    bool FollowFirstLocation() {
        SceneContext& scenes = _containers.Project()->Resolve<::Shared::SceneContextProvider>().Context();
        if (_location.empty()) {
            SceneEntity* requested = scenes.markToLoadEntity();
            if (requested == nullptr) return false;
            _location = requested->location().Name.ToString();
            Step("location \"" + _location + "\" requested");
            _startStage = "its scenes did not load";
        }
        SceneEntity* current = scenes.currentEntity();
        if (current == nullptr || current->sceneState().Value != Zelk::Scenes::ESceneState::Loaded) return false;
        Platform::Engine::Scene* manager = _engine.host.FindLoadedScene(current->sceneEntry().Manager);
        Platform::Di::Container* container = manager != nullptr ? _containers.SceneContainer(*manager) : nullptr;
        if (container == nullptr) return false;
        GameContext& game = container->Resolve<GameContext>();
        if (!_locationLoaded) {
            _locationLoaded = true;
            Step("location \"" + current->location().Name.ToString() + "\" loaded: scenes \"" +
                 current->sceneEntry().Scene.ToString() + "\" and \"" + current->sceneEntry().Manager + "\"");
            // The location's walkable mesh with it: a bad one stops the start here.
            const std::string scene = current->sceneEntry().Scene.ToString();
            const auto mesh = _world->LoadLocation(_contentFolder, scene);
            if (!mesh) {
                _startFailure = mesh.Error();
                return false;
            }
            Step("walkable mesh of \"" + scene + "\": " + *mesh);
            // Creatures find their paths over this location's service from now on.
            if (Platform::Di::Container* project = _containers.Project()) {
                project->Resolve<Platform::Nav::ActiveNavigation>().Service(&_world->Navigation());
            }
            if (HasMainCamera(game)) Step("main camera ready");
            if (HasInterfaceTree(container->Resolve<DuderoContext>())) Step("interface root and scene element built");
            _startStage = "the player and the camera got no views";
        }
        if (!_viewsShown) {
            GameEntity* camera = game.cameraEntity();
            GameEntity* player = game.playerEntity();
            if (camera == nullptr || player == nullptr || !camera->hasBehaviour() || !player->hasBehaviour()) {
                return false;
            }
            _viewsShown = true;
            Step("player and camera shown: the player's body has " +
                 std::to_string(Games::GameContextExtensions::CountCharacterBodyComponents(*player)) + " of " +
                 std::to_string(Games::GameContextExtensions::CharacterBodyComponents().size()) + " components");
            _startStage = "the splash did not hide";
        }
        return _splashHidden;
    }

    static bool HasMainCamera(GameContext& game) {
        for (GameEntity* entity : game.GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == MainCameraPrefab) return true;
        }
        return false;
    }

    // The root that the scene's interface tree hangs from, and the element of the scene's own views.
    static bool HasInterfaceTree(DuderoContext& dudero) {
        DuderoEntity* root = GetEntityWithName(dudero, "Root");
        DuderoEntity* scene = GetEntityWithName(dudero, "Root.Scene");
        return root != nullptr && root->isUiRoot() && scene != nullptr && scene->isUiScene();
    }

    bool PlayFrames() {
        for (std::int64_t i = 0; i < _options.Frames; ++i) {
            if (!RunFrame("the game stopped")) return false;
        }
        Step("played " + std::to_string(_options.Frames) + " frames");
        return true;
    }

    // Forced: a plain request would wait until saving is enabled.
    bool Save() {
        Platform::Di::Container& project = *_containers.Project();
        try {
            project.Resolve<Saves::ISaveBridge>().Save(true);
        } catch (const std::exception& error) {
            Step(std::string("save failed: ") + error.what());
            return false;
        }
        if (project.Resolve<Saves::SaveDataServiceProcessor>().SkippedLastSave()) {
            Step("save failed: the save file was not written (see the log)");
            return false;
        }
        const auto bytes = Platform::Engine::Files::FileSize(_savePath);
        if (!bytes) {
            Step("save failed: " + _savePath.string() + " is not there: " + bytes.Error());
            return false;
        }
        Step("save written: " + _savePath.string() + " (" + std::to_string(*bytes) + " bytes)");
        return true;
    }

    // The quit runs one more frame, in which the application's quit reaches the game.
    bool Quit() {
        _engine.application.Quit();
        if (!RunFrame("quitting failed")) return false;
        Step("quit");
        return true;
    }

    // The failure text is only turned into a step when a frame fails: every frame passes it.
    Platform::Result<> RunFrame(std::string_view failure) {
        bool ran = false;
        try {
            ran = _engine.loop.RunFrame();
        } catch (const std::exception& error) {
            return Stopped(failure, std::string(": ") + error.what());
        }
        if (_containers.ExitCode() != 0) {
            return Stopped(failure, " (exit code " + std::to_string(_containers.ExitCode()) + ")");
        }
        if (!ran) return Stopped(failure, ": the game quit by itself");
        if (!_splashHidden && _splashHideEnded) {
            _splashHidden = true;
            Step("splash hidden");
        }
        return {};
    }

    Platform::Failure Stopped(std::string_view failure, const std::string& why) {
        std::string reason = std::string(failure) + why;
        Step(reason);
        return Platform::Fail(std::move(reason));
    }

    std::string _version;
    std::filesystem::path _resourcesFolder;
    const GameOptions& _options;
    std::ostream& _out;
    // The first error logged in this run, which fails a script.
    const std::string& _loggedError;
    bool _splashHideEnded = false; // before the containers, whose bus sets it
    GameEngine<> _engine;
    // Over the engine's scenes and frames; before the containers, so their objects (the active
    // navigation among them) never outlive the location's physics and paths.
    std::unique_ptr<LocationWorld> _world;
    ContainerHost _containers{_engine.loop, _engine.host}; // after the engine, so it goes first
    std::filesystem::path _contentFolder;
    std::string _startFailure;
    std::filesystem::path _savePath;
    bool _hadSave = false;
    bool _splashHidden = false;
    // How far the first location got, for the message of a start that got stuck.
    std::string _startStage = "no location was requested";
    std::string _location;
    bool _locationLoaded = false;
    bool _viewsShown = false;
};

GameApplication::GameApplication(Settings settings, std::ostream& out, std::ostream& err)
    : _settings(std::move(settings)), _out(out), _err(err) {}

int GameApplication::Play(const GameOptions& options) {
    // A script that does not read or parse fails before anything plays.
    std::optional<std::vector<Script::Line>> script;
    if (options.Script) {
        const auto text = Platform::Engine::Files::ReadWhole(*options.Script, MaxScriptBytes);
        if (!text) {
            _out << "[frame 0] script " << options.Script->string() << " cannot be read: " << text.Error() << '\n'
                 << std::flush;
            return ExitFailed;
        }
        auto lines = Script::Parse(*text);
        if (!lines) {
            _out << "[frame 0] script " << options.Script->string() << ": " << lines.Error() << '\n' << std::flush;
            return ExitFailed;
        }
        script = std::move(*lines);
    }
    std::filesystem::path dataFolder;
    GameContent content;
    try {
        dataFolder = Platform::Engine::ResolvePersistentDataPath(options.DataDir, std::string(AppName));
        content = GameContent::Load(options.ContentDir.value_or(_settings.ContentFolder), FirstScene,
                                    _settings.ResourcesFolder);
    } catch (const std::exception& error) {
        _out << "[frame 0] start-up failed: " << error.what() << '\n' << std::flush;
        return ExitFailed;
    }
    Platform::LogFileOutput log(_err, options.Verbose ? Platform::ELogLevel::Log : Platform::ELogLevel::Warning);
    const std::filesystem::path logFile = dataFolder / LogFileName;
    Platform::Result<> logOpened = log.Open(logFile);
    if (!logOpened) logOpened = Platform::Fail(logFile.string() + ": " + logOpened.Error());
    std::string loggedError;
    const Platform::ScopedLogOutput logOutput([&log, &loggedError](Platform::ELogLevel level, std::string_view text) {
        if (level >= Platform::ELogLevel::Error && loggedError.empty()) loggedError = text.empty() ? "(no text)" : text;
        log.Write(level, text);
    });
    try {
        Session session(_settings, options, dataFolder, _out, loggedError);
        return session.Run(content, logOpened, script ? &*script : nullptr);
    } catch (const std::exception& error) {
        _out << "[frame 0] start-up failed: " << error.what() << '\n' << std::flush;
        return ExitFailed;
    }
}

int GameApplication::Main(std::span<const std::string_view> arguments, Settings settings, std::ostream& out,
                          std::ostream& err) {
    const CommandLine command = CommandLine::Parse(arguments);
    switch (command.Action) {
    case CommandLine::EAction::Help:
        out << CommandLine::HelpText();
        return ExitPlayed;
    case CommandLine::EAction::Version:
        out << AppName << ' ' << settings.Version << '\n';
        return ExitPlayed;
    case CommandLine::EAction::Bindings:
        out << Composition::BindingsReport(Ecs::AllInstallerManifests());
        return ExitPlayed;
    case CommandLine::EAction::Error:
        err << AppName << ": " << command.Error << " (see --help)\n";
        return ExitUsage;
    case CommandLine::EAction::Play:
        break;
    }
    GameApplication application(std::move(settings), out, err);
    return application.Play(command.Options);
}

} // namespace Ecs::Bootstrap
