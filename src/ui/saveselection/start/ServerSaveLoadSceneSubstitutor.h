#pragma once

// What the start does once the cloud save is settled: the game scene loads, after the local save
// was uploaded over the cloud copy, or after the cloud copy was put in the local save's place.

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>

namespace Platform::Engine {
class IPreferences;
}
namespace Zelk {
class LoadSceneBehaviour;
}
namespace Zelk::DataService {
class FileDataService;
}

namespace Zelk::ServerSave {

class IServerSaveLoadFacade;

class ServerSaveLoadSceneSubstitutor {
public:
    ServerSaveLoadSceneSubstitutor(Zelk::LoadSceneBehaviour& loadScene, IServerSaveLoadFacade& facade,
                                   Zelk::DataService::FileDataService& dataService,
                                   Platform::Engine::IPreferences& preferences)
        : _loadScene(loadScene), _facade(facade), _dataService(dataService), _preferences(preferences) {}

    // Loads the game scene, which ends the start scene. Only the first call loads.
    void Load();
    bool Loaded() const { return _loaded; }

    // The player keeps the local save: Overwrite alongside, and a failure of it still loads.
    void OnOverwrite(std::string id);
    // The local save replaces the cloud copy; the scene loads once the upload has ended, however.
    Platform::Tasks::Task<> Overwrite(std::string id);
    // The player takes the cloud copy: it is installed through the save store (written whole, the
    // replaced file kept as the previous generation), the cached preference entries are restored
    // and the flags set, then the scene loads. Bytes that can't be installed change nothing but
    // "ServerSave.HasLoaded", which goes back to 0 so that no upload of the local save replaces the
    // cloud copy the player asked for; the local save loads.
    void OnRestore(std::string bytes);
    // Reads the installed file back and writes its record's cached preference entries, in order,
    // empty values too. Only the entries a save caches are taken from it.
    void LoadAndInitPrefs();

private:
    Zelk::LoadSceneBehaviour& _loadScene;
    IServerSaveLoadFacade& _facade;
    Zelk::DataService::FileDataService& _dataService;
    Platform::Engine::IPreferences& _preferences;
    bool _loaded = false;
    Platform::Tasks::Task<> _overwriting;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Zelk::ServerSave
