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

// Where the player starts in a loaded location: the saved place, unless there is none or it stands
// in an exit, else one of the location's starting positions, drawn at random and marked occupied.
class PlayerStartedPositionProvider {
public:
    // A point is inside a collider when its closest point is nearer than this, squared.
    static constexpr float InsideSqrDistance = 0.1f;

    PlayerStartedPositionProvider(::Shared::SharedContextProvider& shared, StructureContext& structures,
                                  Platform::IRandom& random)
        : _shared(shared), _structures(structures), _random(random) {}

    // A location without a starting position logs an error naming it and starts at the saved place,
    // else at the origin.
    StartPoint StartPositionAndRotation();

private:
    bool InsideAnExit(const Platform::Vector3& point) const;

    ::Shared::SharedContextProvider& _shared;
    StructureContext& _structures;
    Platform::IRandom& _random;
};

} // namespace Ecs::Games
