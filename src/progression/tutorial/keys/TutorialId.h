#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Ecs::Duderos::Tutorial {

// The id of a tutorial step object ("ResetTutor"). Equal when the texts are equal; a null id reads
// as an empty text.
class TutorialId {
public:
    TutorialId() = default;
    TutorialId(std::string value) : _value(std::move(value)) {}
    TutorialId(const char* value) : _value(value == nullptr ? std::nullopt : std::optional<std::string>(value)) {}

    static TutorialId None() { return TutorialId("None"); }

    bool IsNull() const { return !_value.has_value(); }
    std::string ToString() const { return _value.value_or(std::string()); }
    operator std::string() const { return ToString(); }

    bool operator==(const TutorialId& other) const { return _value == other._value; }

private:
    std::optional<std::string> _value;
};

} // namespace Ecs::Duderos::Tutorial

template <>
struct std::hash<Ecs::Duderos::Tutorial::TutorialId> {
    std::size_t operator()(const Ecs::Duderos::Tutorial::TutorialId& id) const noexcept {
        return std::hash<std::string>{}(id.ToString());
    }
};
