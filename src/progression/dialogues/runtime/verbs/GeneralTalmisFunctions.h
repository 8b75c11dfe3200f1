#pragma once

// The verbs over the dialogue variables, random numbers, the log, texts and analytics.

#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/language/talmis/ITalmisValueDatabase.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/ILocalization.h"

#include <vector>

namespace Dialogs {

using TalmisValues = std::vector<Orvantis::Languages::Talmis::Value>;
using TalmisFunctionInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What NewScopeTalmisFunction keeps.
struct NewScopeTalmisFunctionNeeds {
    Orvantis::Languages::Talmis::ITalmisValueDatabase& _variables;
};

// "NewScope" (scope): adds the scope to the dialogue variables.
class NewScopeTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<NewScopeTalmisFunctionNeeds> {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit NewScopeTalmisFunction(const NewScopeTalmisFunctionNeeds& needs)
        : ATalmisFunction("NewScope"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// What HasVariableTalmisFunction keeps.
struct HasVariableTalmisFunctionNeeds {
    Orvantis::Languages::Talmis::ITalmisValueDatabase& _variables;
};

// "HasVariable" (name) in the current scope, or (scope, name) with any other count.
class HasVariableTalmisFunction final : public ATalmisFunction,
                                        private Platform::Di::Keeps<HasVariableTalmisFunctionNeeds> {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit HasVariableTalmisFunction(const HasVariableTalmisFunctionNeeds& needs)
        : ATalmisFunction("HasVariable"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// What RandomTalmisFunction keeps.
struct RandomTalmisFunctionNeeds {
    Platform::IRandom& _random;
};

// "Random": a number from 0 to 1, both included; arguments are ignored.
class RandomTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<RandomTalmisFunctionNeeds> {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit RandomTalmisFunction(const RandomTalmisFunctionNeeds& needs) : ATalmisFunction("Random"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// What RandomRangeTalmisFunction keeps.
struct RandomRangeTalmisFunctionNeeds {
    Platform::IRandom& _random;
};

// "RandomRange" (min, max): an integer from min, included, to max, excluded; min when max <= min.
class RandomRangeTalmisFunction final : public ATalmisFunction,
                                        private Platform::Di::Keeps<RandomRangeTalmisFunctionNeeds> {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit RandomRangeTalmisFunction(const RandomRangeTalmisFunctionNeeds& needs)
        : ATalmisFunction("RandomRange"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// "BinaryOr" (a, b): the bitwise or of two 32-bit integers.
class BinaryOrTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    BinaryOrTalmisFunction() : ATalmisFunction("BinaryOr") {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// "Log" (any values): one log line of the arguments' texts, each after one space.
class LogTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    LogTalmisFunction() : ATalmisFunction("Log") {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// What LocalizationTalmisFunction keeps.
struct LocalizationTalmisFunctionNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// "Localize" (key): the key's text; the key itself when the look-up fails.
class LocalizationTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<LocalizationTalmisFunctionNeeds> {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit LocalizationTalmisFunction(const LocalizationTalmisFunctionNeeds& needs)
        : ATalmisFunction("Localize"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// What AnalyticsFunction keeps.
struct AnalyticsFunctionNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// "Analytics" (event, sub-events, parameter names, parameter values): one event; the last three
// are lists split at ",".
class AnalyticsFunction final : public ATalmisFunction, private Platform::Di::Keeps<AnalyticsFunctionNeeds> {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit AnalyticsFunction(const AnalyticsFunctionNeeds& needs) : ATalmisFunction("Analytics"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

// "StartAuto": not made; always refuses.
class StartAutoTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    StartAutoTalmisFunction() : ATalmisFunction("StartAuto") {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

} // namespace Dialogs
