#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/stations/model/Blueprint.h"

#include <string>
#include <utility>

namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Stations {

class StationCraft;

// Whether a station may not be built yet, and the message that says why.
class IBuildStationBlocker {
public:
    virtual ~IBuildStationBlocker() = default;
    virtual std::pair<bool, std::string> IsBlock(StructureEntity& station,
                                                 const ::Blueprints::Blueprint& blueprint) = 0;
};

// What LevelBuildStationBlocker keeps.
struct LevelBuildStationBlockerNeeds {
    StationCraft& _craft;
    const ::Zelk::Localization::ILocalization& _localization;
};

// Blocked while the player's level is below the one the build asks for.
class LevelBuildStationBlocker final : public IBuildStationBlocker,
                                       private Platform::Di::Keeps<LevelBuildStationBlockerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildStationBlocker>;

    using Keeps::Keeps;

    std::pair<bool, std::string> IsBlock(StructureEntity& station, const ::Blueprints::Blueprint& blueprint) override;
};

// What QuestBuildStationBlocker keeps.
struct QuestBuildStationBlockerNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    const ::Zelk::Localization::ILocalization& _localization;
};

// Vehicles are built only after the quest that leads to them is complete.
class QuestBuildStationBlocker final : public IBuildStationBlocker,
                                       private Platform::Di::Keeps<QuestBuildStationBlockerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildStationBlocker>;

    using Keeps::Keeps;

    std::pair<bool, std::string> IsBlock(StructureEntity& station, const ::Blueprints::Blueprint& blueprint) override;
};

} // namespace Stations
