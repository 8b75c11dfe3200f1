/*
 * Handles wrong script arguments in two ways. The count checks log an error and return true,
 * leaving it to the verb to stop, while ArgumentAt throws and so ends the verb itself. IntegerAt
 * is built on ArgumentAt: an absent argument throws, but an unusable number is turned into a
 * usable one.
 */
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "services/logging/D.h"

#include <cmath>
#include <limits>
#include <string>

namespace Dialogs {

using Orvantis::Languages::Talmis::ArgumentOutOfRangeException;
using Orvantis::Languages::Talmis::ITalmisFunction;
using Orvantis::Languages::Talmis::Value;

namespace {

std::string Bracketed(const ITalmisFunction& function) { return "[" + function.Name() + "]"; }

} // namespace

bool TalmisFunctionExtensions::CheckArgumentsNotEquals(const ITalmisFunction& function,
                                                       const std::vector<Value>& values, std::int32_t count) {
    // The size is made signed before it meets the signed count, so a negative count cannot turn
    // into a huge unsigned one.
    const auto actual = static_cast<std::int64_t>(values.size());
    if (actual == count) return false;
    D::Error(Bracketed(function), "Has different numbers of arguments! Expects " + std::to_string(count) +
                                      ", but got " + std::to_string(actual));
    return true;
}

bool TalmisFunctionExtensions::CheckArgumentsNotInRange(const ITalmisFunction& function,
                                                        const std::vector<Value>& values, std::int32_t min,
                                                        std::int32_t max) {
    const auto actual = static_cast<std::int64_t>(values.size());
    // Both bounds are allowed counts: with 1 and 3, the counts 1, 2 and 3 pass.
    if (min <= actual && actual <= max) return false;
    D::Error(Bracketed(function), "Has different numbers of arguments! Expects " + std::to_string(min) + " to " +
                                      std::to_string(max) + ", but got " + std::to_string(actual));
    return true;
}

const Value& ArgumentAt(const std::vector<Value>& values, std::size_t index) {
    if (index >= values.size()) throw ArgumentOutOfRangeException("index");
    // This refers into the caller's list and is valid only as long as that list is unchanged.
    return values[index];
}

std::int32_t IntegerAt(const std::vector<Value>& values, std::size_t index) {
    // 2.9 becomes 2 and -2.9 becomes -2.
    const double number = std::trunc(ArgumentAt(values, index).AsNumber());
    // NaN fails both comparisons below, so without this test it would reach the cast.
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (number >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(number);
}

} // namespace Dialogs
