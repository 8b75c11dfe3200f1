#include "app/GameSession.h"

#include "app/LocationWorld.h"
#include "app/script/Script.h"
#include "app/script/ScriptPlayer.h"
#include "app/script/StateDigest.h"
#include "platform/nav/ActiveNavigation.h"

#include "composition/GameContent.h"
#include "composition/validation/ContentCheck.h"
#include "creatures/GameContextExtensions.h"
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
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "platform/anim/AnimationTable.h"
#include "platform/engine/Files.h"
#include "services/databases/ContentTable.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashScreenTemplate.h"
#include "startup/splash/SplashState.h"
#include "ui/saveselection/start/ServerLoadBehaviour.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Ecs::Bootstrap {

namespace {

constexpr std::string_view MainCameraPrefab = "CameraMain";

std::unique_ptr<Platform::Engine::IFrameClock> MakeClock(EGameClock clock) {
    if (clock == EGameClock::Paced) return std::make_unique<Platform::Engine::RealFrameClock>();
    return std::make_unique<Platform::Engine::HeadlessFrameClock>();
}

// The game time one frame takes: the headless clock's fixed step, or the paced frame rate's.
double StepSeconds(EGameClock clock) {
    if (clock == EGameClock::Paced) return 1.0 / GameApplication::TargetFrameRate;
    return Platform::Engine::HeadlessFrameClock::DefaultStepSeconds;
}

// A logged text up to its first line end, to stand in one step.
std::string FirstLine(std::string_view text) {
    return std::string(text.substr(0, std::min(text.find_first_of("\r\n"), text.size())));
}

std::string_view ClockName(EGameClock clock) { return clock == EGameClock::Paced ? "paced" : "headless"; }

// The key the animation content table is loaded by through the asset system.
constexpr std::string_view AnimationTableKey = "Animation/Clips";

} // namespace

GameApplication::Session::Session(const GameApplication::Settings& settings, const GameOptions& options,
                                  const std::filesystem::path& dataFolder, std::ostream& out,
                                  const std::string& loggedError, const Retry* retry)
    : _version(settings.Version), _resourcesFolder(settings.ResourcesFolder), _options(options), _out(out),
      _loggedError(loggedError),
      _engine(Platform::Engine::ApplicationSettings{settings.Version, settings.DebugBuild, dataFolder, TargetFrameRate},
              MakeClock(options.Clock)),
      _retry(retry), _savePath(dataFolder / Zelk::DataService::FileDataService::FileName),
      _stopRequested(settings.StopRequested) {
    _engine.loop.IsStrict(options.Strict);
    _engine.assets.DownloadFrames(options.DownloadFrames);
}

GameApplication::Session::~Session() = default;

bool GameApplication::Session::Open(const GameContent& content, const Platform::Result<>& logOpened,
                                    const std::vector<Script::Line>* script) {
    Step("varnholt " + _version + " starts: data folder " + _savePath.parent_path().string() + ", " +
         std::string(ClockName(_options.Clock)) + " clock");
    _hasLog = logOpened.Ok();
    if (!logOpened) Step("no log file: " + logOpened.Error());
    const std::filesystem::path previous = _savePath.parent_path() / Zelk::DataService::FileDataService::BackupFileName;
    _hadSave = Platform::Engine::Files::Exists(_savePath) || Platform::Engine::Files::Exists(previous);
    if (Platform::Engine::Files::Exists(_savePath)) {
        Step("save file found: " + _savePath.string());
    } else {
        Step(_hadSave ? "save file found: " + previous.string() : std::string("no save file: a new game"));
    }
    _contentFolder = content.Folder;
    for (const auto& scene : content.Scenes) {
        if (scene.Kind == "Map") _mapManagers.insert(scene.Address);
    }
    Step(Validation::CheckContentAtStart(content.Folder, _resourcesFolder));
    _world = std::make_unique<LocationWorld>(_engine.host, _engine.loop, content.Layers);
    RegisterProject(content);
    RegisterScenes(content);
    Platform::Anim::AnimationTable::Register(_engine.assets, std::string(AnimationTableKey), content.Animations);
    // Only the scripted player touches the interface.
    if (script != nullptr) _engine.ui.Attach(_engine.loop);
    // A script says every tap of its player, the consent's too; a run of frames alone has no one to
    // ask, so it plays a player who accepts.
    _acceptConsent =
        script == nullptr || (!script->empty() && script->front().Step.Kind == Script::ECommand::AcceptConsent);
    return Start();
}

