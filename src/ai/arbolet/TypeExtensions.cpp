/*
 * Shortens type names for display and matches a stored full name to the blackboard alternative
 * that holds such a value. NiceName builds on SimplifiedName, which tries the special object
 * names, then SimpleTypeName, then keeps the name as given. FindValueType stands apart and
 * compares full names only.
 */
#include "ai/arbolet/TypeExtensions.h"

#include "ai/arbolet/Blackboard.h"

#include <array>
#include <utility>
#include <variant>

namespace Arbolet::Utility {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> SimpleTypeNames{{
    {"Boolean", "bool"},
    {"Int32", "int"},
    {"Single", "float"},
    {"Double", "double"},
    {"String", "string"},
}};

// The engine's own base object shows apart from the plain "object".
constexpr std::string_view EngineObjectFullName = "Platform.Engine.Object";
constexpr std::string_view EngineObjectDisplayName = "EngineObject";

// The fold stops at the first match: for the third alternative, I = 0 and I = 1 fail and I = 2
// sets the index to 2. A type outside the variant would also give 0, so T must be one of its
// alternatives.
template <typename T>
constexpr std::size_t AlternativeOf() {
    using Value = Core::BlackboardValue;
    std::size_t index = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((std::is_same_v<std::variant_alternative_t<I, Value>, T> ? (index = I, true) : false) || ...);
    }
    (std::make_index_sequence<std::variant_size_v<Value>>{});
    return index;
}

} // namespace

std::optional<std::string_view> TypeExtensions::SimpleTypeName(std::string_view name) {
    for (const auto& [full, simple] : SimpleTypeNames)
        if (full == name) return simple;
    return std::nullopt;
}

std::string TypeExtensions::SimplifiedName(const TypeInfo& type) {
    // Tested first, because an engine object whose short name is "Object" would otherwise come out
    // as "object".
    if (type.FullName == EngineObjectFullName) return std::string(EngineObjectDisplayName);
    if (type.Name == "Object") return "object";
    if (const auto simple = SimpleTypeName(type.Name)) return std::string(*simple);
    return type.Name;
}

std::string TypeExtensions::NiceName(const TypeInfo& type) {
    std::string name = SimplifiedName(type);
    // "List`1" becomes "List"; a name without a tick stays whole.
    if (const auto tick = name.find('`'); tick != std::string::npos) name.resize(tick);
    return name;
}

std::optional<ValueType> TypeExtensions::FindValueType(std::string_view fullName) {
    // Built once, on the first call; callers get a copy of the entry.
    static const std::array<ValueType, 4> Known{{
        {{"System.String", "String"}, AlternativeOf<std::string>()},
        {{"System.Single", "Single"}, AlternativeOf<float>()},
        {{"Platform.Vector3", "Vector3"}, AlternativeOf<Platform::Vector3>()},
        {{"GameEntity", "GameEntity"}, AlternativeOf<Core::RetainedGameEntity>()},
    }};
    if (fullName.empty()) return std::nullopt;
    for (const auto& type : Known)
        if (type.FullName == fullName) return type;
    return std::nullopt;
}

} // namespace Arbolet::Utility
