#pragma once

// The reports of pieces placed and upgraded in the base: furniture, stations and structures, each
// parameter of a structure named after its id's family (the id up to its first full stop).

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "world/building/placement/BuildingCommands.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

using ::Ecs::Building::IApplyBuildingCommand;
using ::Ecs::Building::IUpgradeBuildingCommand;

// The id up to its first full stop; the whole id when it has none.
std::string BuildingFamily(const std::string& buildingId);

// What the analytics commands keep.
struct BuildAnalyticsCommandNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// Furniture not taken from the inventory: "DecorationsAll", then how it was paid for.
class BuildFurnitureAnalyticsCommand final : public IApplyBuildingCommand,
                                             private Platform::Di::Keeps<BuildAnalyticsCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    using Keeps::Keeps;

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// A station not taken from the inventory: its name.
class BuildStationAnalyticsCommand final : public IApplyBuildingCommand,
                                           private Platform::Di::Keeps<BuildAnalyticsCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    using Keeps::Keeps;

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// What BuildStationStatisticsCommand keeps.
struct BuildStationStatisticsCommandNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Every station placed, from wherever it came, whose behaviour reports it built: "Station.Built"
// and by station id.
class BuildStationStatisticsCommand final : public IApplyBuildingCommand,
                                            private Platform::Di::Keeps<BuildStationStatisticsCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    using Keeps::Keeps;

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// What BuildStructureAnalyticsCommand keeps.
struct BuildStructureAnalyticsCommandNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// A structure not taken from the inventory: how many of that id were placed, then the id itself.
class BuildStructureAnalyticsCommand final : public IApplyBuildingCommand,
                                             private Platform::Di::Keeps<BuildStructureAnalyticsCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    using Keeps::Keeps;

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// A structure upgraded: its new id.
class UpgradeStructureAnalyticsCommand final : public IUpgradeBuildingCommand,
                                               private Platform::Di::Keeps<BuildAnalyticsCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeBuildingCommand>;
    using Keeps::Keeps;

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

} // namespace Ecs::Analytics
