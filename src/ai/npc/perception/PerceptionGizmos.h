#pragma once

// Debug drawings of what creatures perceive: each seer's cone and sightings, and a running graph of
// one observed creature's wariness of the player.

#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Color.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Ecs::Combat {
class IGizmosSettings;
}
namespace Platform::Engine {
class IDebugDraw;
}

namespace Ecs::Npc {

// What NpcVisionGizmoSystem keeps.
struct NpcVisionGizmoSystemNeeds {
    GameContext& _game;
    const Combat::IGizmosSettings& _settings;
};

// For every creature with eyes: its spot, facing and cone sides, a red sphere per sighting sized by
// its significance and a ring per wariness entry sized by the wariness. Only while the NPC-vision
// switch is on.
class NpcVisionGizmoSystem final : private Platform::Di::Keeps<NpcVisionGizmoSystemNeeds> {
public:
    static constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Platform::Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Platform::Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr int CircleSegments = 40;

    explicit NpcVisionGizmoSystem(const NpcVisionGizmoSystemNeeds& needs);

    void Gizmo(Platform::Engine::IDebugDraw& draw);

    static float SightingRadius(float significance);
    static float WarinessRadius(float wariness);

private:
    Platform::Ecs::Group<GameEntity>& _seers;
};

// A screen graph of a few lines, each keeping its last Points values.
class WarinessGraph {
public:
    static constexpr std::size_t Points = 96;
    static constexpr std::size_t Lines = 3;
    static constexpr std::array<std::string_view, Lines> Legend{"Maximum", "Vision", "Hearing"};

    void Add(const std::array<float, Lines>& values);
    // The line's values, oldest first; as many as were added, at most Points.
    std::size_t Count() const { return _count; }
    float Value(std::size_t line, std::size_t point) const;

private:
    std::array<std::array<float, Points>, Lines> _values{};
    std::size_t _next = 0;
    std::size_t _count = 0;
};

// The first observed brain's creature: its overall wariness and its vision and hearing wariness of
// the player, one point per drawing pass. Bound by no scene; a developer adds it.
class WarinessGizmoSystem final {
public:
    WarinessGizmoSystem(FsmContext& fsm, GameContext& game);

    void Gizmo();
    const WarinessGraph& Graph() const { return _graph; }

private:
    Platform::Ecs::Group<FsmEntity>& _observed;
    GameContext& _game;
    WarinessGraph _graph;
};

} // namespace Ecs::Npc
