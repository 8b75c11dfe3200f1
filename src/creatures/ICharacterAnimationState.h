#pragma once

#include "creatures/keys/ECharacterAnimationType.h"
#include "platform/core/Exception.h"

#include <string>

class GameEntity;

namespace Ecs::Games {

// The handler of the named events that a creature kind's clips raise ("Footstep", "Death", ...).
class ICharacterAnimationState {
public:
    virtual ~ICharacterAnimationState() = default;
    virtual ECharacterAnimationType Type() const = 0;
    // Throws for a key this kind of creature does not know.
    virtual void Process(GameEntity& entity, const std::string& key) = 0;
};

// The failure of every handler for a key it does not know.
[[noreturn]] inline void ThrowUnknownAnimationKey(const std::string& key) {
    throw Platform::Exception("Animation key '" + key + "' not found");
}

} // namespace Ecs::Games
