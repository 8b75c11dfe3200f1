#pragma once

#include "core/text/EnumText.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"

#include <cstdint>
#include <string>

namespace Ecs::Combat {

// How a flying projectile looks for a hit along its last step. The values are authored on the
// projectile objects, so the order is fixed.
enum class ERaycastType : std::int32_t {
    LineCast = 0,
    BoxCast = 1,
    SphereCast = 2,
};

inline constexpr Ecs::Keys::EnumMember ERaycastTypeMembers[] = {{0, "LineCast"}, {1, "BoxCast"}, {2, "SphereCast"}};

inline std::string ToString(ERaycastType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ERaycastTypeMembers);
}

// The cast settings a flying behaviour carries.
struct RaycastData {
    ERaycastType RaycastType = ERaycastType::LineCast;
    Platform::Physics::EQueryTriggerInteraction TriggerInteraction =
        Platform::Physics::EQueryTriggerInteraction::Ignore;
    float RaycastRadius = 0.0f;
    Platform::Physics::LayerMask CollisionMask = Platform::Physics::AllLayers;
};

} // namespace Ecs::Combat
