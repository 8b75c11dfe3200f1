#pragma once

#include "platform/ecs/Component.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Ecs::Offers {

// The shortest text that reads back as the same float ("17", "21.666666").
inline std::string GearScoreText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The hand-written members of Ecs.Offers.MaximumGearScoreComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MaximumGearScoreComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "MaximumGearScore[" + GearScoreText(Value) + "]"; }
};

// The hand-written members of Ecs.Offers.MinimumGearScoreComponent.
template <class Fields>
struct MinimumGearScoreComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "MinimumGearScore[" + GearScoreText(Value) + "]"; }
};

} // namespace Ecs::Offers
