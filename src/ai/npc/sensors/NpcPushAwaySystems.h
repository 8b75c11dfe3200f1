#pragma once

// Crowds kept apart: creatures on screen push each other out of their push radii, and pushing
// structures push the player.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>

#include <vector>

namespace Ecs::Npc {

// What NpcPushAwaySystem keeps.
struct NpcPushAwaySystemNeeds {
    GameContext& _game;
};

// Every ordered pair of shown, living creatures in the camera's view is pushed apart, each pair
// twice a frame (once each way), on the positions the earlier pushes left. The pushes are worked
// out on copies of the places, with a grid of cells as wide as two push radii so that a creature
// is only measured against those near enough to touch it; each creature moved has its place
// replaced once at the end, in the order it was first moved, with what the pushes one by one
// leave. A creature without a place takes no part.
class NpcPushAwaySystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<NpcPushAwaySystemNeeds> {
public:
    explicit NpcPushAwaySystem(const NpcPushAwaySystemNeeds& needs);

    void Execute() override;

private:
    static constexpr std::uint32_t NoBody = UINT32_MAX;

    struct Body {
        GameEntity* entity;
        ::InstanceId id;
        Platform::Vector3 position;
        float radius;
        float force;
        bool moved;
        std::uint32_t cell;
        // The cell's other bodies, linked through the bodies themselves, so that refiling a body
        // into a cell that never held so many takes no storage.
        std::uint32_t previous;
        std::uint32_t next;
    };

    // Every pair measured; true when every place, radius and force is a number.
    void PushEveryPair(std::size_t fromAgent, std::size_t fromOther);
    bool Pair(std::size_t agent, std::size_t other);
    // With the grid; false when it cannot be used (a place, radius or force not a finite number).
    bool PushNearPairs();
    std::uint32_t CellOf(const Platform::Vector3& position) const;
    void File(std::size_t body);
    void Unfile(std::size_t body);
    // The bodies after `after` within `reach` of `at` (and more), in the pushing order.
    void Near(const Platform::Vector3& at, float reach, std::size_t after);

    Platform::Ecs::Group<GameEntity>& _pushing;
    std::vector<Body> _bodies;
    std::vector<std::uint32_t> _moved;
    // The first body of each cell, or NoBody.
    std::vector<std::uint32_t> _cells;
    std::vector<std::uint32_t> _near;
    float _minX = 0.0f;
    float _minZ = 0.0f;
    float _inverseCellSize = 1.0f;
    std::uint32_t _width = 1;
    std::uint32_t _depth = 1;
};

// What NpcStructurePushAwayPlayerSystem keeps.
struct NpcStructurePushAwayPlayerSystemNeeds {
    GameContext& _game;
};

// Every shown structure in the camera's view that pushes moves the player out of its radius.
class NpcStructurePushAwayPlayerSystem final : public Ecs::AExecuteSystem,
                                               private Platform::Di::Keeps<NpcStructurePushAwayPlayerSystemNeeds> {
public:
    explicit NpcStructurePushAwayPlayerSystem(const NpcStructurePushAwayPlayerSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _structures;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc
