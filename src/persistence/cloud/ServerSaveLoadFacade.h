#pragma once

#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Platform::Engine {
class IApplication;
class INetworkStatus;
} // namespace Platform::Engine
namespace Zelk::DataService {
class IDataService;
}

namespace Zelk::ServerSave {

class ServerLoadService;
class ServerSaveService;

// What ServerSaveLoadFacade keeps.
struct ServerSaveLoadFacadeNeeds {
    Zelk::DataService::IDataService& _dataService;
    ServerLoadService& _loadService;
    ServerSaveService& _saveService;
    const Platform::Engine::INetworkStatus& _network;
    const Platform::Engine::IApplication& _application;
};

// Without internet it makes no request at all. One upload at a time per facade: a Save while one
// runs returns at once, and nothing is queued.
class ServerSaveLoadFacade final : public IServerSaveLoadFacade,
                                   private Platform::Di::Keeps<ServerSaveLoadFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IServerSaveLoadFacade>;

    // The name the upload gives of the running platform: the build ships for Android.
    static constexpr const char* PlatformName = "Android";

    using Keeps::Keeps;

    bool IsSaving() const override { return *_isSaving; }
    // No request for an empty id or "0".
    Platform::Tasks::Task<Platform::Result<std::optional<OutputDataFromServer>>>
    LoadDataByPlatform(std::string id) override;
    Platform::Tasks::Task<std::optional<std::string>> LoadSaveByPlatformId(std::string id) override;
    // Nothing is sent without a LocalServerDataSave record (no game save yet). A save file that
    // can't be read is logged and nothing is sent. IsSaving is cleared however the upload ends.
    Platform::Tasks::Task<> Save(std::string id, std::optional<std::string> bytes) override;

private:
    bool IsNoInternet() const;

    std::shared_ptr<bool> _isSaving = std::make_shared<bool>(false);
};

} // namespace Zelk::ServerSave
