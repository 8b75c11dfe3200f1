#pragma once

// Least form of the creature layer's character set-up: the fields a new character needs before its
// features see it. The creature layer completes it.

#include "platform/math/Vector3.h"

#include <string>

class GameEntity;

namespace Ecs::Games {

struct GameContextExtensions {
    // Samples of the speed's smoothed value, and the room kept for a frame's animation events.
    static constexpr int SmoothSpeedSamples = 6;
    static constexpr int AnimationEventsCapacity = 6;

    // Fills the entity as a character at that place and angle, shown as that template, with a state
    // machine when fsm is on. It takes the next instance id.
    static GameEntity& FillCharacter(GameEntity& entity, const Platform::Vector3& position, float rotation,
                                     const std::string& prefab, bool fsm);
};

} // namespace Ecs::Games
