#pragma once

// Every game save writes the metadata a save card shows and a copy of six preference entries into
// the "LocalServerDataSave" record, which travels inside the save file.

#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"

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

// What LocalServerDataSaveProcessor keeps.
struct LocalServerDataSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    const Trade::IInventory& _inventory;
    SharedContext& _shared;
    const Platform::Engine::IPreferences& _preferences;
    const Platform::Engine::ITime& _time;
};

class LocalServerDataSaveProcessor final : public Saves::ASaveProcess,
                                           private Platform::Di::Keeps<LocalServerDataSaveProcessorNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    static constexpr std::int32_t SaveOrder = 10000;
    // The preference entries copied, in this order.
    static constexpr std::array<std::string_view, 6> CachedKeys = {
        "FirstStart", "FirstSession", "Tutorial", "PlayerCountry", "UpgradeDataService.PlayerPreferences", "Version"};

    LocalServerDataSaveProcessor(const LocalServerDataSaveProcessorNeeds& needs, Saves::ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<LocalServerDataSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The record as this save would store it.
    LocalServerDataSave Build() const;
};

} // namespace Zelk::ServerSave
