/*
 * Supplies small value types that can serve as component fields and as index keys. Each struct
 * pairs an equality with a matching std::hash, which hashed look-ups need, and a ToString for
 * display.
 */
#pragma once

// Field types of the generator's test contexts.

#include <cstdint>
#include <functional>
#include <string>

namespace Gen {

struct TestId {
    std::int32_t Value = -1;
    friend bool operator==(const TestId&, const TestId&) = default;
    std::string ToString() const { return "#" + std::to_string(Value); }
};

// Paired with an item name, but equal by the number alone.
struct TestInstanceId {
    std::int32_t Id = 0;
    std::string Target;
    TestInstanceId() = default;
    TestInstanceId(std::int32_t id, std::string target) : Id(id), Target(std::move(target)) {}
    friend bool operator==(const TestInstanceId& a, const TestInstanceId& b) { return a.Id == b.Id; }
    std::string ToString() const { return std::to_string(Id) + ":" + Target; }
};

enum class ETestTeam : std::int32_t { None = 0, Player = 1, Mutants = 2 };

} // namespace Gen

template <>
struct std::hash<Gen::TestId> {
    std::size_t operator()(const Gen::TestId& id) const noexcept { return std::hash<std::int32_t>()(id.Value); }
};
// Hashes Id alone, as equality does: (12, "rifle") equals (12, "knife"), so adding Target would
// give equal keys different hashes and break look-ups.
template <>
struct std::hash<Gen::TestInstanceId> {
    std::size_t operator()(const Gen::TestInstanceId& id) const noexcept { return std::hash<std::int32_t>()(id.Id); }
};
