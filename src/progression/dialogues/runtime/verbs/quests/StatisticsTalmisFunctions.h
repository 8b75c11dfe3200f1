#pragma once

// The verbs that count: any statistics counter by name, and an NPC's defeats and talks.

#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"

#include <string>
#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Dialogs {

using StatisticsVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using StatisticsVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What SetStatisticTalmisFunction keeps.
struct SetStatisticTalmisFunctionNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// "SetStatistic" (counter key, optional amount): raises the counter by the amount, untruncated; by
// 1 without one or with an empty text. Gives an empty text.
class SetStatisticTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<SetStatisticTalmisFunctionNeeds> {
public:
    using Injection = StatisticsVerbInterfaces;

    explicit SetStatisticTalmisFunction(const SetStatisticTalmisFunctionNeeds& needs)
        : ATalmisFunction("SetStatistic"), Keeps(needs) {}

    // An amount that is not a finite number is refused: the counters are saved, and one NaN or
    // infinity would stay in the counter for good.
    Orvantis::Languages::Talmis::Value Execute(const StatisticsVerbValues& values) override;
};

// What NpcStatisticsDefeatFunction keeps.
struct NpcStatisticsDefeatFunctionNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// "NpcDefeatStatistics" (NPC id): one more defeat, "Npc.<id>.Defeat".
class NpcStatisticsDefeatFunction final : public ATalmisFunction,
                                          private Platform::Di::Keeps<NpcStatisticsDefeatFunctionNeeds> {
public:
    using Injection = StatisticsVerbInterfaces;

    explicit NpcStatisticsDefeatFunction(const NpcStatisticsDefeatFunctionNeeds& needs)
        : ATalmisFunction("NpcDefeatStatistics"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const StatisticsVerbValues& values) override;
};

// What NpcStatisticsTalkFunction keeps.
struct NpcStatisticsTalkFunctionNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// "NpcTalkStatistics" (NPC id): one more talk, "Npc.<id>.Talk"; a talk is no defeat, so it has a
// counter of its own.
class NpcStatisticsTalkFunction final : public ATalmisFunction,
                                        private Platform::Di::Keeps<NpcStatisticsTalkFunctionNeeds> {
public:
    using Injection = StatisticsVerbInterfaces;

    explicit NpcStatisticsTalkFunction(const NpcStatisticsTalkFunctionNeeds& needs)
        : ATalmisFunction("NpcTalkStatistics"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const StatisticsVerbValues& values) override;
};

} // namespace Dialogs
