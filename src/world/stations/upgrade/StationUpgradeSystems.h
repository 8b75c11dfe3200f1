#pragma once

#include "core/time/Clock.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/queue/StationQueueTiming.h"

#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Stations {

// What a particular station does once one of its upgrades completes.
class IUpgradeCompleteProcessor {
public:
    virtual ~IUpgradeCompleteProcessor() = default;
    virtual bool Accept(StructureEntity& station) = 0;
    virtual void OnUpgradeComplete(StructureEntity& station) = 0;
};

// Times an upgrading station's queue (on every refresh and booster change) and marks the upgrade
// complete once its end has passed.
class StationUpgradeBlueprintQueueChangedSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StationUpgradeBlueprintQueueChangedSystem(StructureContext& context, ::Ecs::IClock& clock,
                                              IStationsDatabase& stations);

    void ProcessQueue(StructureEntity& station);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StationQueueTiming _timing;
};

// Completes a finished upgrade: built on the first, one level up, the upgrade's flags cleared and
// its element taken out, the station's completion processors, then the player's list of stations.
class StationUpgradeCompleteSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StationUpgradeCompleteSystem(StructureContext& context, ::Zelk::Statistics::IStatistics& statistics,
                                 ::Shared::SharedContextProvider& shared,
                                 std::vector<IUpgradeCompleteProcessor*> processors);

    void MakeComplete(StructureEntity& station);
    void UpdateStations(StructureEntity& station);

protected:
    bool Filter(StructureEntity*) override { return true; }
    void React(std::vector<StructureEntity*>& entities) override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
    SharedContext& _shared;
    const std::vector<IUpgradeCompleteProcessor*> _processors;
};

// The station's countdown ended: a running upgrade whose last element is complete completes.
class UpgradeRepairClockRemovedSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit UpgradeRepairClockRemovedSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// "Station.Upgrade.{0}" grows by each level a station reaches.
class StationUpgradeStatisticsSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StationUpgradeStatisticsSystem(StructureContext& context, ::Zelk::Statistics::IStatistics& statistics);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
};

// Tells a station's level listener of every level it is given.
class OnStationLevelChangedStructureSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit OnStationLevelChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// Hands every level a station is given, restored ones included, to its scene behaviour with the
// building that targets it; the upgrade is then done. A station without either waits for a later
// level change.
class UpgradeEventSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    UpgradeEventSystem(StructureContext& context, BuildingContext& buildings);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    BuildingContext& _buildings;
};

} // namespace Stations
