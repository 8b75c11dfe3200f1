/*
 * Turns the contacts reported on creatures into calls on the structures they touched. As
 * structures are added, the creating systems register a shared handler on those of one type, or on
 * those whose behaviour implements ITriggerBehaviour. Later the enter and exit systems take the
 * collider from the creature, find its structure and call the listeners with the state.
 * Registration has to come first: a contact with a structure that has no listeners is dropped, not
 * kept for later.
 */
#include "world/structures/signals/Triggers.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/physics/Collider.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/Exits.h"

#include <string>

namespace Ecs::Structures {

namespace {

// Declared noreturn, so a switch or test that ends here needs no value or break after it.
[[noreturn]] void ThrowState(ETriggerState state) {
    throw Platform::ArgumentOutOfRangeException("state",
                                                "Unknown trigger state " + std::to_string(static_cast<int>(state)));
}

} // namespace

void TriggerStructureBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.ReplaceCollider(_collider); }

void TriggerStructureBehaviour::Validate() {
    // A collider already held wins; the object's own is looked up only when there is none.
    if (_collider) return;
    _collider = Owner().GetBehaviourRef<Platform::Physics::ACollider>();
}

void ReactToPlayerBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.isReactOnlyToPlayer(true); }

void RadiusStructureBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.ReplaceRadius(_radius); }

void CoordinateTriggerHandler::OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) {
    // Exits are ignored, so leaving a room does not clear it: the creature keeps its room until it
    // enters another.
    if (state != ETriggerState::Enter || !creature.hasCoordinate() || !trigger.hasParent()) return;
    const InstanceId room = trigger.parent().Id;
    const auto& coordinate = creature.coordinate();
    // Without this test, entering the same room twice would lose the room the creature came from.
    // Going from 7 to 9 stores 9 with 7 behind it; a second entry into 9 would store 9 with 9
    // behind it.
    if (room == coordinate.Current) return;
    StructureEntity* parent = GetEntityWithId(_context, room);
    // A room that is not found, or that has no Level, counts as level 0, and the move still goes
    // through.
    const std::int32_t level = parent != nullptr && parent->hasLevel() ? parent->level().Index : 0;
    creature.ReplaceCoordinate(room, coordinate.Current, level);
}

void SignalEmitterTriggerHandler::OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) {
    const auto team = static_cast<std::int32_t>(creature.hasTeam() ? creature.team().Value : Ecs::Umpire::ETeam::Any);
    const auto flags =
        static_cast<std::int32_t>(trigger.hasOwnerTeam() ? trigger.ownerTeam().Flags : Ecs::Umpire::ETeam::Any);
    // Every bit of the creature's team must be among the trigger's flags. Team 2 passes flags 6,
    // as 2 & 6 is 2, but not flags 5, as 2 & 5 is 0. A side without a team component is tested as
    // Any.
    if ((team & flags) != team) return;
    // No count of creatures is kept: with two inside, the first to leave already sends 0.
    double value = 0.0;
    switch (state) {
    case ETriggerState::Enter:
        value = 1.0;
        break;
    case ETriggerState::Exit:
        value = 0.0;
        break;
    default:
        ThrowState(state);
    }
    // The emitter's own signal is set before its targets are looked at, so it changes even when it
    // has none.
    trigger.ReplaceSignal(value);
    if (!trigger.hasInstances() || !trigger.instances().List) return;
    // Taken before any target changes: a listener may replace the emitter's list.
    const std::vector<std::int32_t> targets = *trigger.instances().List;
    for (std::int32_t id : targets) {
        // Targets are named by instance id; an id that matches no structure is skipped and the
        // rest still get the value.
        if (StructureEntity* target = GetEntityWithInstanceId(_context, id)) target->ReplaceSignal(value);
    }
}

void TriggerBehaviourHandler::OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) {
    // Any other state is refused up front, so the else branch below can only mean Exit.
    if (state != ETriggerState::Enter && state != ETriggerState::Exit) ThrowState(state);
    if (!trigger.hasBehaviour()) return;
    // The behaviour is looked up at each contact, since it may have changed after registration.
    // dynamic_cast turns a null pointer into null, so the one test below covers both a missing
    // behaviour and one of another kind.
    auto* behaviour = dynamic_cast<ITriggerBehaviour*>(trigger.behaviour().Component.Get());
    if (behaviour == nullptr) return;
    if (state == ETriggerState::Enter) {
        behaviour->OnEnter(creature);
    } else {
        behaviour->OnExit(creature);
    }
}

