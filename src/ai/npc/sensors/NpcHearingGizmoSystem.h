#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "startup/SystemPhases.h"

#include <vector>

namespace Ecs::Combat {
class IGizmosSettings;
}
namespace Platform::Engine {
class IDebugDraw;
}

namespace Ecs::Npc {

// What NpcHearingGizmoSystem keeps.
struct NpcHearingGizmoSystemNeeds {
    GameContext& _game;
    Combat::IGizmosSettings& _settings;
    Platform::Engine::IDebugDraw& _draw;
};

// Debug drawing of hearing while the NPC-vision switch is on: each listener's spot and hearing
// circle, its weapon's reach, what it hears (bigger for louder) and a ring per wariness entry
// around the entity it is wary of (wider for warier).
class NpcHearingGizmoSystem final : public ::Ecs::ASystem<Ecs::Bootstrap::IGizmoSystem>,
                                    private Platform::Di::Keeps<NpcHearingGizmoSystemNeeds> {
public:
    static constexpr int CircleSegments = 40;
    static constexpr float DotRadius = 0.015f;

    explicit NpcHearingGizmoSystem(const NpcHearingGizmoSystemNeeds& needs);

    void Gizmo() override;

    // The heard sphere grows with significance, within 0.05 and 0.225.
    static float HeardRadius(float significance);
    static float WarinessRadius(float wariness) { return 0.15f * wariness + 0.15f; }
    // A flat ring around centre, drawn as CircleSegments lines.
    static void Circle(Platform::Engine::IDebugDraw& draw, const Platform::Vector3& center, float radius,
                       const Platform::Color& color);

private:
    void Draw(GameEntity& agent);

    Platform::Ecs::Group<GameEntity>& _listeners;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc
