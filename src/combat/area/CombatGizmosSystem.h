#pragma once

#include "combat/GizmosSettings.h"
#include "combat/area/IAreaDamageFilter.h"
#include "core/debug/JizmoDrawer.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "startup/SystemPhases.h"

#include <vector>

namespace Ecs::Combat {

// What CombatGizmosSystem keeps.
struct CombatGizmosSystemNeeds {
    CombatContext& _combat;
    GameContext& _game;
    std::vector<IAreaDamageFilter*> _filters;
    const IGizmosSettings& _settings;
    Platform::Engine::IDebugDraw& _draw;
    const Platform::Engine::ITime& _time;
    Platform::Di::From<Platform::Engine::CosmeticRandom, Platform::IRandom> _random;
};

// Debug drawing of combat effects: the shot lines of muzzle flashes, the shapes of damage areas
// (while the area switch is on) and who stands in them. Shapes are kept for ten seconds of real
// time, so a one-frame effect stays readable. A flash turns the colour red for the shapes after it,
// a shell yellow.
class CombatGizmosSystem final : public ::Ecs::ASystem<Ecs::Bootstrap::IGizmoSystem>,
                                 private Platform::Di::Keeps<CombatGizmosSystemNeeds> {
public:
    static constexpr float Lifetime = 10.0f;

    explicit CombatGizmosSystem(const CombatGizmosSystemNeeds& needs);

    void Gizmo() override;

    const Zelk::Extensions::JizmoDrawer& Drawer() const { return _drawer; }

private:
    void ShotLines(CombatEntity& flash);
    void Area(CombatEntity& damage);

    Zelk::Extensions::JizmoDrawer _drawer;
    Platform::Ecs::Group<CombatEntity>& _effects;
    std::vector<CombatEntity*> _buffer;
};

} // namespace Ecs::Combat
