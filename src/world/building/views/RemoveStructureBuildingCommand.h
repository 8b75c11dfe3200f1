#pragma once

// A station taken out of the base keeps its structure and station state under
// "Building.RemovedStructures", newest first, so that the same station placed again keeps its
// level, queue and stock; whatever structure a removed piece stood for is destroyed.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "persistence/saves/location/StructureSavesJson.h"
#include "platform/di/Injection.h"
#include "world/building/placement/BuildingCommands.h"

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Building {

// The record, or a new empty one when it is absent. One that cannot be read is logged, kept once
// under its key with ".bak" and read as empty, so the next write never silently drops what it held.
::Saves::BuildingStructuresSave ReadRemovedStructures(Zelk::DataService::IDataService& data);

struct RemoveStructureBuildingCommandNeeds {
    StructureContext& _structure;
    Zelk::DataService::IDataService& _dataService;
};

class RemoveStructureBuildingCommand final : public IRemoveBuildingCommand,
                                             private Platform::Di::Keeps<RemoveStructureBuildingCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRemoveBuildingCommand>;
    static constexpr const char* SaveKey = ::Saves::BuildingStructuresSave::Key;

    explicit RemoveStructureBuildingCommand(const RemoveStructureBuildingCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    // A piece whose structure is gone is logged by name and changes nothing.
    void Remove(BuildingEntity& piece) override;
};

} // namespace Ecs::Building
