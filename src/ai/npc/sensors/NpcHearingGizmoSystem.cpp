/*
 * Draws what each hearing agent can reach and has perceived, reading components without changing
 * them. Each call checks the setting, copies the listeners into a buffer and draws those with a
 * position; rings are built from straight lines in the horizontal plane.
 */
#include "ai/npc/sensors/NpcHearingGizmoSystem.h"

#include "combat/GizmosSettings.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/DebugRecorders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ecs::Npc {

using Platform::Color;
using Platform::Vector3;

namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color Hearing{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Damage{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Attack{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color Heard{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Wary{0.0f, 0.5f, 1.0f, 1.0f};

} // namespace

NpcHearingGizmoSystem::NpcHearingGizmoSystem(const NpcHearingGizmoSystemNeeds& needs)
    : Keeps(needs), _listeners(needs._game.GetGroup(GameMatcher::Hearing())) {}

// Significance 0 gives 0.05 and 1 gives 0.2; 2 would give 0.35 and is cut to 0.225.
float NpcHearingGizmoSystem::HeardRadius(float significance) {
    return std::clamp(0.15f * significance + 0.05f, 0.05f, 0.225f);
}

void NpcHearingGizmoSystem::Circle(Platform::Engine::IDebugDraw& draw, const Vector3& center, float radius,
                                   const Color& color) {
    // With 40 segments each step is 9 degrees.
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(CircleSegments);
    Vector3 previous = center + Vector3{radius, 0.0f, 0.0f};
    // The last index is included so that the final line returns to the starting point and closes
    // the ring.
    for (int i = 1; i <= CircleSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        const Vector3 next = center + Vector3{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
        draw.Line(previous, next, color);
        previous = next;
    }
}

void NpcHearingGizmoSystem::Gizmo() {
    if (!_settings.IsNpcVisionEnabled()) return;
    _listeners.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        // The group guarantees only Hearing, while Draw reads the position unasked.
        if (agent->hasPosition()) Draw(*agent);
    }
    _buffer.clear();
}

void NpcHearingGizmoSystem::Draw(GameEntity& agent) {
    const Vector3 position = agent.position().Vector;
    _draw.Sphere(position, DotRadius, Grey);
    Circle(_draw, position, agent.hearing().Distance, Hearing);
    if (agent.hasWeaponParameters()) {
        Circle(_draw, position, agent.weaponParameters().DamageRange, Damage);
        Circle(_draw, position, agent.weaponParameters().AttackRange, Attack);
    }
    if (agent.hasHearingList()) {
        // Spheres mark the position stored when the sound was heard, whereas the wariness rings
        // below follow the entity's current one.
        for (const Games::LastKnown& heard : agent.hearingList().List)
            _draw.Sphere(heard.Position, HeardRadius(heard.Significance), Heard);
    }
    if (agent.hasHearingWariness()) {
        for (const auto& [id, wariness] : agent.hearingWariness().List.Entries()) {
            const GameEntity* other = GetEntityWithId(_game, id);
            // A wariness entry can outlast its entity, and without a position there is nowhere to
            // draw.
            if (other == nullptr || !other->hasPosition()) continue;
            // Wariness 1 gives a radius of 0.3, and 0 still shows a ring of 0.15.
            Circle(_draw, other->position().Vector, WarinessRadius(wariness), Wary);
        }
    }
}

} // namespace Ecs::Npc
