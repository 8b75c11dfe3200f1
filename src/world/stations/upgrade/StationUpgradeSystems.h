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

// What StationUpgradeBlueprintQueueChangedSystem keeps.
struct StationUpgradeBlueprintQueueChangedSystemNeeds {
    ::Ecs::IClock& _clock;
    IStationsDatabase& _stations;
};

// Times an upgrading station's queue (on every refresh and booster change) and marks the upgrade
// complete once its end has passed.
class StationUpgradeBlueprintQueueChangedSystem final
    : public Ecs::AReactiveSystem<StructureEntity>,
      private Platform::Di::Keeps<StationUpgradeBlueprintQueueChangedSystemNeeds> {
public:
    StationUpgradeBlueprintQueueChangedSystem(const StationUpgradeBlueprintQueueChangedSystemNeeds& needs,
                                              StructureContext& context);

    void ProcessQueue(StructureEntity& station);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StationQueueTiming _timing;
};

// What StationUpgradeCompleteSystem keeps.
struct StationUpgradeCompleteSystemNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    const std::vector<IUpgradeCompleteProcessor*> _processors;
};

// Completes a finished upgrade: built on the first, one level up, the upgrade's flags cleared and
// its element taken out, the station's completion processors, then the player's list of stations.
class StationUpgradeCompleteSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                           private Platform::Di::Keeps<StationUpgradeCompleteSystemNeeds> {
public:
    StationUpgradeCompleteSystem(const StationUpgradeCompleteSystemNeeds& needs, StructureContext& context,
                                 ::Shared::SharedContextProvider& shared);

    void MakeComplete(StructureEntity& station);
    void UpdateStations(StructureEntity& station);

protected:
    bool Filter(StructureEntity*) override { return true; }
    void React(std::vector<StructureEntity*>& entities) override;

private:
    SharedContext& _shared;
};

// The station's countdown ended: a running upgrade whose last element is complete completes.
class UpgradeRepairClockRemovedSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit UpgradeRepairClockRemovedSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StationUpgradeStatisticsSystem keeps.
struct StationUpgradeStatisticsSystemNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// "Station.Upgrade.{0}" grows by each level a station reaches.
class StationUpgradeStatisticsSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<StationUpgradeStatisticsSystemNeeds> {
public:
    StationUpgradeStatisticsSystem(const StationUpgradeStatisticsSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// Tells a station's level listener of every level it is given.
class OnStationLevelChangedStructureSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit OnStationLevelChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What UpgradeEventSystem keeps.
struct UpgradeEventSystemNeeds {
    BuildingContext& _buildings;
};

// Hands every level a station is given, restored ones included, to its scene behaviour with the
// building that targets it; the upgrade is then done. A station without either waits for a later
// level change.
class UpgradeEventSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                 private Platform::Di::Keeps<UpgradeEventSystemNeeds> {
public:
    UpgradeEventSystem(const UpgradeEventSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Stations
