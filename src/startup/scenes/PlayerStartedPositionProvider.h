#pragma once

#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

class StructureContext;

namespace Platform {
class IRandom;
}

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Games {

struct StartPoint {
    Platform::Vector3 Position;
    float Rotation = 0.0f; // degrees about the vertical axis
};

// What PlayerStartedPositionProvider keeps.
struct PlayerStartedPositionProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    StructureContext& _structures;
    Platform::IRandom& _random;
};

// Where the player starts in a loaded location: the saved place, unless there is none or it stands
// in an exit, else one of the location's starting positions, drawn at random and marked occupied.
class PlayerStartedPositionProvider : private Platform::Di::Keeps<PlayerStartedPositionProviderNeeds> {
public:
    // A point is inside a collider when its closest point is nearer than this, squared.
    static constexpr float InsideSqrDistance = 0.1f;

    using Keeps::Keeps;

    // A location without a starting position logs an error naming it and starts at the saved place,
    // else at the origin.
    StartPoint StartPositionAndRotation();

private:
    bool InsideAnExit(const Platform::Vector3& point) const;
};

} // namespace Ecs::Games
