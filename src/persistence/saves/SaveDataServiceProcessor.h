#pragma once

#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ISaveFacade.h"
#include "platform/di/Injection.h"

#include <limits>

namespace Saves {

// What SaveDataServiceProcessor keeps.
struct SaveDataServiceProcessorNeeds {
    ISaveFacade& _facade;
    Zelk::DataService::IDataService& _dataService;
};

// The last step of every pass: writes the store to disk. It registers when made, so it is in the
// list before any other process.
class SaveDataServiceProcessor final : public ISaveProcess, private Platform::Di::Keeps<SaveDataServiceProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISaveProcess>;

    explicit SaveDataServiceProcessor(const SaveDataServiceProcessorNeeds& needs) : Keeps(needs) {
        _facade.Register(*this);
    }

    std::int32_t Order() const override { return std::numeric_limits<std::int32_t>::max() - 1; }
    // The store has logged why a write did not happen; the pass reports it as skipped.
    void Save() override { _skipped = !_dataService.Save().Ok(); }
    bool SkippedLastSave() const override { return _skipped; }

private:
    bool _skipped = false;
};

} // namespace Saves
