#pragma once

// What the resource state machine asks of a structure's view while it is gathered or broken: its
// state animation and its particle bursts. Doors answer them too.

#include "ecs/Structure/StructureFwd.h"

#include <functional>

namespace Ecs::Structures {

class IStateAnimation {
public:
    // Adds the callback to the end of the present animation; false when nothing plays.
    virtual bool SubscribeToEnd(std::function<void()> callback) = 0;

protected:
    ~IStateAnimation() = default;
};

class IGatherableResourceBehaviour {
public:
    // The bursts of the "Gather.Hit" and "Destroy" clip events.
    virtual void GatherHit() = 0;
    virtual void Used() = 0;

protected:
    ~IGatherableResourceBehaviour() = default;
};

} // namespace Ecs::Structures
