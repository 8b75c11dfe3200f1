#pragma once

#include "progression/dialogues/language/talmis/Value.h"

#include <cstdint>
#include <string>

namespace Ecs::Npc {

// The value of one script variable of a named character; only Number, String, Bool and Null are
// ever held.
struct SerializableValue {
    static constexpr std::int32_t Version = 0;

    ::Orvantis::Languages::Talmis::Value::EType Type{};
    bool Boolean = false;
    double Number = 0;
    std::string String;
};

// A start state's variable as authored: its name and value.
struct SerializableValueVariable {
    std::string Name;
    SerializableValue Value;
};

} // namespace Ecs::Npc
