#pragma once

// The start's choice between the local save and the cloud copy of the account the save was last
// signed in with: asked for before the game scene loads, offered only when the two differ.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/tasks/Task.h"

#include <filesystem>
#include <optional>

namespace Platform::Engine {
class IPreferences;
}
namespace Ui::SaveSelectionUi {
class SaveSelectionPanelInitializer;
}
namespace Zelk::DataService {
class FileDataService;
}

namespace Zelk::ServerSave {

class IServerSaveLoadFacade;
class ServerSaveLoadSceneSubstitutor;

class StartSceneLoadSelector {
public:
    StartSceneLoadSelector(IServerSaveLoadFacade& facade, ServerSaveLoadSceneSubstitutor& substitutor,
                           Ui::SaveSelectionUi::SaveSelectionPanelInitializer& panelInitializer,
                           Platform::Engine::IPreferences& preferences, std::filesystem::path savePath)
        : _facade(facade), _substitutor(substitutor), _panelInitializer(panelInitializer), _preferences(preferences),
          _savePath(std::move(savePath)) {}

    // Without a save file a new game loads; otherwise the cloud check runs. The task ends when the
    // scene loads or the choice is shown.
    Platform::Tasks::Task<> SelectAsync(Zelk::DataService::FileDataService& dataService);
    // A listed cloud save whose bytes differ from the file is offered; anything else loads the
    // local save. A download without a save in it counts as no cloud save, naming the account.
    Platform::Tasks::Task<> LoadServerSave(Zelk::DataService::FileDataService& dataService,
                                           std::filesystem::path savePath);
    // The cloud save of the account the stored sign-in record names, while it says signed in;
    // nothing otherwise, and nothing when the list could not be had.
    Platform::Tasks::Task<std::optional<OutputDataFromServer>>
    GetOutputData(Zelk::DataService::FileDataService& dataService);

private:
    // No cloud save to weigh: both flags 0, the local save loads.
    void LoadWithoutCloud();

    IServerSaveLoadFacade& _facade;
    ServerSaveLoadSceneSubstitutor& _substitutor;
    Ui::SaveSelectionUi::SaveSelectionPanelInitializer& _panelInitializer;
    Platform::Engine::IPreferences& _preferences;
    std::filesystem::path _savePath;
};

} // namespace Zelk::ServerSave
