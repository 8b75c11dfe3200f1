#pragma once

// Every game save writes the metadata a save card shows and a copy of six preference entries into
// the "LocalServerDataSave" record, which travels inside the save file.

#include "persistence/saves/ASaveProcess.h"

#include <array>
#include <cstdint>
#include <string_view>

class SharedContext;
namespace Platform::Engine {
class IPreferences;
class ITime;
} // namespace Platform::Engine
namespace Trade {
class IInventory;
}
namespace Zelk::DataService {
class IDataService;
}

namespace Zelk::ServerSave {

class LocalServerDataSave;

class LocalServerDataSaveProcessor final : public Saves::ASaveProcess {
public:
    using Injection =
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    static constexpr std::int32_t SaveOrder = 10000;
    // The preference entries copied, in this order.
    static constexpr std::array<std::string_view, 6> CachedKeys = {
        "FirstStart", "FirstSession", "Tutorial", "PlayerCountry", "UpgradeDataService.PlayerPreferences", "Version"};

    LocalServerDataSaveProcessor(Saves::ISaveFacade& facade, Zelk::DataService::IDataService& dataService,
                                 const Trade::IInventory& inventory, SharedContext& shared,
                                 const Platform::Engine::IPreferences& preferences, const Platform::Engine::ITime& time)
        : ASaveProcess(facade), _dataService(dataService), _inventory(inventory), _shared(shared),
          _preferences(preferences), _time(time) {}

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The record as this save would store it.
    LocalServerDataSave Build() const;

private:
    Zelk::DataService::IDataService& _dataService;
    const Trade::IInventory& _inventory;
    SharedContext& _shared;
    const Platform::Engine::IPreferences& _preferences;
    const Platform::Engine::ITime& _time;
};

} // namespace Zelk::ServerSave
