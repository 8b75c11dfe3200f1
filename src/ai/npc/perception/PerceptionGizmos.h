#pragma once

// Debug drawings of what creatures perceive: each seer's cone and sightings, and a running graph of
// one observed creature's wariness of the player.

#include "core/debug/Grizmo.h"
#include "core/debug/ScreenSpaceGizmoHelper.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/engine/Gizmos.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstddef>
#include <memory>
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

// A screen graph of a few lines, each keeping its last Points values, pinned left of and below
// the view's centre, its line names the legend.
class WarinessGraph {
public:
    static constexpr std::size_t Points = 96;
    static constexpr std::size_t Lines = 3;
    static constexpr std::array<std::string_view, Lines> Legend{"Maximum", "Vision", "Hearing"};
    static constexpr Platform::Vector3 Offset{-1.5f, -0.5f, -5.0f};

    WarinessGraph();

    void Add(const std::array<float, Lines>& values);
    // The line's values, oldest first; as many as were added, at most Points.
    std::size_t Count() const { return _count; }
    float Value(std::size_t line, std::size_t point) const;

    // Draws in front of the camera; the gizmo matrix is left as it was.
    void Draw(Platform::Engine::Gizmos& gizmos, Zelk::Extensions::ScreenSpaceGizmoHelper& camera) const;

private:
    std::shared_ptr<Zelk::Extensions::Grizmo::FixedSizeArrayGraphDataProvider> _data;
    Zelk::Extensions::Grizmo::Grizmo::GrizmoGraphBuilder _graph;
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
