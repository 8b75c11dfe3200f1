/*
 * Drives the ring's scale, sprite and colour from the linked entity. A change of selection starts
 * a routine that scales between zero and _original, while the quest flag switches on a looping
 * pulse. Both advance in Step, which is started on enable and stopped on disable, and both write
 * the same local scale. Link has to come first, because it takes the full scale and gives the
 * routine the entity it reads at its end.
 */
#include "world/map/markers/MapPointSelectorBehaviour.h"

#include "ecs/Map/MapEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/render/Renderers.h"

#include <algorithm>

namespace Ecs::Maps {

namespace {

float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

Platform::Vector3 Lerp(const Platform::Vector3& from, const Platform::Vector3& to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

} // namespace

bool MapPointSelectorBehaviour::IsSelected(const MapEntity& entity) {
    return entity.isQuestLocation() || entity.isSelected();
}

Platform::Engine::SceneObject& MapPointSelectorBehaviour::Ring() const {
    Platform::Engine::SceneObject* ring = _transform.Get();
    return ring != nullptr ? *ring : Owner();
}

void MapPointSelectorBehaviour::SetSpriteEnabled(bool enabled) const {
    if (Platform::Render::SpriteRenderer* sprite = _sprite.Get()) sprite->IsEnabled(enabled);
}

void MapPointSelectorBehaviour::Link(MapEntity& entity) {
    // Whatever scale the ring has at this moment becomes its full size: the routine grows to it
    // and the pulse multiplies it.
    _original = Ring().LocalScale();
    entity.ReplaceOnColorMapChangedListener(this);
    entity.ReplaceOnQuestLocationMapChangedListener(this);
    entity.ReplaceOnSelectedMapChangedListener(this);
    _linked.Watch(entity, [this](MapEntity& linked) {
        if (linked.hasOnColorMapChangedListener() && linked.onColorMapChangedListener().Reference == this) {
            linked.RemoveOnColorMapChangedListener();
        }
        if (linked.hasOnQuestLocationMapChangedListener() &&
            linked.onQuestLocationMapChangedListener().Reference == this) {
            linked.RemoveOnQuestLocationMapChangedListener();
        }
        if (linked.hasOnSelectedMapChangedListener() && linked.onSelectedMapChangedListener().Reference == this) {
            linked.RemoveOnSelectedMapChangedListener();
        }
    });
    OnSelectedChanged(entity);
}

void MapPointSelectorBehaviour::OnSelectedChanged(MapEntity& entity) {
    const bool selected = IsSelected(entity);
    const Platform::Render::SpriteRenderer* sprite = _sprite.Get();
    // A ring that is already shown and settled does not grow in again, for instance when a quest's
    // location is also selected.
    if (sprite != nullptr && sprite->IsEnabled() && selected && !_routine) return;
    // The routine needs the frame step, which does not run for an inactive object, so here only
    // the object's own active flag follows the selection.
    if (!Owner().ActiveInHierarchy()) {
        if (Owner().ActiveSelf() != selected) Owner().SetActive(selected);
        return;
    }
    _routine = false;
    StartRoutine(selected);
}

void MapPointSelectorBehaviour::OnQuestLocationChanged(MapEntity& entity) {
    _isAnimate = entity.isQuestLocation();
    SetSpriteEnabled(IsSelected(entity));
}

void MapPointSelectorBehaviour::OnColorChanged(MapEntity& entity) {
    // When the colour is removed, the sprite keeps its last one.
    if (!entity.hasColor()) return;
    if (Platform::Render::SpriteRenderer* sprite = _sprite.Get()) sprite->SpriteColor = entity.color().Value;
}

void MapPointSelectorBehaviour::StartRoutine(bool selected) {
    // The sprite is on for shrinking too, otherwise the animation could not be seen; the routine's
    // last pass switches it off.
    SetSpriteEnabled(true);
    _routine = true;
    _routineTime = 0.0f;
    _from = selected ? Platform::Vector3{} : _original;
    _to = selected ? _original : Platform::Vector3{};
    // Its first pass runs at once, as a routine's does until its first wait.
    Advance();
}

void MapPointSelectorBehaviour::Advance() {
    if (_routineTime < _lenght) {
        // With a _lenght of 2, a routine time of 0.5 gives a share of 0.25, a quarter of the way
        // from _from to _to.
        Ring().LocalScale(Lerp(_from, _to, Clamp01(_routineTime / _lenght)));
        _routineTime += _loop.Time().DeltaTime();
        return;
    }
    // What the entity says now decides, so a change during the animation is not lost.
    const MapEntity* entity = _linked.Entity();
    SetSpriteEnabled(entity != nullptr && IsSelected(*entity));
    _routine = false;
}

void MapPointSelectorBehaviour::Step() {
    if (_isAnimate) {
        // The curve is read at the share of the period: 0.5 seconds into a _lenght of 2 reads it
        // at 0.25. A clock that would pass the period, say 2.01, restarts at 0 and drops the
        // excess.
        Ring().LocalScale(_original * _curve.Evaluate(_time / _lenght));
        const float next = _time + _loop.Time().DeltaTime();
        _time = next > _lenght ? 0.0f : next;
    }
    // This runs after the pulse, so while the routine is still scaling, its scale is the one that
    // stays for the frame.
    if (_routine) Advance();
}

void MapPointSelectorBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void MapPointSelectorBehaviour::OnDisable() {
    // The routine ends with its object: it never resumes into a hidden or destroyed ring.
    _step.Stop();
    _routine = false;
    SetSpriteEnabled(false);
}

void MapPointSelectorBehaviour::OnDestroy() {
    _step.Stop();
    _routine = false;
    _linked.Release();
}

} // namespace Ecs::Maps