int GameApplication::Session::Run(const GameContent& content, const Platform::Result<>& logOpened,
                                  const std::vector<Script::Line>* script) {
    const bool started = Open(content, logOpened, script);
    if (TryPreviousSave(started)) return ExitFailed;
    if (started) ConfirmCleanLoad();
    bool played = started && (script != nullptr ? PlayScript(*script) : PlayFrames() && Save() && Quit());
    if (_stopping) {
        played = StopOnSignal();
        // The game was kept, but a script cut short did not play what it says: the run fails.
        if (script != nullptr) {
            Step("script cut short by a signal");
            played = false;
        }
    }
    // Everything the run built goes inside the run: a container whose going fails, or an error logged
    // on the way, fails the run rather than a destructor after the exit code.
    const std::string loggedBefore = _loggedError;
    if (const Platform::Result<> released = _containers.Release(); !released) {
        Step(released.Error());
        played = false;
    } else if (loggedBefore.empty() && !_loggedError.empty()) {
        Step("letting go of the game logged an error: " + FirstLine(_loggedError));
        played = false;
    }
    const std::int64_t errors = _engine.loop.UnhandledErrorCount();
    Step(std::to_string(errors) + (errors == 1 ? " unhandled error" : " unhandled errors"));
    return played ? ExitPlayed : ExitFailed;
}

void GameApplication::Session::Step(const std::string& text) {
    _out << "[frame " << _engine.time.FrameCount() << "] " << text << '\n' << std::flush;
}

Platform::Result<> GameApplication::Session::Frame() { return RunFrame("the game stopped"); }

double GameApplication::Session::FrameSeconds() const { return StepSeconds(_options.Clock); }

Platform::Di::Container* GameApplication::Session::Project() { return _containers.Project(); }

Platform::Di::Container* GameApplication::Session::Gameplay() { return CurrentLocation().gameplay; }

GameApplication::Session::LoadedLocation GameApplication::Session::CurrentLocation() {
    Platform::Di::Container* project = _containers.Project();
    if (project == nullptr) return {};
    SceneEntity* current = project->Resolve<::Shared::SceneContextProvider>().Context().currentEntity();
    if (current == nullptr || current->sceneState().Value != Zelk::Scenes::ESceneState::Loaded) return {};
    Platform::Engine::Scene* manager = _engine.host.FindLoadedScene(current->sceneEntry().Manager);
    if (manager == nullptr) return {};
    Platform::Di::Container* gameplay = _containers.SceneContainer(*manager);
    if (gameplay == nullptr) return {};
    return {current, gameplay};
}

Platform::Ui::EventSystem* GameApplication::Session::Events() { return _engine.ui.Current(); }

// A location without a mesh (the map) keeps the graphs of the last one: the walk has a mesh only
// where it is the current location's own.
Platform::Nav::NavigationService* GameApplication::Session::Navigation() {
    if (_world == nullptr || _meshScene.empty()) return nullptr;
    const LoadedLocation loaded = CurrentLocation();
    if (loaded.entry == nullptr || loaded.entry->sceneEntry().Scene.ToString() != _meshScene) return nullptr;
    Platform::Nav::NavigationService& navigation = _world->Navigation();
    for (std::size_t i = 0; i < navigation.GraphCount(); ++i) {
        if (navigation.Graph(static_cast<std::int32_t>(i)).PolygonCount() > 0) return &navigation;
    }
    return nullptr;
}

