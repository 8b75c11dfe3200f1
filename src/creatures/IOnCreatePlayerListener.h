#pragma once

namespace Ecs::Games {

// Told once when the player's creature has been created in a gameplay location (its scene object
// is bound to its entity).
class IOnCreatePlayerListener {
public:
    virtual ~IOnCreatePlayerListener() = default;
    virtual void OnCreatePlayer() = 0;
};

} // namespace Ecs::Games
