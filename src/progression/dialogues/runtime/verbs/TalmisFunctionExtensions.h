#pragma once

#include "progression/dialogues/language/talmis/ITalmisFunction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Dialogs {

// The argument-count checks verbs share. Each answers true when the count is wrong, after logging
// the verb's name in brackets and what it expected; the verb then returns at once.
struct TalmisFunctionExtensions {
    static bool CheckArgumentsNotEquals(const Orvantis::Languages::Talmis::ITalmisFunction& function,
                                        const std::vector<Orvantis::Languages::Talmis::Value>& values,
                                        std::int32_t count);
    static bool CheckArgumentsNotInRange(const Orvantis::Languages::Talmis::ITalmisFunction& function,
                                         const std::vector<Orvantis::Languages::Talmis::Value>& values,
                                         std::int32_t min, std::int32_t max);
};

// The argument at a position. A script that passes fewer arguments than the verb reads gets the
// out-of-range error, never a read past the list.
const Orvantis::Languages::Talmis::Value& ArgumentAt(const std::vector<Orvantis::Languages::Talmis::Value>& values,
                                                     std::size_t index);

// An argument read as an integer: the number truncated toward zero to 32 bits. A plain cast of NaN
// or of a number beyond 32 bits is undefined, so NaN reads 0 and a number beyond the range stops
// at its bound.
std::int32_t IntegerAt(const std::vector<Orvantis::Languages::Talmis::Value>& values, std::size_t index);

} // namespace Dialogs
