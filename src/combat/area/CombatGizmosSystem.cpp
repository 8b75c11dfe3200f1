/*
 * Each Gizmo pass walks the entities that have an effect type, records shapes in the drawer and
 * then draws what the drawer holds. Muzzle flashes become lines towards their target, while damage
 * goes to the area filters, the same objects that choose the creatures hit. The drawer's colour is
 * state shared along the walk, so the order of the effects decides the colour of shapes that bring
 * none of their own.
 */
#include "combat/area/CombatGizmosSystem.h"

#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Gizmos.h"

namespace Ecs::Combat {

namespace CombatGizmos {

constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Platform::Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};

} // namespace CombatGizmos

CombatGizmosSystem::CombatGizmosSystem(const CombatGizmosSystemNeeds& needs)
    : Keeps(needs), _drawer(needs._time), _effects(needs._combat.GetGroup(CombatMatcher::EffectType())) {}

void CombatGizmosSystem::Gizmo() {
    _drawer.Color = CombatGizmos::White;
    _effects.GetEntities(_buffer);
    for (CombatEntity* effect : _buffer) {
        switch (effect->effectType().Value) {
        case ECombatEffectType::MuzzleFlash:
            ShotLines(*effect);
            // Set after the flash's own lines, which pass their colours explicitly; it lasts until
            // another effect changes it or the next pass resets to white.
            _drawer.Color = CombatGizmos::Red;
            break;
        case ECombatEffectType::Damage:
            Area(*effect);
            break;
        case ECombatEffectType::ShellEjection:
            _drawer.Color = CombatGizmos::Yellow;
            break;
        default:
            break;
        }
    }
    // Entity pointers are not held over to the next pass.
    _buffer.clear();
    Platform::Engine::Gizmos gizmos(_draw);
    _drawer.Draw(gizmos, Lifetime);
}

void CombatGizmosSystem::ShotLines(CombatEntity& flash) {
    using Draw = Zelk::Extensions::JizmoDrawerExtensions;
    if (!flash.hasTarget() || !flash.hasPosition()) return;
    const GameEntity* target = GetEntityWithId(_game, flash.target().Id);
    if (target == nullptr || !target->hasPosition()) return;
    const GameEntity* owner = flash.hasOwner() ? GetEntityWithId(_game, flash.owner().Id) : nullptr;
    const Platform::Vector3 from = flash.position().Vector;
    const Platform::Vector3 at = target->position().Vector;
    const float ownerY = owner != nullptr && owner->hasPosition() ? owner->position().Vector.y : from.y;
    // Drawn anew for each flash on each pass, so only the height of the line's end varies.
    const float r = _random->Range(-0.125f, 0.5f);
    Draw::Line(_drawer, from, Platform::Vector3(at.x, (ownerY + at.y) * 0.5f + from.y - r, at.z), CombatGizmos::White);
    if (flash.hasNormal()) Draw::Line(_drawer, from, from + flash.normal().Vector * 10.0f, CombatGizmos::Green);
}

void CombatGizmosSystem::Area(CombatEntity& damage) {
    if (!_settings.IsAreaDamageEnabled()) return;
    // The first filter that accepts draws, and later ones are not asked.
    for (IAreaDamageFilter* filter : _filters) {
        if (!filter->Accepts(damage)) continue;
        filter->DrawGizmo(_drawer, damage);
        return;
    }
}

} // namespace Ecs::Combat
