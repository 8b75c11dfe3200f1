#include "startup/app/GameApplication.h"

#include "composition/ProjectEcsInstaller.h"
#include "composition/ProjectInstaller.h"
#include "composition/ProjectPrefabsInstaller.h"
#include "composition/ProjectSettingsInstaller.h"
#include "composition/ScenesInstaller.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "platform/di/ProjectTemplate.h"
#include "startup/app/GameEngine.h"
#include "startup/app/ProjectContent.h"
#include "startup/app/SplashStandIn.h"
#include "startup/project/ContainerHost.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "startup/scenes/SceneRegistration.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup/upgrade/UpgradeDataService.h"

#include <exception>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace Ecs::Bootstrap {

namespace {

constexpr std::string_view StartScene = "Start";
// The gameplay manager scene, which holds a location's container.
constexpr std::string_view FirstScene = "Main";
constexpr std::string_view MainCameraPrefab = "CameraMain";

std::unique_ptr<Platform::Engine::IFrameClock> MakeClock(EGameClock clock) {
    if (clock == EGameClock::Paced) return std::make_unique<Platform::Engine::RealFrameClock>();
    return std::make_unique<Platform::Engine::HeadlessFrameClock>();
}

std::string_view ClockName(EGameClock clock) { return clock == EGameClock::Paced ? "paced" : "headless"; }

// Scene loading asks whether the device is online; the engine's bindings do not carry it.
class NetworkBindingInstaller final : public Platform::Di::IInstaller {
public:
    explicit NetworkBindingInstaller(Platform::Engine::NetworkStatus& network) : _network(network) {}
    void InstallBindings(Platform::Di::Container& container) override {
        container.BindInstance(_network).As<Platform::Engine::INetworkStatus>();
    }

private:
    Platform::Engine::NetworkStatus& _network;
};

// Everything the run reads from the content folder, read before the engine starts.
struct GameContent {
    ProjectContent Project;
    std::shared_ptr<Installers::ScenesDatabaseAsset> SceneList;
    std::vector<Scenes::SceneDescription> Scenes;

    static GameContent Load(const std::filesystem::path& folder) {
        GameContent content;
        content.Project = ProjectContent::Load(folder);
        content.SceneList = std::make_shared<Installers::ScenesDatabaseAsset>(
            Installers::ScenesDatabaseAsset::Load(folder / "scenes" / "scene_list.json"));
        content.Scenes = Scenes::SceneRegistration::Load(folder / "scenes" / "scenes.json");
        return content;
    }
};

} // namespace

// One run of the game: the engine, the containers over it, and the steps of the run.
class GameApplication::Session {
public:
    Session(const GameApplication::Settings& settings, const GameOptions& options,
            const std::filesystem::path& dataFolder, std::ostream& out)
        : _version(settings.Version), _options(options), _out(out),
          _engine(
              Platform::Engine::ApplicationSettings{settings.Version, settings.DebugBuild, dataFolder, TargetFrameRate},
              MakeClock(options.Clock)),
          _savePath(dataFolder / Zelk::DataService::FileDataService::FileName) {}

    int Run(const GameContent& content) {
        Step("varnholt " + _version + " starts: data folder " + _savePath.parent_path().string() + ", " +
             std::string(ClockName(_options.Clock)) + " clock");
        std::error_code ignored;
        _hadSave = std::filesystem::exists(_savePath, ignored);
        Step(_hadSave ? "save file found: " + _savePath.string() : std::string("no save file: a new game"));
        RegisterProject(content);
        RegisterScenes(content);
        if (!Start() || !PlayFrames() || !Save() || !Quit()) return ExitFailed;
        return ExitPlayed;
    }

    void Step(const std::string& text) {
        _out << "[frame " << _engine.time.FrameCount() << "] " << text << '\n' << std::flush;
    }

private:
    void RegisterProject(const GameContent& content) {
        auto projectTemplate =
            std::make_shared<Platform::Di::ProjectTemplate>(std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey));
        // In the template's order: the engine, the project's entity world, the project services, the
        // configuration assets, then scene loading with the splash screen, which outlive every
        // location in the project container, whose runner ticks every frame.
        projectTemplate->Add(std::make_shared<EngineBindingsInstaller>(_engine.Services()));
        projectTemplate->Add(std::make_shared<Ecs::ProjectEcsInstaller>());
        projectTemplate->Add(std::make_shared<Ecs::ProjectInstaller>());
        auto prefabs = std::make_shared<Ecs::ProjectPrefabsInstaller>();
        content.Project.FillPrefabs(*prefabs);
        projectTemplate->Add(std::move(prefabs));
        auto settings = std::make_shared<Ecs::ProjectSettingsInstaller>();
        content.Project.FillSettings(*settings);
        projectTemplate->Add(std::move(settings));
        projectTemplate->Add(content.SceneList);
        projectTemplate->Add(std::make_shared<NetworkBindingInstaller>(_engine.network));
        if (SplashStandIn::Needed()) projectTemplate->Add(std::make_shared<SplashStandInInstaller>(_splash));
        projectTemplate->Add(std::make_shared<Ecs::ScenesInstaller>());
        _engine.assets.RegisterAsset(std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey),
                                     std::shared_ptr<const Platform::Di::ProjectTemplate>(std::move(projectTemplate)));
    }

    // The shipped scenes, and the start scene whose load step starts the game.
    //
    // THE FIRST SCENE: the one place where the location load through the scene loader replaces
    // today's start. Today the start scene loads the gameplay manager scene "Main" itself and Start
    // waits for its container. Once a new player's CurrentLocation ("Location.City") marks that
    // location to load, the start scene loads a scene that only starts the project container, and
    // Start waits until the loader has made "Location.City" current with "Main" loaded beside it.
    void RegisterScenes(const GameContent& content) {
        Scenes::SceneRegistration::Register(_engine.assets, content.Scenes, *content.SceneList);
        _engine.assets.RegisterScene(std::string(StartScene), {{}, [this](Platform::Engine::Scene& scene) {
                                                                   scene.CreateObject("LoadScene")
                                                                       .AddBehaviour<Zelk::LoadSceneBehaviour>(
                                                                           _engine.assets, _engine.scheduler,
                                                                           _containers, std::string(FirstScene),
                                                                           Platform::Engine::ELoadSceneMode::Single);
                                                               }});
    }

    // Frames until the first scene's container runs; false when start-up failed or got stuck.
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
            Platform::Engine::Scene* scene = _engine.host.FindLoadedScene(FirstScene);
            if (scene != nullptr && _containers.SceneContainer(*scene) != nullptr) {
                OnFirstSceneLoaded(*_containers.SceneContainer(*scene));
                return true;
            }
        }
        Step("start-up failed: the first scene did not load within " + std::to_string(MaxStartFrames) + " frames");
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
        if (!_hadSave) return;
        if (project.Resolve<Ecs::Upgrade::UpgradeDataService>().LoadCount() > 0) {
            Step("save file loaded: " + _savePath.string());
        } else {
            Step("save file not loaded: this data folder has no record of it");
        }
    }

    void OnFirstSceneLoaded(Platform::Di::Container& scene) {
        Step("scene \"" + std::string(FirstScene) + "\" loaded");
        for (GameEntity* entity : scene.Resolve<GameContext>().GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == MainCameraPrefab) {
                Step("main camera ready");
                break;
            }
        }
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
        std::error_code error;
        const auto bytes = std::filesystem::file_size(_savePath, error);
        if (error) {
            Step("save failed: " + _savePath.string() + " is not there: " + error.message());
            return false;
        }
        Step("save written: " + _savePath.string() + " (" + std::to_string(bytes) + " bytes)");
        return true;
    }

    // The quit runs one more frame, in which the application's quit reaches the game.
    bool Quit() {
        _engine.application.Quit();
        if (!RunFrame("quitting failed")) return false;
        Step("quit");
        return true;
    }

    bool RunFrame(const std::string& failure) {
        bool ran = false;
        try {
            ran = _engine.loop.RunFrame();
        } catch (const std::exception& error) {
            Step(failure + ": " + error.what());
            return false;
        }
        if (_containers.ExitCode() != 0) {
            Step(failure + " (exit code " + std::to_string(_containers.ExitCode()) + ")");
            return false;
        }
        if (!ran) {
            Step(failure + ": the game quit by itself");
            return false;
        }
        if (!_splashHidden && _splash.IsHidden()) {
            _splashHidden = true;
            Step("splash hidden");
        }
        return true;
    }

    std::string _version;
    const GameOptions& _options;
    std::ostream& _out;
    SplashStandIn _splash; // before what holds it
    GameEngine<> _engine;
    ContainerHost _containers{_engine.loop, _engine.host}; // after the engine, so it goes first
    std::filesystem::path _savePath;
    bool _hadSave = false;
    bool _splashHidden = false;
};

GameApplication::GameApplication(Settings settings, std::ostream& out) : _settings(std::move(settings)), _out(out) {}

int GameApplication::Play(const GameOptions& options) {
    std::filesystem::path dataFolder;
    GameContent content;
    try {
        dataFolder = Platform::Engine::ResolvePersistentDataPath(options.DataDir, std::string(AppName));
        content = GameContent::Load(_settings.ContentFolder);
    } catch (const std::exception& error) {
        _out << "[frame 0] start-up failed: " << error.what() << '\n' << std::flush;
        return ExitFailed;
    }
    try {
        Session session(_settings, options, dataFolder, _out);
        return session.Run(content);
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
    case CommandLine::EAction::Error:
        err << AppName << ": " << command.Error << " (see --help)\n";
        return ExitUsage;
    case CommandLine::EAction::Play:
        break;
    }
    GameApplication application(std::move(settings), out);
    return application.Play(command.Options);
}

} // namespace Ecs::Bootstrap
