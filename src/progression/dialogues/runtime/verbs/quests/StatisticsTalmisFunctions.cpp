/*
 * Turns script calls into increments of named counters in one statistics service. The general verb
 * takes the counter key from the script, while the two NPC verbs build theirs from an id.
 */
#include "progression/dialogues/runtime/verbs/quests/StatisticsTalmisFunctions.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cmath>

namespace Dialogs {

using Orvantis::Languages::Talmis::Value;

Value SetStatisticTalmisFunction::Execute(const StatisticsVerbValues& values) {
    const std::string key = ArgumentAt(values, 0).AsString();
    double amount = 1.0;
    // The text is tested before it is read as a number: ("Kills", "") adds 1, ("Kills", 2.5) adds
    // 2.5.
    if (values.size() >= 2 && !values[1].AsString().empty()) {
        amount = values[1].AsNumber();
        if (!std::isfinite(amount)) throw Orvantis::Languages::Talmis::ArgumentOutOfRangeException("value");
    }
    // Reached after the finite check, so a refused amount leaves the counter as it was.
    _statistics.IncrementValue(key, amount);
    return Value(std::string());
}

Value NpcStatisticsDefeatFunction::Execute(const StatisticsVerbValues& values) {
    _statistics.IncrementValue("Npc." + ArgumentAt(values, 0).AsString() + ".Defeat", 1.0);
    return Value::Null();
}

Value NpcStatisticsTalkFunction::Execute(const StatisticsVerbValues& values) {
    _statistics.IncrementValue("Npc." + ArgumentAt(values, 0).AsString() + ".Talk", 1.0);
    return Value::Null();
}

} // namespace Dialogs