Platform::Result<> GameApplication::Session::SaveAndQuit() {
    if (!Save()) return Platform::Fail("the save failed");
    PrintDigest();
    if (!Quit()) return Platform::Fail("quitting failed");
    return {};
}

std::string GameApplication::Session::LoggedError() const { return _loggedError; }

// Each frame notes the error it logged as it ends; one logged between frames (a save, a start
// step) counts as the frame it followed.
std::int64_t GameApplication::Session::LoggedErrorFrame() const {
    if (_loggedErrorFrame < 0 && !_loggedError.empty()) _loggedErrorFrame = _engine.time.FrameCount();
    return _loggedErrorFrame;
}

// The script's lines, each reported as it ends; a game loaded from a save shows its state first.
bool GameApplication::Session::PlayScript(const std::vector<Script::Line>& script) {
    if (_hadSave) PrintDigest();
    Script::ScriptPlayer player(*this, [this](const std::string& text) { Step(text); });
    if (!player.Play(script)) return false;
    if (player.Quitted()) return true;
    // The script did not ask for a save: the game quits as it is.
    Step("script played: quitting without a save");
    PrintDigest();
    return Quit();
}

void GameApplication::Session::PrintDigest() {
    const std::string digest = Script::StateDigest(_queries);
    std::size_t start = 0;
    while (start < digest.size()) {
        const std::size_t end = digest.find('\n', start);
        Step(digest.substr(start, end - start));
        start = end == std::string::npos ? digest.size() : end + 1;
    }
}

