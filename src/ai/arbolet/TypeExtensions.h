#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Arbolet::Utility {

// A type as the tree files and the editor name it.
struct TypeInfo {
    std::string FullName; // with its namespace, as stored
    std::string Name;     // without it; a generic type ends in "`" and its arity
};

// A type a blackboard value can have: the alternative of the value it matches.
struct ValueType : TypeInfo {
    std::size_t Alternative = 0;
};

struct TypeExtensions {
    // Short names of the common types, by type name.
    static std::optional<std::string_view> SimpleTypeName(std::string_view name);
    static std::string SimplifiedName(const TypeInfo& type);
    // The simplified name without a generic arity.
    static std::string NiceName(const TypeInfo& type);

    // The value type with this stored name; none for an empty or unknown name.
    static std::optional<ValueType> FindValueType(std::string_view fullName);
};

} // namespace Arbolet::Utility
