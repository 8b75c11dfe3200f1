#pragma once

// Least form of the player's start point in a loaded location: where the Shared player was stored.
// A stored (0, 0, 0) means none; the location's random start points and exit areas join with the
// creature layer, and until then such a player starts at the origin.

#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Games {

struct StartPoint {
    Platform::Vector3 Position;
    float Rotation = 0.0f; // degrees about the vertical axis
};

class PlayerStartedPositionProvider {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, ::Shared::SharedContextProvider&>;

    explicit PlayerStartedPositionProvider(::Shared::SharedContextProvider& shared) : _shared(shared) {}

    // The origin and 0 when there is no Shared player or it holds no position or angle.
    StartPoint StartPositionAndRotation() const;

private:
    ::Shared::SharedContextProvider& _shared;
};

} // namespace Ecs::Games
