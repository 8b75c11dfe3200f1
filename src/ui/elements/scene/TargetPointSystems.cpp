/*
 * Keeps each attacker's map of markers in step with its attack target, and hands scene objects
 * back to pools. Both marker systems end in SetVisibleTargetPoints, one starting from attackers
 * whose target changed, the other from a woken creature and looking up who targets it. The setter
 * compares the map with the current target and takes or returns markers through
 * TargetPoolController, which picks the pool by kind. The two systems can share one setter because
 * its buffer is empty between calls. The death system works apart from all this, returning objects
 * by instance id.
 */
#include "ui/elements/scene/TargetPointSystems.h"

#include "ecs/Game/GameMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ecs/EntityIndex.h"

#include <cstddef>
#include <string>

namespace Ecs::Duderos {

using Games::ECharacterTargetPointType;
using Platform::Ecs::GroupEvent;

namespace TargetPointSystems {

// Being noreturn, this lets Get end its default case without returning a marker.
[[noreturn]] void RefuseType(ECharacterTargetPointType type) {
    throw Platform::ArgumentOutOfRangeException(
        "type",
        "Specified argument was out of the range of valid values. Actual value was " + Games::ToString(type) + ".");
}

// None has no pool, so Get and Return would throw for it. SetVisibleTargetPoints does not test for
// None itself and relies on its callers asking here first.
bool ShowsMarkers(const GameEntity& attacker) {
    return attacker.hasTargetPointType() && attacker.targetPointType().Value != ECharacterTargetPointType::None;
}

} // namespace TargetPointSystems

TargetPointBehaviour& TargetPoolController::Get(Platform::Engine::SceneObject* parent, ECharacterTargetPointType type) {
    switch (type) {
    case ECharacterTargetPointType::PlayerTarget:
        return _playerTargetPointPool.Get(parent);
    case ECharacterTargetPointType::NpcTarget:
        return _npcTargetPointPool.Get(parent);
    default:
        TargetPointSystems::RefuseType(type);
    }
}

// The casts are unchecked, so type must be the kind the marker was taken with; a wrong kind would
// put it in the other pool as a type it is not.
void TargetPoolController::Return(TargetPointBehaviour& point, ECharacterTargetPointType type) {
    switch (type) {
    case ECharacterTargetPointType::PlayerTarget:
        _playerTargetPointPool.Return(static_cast<PlayerTargetPointBehaviour&>(point));
        return;
    case ECharacterTargetPointType::NpcTarget:
        _npcTargetPointPool.Return(static_cast<NpcTargetPointBehaviour&>(point));
        return;
    default:
        TargetPointSystems::RefuseType(type);
    }
}

void TargetPoolController::Prepare(ECharacterTargetPointType type, std::size_t attackers) {
    switch (type) {
    case ECharacterTargetPointType::PlayerTarget:
        _playerTargetPointPool.Prepare(attackers);
        return;
    case ECharacterTargetPointType::NpcTarget:
        _npcTargetPointPool.Prepare(attackers);
        return;
    // Kinds without a pool are ignored here, where Get and Return throw.
    default:
        return;
    }
}

TargetPointsVisibleSetter::TargetPointsVisibleSetter(const TargetPointsVisibleSetterNeeds& needs)
    : Keeps(needs), _markers(_game.GetGroup(GameMatcher::TargetPointType())) {
    // The handler captures this, so the destructor has to unsubscribe it with the kept token
    // before the setter is gone.
    _joined = _markers.OnEntityAdded.Subscribe(
        [this](Platform::Ecs::GroupBase&, Platform::Ecs::Entity* entity, int, Platform::Ecs::IComponent*) {
            PrepareFor(static_cast<GameEntity&>(*entity).targetPointType().Value);
        });
}

TargetPointsVisibleSetter::~TargetPointsVisibleSetter() { _markers.OnEntityAdded.Unsubscribe(_joined); }

void TargetPointsVisibleSetter::PrepareFor(ECharacterTargetPointType type) {
    if (type == ECharacterTargetPointType::None) return;
    // Counts the whole group afresh and passes the total, not an increase: with three NpcTarget
    // creatures in the group, Prepare gets 3.
    std::size_t attackers = 0;
    for (auto [creature, kind] : _markers.Each<Games::TargetPointTypeComponent>(GameComponentsLookup::TargetPointType))
        if (kind.Value == type) ++attackers;
    _pool.Prepare(type, attackers);
}

void TargetPointsVisibleSetter::SetVisibleTargetPoints(GameEntity& attacker) {
    if (!attacker.hasTargetPoints() || !attacker.hasTargetPointType()) return;
    auto& points = attacker.targetPoints().Points;
    const ECharacterTargetPointType type = attacker.targetPointType().Value;
    const bool hasTarget = attacker.hasAttackTarget();

    // Stale entries are gathered first and erased in a second loop, so the map is not changed
    // while it is walked. With a marker over 7 and a new target 9, 7 is buffered, returned and
    // erased, and 9 gets its marker below. Without a target, every entry goes.
    for (const auto& [targetId, point] : points.Entries()) {
        // A marker whose object went with its target's has nothing left to return: it is only dropped.
        if (!hasTarget || targetId != attacker.attackTarget().Id || point.Get() == nullptr)
            _buffer.Set(targetId, point);
    }
    for (const auto& [targetId, point] : _buffer.Entries()) {
        if (TargetPointBehaviour* alive = point.Get()) _pool.Return(*alive, type);
        points.Erase(targetId);
    }

    if (hasTarget) {
        const InstanceId targetId = attacker.attackTarget().Id;
        // What survived the loops above is a live marker over the current target, so a repeated
        // call takes no second one. Sleep only holds back a new marker; one already there stays.
        if (!points.Contains(targetId) && !IsAttackTargetSleeping(targetId)) {
            const GameEntity* target = ::GetEntityWithId(_game, targetId);
            Platform::Engine::ABehaviour* view =
                target != nullptr && target->hasBehaviour() ? target->behaviour().Component.Get() : nullptr;
            // A target without a live view gets no entry, so a later call for this attacker tries
            // again.
            if (view != nullptr) {
                TargetPointBehaviour& point = _pool.Get(&view->Owner(), type);
                points.Set(targetId, point.Owner().GetBehaviourRefTo(point));
            }
        }
    }

    attacker.ReplaceTargetPoints(points);
    // The next attacker must find the buffer empty, or this attacker's markers would be returned
    // again under its kind.
    _buffer.Clear();
}

bool TargetPointsVisibleSetter::IsAttackTargetSleeping(const InstanceId& targetId) const {
    const GameEntity* target = ::GetEntityWithId(_game, targetId);
    // An unknown id counts as awake; the caller does its own null check before using the target.
    return target != nullptr && target->isSleeping();
}

VisibleAgentTargetPointsSystem::VisibleAgentTargetPointsSystem(const TargetPointsSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::AttackTarget(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool VisibleAgentTargetPointsSystem::Filter(GameEntity* entity) { return TargetPointSystems::ShowsMarkers(*entity); }

void VisibleAgentTargetPointsSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* attacker : entities) _setter.SetVisibleTargetPoints(*attacker);
}

SleepingRemovedVisibleTargetPointsSystem::SleepingRemovedVisibleTargetPointsSystem(const TargetPointsSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Sleeping(), GroupEvent::Removed)), Keeps(needs) {}

void SleepingRemovedVisibleTargetPointsSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* woken : entities) {
        if (!woken->hasId()) continue;
        // The set is live: the markers change the attackers' components, so they are copied first.
        for (GameEntity* attacker : ::GetEntitiesWithAttackTarget(_game, woken->id().Value)) {
            // The collected entity is the woken target, not the attacker, so the kind is checked
            // here and not in Filter.
            if (TargetPointSystems::ShowsMarkers(*attacker)) _attackers.push_back(attacker);
        }
        for (GameEntity* attacker : _attackers) _setter.SetVisibleTargetPoints(*attacker);
        _attackers.clear();
    }
}

ReturnPrefabInPoolAfterDeathSystem::ReturnPrefabInPoolAfterDeathSystem(
    const ReturnPrefabInPoolAfterDeathSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::HiddenForever())), Keeps(needs) {}

void ReturnPrefabInPoolAfterDeathSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // Filter has made sure of the component, but the object behind it may be gone. Its
        // instance id has to be read before RemoveBehaviour drops the reference.
        if (Platform::Engine::ABehaviour* view = creature->behaviour().Component.Get()) {
            _pool.Return(view->Owner().InstanceId());
        }
        creature->RemoveBehaviour();
        if (!creature->hasId()) continue;
        for (WorldCanvasEntity* element : ::GetEntitiesWithOwner(_worldCanvas, creature->id().Value)) {
            if (element->hasElementType() &&
                element->elementType().Value == WorldCanvas::EWorldCanvasUiType::HealthBar &&
                element->hasIconBehaviour()) {
                _elements.push_back(element);
            }
        }
        for (WorldCanvasEntity* element : _elements) {
            if (Platform::Engine::ABehaviour* icon = element->iconBehaviour().Component.Get()) {
                _pool.Return(icon->Owner().InstanceId());
            }
        }
        _elements.clear();
    }
}

} // namespace Ecs::Duderos
