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

// "NewScope" (scope): adds the scope to the dialogue variables.
class NewScopeTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit NewScopeTalmisFunction(Orvantis::Languages::Talmis::ITalmisValueDatabase& variables)
        : ATalmisFunction("NewScope"), _variables(variables) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;

private:
    Orvantis::Languages::Talmis::ITalmisValueDatabase& _variables;
};

// "HasVariable" (name) in the current scope, or (scope, name) with any other count.
class HasVariableTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit HasVariableTalmisFunction(Orvantis::Languages::Talmis::ITalmisValueDatabase& variables)
        : ATalmisFunction("HasVariable"), _variables(variables) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;

private:
    Orvantis::Languages::Talmis::ITalmisValueDatabase& _variables;
};

// "Random": a number from 0 to 1, both included; arguments are ignored.
class RandomTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit RandomTalmisFunction(Platform::IRandom& random) : ATalmisFunction("Random"), _random(random) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;

private:
    Platform::IRandom& _random;
};

// "RandomRange" (min, max): an integer from min, included, to max, excluded; min when max <= min.
class RandomRangeTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit RandomRangeTalmisFunction(Platform::IRandom& random) : ATalmisFunction("RandomRange"), _random(random) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;

private:
    Platform::IRandom& _random;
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

// "Localize" (key): the key's text; the key itself when the look-up fails.
class LocalizationTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit LocalizationTalmisFunction(const Zelk::Localization::ILocalization& localization)
        : ATalmisFunction("Localize"), _localization(localization) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;

private:
    const Zelk::Localization::ILocalization& _localization;
};

// "Analytics" (event, sub-events, parameter names, parameter values): one event; the last three
// are lists split at ",".
class AnalyticsFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    explicit AnalyticsFunction(Zelk::Analytics::IAnalytics& analytics)
        : ATalmisFunction("Analytics"), _analytics(analytics) {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;

private:
    Zelk::Analytics::IAnalytics& _analytics;
};

// "StartAuto": not made; always refuses.
class StartAutoTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TalmisFunctionInterfaces;

    StartAutoTalmisFunction() : ATalmisFunction("StartAuto") {}

    Orvantis::Languages::Talmis::Value Execute(const TalmisValues& values) override;
};

} // namespace Dialogs
