#pragma once

// What each creature with eyes sees this frame: hostile creatures in range, in its cone (or right
// beside it), on its floor and in its line of sight, nearest first.

#include "ai/npc/IAgentSensorSystem.h"
#include "creatures/CreatureSight.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <utility>
#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Npc {

class NpcVisionSystem final : public IAgentSensorSystem {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IAgentSensorSystem>, GameContext&, Platform::Engine::ITime&,
                                Extensions::NavGraphPathExtensions&, Platform::Nav::ActiveNavigation&,
                                Platform::Physics::IPhysics&, const Platform::Physics::LayerTable&>;

    // Closer than 0.5 m a creature is seen whatever the cone says.
    static constexpr float NearAgentVisionRadiusSqr = 0.25f;
    // Seer and seen stand on one floor when their heights differ by less than this.
    static constexpr float SameFloorHeight = 2.0f;
    // Closer than 2 m a sighting weighs CloseSignificance instead of the creature's visibility.
    static constexpr float CloseDistanceSqr = 4.0f;
    static constexpr float CloseSignificance = 20.0f;
    // A creature the seer cannot walk to weighs this much less.
    static constexpr float UnreachableFactor = 0.9f;

    NpcVisionSystem(GameContext& game, Platform::Engine::ITime& time, Extensions::NavGraphPathExtensions& navigation,
                    Platform::Nav::ActiveNavigation& active, Platform::Physics::IPhysics& physics,
                    const Platform::Physics::LayerTable& layers);

    void Execute() override;

private:
    void See(GameEntity& seer, float timestamp);

    Platform::Ecs::Group<GameEntity>& _seers;
    Platform::Ecs::Group<GameEntity>& _seeable;
    Platform::Engine::ITime& _time;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
    Games::CreatureSight _sight;
    // Reused every run so that a run allocates nothing once they have grown.
    std::vector<GameEntity*> _seersBuffer;
    std::vector<GameEntity*> _seeableBuffer;
    std::vector<std::pair<float, GameEntity*>> _candidates;
    std::vector<std::pair<float, GameEntity*>> _seen;
};

} // namespace Ecs::Npc
