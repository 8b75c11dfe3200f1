#pragma once

// One run of the main job, which GameApplication plays once the command line, the content and the
// log are in: the engine, the containers over it and the steps of the run.

#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "app/GameQueries.h"
#include "app/script/ScriptGame.h"
#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Scene/SceneFwd.h"
#include "platform/core/Result.h"
#include "startup/project/ContainerHost.h"
#include "startup/project/GameEngine.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class Scene;
}
namespace Zelk::DataService {
class FileDataService;
}
namespace Zelk::Localization {
class LocalizationData;
}

namespace Ecs::Bootstrap {

struct GameContent;
class LocationWorld;

namespace Script {
struct Line;
}

class GameApplication::Session final : public Script::IScriptedGame {
public:
    // Starts the project container; its scene loading then loads the player's location.
    static constexpr std::string_view FirstScene = "Loading";
    // The scene whose load step starts the game, with the splash screen's cover.
    static constexpr std::string_view StartScene = "Start";

    // What a start that found its save damaged leaves to the next one.
    struct Retry {
        // Where the save was set aside for its previous generation to load.
        std::filesystem::path SetAsideAt;
        // Whether the save had started, only passing over what it could not load: it is better than
        // a previous generation that does the same or fails.
        bool SaveStarted = false;
        // The previous generation was no better, so the save is back at its name: it loads as it is.
        bool BackToSave = false;
    };

    // `retry`: what the start before this one left; null for the first start of the run.
    Session(const GameApplication::Settings& settings, const GameOptions& options,
            const std::filesystem::path& dataFolder, std::ostream& out, const std::string& loggedError,
            const Retry* retry = nullptr);
    ~Session() override;

    // `script`: the lines to play after the start instead of the fixed frames; null for none.
    int Run(const GameContent& content, const Platform::Result<>& logOpened, const std::vector<Script::Line>* script);
    // Run's start alone: the project and the scenes registered, then frames until the first location
    // is shown. True once it is; the frames that follow are the caller's (Frame). For a driver of its
    // own frames (a benchmark), which then lets the session go without a save.
    bool Open(const GameContent& content, const Platform::Result<>& logOpened, const std::vector<Script::Line>* script);

    void Step(const std::string& text);

    // What the script plays on.
    Platform::Result<> Frame() override;
    double FrameSeconds() const override;
    Platform::Di::Container* Project() override;
    Platform::Di::Container* Gameplay() override;
    const Script::IGameQueries& Queries() const override { return _queries; }
    Platform::Nav::NavigationService* Navigation() override;
    Platform::Ui::EventSystem* Events() override;
    Platform::Result<> SaveAndQuit() override;
    std::string LoggedError() const override;
    // Set when this run found its save damaged at the start and a new session is to start: from the
    // previous generation, or from the save again when that proved no better.
    const std::optional<Retry>& Restart() const { return _restart; }
    std::int64_t LoggedErrorFrame() const override;

private:
    bool PlayScript(const std::vector<Script::Line>& script);
    void PrintDigest();
    // GameSessionScenes.cpp: what the engine holds before the first frame.
    void RegisterProject(const GameContent& content);
    void RegisterScenes(const GameContent& content);
    void BuildStartScene(Platform::Engine::Scene& scene,
                         std::shared_ptr<const Zelk::Localization::LocalizationData> languages);
    bool Start();
    bool RequestFirstScene();
    // While the start cover's consent panel shows: taps its accept when the script asks to.
    void FollowConsent();
    void OnProjectStarted();
    bool FollowFirstLocation();
    // The walkable mesh of the location now current, read once as it becomes current.
    Platform::Result<> FollowLocationMesh(SceneEntity& current);
    // The current location's scene entry and its gameplay container, once its scenes have loaded.
    struct LoadedLocation {
        SceneEntity* entry = nullptr;
        Platform::Di::Container* gameplay = nullptr;
    };
    LoadedLocation CurrentLocation();
    static bool HasMainCamera(GameContext& game);
    static bool HasInterfaceTree(DuderoContext& dudero);
    bool PlayFrames();
    void ConfirmCleanLoad();
    bool TryPreviousSave(bool started);
    static std::string DamageOf(const Zelk::DataService::FileDataService& store, bool failed);
    bool StopOnSignal();
    bool Save();
    bool Quit();
    Platform::Result<> RunFrame(std::string_view failure);
    Platform::Failure Stopped(std::string_view failure, const std::string& why);

    std::string _version;
    std::filesystem::path _resourcesFolder;
    const GameOptions& _options;
    std::ostream& _out;
    // The first error logged in this run, which fails a script.
    const std::string& _loggedError;
    // The frame after which the first error was seen; -1 before.
    mutable std::int64_t _loggedErrorFrame = -1;
    bool _splashHideEnded = false; // before the containers, whose bus sets it
    GameEngine<> _engine;
    // What the interface templates that count time read, as the project container's clock does.
    Ecs::Clock _interfaceClock{_engine.time};
    // Over the engine's scenes and frames; before the containers, so their objects (the active
    // navigation among them) never outlive the location's physics and paths.
    std::unique_ptr<LocationWorld> _world;
    ContainerHost _containers{_engine.loop, _engine.host}; // after the engine, so it goes first
    std::filesystem::path _contentFolder;
    std::string _startFailure;
    bool _stopping = false;
    const Retry* _retry = nullptr;
    std::optional<Retry> _restart;
    std::filesystem::path _savePath;
    const volatile std::sig_atomic_t* _stopRequested = nullptr;
    bool _hadSave = false;
    // Whether the log file opened, so that a message may send the reader there.
    bool _hasLog = false;
    bool _splashHidden = false;
    // Whether the cover's accept is tapped while the consent panel shows: a script opening with
    // accept-consent, or a run with no script.
    bool _acceptConsent = false;
    bool _consentAccepted = false;
    // How far the first location got, for the message of a start that got stuck.
    std::string _startStage = "no location was requested";
    std::string _location;
    bool _locationLoaded = false;
    bool _viewsShown = false;
    // The manager scenes of the world map, where the start waits for the map's camera alone: the
    // map has no player of its own.
    std::set<std::string, std::less<>> _mapManagers;
    // The location scene whose walkable mesh was read last, and whether it had one.
    std::string _meshFor;
    // The project's scene entries, once it started.
    SceneContext* _scenes = nullptr;
    // The location scene whose walkable mesh the world holds; empty before it loaded one.
    std::string _meshScene;
    GameQueries _queries{*this};
};

} // namespace Ecs::Bootstrap
