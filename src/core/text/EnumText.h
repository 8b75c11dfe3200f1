#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Keys {

// One member of an enumeration: its value and its name, for the texts components print.
struct EnumMember {
    std::int64_t value;
    std::string_view name;
};

// An enumeration value as the game prints it: the member's name, or the number when no member has
// that value (a stored value from a newer version, say).
template <std::size_t N>
std::string EnumText(std::int64_t value, const EnumMember (&members)[N]) {
    for (const EnumMember& member : members) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(value);
}

// A bit-flags value as the game prints it: the names of the members it is made of, in ascending
// order and joined by ", "; the zero member's name for 0; the number when some bit has no member.
// Members are listed in ascending order of value.
template <std::size_t N>
std::string FlagsText(std::int64_t value, const EnumMember (&members)[N]) {
    if (value == 0) return EnumText(value, members);
    bool taken[N] = {};
    std::int64_t rest = value;
    for (std::size_t i = N; i-- > 0;) {
        const std::int64_t bits = members[i].value;
        if (bits != 0 && (rest & bits) == bits) {
            taken[i] = true;
            rest &= ~bits;
        }
    }
    if (rest != 0) return std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (!taken[i]) continue;
        if (!text.empty()) text += ", ";
        text += members[i].name;
    }
    return text;
}

// The member of that name, for tables that name enumeration values; false when no member has it.
template <class E, std::size_t N>
bool EnumParse(std::string_view name, E& value, const EnumMember (&members)[N]) {
    for (const EnumMember& member : members) {
        if (member.name == name) {
            value = static_cast<E>(member.value);
            return true;
        }
    }
    return false;
}

} // namespace Ecs::Keys
