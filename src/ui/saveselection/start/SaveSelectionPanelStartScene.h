#pragma once

// The save selection screen of the start scene, before the game's own services exist: the cloud
// copy and the local save side by side, when the cloud copy's bytes differ from the local file.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>

namespace Zelk::DataService {
class IDataService;
}
namespace Zelk::ServerSave {
class ServerSaveLoadSceneSubstitutor;
}

namespace Ui::SaveSelectionUi {

class SaveSelectionPanelView;
namespace Behaviours {
class StartSceneLocalizationInitializeBehaviour;
}

// What the two buttons of the start scene do: the view hides, and the start goes on with the
// local save (uploaded first) or the cloud copy.
class SaveSelectionPanelModelStartScene {
public:
    SaveSelectionPanelModelStartScene(SaveSelectionPanelView& view,
                                      Zelk::ServerSave::ServerSaveLoadSceneSubstitutor& substitutor,
                                      Zelk::DataService::IDataService& dataService)
        : _view(view), _substitutor(substitutor), _dataService(dataService) {}

    // Keeps the entry and its bytes; fills the cloud card from the entry, the local card from the
    // local record.
    void OnActivate(const Zelk::ServerSave::OutputDataFromServer& data, std::string bytes);
    // Only the first choice counts: the start goes on once.
    void OnOverwrite();
    void OnRestore();

private:
    bool Choose();

    SaveSelectionPanelView& _view;
    Zelk::ServerSave::ServerSaveLoadSceneSubstitutor& _substitutor;
    Zelk::DataService::IDataService& _dataService;
    std::optional<Zelk::ServerSave::OutputDataFromServer> _serverSaveData;
    std::string _serverSave;
    std::optional<Zelk::ServerSave::LocalServerDataSave> _localDataSave;
    bool _chosen = false;
};

class SaveSelectionPanelStartScene {
public:
    SaveSelectionPanelStartScene(SaveSelectionPanelModelStartScene& model, SaveSelectionPanelView& view)
        : _model(model), _view(view) {}
    ~SaveSelectionPanelStartScene() { Dispose(); }
    SaveSelectionPanelStartScene(const SaveSelectionPanelStartScene&) = delete;
    SaveSelectionPanelStartScene& operator=(const SaveSelectionPanelStartScene&) = delete;

    // The buttons go to the model, which then shows the entry.
    void Initialize(const Zelk::ServerSave::OutputDataFromServer& data, std::string bytes);
    void Show();
    // The buttons' subscriptions.
    void Dispose() { _subscriptions.Dispose(); }

private:
    SaveSelectionPanelModelStartScene& _model;
    SaveSelectionPanelView& _view;
    Platform::CompositeDisposable _subscriptions;
};

// Localizes the view (alongside, not awaited), fills it and shows it.
class SaveSelectionPanelInitializer {
public:
    SaveSelectionPanelInitializer(SaveSelectionPanelStartScene& panel,
                                  Behaviours::StartSceneLocalizationInitializeBehaviour& localization,
                                  Zelk::DataService::IDataService& dataService, SaveSelectionPanelView& view)
        : _panel(panel), _localization(localization), _dataService(dataService), _view(view) {}

    void Initialize(const Zelk::ServerSave::OutputDataFromServer& data, std::string bytes);

    // The localization's run, which goes on alongside.
    const Platform::Tasks::Task<>& Localizing() const { return _localizing; }

private:
    SaveSelectionPanelStartScene& _panel;
    Behaviours::StartSceneLocalizationInitializeBehaviour& _localization;
    Zelk::DataService::IDataService& _dataService;
    SaveSelectionPanelView& _view;
    Platform::Tasks::Task<> _localizing;
    // The start scene may load the game before the texts are in: the run never resumes after it.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::SaveSelectionUi