ACreateTriggerSystem::ACreateTriggerSystem(const ACreateTriggerSystemNeeds& needs, StructureContext& context,
                                           EStructureType type)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Structure(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs), _type(type) {}

bool ACreateTriggerSystem::Filter(StructureEntity* entity) {
    // The component is tested again because entities are collected first and filtered later, and
    // Structure may be gone by then.
    return entity->hasStructure() && entity->structure().Type == _type;
}

void ACreateTriggerSystem::React(std::vector<StructureEntity*>& entities) {
    // One handler serves all structures of the type and learns which was touched from OnTrigger's
    // argument. It is held by reference, so it must outlive this system.
    for (StructureEntity* entity : entities) StructureContextExtension::AddTriggerListener(*entity, _handler);
}

CreateCoordinateTriggerSystem::CreateCoordinateTriggerSystem(StructureContext& context,
                                                             CoordinateTriggerHandler& handler)
    : ACreateTriggerSystem({handler}, context, EStructureType::Trigger) {}

CreateExitTriggerSystem::CreateExitTriggerSystem(StructureContext& context, ExitTriggerHandler& handler)
    : ACreateTriggerSystem({handler}, context, EStructureType::Exit) {}

CreateSignalEmitterTriggerSystem::CreateSignalEmitterTriggerSystem(StructureContext& context,
                                                                   SignalEmitterTriggerHandler& handler)
    : ACreateTriggerSystem({handler}, context, EStructureType::SignalEmitter) {}

CreateBehaviourTriggerSystem::CreateBehaviourTriggerSystem(const CreateBehaviourTriggerSystemNeeds& needs,
                                                           StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Behaviour(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool CreateBehaviourTriggerSystem::Filter(StructureEntity* entity) {
    // This is the same cast that TriggerBehaviourHandler makes, so only structures it can serve
    // are given the handler.
    return entity->hasBehaviour() && dynamic_cast<ITriggerBehaviour*>(entity->behaviour().Component.Get()) != nullptr;
}

void CreateBehaviourTriggerSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) StructureContextExtension::AddTriggerListener(*entity, _handler);
}

// The collector is chosen by the state parameter, because _state is not yet set while the base is
// being built.
ATriggerHandlerSystem::ATriggerHandlerSystem(const ATriggerHandlerSystemNeeds& needs, GameContext& game,
                                             ETriggerState state)
    : AReactiveSystem(game.CreateCollector(state == ETriggerState::Enter ? GameMatcher::LastCollisionEnter()
                                                                         : GameMatcher::LastCollisionExit())),
      Keeps(needs), _state(state) {}

bool ATriggerHandlerSystem::Filter(GameEntity* entity) {
    return _state == ETriggerState::Enter ? entity->hasLastCollisionEnter() : entity->hasLastCollisionExit();
}

void ATriggerHandlerSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // Refers into the creature's component, so it is used only before the listeners run, as
        // they may change the creature.
        const Ecs::Games::ColliderRef& touched = _state == ETriggerState::Enter
                                                     ? creature->lastCollisionEnter().Collider
                                                     : creature->lastCollisionExit().Collider;
        StructureEntity* structure = StructureContextExtension::GetTouched(_structures, touched.Get());
        if (structure == nullptr || !structure->hasOnTriggerListeners()) continue;
        // Only entering is held back. A listener on such a structure must therefore cope with an
        // exit whose enter it was never told of.
        if (_state == ETriggerState::Enter && structure->isReactOnlyToPlayer() && !creature->isPlayer()) continue;
        const auto& listeners = structure->onTriggerListeners().Listeners;
        if (!listeners) continue;
        // A listener may register or remove listeners: the list is walked as it was.
        _calls.assign(listeners->begin(), listeners->end());
        // _calls is refilled for each creature and keeps its storage between them. A listener
        // removed during the walk is still called, so it must live until the loop ends.
        for (IOnStructureTriggerListener* listener : _calls) listener->OnTrigger(*structure, *creature, _state);
    }
}

OnTriggerEnterHandlerSystem::OnTriggerEnterHandlerSystem(GameContext& game, StructureContext& structures)
    : ATriggerHandlerSystem({structures}, game, ETriggerState::Enter) {}

// Enter and exit are separate systems, so when a creature has both in one frame, the order in
// which the systems run decides which is delivered first.
OnTriggerExitHandlerSystem::OnTriggerExitHandlerSystem(GameContext& game, StructureContext& structures)
    : ATriggerHandlerSystem({structures}, game, ETriggerState::Exit) {}

} // namespace Ecs::Structures
