#pragma once

// The raid queue and the raid entries in the Raid context, made from the raid table and the stored
// "RaidSave" record at start, and written back while a gameplay scene runs.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidFwd.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <vector>

namespace Zelk::DataService {
class IDataService;
}
namespace Saves {
struct RaidSave;
}
namespace Platform::Services {
class ILocalClock;
}

namespace Ecs {
class IClock;
}

namespace Ecs::Raids {

class RaidDatabase;

// What RaidLoadProcessor keeps.
struct RaidLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::RaidContextProvider& _raids;
    const RaidDatabase& _database;
    const ::Ecs::IClock& _clock;
    const Platform::Services::ILocalClock& _localClock;
};

// One queue entity (the next change, every raid id in table order, today's raid, the full tank and
// the raid station) and one entity per entry of each raid. Only the entries of today's raid take
// their completion from the record. A stored index past the end of the queue (the table lost raids)
// is logged and read as 0, and the stored flags, whose raid is no longer known, are not read.
class RaidLoadProcessor final : public Platform::Di::IInitializable,
                                private Platform::Di::Keeps<RaidLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;

    // The queue entity, or null before the load.
    static RaidEntity* QueueEntity(RaidContext& raids);
};

// What RaidSaveProcessor keeps.
struct RaidSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::RaidContextProvider& _raids;
};

// Writes today's raid index, the next change and the completion of today's raid's entries by preset.
class RaidSaveProcessor final : public ::Saves::ASaveProcess, private Platform::Di::Keeps<RaidSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 120000;

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    RaidSaveProcessor(const RaidSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<RaidSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    // Throws when the queue was never loaded.
    void Save() override;

    // The record of the context's state.
    static ::Saves::RaidSave MakeSave(RaidContext& raids);
};

} // namespace Ecs::Raids
