/*
 * Runs the start's cloud check as one coroutine, from the network test to the selector's decision.
 * Offline, Run clears two flags, loads the scene and builds nothing. Online, it builds the store,
 * services, facade and substitutor, then loads the view, wires the panel to it and hands over to
 * the selector. These objects refer to one another by reference and are kept as members, so they
 * outlast Run while the player's choice is still on screen. A step that throws ends Run, and the
 * handler set in Awake takes over the scene load.
 */
#include "ui/saveselection/start/ServerLoadBehaviour.h"

#include "persistence/cloud/ServerLoadService.h"
#include "persistence/cloud/ServerSaveLoadFacade.h"
#include "persistence/cloud/ServerSaveService.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Preferences.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "ui/saveselection/SaveSelectionPanelView.h"
#include "ui/saveselection/start/SaveSelectionPanelStartScene.h"
#include "ui/saveselection/start/ServerSaveLoadSceneSubstitutor.h"
#include "ui/saveselection/start/StartSceneLoadSelector.h"

#include <exception>
#include <utility>

namespace Zelk::ServerSave {

using Ui::SaveSelectionUi::SaveSelectionPanelView;

ServerLoadBehaviour::ServerLoadBehaviour(ServerLoadBehaviourNeeds needs) : _needs(std::move(needs)) {}

// Defined here because the header only forward-declares the types its unique_ptr members hold;
// destroying them needs the full types included above.
ServerLoadBehaviour::~ServerLoadBehaviour() = default;

// Looks the view up afresh on each call, so the result is null before the instantiation, after the
// object is gone, or when the object carries no such behaviour.
SaveSelectionPanelView* ServerLoadBehaviour::View() const {
    Platform::Engine::SceneObject* object = _viewObject.Get();
    return object != nullptr ? object->GetBehaviour<SaveSelectionPanelView>() : nullptr;
}

void ServerLoadBehaviour::Awake() {
    // A second call while the first task is held starts nothing, so the members Run fills are not
    // replaced under a running check.
    if (_running.IsValid()) return;
    _running = Run();
    _running.Own(_lifetime.Token()).OnFailed([this](std::exception_ptr error) {
        D::Error("[ServerLoadBehaviour] The cloud check failed, the local save loads:",
                 Platform::Tasks::DescribeException(error));
        LoadAfterFailure();
    });
}

// The start always ends in a scene load: a check that failed goes on as without a cloud save.
void ServerLoadBehaviour::LoadAfterFailure() {
    // The selector sets this flag to true before it downloads, so a failure during the download
    // would otherwise leave it set.
    ServerSaveUtils::SetLoadedServerSave(_needs._preferences, false);
    if (_viewObject.Get() != nullptr) _viewObject.Get()->SetActive(false);
    // Once the substitutor exists the load goes through it, since it remembers whether the scene
    // load was already asked for. Before that point nothing else can have loaded the scene, so the
    // direct call is enough.
    if (_substitutor) {
        _substitutor->Load();
    } else {
        _needs._loadScene.LoadScene();
    }
}

Platform::Tasks::Task<> ServerLoadBehaviour::Run() {
    if (!ServerSaveUtils::IsInternetAvailable(_needs._network)) {
        ServerSaveUtils::SetLoadedServerSave(_needs._preferences, false);
        ServerSaveUtils::SetRestoredSave(_needs._preferences, false);
        _needs._loadScene.LoadScene();
        co_return;
    }
    _json = std::make_unique<Zelk::DataService::BuiltinJsonProvider>();
    _dataService = std::make_unique<Zelk::DataService::FileDataService>(Platform::Di::byHand,
                                                                        Zelk::DataService::FileDataServiceNeeds{*_json},
                                                                        _needs._application.PersistentDataPath());
    _loadService =
        std::make_unique<ServerLoadService>(ServerLoadServiceNeeds{_needs._http, _needs._settings, _needs._scheduler});
    _saveService =
        std::make_unique<ServerSaveService>(ServerSaveServiceNeeds{_needs._http, _needs._settings, _needs._scheduler});
    _saveLoadFacade = std::make_unique<ServerSaveLoadFacade>(
        ServerSaveLoadFacadeNeeds{*_dataService, *_loadService, *_saveService, _needs._network, _needs._application});
    // Created before the view is loaded, so a failure from here on finds it in LoadAfterFailure.
    _substitutor = std::make_unique<ServerSaveLoadSceneSubstitutor>(_needs._loadScene, *_saveLoadFacade, *_dataService,
                                                                    _needs._preferences);

    auto instantiated =
        _needs._assets.InstantiateAsync(_needs._saveSelectionView, &_needs._saveSelectionPanelParent, false);
    co_await _needs._scheduler.Wait(instantiated);
    // A failed instantiation is turned into an exception here, which is what brings it to the
    // handler in Awake.
    if (instantiated.Failed()) {
        throw Platform::Exception("[ServerLoadBehaviour] The save selection view \"" + _needs._saveSelectionView +
                                  "\" failed to load: " + instantiated.Error());
    }
    // Stored before the check below, so that LoadAfterFailure can hide an object that turns out to
    // have no view.
    _viewObject = instantiated.Result();
    SaveSelectionPanelView* view = View();
    if (view == nullptr) {
        throw Platform::Exception("[ServerLoadBehaviour] The asset \"" + _needs._saveSelectionView +
                                  "\" is not a save selection view");
    }
    // Shown only when the choice is due.
    view->Owner().SetActive(false);

    _modelStartScene =
        std::make_unique<Ui::SaveSelectionUi::SaveSelectionPanelModelStartScene>(*view, *_substitutor, *_dataService);
    _panelStartScene = std::make_unique<Ui::SaveSelectionUi::SaveSelectionPanelStartScene>(*_modelStartScene, *view);
    _panelInitializer = std::make_unique<Ui::SaveSelectionUi::SaveSelectionPanelInitializer>(
        *_panelStartScene, _needs._localization, *_dataService, *view);
    _startSceneLoadSelector =
        std::make_unique<StartSceneLoadSelector>(*_saveLoadFacade, *_substitutor, *_panelInitializer,
                                                 _needs._preferences, ServerSaveUtils::SavePath(_needs._application));

    // Read only: the game's own store, which loads the file next, deals with any damage.
    if (auto read = _dataService->Read(); !read) D::Log("[ServerLoadBehaviour] No local save to weigh:", read.Error());
    // Comes after the read above, because the selector looks for the sign-in record in this same
    // data service.
    co_await Select();
}

Platform::Tasks::Task<> ServerLoadBehaviour::Select() { co_await _startSceneLoadSelector->SelectAsync(*_dataService); }

void ServerLoadBehaviour::OnDestroy() {
    // The panel is null when the check ended early, for example offline or when the view failed to
    // load.
    if (_panelStartScene) _panelStartScene->Dispose();
    _lifetime.Cancel();
}

} // namespace Zelk::ServerSave
