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

// "GetStationLevel" (station): the level of the station here, else the base's saved one; -1 when
// the base has none of it, null without a saved base.
class GetStationLevelTalmisFunction final : public ATalmisFunction {
public:
    using Injection = StationVerbInterfaces;

    GetStationLevelTalmisFunction(StructureContext& structures, Zelk::DataService::IDataService& data)
        : ATalmisFunction("GetStationLevel"), _structures(structures), _data(data) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;

private:
    StructureContext& _structures;
    Zelk::DataService::IDataService& _data;
};

// "SetStationBuilt" (station, built): every structure of the station.
class SetStationBuiltTalmisFunction final : public ATalmisFunction {
public:
    using Injection = StationVerbInterfaces;

    explicit SetStationBuiltTalmisFunction(StructureContext& structures)
        : ATalmisFunction("SetStationBuilt"), _structures(structures) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;

private:
    StructureContext& _structures;
};

// "SetStationLevel" (station, level): every structure of the station.
class SetStationLevelTalmisFunction final : public ATalmisFunction {
public:
    using Injection = StationVerbInterfaces;

    explicit SetStationLevelTalmisFunction(StructureContext& structures)
        : ATalmisFunction("SetStationLevel"), _structures(structures) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;

private:
    StructureContext& _structures;
};

// "UpgradeDogStation": once the dog was healed, builds the scout station at level 1.
class UpgradeDogStationTalmisFunction final : public ATalmisFunction {
public:
    using Injection = StationVerbInterfaces;

    UpgradeDogStationTalmisFunction(StructureContext& structures, Zelk::Statistics::IStatistics& statistics)
        : ATalmisFunction("UpgradeDogStation"), _structures(structures), _statistics(statistics) {}

    Orvantis::Languages::Talmis::Value Execute(const StationVerbValues& values) override;

private:
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
};

} // namespace Dialogs
