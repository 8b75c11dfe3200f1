#pragma once

// Least stand-in: the NPC records need the script language's value kinds now; the script language
// completes the value.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Orvantis::Languages::Talmis {

class Value {
public:
    enum class EType : std::int32_t {
        Number = 0,
        String = 1,
        Bool = 2,
        Variable = 3,
        Null = 4,
        Object = 5,
    };
};

inline std::string ToString(Value::EType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Number"},   {1, "String"}, {2, "Bool"},
                                                        {3, "Variable"}, {4, "Null"},   {5, "Object"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Orvantis::Languages::Talmis
