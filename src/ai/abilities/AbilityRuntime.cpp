/*
 * Turns an ability asset into linked entities and then steps them. The factory makes one master
 * entity plus one entity per node that is not a start node, and the master lists their ids with
 * the first state in front. On each call the system runs the state its master targets, through
 * either the sequence or the parallel execution. The execution answers with an id: the state's own
 * id means stay, None means nothing follows, and another id becomes the new target. Progress lives
 * in the running, complete and failed flags of the component entities, so Enter must set those
 * before Execute reads them.
 */
#include "ai/abilities/AbilityRuntime.h"

#include "core/ids/InstanceIdGenerator.h"
#include "core/strings/StringExtensions.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"

#include <string>
#include <utility>

namespace Ecs::Abilities {

using Zelk::Extensions::StringExtensions::FormatFrom;

namespace {

// Gives null both for a missing implementation and for a null Instance. Callers treat null as
// nothing to run, so such a component completes as soon as Execute reaches it.
IAbilityComponentExecutor* ExecutorOf(AbilityStateComponentEntity& component) {
    return component.hasComponentImplementation() ? component.componentImplementation().Instance : nullptr;
}

// Returns a reference into the state's own list, valid only while that list lives. A state without
// a list reads as empty, through a static vector because the reference must outlast the call.
const std::vector<::InstanceId>& ComponentIds(AbilityStateEntity& state) {
    static const std::vector<::InstanceId> none;
    if (!state.hasComponents() || state.components().Array == nullptr) return none;
    return *state.components().Array;
}

bool IsStart(const AbilityState& node) { return node.StateId == AbilityStateId::Start(); }

} // namespace

// Clears the flags of an earlier visit before the executor starts, so a state can be entered
// again. An id without an entity is ignored.
void AbilityStateComponentExtensions::Enter(AbilityStateComponentContext& components, AbilityStateEntity& state,
                                            const ::InstanceId& id) {
    AbilityStateComponentEntity* component = GetEntityWithId(components, id);
    if (component == nullptr) return;
    component->isComplete(false);
    component->isFailed(false);
    component->isRunning(true);
    if (IAbilityComponentExecutor* executor = ExecutorOf(*component)) executor->Enter(state, *component);
}

// Unlike Enter, this leaves the component not running and does not call its executor. The sequence
// relies on that to start the component later, when its turn comes.
void AbilityStateComponentExtensions::Reset(AbilityStateComponentContext& components, const ::InstanceId& id) {
    AbilityStateComponentEntity* component = GetEntityWithId(components, id);
    if (component == nullptr) return;
    component->isComplete(false);
    component->isFailed(false);
    component->isRunning(false);
}

// Used when the state is left. A completed component only loses its running flag; an unfinished
// one is interrupted and ends up both complete and failed. The executor's own Exit is not called
// here, as Execute does that on normal completion.
void AbilityStateComponentExtensions::Exit(AbilityStateComponentContext& components, AbilityStateEntity& state,
                                           const ::InstanceId& id) {
    AbilityStateComponentEntity* component = GetEntityWithId(components, id);
    if (component == nullptr) return;
    component->isRunning(false);
    if (component->isComplete()) return;
    // Set before Interrupt, so the executor already sees the component as complete, whereas failed
    // is raised only afterwards.
    component->isComplete(true);
    if (IAbilityComponentExecutor* executor = ExecutorOf(*component)) executor->Interrupt(state, *component);
    component->isFailed(true);
}

// Differs from Exit in order: the executor is interrupted while the component still reads as
// incomplete. In a sequence this also reaches components whose turn has not come, so an executor
// must accept Interrupt without an earlier Enter.
void AbilityStateComponentExtensions::Cancel(AbilityStateComponentContext& components, AbilityStateEntity& state,
                                             const ::InstanceId& id) {
    AbilityStateComponentEntity* component = GetEntityWithId(components, id);
    if (component == nullptr || component->isComplete()) return;
    if (IAbilityComponentExecutor* executor = ExecutorOf(*component)) executor->Interrupt(state, *component);
    component->isComplete(true);
    component->isFailed(true);
    component->isRunning(false);
}

// Only resets. Entering the components here would start a later wait while an earlier component is
// still unfinished.
void AbilityStateSequenceExecution::Enter(AbilityStateEntity& state) {
    for (const ::InstanceId& id : ComponentIds(state)) AbilityStateComponentExtensions::Reset(_components, id);
}

void AbilityStateSequenceExecution::Exit(AbilityStateEntity& state) {
    for (const ::InstanceId& id : ComponentIds(state)) AbilityStateComponentExtensions::Exit(_components, state, id);
}

void AbilityStateSequenceExecution::Cancel(AbilityStateEntity& state) {
    for (const ::InstanceId& id : ComponentIds(state)) AbilityStateComponentExtensions::Cancel(_components, state, id);
}

::InstanceId AbilityStateSequenceExecution::Execute(AbilityStateEntity& state) {
    // A copy: a component's executor may change the state's components.
    const std::vector<::InstanceId> ids = ComponentIds(state);
    // Runs on through finished components and stops at the first unfinished one. With Log, Wait,
    // Log, the first call completes the log, starts the wait and returns the state's own id; the
    // second log is not entered until the wait is over.
    for (const ::InstanceId& id : ids) {
        AbilityStateComponentEntity* component = GetEntityWithId(_components, id);
        if (component == nullptr || component->isComplete()) continue;
        if (!component->isRunning()) AbilityStateComponentExtensions::Enter(_components, state, id);
        IAbilityComponentExecutor* executor = ExecutorOf(*component);
        if (executor != nullptr && !executor->UntilComplete(state, *component)) return state.id().Value;
        if (executor != nullptr) executor->Exit(state, *component);
        component->isComplete(true);
        // Does not end the sequence: the remaining components still run, and a later component's
        // transition replaces this one.
        if (component->hasOnCompleteTransition()) state.ReplaceTransition(component->onCompleteTransition().Target);
    }
    // A transition set by a component wins over the node's onComplete link.
    if (state.hasTransition()) return state.transition().Target;
    if (state.hasOnComplete()) return state.onComplete().Instance;
    return ::InstanceId::None();
}

// Starts all components together, which is why Execute below polls them without entering any.
void AbilityStateParallelExecution::Enter(AbilityStateEntity& state) {
    for (const ::InstanceId& id : ComponentIds(state)) AbilityStateComponentExtensions::Enter(_components, state, id);
}

void AbilityStateParallelExecution::Exit(AbilityStateEntity& state) {
    for (const ::InstanceId& id : ComponentIds(state)) AbilityStateComponentExtensions::Exit(_components, state, id);
}

void AbilityStateParallelExecution::Cancel(AbilityStateEntity& state) {
    for (const ::InstanceId& id : ComponentIds(state)) AbilityStateComponentExtensions::Cancel(_components, state, id);
}

::InstanceId AbilityStateParallelExecution::Execute(AbilityStateEntity& state) {
    const std::vector<::InstanceId> ids = ComponentIds(state);
    std::size_t complete = 0;
    for (const ::InstanceId& id : ids) {
        AbilityStateComponentEntity* component = GetEntityWithId(_components, id);
        if (component == nullptr) continue;
        // Components finished in an earlier call are counted but not polled again, so their
        // executor's Exit runs once per visit.
        if (!component->isComplete()) {
            IAbilityComponentExecutor* executor = ExecutorOf(*component);
            if (executor != nullptr && !executor->UntilComplete(state, *component)) continue;
            if (executor != nullptr) executor->Exit(state, *component);
            component->isComplete(true);
            if (component->hasOnCompleteTransition()) {
                const ::InstanceId target = component->onCompleteTransition().Target;
                state.ReplaceTransition(target);
                // Leaves at once, without polling the components after this one. The system then
                // calls Exit on the state, which interrupts the unfinished ones and marks them
                // failed.
                return target;
            }
        }
        ++complete;
    }
    // With two of three components complete, 2 < 3 keeps the state running. An empty list gives 0
    // < 0 and finishes at once.
    if (complete < ids.size()) return state.id().Value;
    if (state.hasTransition()) return state.transition().Target;
    return ::InstanceId::None();
}

void AbilityFactoryContext::Clear() {
    Ability = nullptr;
    Links.clear();
    States.clear();
}

// Keeps the raw pointers, so the factories must outlive the facade. If two share an id, the later
// one replaces the earlier.
AbilityComponentFactoryFacade::AbilityComponentFactoryFacade(std::vector<IAbilityComponentFactory*> factories) {
    for (IAbilityComponentFactory* factory : factories) _factories[factory->Id().Value()] = factory;
}

AbilityStateComponentEntity* AbilityComponentFactoryFacade::Create(const AbilityState& node,
                                                                   const AbilityStateComponent& data) {
    const auto found = _factories.find(data.ComponentId.Value());
    if (found == _factories.end())
        throw Platform::DataException(
            FormatFrom("Can't find component factory for '{0}' of node {1}!", data.ComponentId.Value(), node.Uid));
    return found->second->Create(node, data);
}

std::int32_t AbilityFactory::StartUid(const AbilityAsset& ability) const {
    // Checked before anything is made: exactly one start node, whose "start" port leads to a state.
    const AbilityState* start = nullptr;
    for (const AbilityState& node : ability.States) {
        if (!IsStart(node)) continue;
        if (start != nullptr)
            throw Platform::DataException(
                FormatFrom("Ability '{0}' has more than one start node!", ability.Id.Value()));
        start = &node;
    }
    if (start == nullptr)
        throw Platform::DataException(FormatFrom("Ability '{0}' has no start node!", ability.Id.Value()));
    // -1 means no connected "start" port was found. Only the first connection of a port counts.
    std::int32_t uid = -1;
    for (const PortConnection& port : start->Connections) {
        if (port.Name != "start" || port.Connections.empty()) continue;
        uid = ability.GetStateWithPort(port.Connections.front()).Uid;
    }
    // The -1 test comes first so that GetState is not asked for it. The second test rejects a
    // start that leads to a start node.
    if (uid == -1 || IsStart(ability.GetState(uid)))
        throw Platform::DataException(
            FormatFrom("Ability '{0}' has no start node connected to a state!", ability.Id.Value()));
    return uid;
}

AbilityStateEntity& AbilityFactory::Create(const AbilityId& id) {
    const AbilityAsset& ability = _database.Get(id);
    // Throws on a bad start before any entity exists.
    const std::int32_t startUid = StartUid(ability);
    // Empties the shared scratch context on return and also when something below throws, so no
    // pointers carry over into the next Create.
    struct Clearing {
        AbilityFactoryContext& context;
        ~Clearing() { context.Clear(); }
    } clearing{_context};
    _context.Ability = &ability;

    AbilityStateEntity& master = *_states.CreateEntity();
    master.AddId(Gaming::InstanceIdGenerator::GetNext());
    master.AddAbilityId(id);
    master.isMaster(true);

    auto ids = std::make_shared<std::vector<::InstanceId>>();
    // StartUid has proved there is exactly one start node, so the subtraction cannot wrap and
    // gives the exact count.
    ids->reserve(ability.States.size() - 1);
    for (const AbilityState& node : ability.States) {
        if (IsStart(node)) continue;
        AbilityStateEntity& state = *_states.CreateEntity();
        state.AddId(Gaming::InstanceIdGenerator::GetNext());
        // Any value other than Sequence runs as parallel. Both execution objects are shared by all
        // states, so they must not hold progress of a single state.
        IAbilityState* execution = node.Execution == EAbilityStateExecution::Sequence
                                       ? static_cast<IAbilityState*>(&_sequence)
                                       : static_cast<IAbilityState*>(&_parallel);
        state.AddStateImplementation(execution);
        state.AddAbilityEditorId(node.Uid);
        _context.Links[node.Uid] = &state;
        _context.States.push_back(&state);
        ids->push_back(state.id().Value);
    }

    // StartUid names a state that is not a start node, and every such state is linked above.
    const auto start = _context.Links.find(startUid);
    VARNHOLT_ASSERT(start != _context.Links.end(), "the first state is linked");
    const ::InstanceId startId = start->second->id().Value;
    // Moves the first state to the front, where the system looks for its initial target. With ids
    // A, B, C and start C the list becomes C, B, A; if the start is already in slot 0 nothing
    // moves.
    for (std::size_t slot = 1; slot < ids->size(); ++slot) {
        if ((*ids)[slot] == startId) {
            std::swap((*ids)[0], (*ids)[slot]);
            break;
        }
    }
    master.AddStates(ids);

    // A second pass, because components and links may point to nodes that come later in the asset;
    // by now all states have entities and ids.
    for (AbilityStateEntity* state : _context.States) {
        const AbilityState& node = ability.GetState(state->abilityEditorId().Id);
        auto components = std::make_shared<std::vector<::InstanceId>>();
        // The order of this list is the order in which a sequence runs its components.
        for (const AbilityStateComponent* data : ability.GetComponentsFor(node.Uid))
            components->push_back(_components.Create(node, *data)->id().Value);
        state->AddComponents(components);
        for (const PortConnection& port : node.Connections) {
            if (port.Name != "onComplete") continue;
            if (!port.Connections.empty()) {
                const std::int32_t next = ability.GetStateWithPort(port.Connections.front()).Uid;
                const auto linked = _context.Links.find(next);
                // Start nodes are never put into Links, so a link to one ends here.
                if (linked == _context.Links.end())
                    throw Platform::DataException(
                        FormatFrom("Ability '{0}' links node {1} back to its start!", id.Value(), node.Uid));
                state->AddOnComplete(linked->second->id().Value);
            }
            // Only the first onComplete port counts, even when it has no connection; the state
            // then gets no OnComplete.
            break;
        }
    }
    return master;
}

AbilityExecuteSystem::AbilityExecuteSystem(const AbilityExecuteSystemNeeds& needs)
    : Keeps(needs), _masters(needs._states.GetGroup(AbilityStateMatcher::Master())) {}

// Advances each usable master by at most one state per call. When state A finishes and names B, B
// is entered and executed on the next call.
void AbilityExecuteSystem::Execute() {
    _masters.GetEntities(_buffer);
    for (AbilityStateEntity* master : _buffer) {
        if (!master->hasStates() || master->states().Array == nullptr || master->states().Array->empty()) continue;
        if (!master->hasTarget()) master->AddTarget(master->states().Array->front());
        AbilityStateEntity* state = GetEntityWithId(_states, master->target().Id);
        if (state == nullptr || !state->hasStateImplementation() || state->stateImplementation().Instance == nullptr)
            continue;
        IAbilityState& execution = *state->stateImplementation().Instance;
        // Enter runs once per visit and is followed by Execute in the same call, so a state can
        // start and finish within one call.
        if (!state->hasCurrentAbilityState() || state->currentAbilityState().Value != EAbilityState::Running) {
            state->ReplaceCurrentAbilityState(EAbilityState::Running);
            execution.Enter(*state);
        }
        const ::InstanceId next = execution.Execute(*state);
        if (next == state->id().Value) continue;
        state->ReplaceCurrentAbilityState(EAbilityState::None);
        execution.Exit(*state);
        // None leaves the master's target as it is.
        if (next == ::InstanceId::None()) continue;
        master->ReplaceTarget(next);
        // Without this, the next visit to the state would find the old transition and could follow
        // it in place of onComplete.
        if (state->hasTransition()) state->RemoveTransition();
        state->ReplaceCurrentAbilityState(EAbilityState::None);
    }
    _buffer.clear();
}

} // namespace Ecs::Abilities
