#pragma once

#include "platform/ecs/Component.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.LevelsRangeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LevelsRangeComponentMembers : Fields {
    using Fields::Max;
    using Fields::Min;

    std::string ToString(std::string_view) const override {
        return "LevelsRange[" + Number(Min) + "," + Number(Max) + "]";
    }

private:
    // The shortest text that reads back as the same float ("1.5", "2").
    static std::string Number(float value) {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    }
};

} // namespace Ecs::Raids
