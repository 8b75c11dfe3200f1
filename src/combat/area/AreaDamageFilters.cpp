/*
 * Finds the creatures a damage area holds and gives each a number for its place in it. The four
 * filters each accept a different area type, so at most one of them takes a given damage.
 * ProcessArea fills a pooled list that the caller must dispose of. Circle and box go through a
 * snapshot of the damageable creatures, the cone trims the circle's result, and the target filter
 * looks up one creature by id. The circle keeps its centre and radius in fields, so its passes
 * must not overlap.
 */
#include "combat/area/AreaDamageFilters.h"

#include "creatures/GamePooledLists.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/math/Ray.h"
#include "world/structures/keys/HorizontalVisionCone.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Combat {

namespace {

// The result list of one pass: back to its pool if the pass throws, handed to the caller otherwise.
class Result {
public:
    Result() : _list(&AreaPooledList::Spawn()) {}
    // A copy would hold the same list, and both destructors would dispose of it.
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result() {
        if (_list != nullptr) _list->Dispose();
    }

    std::vector<AreaHit>& List() { return _list->List(); }
    // Clears the pointer so that the destructor leaves the list alone. List() must not be called
    // after this.
    AreaPooledList& Release() {
        AreaPooledList* list = _list;
        _list = nullptr;
        return *list;
    }

private:
    AreaPooledList* _list;
};

bool IsArea(CombatEntity& damage, EAreaType type) { return damage.hasArea() && damage.area().Type == type; }

// A distance over a length of 0 has no place in the area; the creature stands at its start.
float Share(float distance, float length) { return length == 0.0f ? 0.0f : distance / length; }

} // namespace

bool TargetAreaDamageFilter::Accepts(CombatEntity& damage) { return IsArea(damage, EAreaType::Target); }

AreaPooledList& TargetAreaDamageFilter::ProcessArea(CombatEntity& damage) {
    Result result;
    // Set before the checks, so the damage ends on a miss as well as on a hit.
    damage.isDestroyed(true);
    GameEntity* owner = GetEntityWithId(_game, damage.owner().Id);
    GameEntity* target = GetEntityWithId(_game, damage.target().Id);
    // An owner without weapon parameters has no reach to measure against: out of reach.
    if (owner == nullptr || target == nullptr || !owner->hasWeaponParameters()) return result.Release();
    const float distance = (target->position().Vector - damage.position().Vector).Magnitude();
    if (distance > owner->weaponParameters().DamageRange) return result.Release();
    result.List().emplace_back(target, 1.0f);
    return result.Release();
}

CircleAreaDamageFilter::CircleAreaDamageFilter(const CircleAreaDamageFilterNeeds& needs)
    : Keeps(needs), _damageable(needs._game.GetGroup(GameMatcher::Damageable())) {}

bool CircleAreaDamageFilter::Accepts(CombatEntity& damage) { return IsArea(damage, EAreaType::Circle); }

bool CircleAreaDamageFilter::IsAcceptable(CombatEntity& damage, GameEntity& creature) {
    if (!_components.Accepts(damage, creature)) return false;
    Platform::Vector3 d = creature.position().Vector - _position;
    // With a radius of 5 a creature 1.5 above the centre is taken, with a radius of 1 it is not.
    if (d.y > std::min(damage.radius().Value, 2.0f)) return false;
    d.y = 0.0f;
    return d.SqrMagnitude() <= _radiusSquared;
}

AreaPooledList& CircleAreaDamageFilter::ProcessArea(CombatEntity& damage) {
    Result result;
    Games::GamePooledList::Scope snapshot(Games::GamePooledList::Spawn());
    _damageable.GetEntities(snapshot.List());
    // The centre and squared radius must be stored before the loop, as IsAcceptable tests against
    // them.
    _position = damage.position().Vector;
    const float radius = damage.radius().Value;
    _radiusSquared = radius * radius;
    for (GameEntity* creature : snapshot.List()) {
        if (!IsAcceptable(damage, *creature)) continue;
        Platform::Vector3 d = creature->position().Vector - _position;
        d.y = 0.0f;
        // At ground distance 1 of radius 4 the place is 0.25. The clamp holds it at 1 if rounding
        // lifts a creature on the rim slightly above.
        const float place = std::clamp(Share(d.Magnitude(), radius), 0.0f, 1.0f);
        result.List().emplace_back(creature, _power.GetPower(damage, place));
    }
    return result.Release();
}

bool ConeAreaDamageFilter::Accepts(CombatEntity& damage) { return IsArea(damage, EAreaType::Cone); }

AreaPooledList& ConeAreaDamageFilter::ProcessArea(CombatEntity& damage) {
    // The circle's pass has already checked the creatures and set their places; the wedge only
    // removes hits and changes no place.
    AreaPooledList& list = _circle.ProcessArea(damage);
    try {
        const Structures::HorizontalVisionCone wedge(Platform::Ray{damage.position().Vector, damage.normal().Vector},
                                                     damage.cone().Angle, 0.0f);
        std::erase_if(list.List(), [&](const AreaHit& hit) { return !wedge.IsInCone(hit.first->position().Vector); });
    } catch (...) {
        // The circle has let go of the list and the caller hasn't received it yet, so it must go
        // back to the pool here.
        list.Dispose();
        throw;
    }
    return list;
}

BoxAreaDamageFilter::BoxAreaDamageFilter(const BoxAreaDamageFilterNeeds& needs)
    : Keeps(needs), _damageable(needs._game.GetGroup(GameMatcher::Damageable())) {}

bool BoxAreaDamageFilter::Accepts(CombatEntity& damage) { return IsArea(damage, EAreaType::Box); }

AreaPooledList& BoxAreaDamageFilter::ProcessArea(CombatEntity& damage) {
    Result result;
    Games::GamePooledList::Scope snapshot(Games::GamePooledList::Spawn());
    _damageable.GetEntities(snapshot.List());
    const Platform::Vector3 origin = damage.position().Vector;
    const Platform::Vector3 normal = damage.normal().Vector;
    // The ground part of the normal, kept at its own length, and its side.
    const Platform::Vector3 forward{normal.x, 0.0f, normal.z};
    const Platform::Vector3 side{-normal.z, 0.0f, normal.x};
    const float length = damage.box().Length;
    const float width = damage.box().Width;
    for (GameEntity* creature : snapshot.List()) {
        if (!_components.Accepts(damage, *creature)) continue;
        // A body without a radius is a point.
        const float r = creature->hasPushRadius() ? creature->pushRadius().Value : 0.0f;
        const Platform::Vector3 d = creature->position().Vector - origin;
        const float a = Platform::Vector3::Dot(forward * length, d);
        // The length is multiplied in on both sides. With a level unit normal, length 4 and body
        // radius 1, the limit is 17, which lets the creature stand up to 4.25 ahead.
        if (a < 0.0f || a > length * length + r * r) continue;
        const float b = std::abs(Platform::Vector3::Dot(side * width, d));
        // The width counts to each side of the middle line, so the box is twice as wide as its
        // Width.
        if (b > width * width + r * r) continue;
        // At 1 ahead of length 4, the product is 4, its root 2, and the place 0.5. A body taken
        // beyond the far end is held at 1.
        const float place = std::clamp(Share(std::sqrt(a), length), 0.0f, 1.0f);
        result.List().emplace_back(creature, _power.GetPower(damage, place));
    }
    return result.Release();
}

} // namespace Ecs::Combat