// Frames until the first location is shown and the splash has gone; false when start-up failed
// or got stuck.
bool GameApplication::Session::Start() {
    _engine.assets.LoadSceneAsync(StartScene, Platform::Engine::ELoadSceneMode::Single);
    bool loadRequested = false;
    bool projectStarted = false;
    while (_engine.time.FrameCount() < MaxStartFrames) {
        if (!RunFrame("start-up failed")) return false;
        if (!loadRequested) loadRequested = RequestFirstScene();
        FollowConsent();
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
    Step("start-up failed: the first location was not shown within " + std::to_string(MaxStartFrames) + " frames (" +
         _startStage + ")");
    return false;
}

// The start scene wakes its cloud check, which runs the load step once the save is settled.
bool GameApplication::Session::RequestFirstScene() {
    Platform::Engine::Scene* start = _engine.host.FindLoadedScene(StartScene);
    if (start == nullptr) return false;
    Step("start scene loaded");
    for (Platform::Engine::SceneObject* object : start->RootObjects()) {
        if (auto* check = object->GetBehaviour<Zelk::ServerSave::ServerLoadBehaviour>()) check->Awake();
    }
    return true;
}

void GameApplication::Session::FollowConsent() {
    if (_consentAccepted) return;
    const Platform::Engine::SceneObject* cover =
        _engine.host.PersistentScene().FindRoot([](const Platform::Engine::SceneObject& root) {
            return root.Name() == Zelk::SplashScreenTemplate::ObjectName;
        });
    const auto* splash = cover != nullptr ? cover->GetBehaviour<Zelk::SplashScreenBehaviour>() : nullptr;
    Ui::Windows::GdprPanelView* consent = splash != nullptr ? splash->GdprView() : nullptr;
    if (consent == nullptr || !consent->Owner().ActiveInHierarchy()) return;
    if (!_acceptConsent) {
        _startStage = "the consent panel waits for the player's accept";
        return;
    }
    Platform::Ui::Button* accept = consent->Accept.Get();
    if (accept == nullptr) return;
    Step("consent panel shown: accept tapped");
    _consentAccepted = true;
    accept->Click();
}

void GameApplication::Session::OnProjectStarted() {
    Platform::Di::Container& project = *_containers.Project();
    _scenes = &project.Resolve<::Shared::SceneContextProvider>().Context();
    Step("project started");
    // The texts are in; the font follows when its load completes.
    const auto language = project.Resolve<Zelk::Localization::ILocalizationLanguage>().CurrentLanguage();
    Step("texts in " + Zelk::Localization::LanguageName(language));
    // The cover tells when it has gone; without a splash bound nothing does.
    if (project.Bus().IsDeclared<Ui::OnSplashStateChangedSignal>()) {
        project.Bus().Subscribe<Ui::OnSplashStateChangedSignal>([this](const Ui::OnSplashStateChangedSignal& signal) {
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
bool GameApplication::Session::FollowFirstLocation() {
    SceneContext& scenes = _containers.Project()->Resolve<::Shared::SceneContextProvider>().Context();
    if (_location.empty()) {
        SceneEntity* requested = scenes.markToLoadEntity();
        if (requested == nullptr) return false;
        _location = requested->location().Name.ToString();
        Step("location \"" + _location + "\" requested");
        _startStage = "its scenes did not load";
    }
    const LoadedLocation loaded = CurrentLocation();
    if (loaded.gameplay == nullptr) return false;
    SceneEntity* current = loaded.entry;
    Platform::Di::Container* container = loaded.gameplay;
    GameContext& game = container->Resolve<GameContext>();
    if (!_locationLoaded) {
        _locationLoaded = true;
        Step("location \"" + current->location().Name.ToString() + "\" loaded: scenes \"" +
             current->sceneEntry().Scene.ToString() + "\" and \"" + current->sceneEntry().Manager + "\"");
        // The location's walkable mesh with it: a bad one stops the start here.
        if (const auto mesh = FollowLocationMesh(*current); !mesh) {
            _startFailure = mesh.Error();
            return false;
        }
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
        if (camera == nullptr || !camera->hasBehaviour()) return false;
        // A game saved on the map starts there: the map shows its camera over the markers and has
        // no player body to wait for.
        if (_mapManagers.contains(current->sceneEntry().Manager)) {
            _viewsShown = true;
            Step("map camera shown");
            _startStage = "the splash did not hide";
            return _splashHidden;
        }
        GameEntity* player = game.playerEntity();
        if (player == nullptr || !player->hasBehaviour()) return false;
        _viewsShown = true;
        Step("player and camera shown: the player's body has " +
             std::to_string(Games::GameContextExtensions::CountCharacterBodyComponents(*player)) + " of " +
             std::to_string(Games::GameContextExtensions::CharacterBodyComponents().size()) + " components");
        _startStage = "the splash did not hide";
    }
    return _splashHidden;
}

// Every location's mesh, not only the first one's: the walk and the creatures of a location reached
// by a trip find their paths on its own graphs. A location without a mesh (the map) leaves the
// service's graphs as they were, so the walk is told there is none.
Platform::Result<> GameApplication::Session::FollowLocationMesh(SceneEntity& current) {
    const std::string& scene = current.sceneEntry().Scene.Value();
    if (scene == _meshFor) return {};
    _meshFor = scene;
    const auto mesh = _world->LoadLocation(_contentFolder, scene);
    if (!mesh) return Platform::Fail(mesh.Error());
    Step("walkable mesh of \"" + scene + "\": " + *mesh);
    _meshScene =
        Platform::Engine::Files::Exists(LocationWorld::CachePath(_contentFolder, scene)) ? scene : std::string();
    return {};
}

bool GameApplication::Session::HasMainCamera(GameContext& game) {
    for (GameEntity* entity : game.GetEntities()) {
        if (entity->hasPrefab() && entity->prefab().Name == MainCameraPrefab) return true;
    }
    return false;
}

// The root that the scene's interface tree hangs from, and the element of the scene's own views.
bool GameApplication::Session::HasInterfaceTree(DuderoContext& dudero) {
    DuderoEntity* root = GetEntityWithName(dudero, "Root");
    DuderoEntity* scene = GetEntityWithName(dudero, "Root.Scene");
    return root != nullptr && root->isUiRoot() && scene != nullptr && scene->isUiScene();
}

bool GameApplication::Session::PlayFrames() {
    for (std::int64_t i = 0; i < _options.Frames; ++i) {
        if (!RunFrame("the game stopped")) return false;
    }
    Step("played " + std::to_string(_options.Frames) + " frames");
    return true;
}

// A save whose records failed to read while the game started, that passed over what it could not
// load without a sum to check it, or whose start failed (no location shown, an unhandled error on
// the way), is set aside when a previous generation is there to start from instead: a save that
// stops every start must not hide the good one beside it. When that one is no better and the save
// had started, the save comes back and the game goes on from it; the previous generation stays as
// it is until a load is clean, so the two are never both replaced.
bool GameApplication::Session::TryPreviousSave(bool started) {
    Platform::Di::Container* project = _containers.Project();
    if (project == nullptr || _stopping) return false;
    auto* store =
        dynamic_cast<Zelk::DataService::FileDataService*>(&project->Resolve<Zelk::DataService::IDataService>());
    const bool failed = !started || _engine.loop.UnhandledErrorCount() > 0;
    if (store == nullptr || !(store->DamagedLoad() || failed)) return false;
    using ESource = Zelk::DataService::FileDataService::ESource;
    const std::string why = DamageOf(*store, failed);
    if (_retry == nullptr) {
        if (store->LoadedFrom() != ESource::Save || !store->HasPreviousSave()) return false;
        const auto moved = store->SetAsideDamagedSave();
        if (!moved) {
            Step("save file damaged (" + why + "), and it can't be set aside: " + moved.Error());
            return false;
        }
        Step("save file damaged (" + why + "): kept as " + moved->string() +
             "; the game starts again from the previous save");
        _restart = Retry{*moved, !failed, false};
        return true;
    }
    if (_retry->BackToSave) {
        const std::string warning = "save file damaged (" + why +
                                    "), and so is the previous save: the game goes on from the save; the previous "
                                    "save is kept as it is until a load is clean";
        D::Warning("[GameApplication] " + warning);
        Step(warning);
        return false;
    }
    if (!_retry->SaveStarted || store->LoadedFrom() != ESource::PreviousSave) return false;
    if (const auto back = store->PutBackSetAsideSave(_retry->SetAsideAt); !back) {
        Step("previous save damaged too (" + why + "), and the save can't be put back: " + back.Error());
        return false;
    }
    Step("previous save damaged too (" + why + "): the game starts again from the save " + _savePath.string());
    _restart = Retry{{}, true, true};
    return true;
}

// The records that failed to read, or else the first thing passed over, or else the failed start.
std::string GameApplication::Session::DamageOf(const Zelk::DataService::FileDataService& store, bool failed) {
    std::string why;
    for (const std::string& key : store.UnreadableRecords()) why += (why.empty() ? "" : ", ") + key;
    if (!why.empty()) return why + " can't be read";
    const std::vector<std::string>& dropped = store.DroppedRecords();
    if (!dropped.empty()) {
        why = "the load passed over " + ::Databases::Content::Shown(dropped.front());
        if (dropped.size() > 1) why += " and " + std::to_string(dropped.size() - 1) + " more";
        return why;
    }
    return failed ? std::string("the start failed on it") : std::string();
}

// The game has read every record of what loaded: a load that had no sum to check against and read
// clean writes one now, so the next start checks again.
void GameApplication::Session::ConfirmCleanLoad() {
    auto* store = dynamic_cast<Zelk::DataService::FileDataService*>(
        &_containers.Project()->Resolve<Zelk::DataService::IDataService>());
    if (store == nullptr) return;
    if (const Platform::Result<> confirmed = store->ConfirmCleanLoad(); !confirmed)
        Step("the save's digest file was not written: " + confirmed.Error());
}

// A signal ends the game as a pause on a phone does: one save, then a quit. Before the game has
// started there is nothing of it to save.
bool GameApplication::Session::StopOnSignal() {
    if (_containers.Project() == nullptr || !_viewsShown) {
        Step("stopped before the game started: nothing saved");
        return true;
    }
    return Save() && Quit();
}

// Forced: a plain request would wait until saving is enabled.
bool GameApplication::Session::Save() {
    Platform::Di::Container& project = *_containers.Project();
    auto* store =
        dynamic_cast<Zelk::DataService::FileDataService*>(&project.Resolve<Zelk::DataService::IDataService>());
    const std::uint64_t before = store != nullptr ? store->SavesWritten() : 0;
    try {
        project.Resolve<Saves::ISaveBridge>().Save(true);
    } catch (const std::exception& error) {
        Step(std::string("save failed: ") + error.what());
        return false;
    }
    if (project.Resolve<Saves::SaveDataServiceProcessor>().SkippedLastSave()) {
        Step(std::string("save failed: the save file was not written") +
             (_loggedError.empty() ? "" : ": " + FirstLine(_loggedError)) + (_hasLog ? " (see the log)" : ""));
        return false;
    }
    // The bytes this run wrote, not whatever lies at the name now.
    const std::optional<std::size_t> bytes =
        store != nullptr && store->SavesWritten() != before ? store->LastSavedBytes() : std::nullopt;
    if (!bytes) {
        Step("save failed: " + _savePath.string() + " was not written");
        return false;
    }
    Step("save written: " + _savePath.string() + " (" + std::to_string(*bytes) + " bytes)");
    return true;
}

// The quit runs one more frame, in which the application's quit reaches the game.
bool GameApplication::Session::Quit() {
    _engine.application.Quit();
    if (!RunFrame("quitting failed")) return false;
    Step("quit");
    return true;
}

// The failure text is only turned into a step when a frame fails: every frame passes it.
Platform::Result<> GameApplication::Session::RunFrame(std::string_view failure) {
    bool ran = false;
    try {
        ran = _engine.loop.RunFrame();
    } catch (const std::exception& error) {
        return Stopped(failure, std::string(": ") + error.what());
    }
    // Asked for its log line only: the frame number itself is read where the exit code is.
    (void)LoggedErrorFrame();
    if (_containers.ExitCode() != 0) {
        // The code alone says nothing: the error that ended the game says why, here as in the log; a
        // teardown it set off may have logged before it, so the host's own failure comes first.
        std::string why = " (exit code " + std::to_string(_containers.ExitCode()) + ")";
        const std::string& cause = _containers.Failure().empty() ? _loggedError : _containers.Failure();
        if (!cause.empty()) why += ": " + FirstLine(cause);
        if (_hasLog) why += " (see the log)";
        return Stopped(failure, why);
    }
    if (!ran) return Stopped(failure, ": the game quit by itself");
    if (!_stopping && _stopRequested != nullptr && *_stopRequested != 0 && !_engine.application.IsQuitRequested()) {
        _stopping = true;
        return Stopped("the game was asked to end", "");
    }
    // After the start, each location reached reads its mesh as it becomes current.
    if (_viewsShown && _scenes != nullptr) {
        SceneEntity* current = _scenes->currentEntity();
        if (current != nullptr && current->sceneState().Value == Zelk::Scenes::ESceneState::Loaded) {
            if (const auto mesh = FollowLocationMesh(*current); !mesh) return Stopped(failure, ": " + mesh.Error());
        }
    }
    if (!_splashHidden && _splashHideEnded) {
        _splashHidden = true;
        Step("splash hidden");
    }
    return {};
}

Platform::Failure GameApplication::Session::Stopped(std::string_view failure, const std::string& why) {
    std::string reason = std::string(failure) + why;
    Step(reason);
    return Platform::Fail(std::move(reason));
}

} // namespace Ecs::Bootstrap
