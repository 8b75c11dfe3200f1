#pragma once

// The child kinds a plan's objects name that the plan makes itself, shared by its reader and builder.

#include <string_view>

namespace Ecs::Structures::PlanChildKindNames {

inline constexpr std::string_view SynchronizeRotation = "SynchronizeRotation";
inline constexpr std::string_view ParentChanged = "ParentChanged";
inline constexpr std::string_view Damagable = "Damagable";
inline constexpr std::string_view AlwaysVisible = "AlwaysVisible";
inline constexpr std::string_view StructureEffect = "StructureEffect";
inline constexpr std::string_view RadarIcon = "RadarIcon";

} // namespace Ecs::Structures::PlanChildKindNames
