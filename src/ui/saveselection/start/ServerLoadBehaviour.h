#pragma once

// The start scene's cloud check: before the game scene loads, the local save is weighed against
// the cloud copy of the account it was last signed in with, and the player chooses when the two
// differ. It has its own store, services and facade: the game's do not exist yet.

#include "persistence/cloud/ServerSaveSettings.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Platform::Engine {
class AssetSystem;
class IApplication;
class INetworkStatus;
class IPreferences;
} // namespace Platform::Engine
namespace Platform::Http {
class IHttpClient;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Zelk {
class LoadSceneBehaviour;
}
namespace Zelk::DataService {
class FileDataService;
class IJsonProvider;
} // namespace Zelk::DataService
namespace Ui::SaveSelectionUi {
class SaveSelectionPanelInitializer;
class SaveSelectionPanelModelStartScene;
class SaveSelectionPanelStartScene;
class SaveSelectionPanelView;
namespace Behaviours {
class StartSceneLocalizationInitializeBehaviour;
}
} // namespace Ui::SaveSelectionUi

namespace Zelk::ServerSave {

class ServerLoadService;
class ServerSaveLoadFacade;
class ServerSaveLoadSceneSubstitutor;
class ServerSaveService;
class StartSceneLoadSelector;

// What the start scene sets on it, and the engine it runs on.
struct ServerLoadBehaviourNeeds {
    // The address of the save selection view's template.
    std::string _saveSelectionView;
    // What receives the view; it must outlive the behaviour (the start scene holds both).
    Platform::Engine::SceneObject& _saveSelectionPanelParent;
    Zelk::LoadSceneBehaviour& _loadScene;
    ServerSaveSettings _settings;
    Ui::SaveSelectionUi::Behaviours::StartSceneLocalizationInitializeBehaviour& _localization;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Http::IHttpClient& _http;
    const Platform::Engine::INetworkStatus& _network;
    const Platform::Engine::IApplication& _application;
    Platform::Engine::IPreferences& _preferences;
};

class ServerLoadBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit ServerLoadBehaviour(ServerLoadBehaviourNeeds needs);
    ~ServerLoadBehaviour() override;

    // The start scene woke: the check runs alongside, and ends in the game scene's load (also when
    // a step of it fails) or in the player's choice.
    void Awake();
    // The task of the check, once awake.
    const Platform::Tasks::Task<>& Running() const { return _running; }
    // The view, once loaded.
    Ui::SaveSelectionUi::SaveSelectionPanelView* View() const;

protected:
    void OnDestroy() override;

private:
    Platform::Tasks::Task<> Run();
    Platform::Tasks::Task<> Select();
    void LoadAfterFailure();

    ServerLoadBehaviourNeeds _needs;
    std::unique_ptr<Zelk::DataService::IJsonProvider> _json;
    std::unique_ptr<Zelk::DataService::FileDataService> _dataService;
    std::unique_ptr<ServerLoadService> _loadService;
    std::unique_ptr<ServerSaveService> _saveService;
    std::unique_ptr<ServerSaveLoadFacade> _saveLoadFacade;
    std::unique_ptr<ServerSaveLoadSceneSubstitutor> _substitutor;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _viewObject;
    std::unique_ptr<Ui::SaveSelectionUi::SaveSelectionPanelModelStartScene> _modelStartScene;
    std::unique_ptr<Ui::SaveSelectionUi::SaveSelectionPanelStartScene> _panelStartScene;
    std::unique_ptr<Ui::SaveSelectionUi::SaveSelectionPanelInitializer> _panelInitializer;
    std::unique_ptr<StartSceneLoadSelector> _startSceneLoadSelector;
    Platform::Tasks::Task<> _running;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Zelk::ServerSave
