#pragma once

// The free boosts' record "FreeCraftSave": written with every save, read again whenever a location
// has loaded, into the run's one free-boost database.

#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/stations/databases/FreeBoostDatabase.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Zelk::DataService {
class IDataService;
class ILoadReport;
} // namespace Zelk::DataService

namespace Stations {

// {"Blueprints": [ids], "Count": [counts]}. Reading refuses, with Platform::DataException, a record
// that is not an object or a value of the wrong kind; a missing list reads as empty.
void to_json(nlohmann::ordered_json& json, const FreeBoostSave& save);
void from_json(const nlohmann::ordered_json& json, FreeBoostSave& save);

// What FreeCraftSaveProcessor keeps.
struct FreeCraftSaveProcessorNeeds {
    FreeBoostDatabase& _database;
    Zelk::DataService::IDataService& _dataService;
    Zelk::DataService::ILoadReport& _report;
};

class FreeCraftSaveProcessor final : public ::Saves::ASaveProcess,
                                     public ::Ui::IOnLocationLoadedListener,
                                     private Platform::Di::Keeps<FreeCraftSaveProcessorNeeds> {
public:
    using FreeBoostSave = ::Stations::FreeBoostSave;
    static constexpr const char* Key = "FreeCraftSave";

    using Injection = Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable,
                                               Platform::Di::IDisposable, ::Ui::IOnLocationLoadedListener>;

    FreeCraftSaveProcessor(const FreeCraftSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<FreeCraftSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return 12000; }
    // Every pair of the database in its order, counts of 0 too.
    void Save() override;
    // Loads the stored record over the database. A record that can't be read, or whose lists differ in
    // length, is logged naming the record and kept once under "FreeCraftSave.bak"; of the uneven one
    // the pairs both lists hold are loaded.
    void OnLocationLoaded() override;
};

} // namespace Stations
