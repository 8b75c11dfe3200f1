#pragma once

#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

namespace Ecs::Games {

// A seen or heard entity: who, how significant, when (real seconds since start-up) and where.
struct LastKnown {
    LastKnown() = default;
    LastKnown(::InstanceId id, float significance, float timestamp, const ::Platform::Vector3& position)
        : Id(id), Significance(significance), Timestamp(timestamp), Position(position) {}

    ::InstanceId Id{};
    float Significance{};
    float Timestamp{};
    ::Platform::Vector3 Position{};
};

} // namespace Ecs::Games
