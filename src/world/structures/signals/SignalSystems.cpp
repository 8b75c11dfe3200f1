/*
 * Reactive systems that pick up entities with a collected signal and carry its value to whatever
 * shows or stores it: structures, their listeners, icons and the views of owned creatures. Filter
 * decides which collected entities React sees, and React finds the target and calls or writes to
 * it directly. A signal written from an action to a structure lands in the component that the
 * structure systems collect on, so they take it further. Because the code being told can change
 * entities, several loops check components again or walk a copy.
 */
#include "world/structures/signals/SignalSystems.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Command/CommandMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalReceivers.h"

namespace Ecs::Structures {

namespace {

// dynamic_cast gives null both for a null view and for one that shows no signals, so callers can
// hand over a view unchecked.
void Tell(Platform::Engine::ABehaviour* view, double value, bool isActive) {
    if (auto* receiver = dynamic_cast<ISignalReceiver*>(view)) receiver->OnSignal(value, isActive);
}

// The views of the creatures owned by id, taken before any is told.
void TellOwned(GameContext& game, const InstanceId& owner, std::vector<GameEntity*>& scratch, double value,
               bool isActive) {
    // The buffer belongs to the calling system and is reused for each owner; clearing drops the
    // previous owner's creatures but keeps the memory.
    scratch.clear();
    for (GameEntity* entity : GetEntitiesWithOwner(game, owner)) scratch.push_back(entity);
    for (GameEntity* entity : scratch) {
        // A receiver told earlier in this loop may have disabled this creature or taken its
        // behaviour away since the list was filled.
        if (entity->isEnabled() && entity->hasBehaviour()) Tell(entity->behaviour().Component.Get(), value, isActive);
    }
}

} // namespace

PassSignalToReceiverSystem::PassSignalToReceiverSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Signal())) {}

bool PassSignalToReceiverSystem::Filter(StructureEntity* entity) {
    return entity->hasSignal() && entity->hasBehaviour();
}

void PassSignalToReceiverSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // A receiver may have changed what the next one reads.
        if (!entity->hasSignal() || !entity->hasBehaviour()) continue;
        // Both values are read once, before anyone is told, so the view and its children get the
        // same pair even if one of them changes the signal.
        const double value = entity->signal().Value;
        const bool isActive = entity->signal().IsActive();
        Platform::Engine::ABehaviour* view = entity->behaviour().Component.Get();
        if (view == nullptr) continue;
        Tell(view, value, isActive);
        // The children are told whether or not the view itself shows signals; a view that is no
        // structure behaviour has no children to ask.
        if (auto* structure = dynamic_cast<IStructureBehaviour*>(view)) {
            for (const StructureChildRef& child : structure->Children()) Tell(child.Get(), value, isActive);
        }
    }
}

OnSignalChangedStructureSystem::OnSignalChangedStructureSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Signal())) {}

// Looks only for listeners, not for the signal itself. Listeners therefore have to check hasSignal
// before reading the value, as the structure behaviours do.
bool OnSignalChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnSignalChangedListeners(); }

void OnSignalChangedStructureSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // Checked again because a listener of an entity earlier in the batch may have removed the
        // last listener of this one.
        if (!entity->hasOnSignalChangedListeners()) continue;
        const auto listeners = entity->onSignalChangedListeners().Listeners;
        if (!listeners) continue;
        // A listener may register or remove listeners: the list is walked as it was, from a
        // buffer kept between frames so the frame allocates nothing.
        _calls.assign(listeners->begin(), listeners->end());
        for (IOnSignalChangedListener* listener : _calls) listener->OnSignalChanged(*entity);
    }
}

PassSignalFromActionToStructureSystem::PassSignalFromActionToStructureSystem(
    const PassSignalFromActionToStructureSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Signal())), Keeps(needs) {}

bool PassSignalFromActionToStructureSystem::Filter(ActionsEntity* entity) {
    // The owner type only selects which actions count. The structure that receives the signal is
    // found through the action's target, not through its owner or parent.
    return entity->hasSignal() && entity->hasParent() && entity->hasOwnerType() &&
           entity->ownerType().Type == EOwnerType::Structure;
}

void PassSignalFromActionToStructureSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        if (!action->hasActionTarget()) continue;
        // The lookup can come back empty, for instance when the target id belongs to no structure;
        // the signal is then dropped for this action.
        if (StructureEntity* structure = GetEntityWithId(_structures, action->actionTarget().Id)) {
            structure->ReplaceSignal(action->signal().Value);
        }
    }
}

PassActionSignalToIconUiSystem::PassActionSignalToIconUiSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Signal())) {}

bool PassActionSignalToIconUiSystem::Filter(ActionsEntity* entity) {
    return entity->hasSignal() && entity->hasIconBehaviour();
}

void PassActionSignalToIconUiSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // An icon whose component is gone or shows no signals needs no check here, as Tell skips
        // both.
        Tell(action->iconBehaviour().Component.Get(), action->signal().Value, action->signal().IsActive());
    }
}

PassActionSignalToViewReceiverSystem::PassActionSignalToViewReceiverSystem(
    const PassActionSignalToViewReceiverSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Signal())), Keeps(needs) {}

bool PassActionSignalToViewReceiverSystem::Filter(ActionsEntity* entity) { return entity->hasSignal(); }

void PassActionSignalToViewReceiverSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // The action's own id serves as the owner key, so an action without one cannot have
        // creatures to tell.
        if (!action->hasId()) continue;
        TellOwned(_game, action->id().Value, _owned, action->signal().Value, action->signal().IsActive());
    }
}

PassCommandSignalToViewReceiverSystem::PassCommandSignalToViewReceiverSystem(
    const PassCommandSignalToViewReceiverSystemNeeds& needs, CommandContext& commands)
    : AReactiveSystem(commands.CreateCollector(CommandMatcher::Signal())), Keeps(needs) {}

bool PassCommandSignalToViewReceiverSystem::Filter(CommandEntity* entity) { return entity->hasSignal(); }

void PassCommandSignalToViewReceiverSystem::React(std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        if (!command->hasTarget()) continue;
        // The owner key here is the command's target, not the command itself: a command aimed at A
        // reaches the creatures that A owns, and not A's own view unless A owns itself.
        TellOwned(_game, command->target().Id, _owned, command->signal().Value, command->signal().IsActive());
    }
}

} // namespace Ecs::Structures
