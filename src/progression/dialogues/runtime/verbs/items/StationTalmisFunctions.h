#pragma once

// The verbs over stations: their level and whether they are built, in this location or, for the
// level, in the base's saved record.

#include "persistence/dataservice/IDataService.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"
#include "services/analytics/statistics/IStatistics.h"

#include <vector>

class StructureContext;

namespace Dialogs {

using StationVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using StationVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What GetStationLevelTalmisFunction keeps.
struct GetStationLevelTalmisFunctionNeeds {
    StructureContext& _structures;
    Zelk::DataService::IDataService& _data;
};

// "GetStationLevel" (station): the level of the station here, else the base's saved one; -1 when
// the base has none of it, null without a saved base.
class GetStationLevelTalmisFunction final : public ATalmisFunction,
                                            private Platform::Di::Keeps<GetStationLevelTalmisFunctionNeeds> {
public:
    using Injection = StationVerbInterfaces;

    explicit GetStationLevelTalmisFunction(const GetStationLevelTalmisFunctionNeeds& needs)
        : ATalmisFunction("GetStationLevel"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;
};

// What SetStationBuiltTalmisFunction keeps.
struct SetStationBuiltTalmisFunctionNeeds {
    StructureContext& _structures;
};

// "SetStationBuilt" (station, built): every structure of the station.
class SetStationBuiltTalmisFunction final : public ATalmisFunction,
                                            private Platform::Di::Keeps<SetStationBuiltTalmisFunctionNeeds> {
public:
    using Injection = StationVerbInterfaces;

    explicit SetStationBuiltTalmisFunction(const SetStationBuiltTalmisFunctionNeeds& needs)
        : ATalmisFunction("SetStationBuilt"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;
};

// What SetStationLevelTalmisFunction keeps.
struct SetStationLevelTalmisFunctionNeeds {
    StructureContext& _structures;
};

// "SetStationLevel" (station, level): every structure of the station.
class SetStationLevelTalmisFunction final : public ATalmisFunction,
                                            private Platform::Di::Keeps<SetStationLevelTalmisFunctionNeeds> {
public:
    using Injection = StationVerbInterfaces;

    explicit SetStationLevelTalmisFunction(const SetStationLevelTalmisFunctionNeeds& needs)
        : ATalmisFunction("SetStationLevel"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;
};

// What UpgradeDogStationTalmisFunction keeps.
struct UpgradeDogStationTalmisFunctionNeeds {
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
};

// "UpgradeDogStation": once the dog was healed, builds the scout station at level 1.
class UpgradeDogStationTalmisFunction final : public ATalmisFunction,
                                              private Platform::Di::Keeps<UpgradeDogStationTalmisFunctionNeeds> {
public:
    using Injection = StationVerbInterfaces;

    explicit UpgradeDogStationTalmisFunction(const UpgradeDogStationTalmisFunctionNeeds& needs)
        : ATalmisFunction("UpgradeDogStation"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;
};

} // namespace Dialogs
