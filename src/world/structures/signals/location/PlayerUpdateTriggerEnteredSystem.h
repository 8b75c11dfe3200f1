#pragma once

// The player's contacts kept right when the engine misses an event: every 11th frame the point a
// metre above the player is tested against the location's room triggers.

#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "ui/services/SmallServices.h"

#include <cstdint>
#include <vector>

namespace Ecs::Structures {

// What PlayerUpdateTriggerEnteredSystem keeps.
struct PlayerUpdateTriggerEnteredSystemNeeds {
    StructureContext& _structures;
    GameContext& _game;
};

class PlayerUpdateTriggerEnteredSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Ui::IOnLocationLoadedListener, Platform::Di::IDisposable>,
      private Platform::Di::Keeps<PlayerUpdateTriggerEnteredSystemNeeds> {
public:
    using Keeps::Keeps;

    // The triggers with a collider, once per load; those made later are not polled.
    void OnLocationLoaded() override;
    void Dispose() override { _triggers.clear(); }
    void Execute() override;

    std::size_t TriggerCount() const { return _triggers.size(); }

private:
    void Check(GameEntity& player, const Platform::Vector3& probe);

    // The colliders alone: a trigger destroyed since reads as gone instead of dangling.
    std::vector<Ecs::Games::ColliderRef> _triggers;
    std::int32_t _pauseTime = 10;
    std::int32_t _currentFrame = 0;
};

} // namespace Ecs::Structures
