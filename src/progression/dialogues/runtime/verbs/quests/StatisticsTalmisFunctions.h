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

// "SetStatistic" (counter key, optional amount): raises the counter by the amount, untruncated; by
// 1 without one or with an empty text. Gives an empty text.
class SetStatisticTalmisFunction final : public ATalmisFunction {
public:
    using Injection = StatisticsVerbInterfaces;

    explicit SetStatisticTalmisFunction(::Zelk::Statistics::IStatistics& statistics)
        : ATalmisFunction("SetStatistic"), _statistics(statistics) {}

    // An amount that is not a finite number is refused: the counters are saved, and one NaN or
    // infinity would stay in the counter for good.
    Orvantis::Languages::Talmis::Value Execute(const StatisticsVerbValues& values) override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
};

// "NpcDefeatStatistics" (NPC id): one more defeat, "Npc.<id>.Defeat".
class NpcStatisticsDefeatFunction final : public ATalmisFunction {
public:
    using Injection = StatisticsVerbInterfaces;

    explicit NpcStatisticsDefeatFunction(::Zelk::Statistics::IStatistics& statistics)
        : ATalmisFunction("NpcDefeatStatistics"), _statistics(statistics) {}

    Orvantis::Languages::Talmis::Value Execute(const StatisticsVerbValues& values) override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
};

// "NpcTalkStatistics" (NPC id): one more talk, "Npc.<id>.Talk"; a talk is no defeat, so it has a
// counter of its own.
class NpcStatisticsTalkFunction final : public ATalmisFunction {
public:
    using Injection = StatisticsVerbInterfaces;

    explicit NpcStatisticsTalkFunction(::Zelk::Statistics::IStatistics& statistics)
        : ATalmisFunction("NpcTalkStatistics"), _statistics(statistics) {}

    Orvantis::Languages::Talmis::Value Execute(const StatisticsVerbValues& values) override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
};

} // namespace Dialogs
