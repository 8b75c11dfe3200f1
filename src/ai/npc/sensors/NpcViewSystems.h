#pragma once

// What of the creatures is seen or acted on each frame: the attack on a player who walks into a
// creature's trigger radius, whether the camera sees each NPC, and dead bodies hidden for good once
// out of view.

#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Npc {

// The box tested against the camera's view, 4 units on each side, centred on the position.
inline constexpr float CameraTestSize = 4.0f;

// Whether the camera's view volume holds or crosses the box around the position; no view, no.
bool IsInCameraFrustum(GameContext& game, const Platform::Vector3& position);

// What PlayerTriggerNpcSystem keeps.
struct PlayerTriggerNpcSystemNeeds {
    GameContext& _game;
    CommandContext& _commands;
    ::Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

// An active creature with a trigger radius and no command of its own attacks the player within
// that radius on the ground (height does not count; the radius itself is inside).
class PlayerTriggerNpcSystem final : public Ecs::AExecuteSystem,
                                     private Platform::Di::Keeps<PlayerTriggerNpcSystemNeeds> {
public:
    explicit PlayerTriggerNpcSystem(const PlayerTriggerNpcSystemNeeds& needs);

    void Execute() override;

private:
    void CreateCommand(const GameEntity& player, const GameEntity& creature);

    Platform::Ecs::Group<GameEntity>& _triggers;
    std::vector<GameEntity*> _buffer;
};

// What SetGameInCameraFrustumSystem keeps.
struct SetGameInCameraFrustumSystemNeeds {
    GameContext& _game;
};

// Every NPC with a position knows whether the camera sees it.
class SetGameInCameraFrustumSystem final : public Ecs::AExecuteSystem,
                                           private Platform::Di::Keeps<SetGameInCameraFrustumSystemNeeds> {
public:
    explicit SetGameInCameraFrustumSystem(const SetGameInCameraFrustumSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _npcs;
    std::vector<GameEntity*> _buffer;
};

// What HideCorpsesProvider keeps.
struct HideCorpsesProviderNeeds {
    GameContext& _game;
};

// A visible dead body out of the camera's view is hidden for good and its ragdoll switched off; a
// body in view stays, one already invisible is left alone.
class HideCorpsesProvider final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<HideCorpsesProviderNeeds> {
public:
    explicit HideCorpsesProvider(const HideCorpsesProviderNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _corpses;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc
