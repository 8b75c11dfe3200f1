/*
 * Gathers all the entity contexts under one root, which is built in one of two ways. The injected
 * constructor only borrows contexts made elsewhere, while the default one makes its own and keeps
 * them in _owned. Both first fill every context pointer and then initialise the entity indices,
 * which go through those pointers unchecked. A process-wide root is kept in a static here, made on
 * first request or replaced by the caller. A new context has to be added to both constructors, to
 * allContexts and to InitializeEntityIndices.
 */
#include "ecs/Contexts.h"

#include "ecs/AllContexts.h"

#include <array>

namespace {

// Operations of the root that run once after the post-construction steps; there are none yet.
using AfterPostConstructorStep = void (Contexts::*)();
// A std::array may have length zero, which a plain array may not, and the loop over it then runs
// no turns. Raise the length together with the entries: a length of 1 with empty braces would hold
// a null member pointer, and calling through it is undefined.
constexpr std::array<AfterPostConstructorStep, 0> kAfterPostConstructorSteps{};

// Returns the holder itself by reference, so that both sharedInstance overloads read and replace
// the same pointer.
std::unique_ptr<Contexts>& SharedRoot() {
    // Being local to the function, the holder is constructed on the first call, so it is ready
    // even when another file's static initialiser asks for the root.
    static std::unique_ptr<Contexts> root;
    return root;
}

} // namespace

// Borrows the contexts: _owned stays empty, so whoever passed them in must keep them alive as long
// as this root is used. The parameters follow an order of their own, different from the one used
// in the rest of the file; distinct types let the compiler catch a swapped argument.
Contexts::Contexts(const Ecs::Bootstrap::NameContainer& name,
                   GameContext& game,
                   InputContext& input,
                   UmpireContext& umpire,
                   AttackContext& attack,
                   CommandContext& command,
                   MapContext& map,
                   StorekeeperContext& storekeeper,
                   StructureContext& structure,
                   ExecutorContext& executor,
                   QuestContext& quest,
                   ItemsContext& items,
                   ActionsContext& actions,
                   SharedContext& shared,
                   DuderoContext& dudero,
                   NpcContext& npc,
                   BuildingContext& building,
                   SoundContext& sound,
                   OffersContext& offers,
                   RadarContext& radar,
                   TutorialContext& tutorial,
                   LootboxContext& lootbox,
                   AbilityStateContext& abilityState,
                   AbilityStateComponentContext& abilityStateComponent,
                   WorldCanvasContext& worldCanvas,
                   IncidentContext& incident,
                   RaidContext& raid,
                   CombatContext& combat,
                   AuraContext& aura,
                   FsmContext& fsm,
                   FsmStateContext& fsmState,
                   SceneContext& scene,
                   DeferredMessageContext& deferredMessage,
                   ScenarioFsmContext& scenarioFsm,
                   ScenarioFsmStateContext& scenarioFsmState,
                   StorageContext& storage)
    : _name(name.Value) {
    _game = &game;
    _input = &input;
    _umpire = &umpire;
    _attack = &attack;
    _command = &command;
    _map = &map;
    _storekeeper = &storekeeper;
    _structure = &structure;
    _executor = &executor;
    _quest = &quest;
    _items = &items;
    _actions = &actions;
    _shared = &shared;
    _dudero = &dudero;
    _npc = &npc;
    _building = &building;
    _sound = &sound;
    _offers = &offers;
    _radar = &radar;
    _tutorial = &tutorial;
    _lootbox = &lootbox;
    _abilityState = &abilityState;
    _abilityStateComponent = &abilityStateComponent;
    _worldCanvas = &worldCanvas;
    _incident = &incident;
    _raid = &raid;
    _combat = &combat;
    _aura = &aura;
    _fsm = &fsm;
    _fsmState = &fsmState;
    _scene = &scene;
    _deferredMessage = &deferredMessage;
    _scenarioFsm = &scenarioFsm;
    _scenarioFsmState = &scenarioFsmState;
    _storage = &storage;
    // Has to come after the last assignment above, since it dereferences all the pointers.
    InitializeEntityIndices();
    // Runs last, so that a step finds the pointers set and the indices initialised. Only this
    // constructor runs the steps; the default one ends with the indices.
    RunAfterPostConstructorSteps();
}

// Builds a self-contained root, the kind sharedInstance falls back on.
Contexts::Contexts() {
    // Each line here does the same three things: make the context, move it into _owned, and cast
    // the stored pointer back to its concrete type for the member. The raw pointer stays good when
    // _owned grows, because only the owning pointers move and not the contexts they point to.
    _abilityState = static_cast<AbilityStateContext*>(_owned.emplace_back(std::make_unique<AbilityStateContext>()).get());
    _abilityStateComponent = static_cast<AbilityStateComponentContext*>(_owned.emplace_back(std::make_unique<AbilityStateComponentContext>()).get());
    _actions = static_cast<ActionsContext*>(_owned.emplace_back(std::make_unique<ActionsContext>()).get());
    _attack = static_cast<AttackContext*>(_owned.emplace_back(std::make_unique<AttackContext>()).get());
    _aura = static_cast<AuraContext*>(_owned.emplace_back(std::make_unique<AuraContext>()).get());
    _building = static_cast<BuildingContext*>(_owned.emplace_back(std::make_unique<BuildingContext>()).get());
    _dudero = static_cast<DuderoContext*>(_owned.emplace_back(std::make_unique<DuderoContext>()).get());
    _combat = static_cast<CombatContext*>(_owned.emplace_back(std::make_unique<CombatContext>()).get());
    _command = static_cast<CommandContext*>(_owned.emplace_back(std::make_unique<CommandContext>()).get());
    _deferredMessage = static_cast<DeferredMessageContext*>(_owned.emplace_back(std::make_unique<DeferredMessageContext>()).get());
    _executor = static_cast<ExecutorContext*>(_owned.emplace_back(std::make_unique<ExecutorContext>()).get());
    _fsm = static_cast<FsmContext*>(_owned.emplace_back(std::make_unique<FsmContext>()).get());
    _fsmState = static_cast<FsmStateContext*>(_owned.emplace_back(std::make_unique<FsmStateContext>()).get());
    _game = static_cast<GameContext*>(_owned.emplace_back(std::make_unique<GameContext>()).get());
    _incident = static_cast<IncidentContext*>(_owned.emplace_back(std::make_unique<IncidentContext>()).get());
    _input = static_cast<InputContext*>(_owned.emplace_back(std::make_unique<InputContext>()).get());
    _items = static_cast<ItemsContext*>(_owned.emplace_back(std::make_unique<ItemsContext>()).get());
    _lootbox = static_cast<LootboxContext*>(_owned.emplace_back(std::make_unique<LootboxContext>()).get());
    _map = static_cast<MapContext*>(_owned.emplace_back(std::make_unique<MapContext>()).get());
    _npc = static_cast<NpcContext*>(_owned.emplace_back(std::make_unique<NpcContext>()).get());
    _offers = static_cast<OffersContext*>(_owned.emplace_back(std::make_unique<OffersContext>()).get());
    _quest = static_cast<QuestContext*>(_owned.emplace_back(std::make_unique<QuestContext>()).get());
    _radar = static_cast<RadarContext*>(_owned.emplace_back(std::make_unique<RadarContext>()).get());
    _raid = static_cast<RaidContext*>(_owned.emplace_back(std::make_unique<RaidContext>()).get());
    _scenarioFsm = static_cast<ScenarioFsmContext*>(_owned.emplace_back(std::make_unique<ScenarioFsmContext>()).get());
    _scenarioFsmState = static_cast<ScenarioFsmStateContext*>(_owned.emplace_back(std::make_unique<ScenarioFsmStateContext>()).get());
    _scene = static_cast<SceneContext*>(_owned.emplace_back(std::make_unique<SceneContext>()).get());
    _shared = static_cast<SharedContext*>(_owned.emplace_back(std::make_unique<SharedContext>()).get());
    _sound = static_cast<SoundContext*>(_owned.emplace_back(std::make_unique<SoundContext>()).get());
    _storage = static_cast<StorageContext*>(_owned.emplace_back(std::make_unique<StorageContext>()).get());
    _storekeeper = static_cast<StorekeeperContext*>(_owned.emplace_back(std::make_unique<StorekeeperContext>()).get());
    _structure = static_cast<StructureContext*>(_owned.emplace_back(std::make_unique<StructureContext>()).get());
    _tutorial = static_cast<TutorialContext*>(_owned.emplace_back(std::make_unique<TutorialContext>()).get());
    _umpire = static_cast<UmpireContext*>(_owned.emplace_back(std::make_unique<UmpireContext>()).get());
    _worldCanvas = static_cast<WorldCanvasContext*>(_owned.emplace_back(std::make_unique<WorldCanvasContext>()).get());
    InitializeEntityIndices();
}

// Frees the contexts held in _owned; for an injected root there are none, and the borrowed
// contexts are left untouched.
Contexts::~Contexts() = default;

Contexts& Contexts::sharedInstance() {
    auto& root = SharedRoot();
    // Made only if no root has been set or made before, and then by the default constructor, so
    // this root owns its contexts.
    if (!root) root = std::make_unique<Contexts>();
    return *root;
}

// The previous root is destroyed here, so references obtained from it, or from contexts it owned,
// dangle afterwards. Passing null clears the holder, and the next sharedInstance() call builds a
// fresh root.
void Contexts::sharedInstance(std::unique_ptr<Contexts> root) { SharedRoot() = std::move(root); }

// Builds a new vector on each call, in the order the default constructor creates the contexts:
// _abilityState is at position 0 and _game at 13. The pointers are not owning.
std::vector<Platform::Ecs::IContext*> Contexts::allContexts() {
    return {_abilityState, _abilityStateComponent, _actions, _attack, _aura, _building, _dudero, _combat, _command, _deferredMessage, _executor, _fsm, _fsmState, _game, _incident, _input, _items, _lootbox, _map, _npc, _offers, _quest, _radar, _raid, _scenarioFsm, _scenarioFsmState, _scene, _shared, _sound, _storage, _storekeeper, _structure, _tutorial, _umpire, _worldCanvas};
}

void Contexts::Reset() {
    // Reaches whatever allContexts lists, so a context left out there would keep its state. The
    // context objects stay in place, and pointers to them remain valid. On an injected root this
    // also resets the borrowed contexts, for everyone else who uses them.
    for (Platform::Ecs::IContext* context : allContexts()) context->Reset();
}

// Called once by each constructor. There is no null check, so a context that a constructor forgot
// to set would fail here and not at its first use.
void Contexts::InitializeEntityIndices() {
    _abilityState->InitializeEntityIndices();
    _abilityStateComponent->InitializeEntityIndices();
    _actions->InitializeEntityIndices();
    _attack->InitializeEntityIndices();
    _aura->InitializeEntityIndices();
    _building->InitializeEntityIndices();
    _dudero->InitializeEntityIndices();
    _combat->InitializeEntityIndices();
    _command->InitializeEntityIndices();
    _deferredMessage->InitializeEntityIndices();
    _executor->InitializeEntityIndices();
    _fsm->InitializeEntityIndices();
    _fsmState->InitializeEntityIndices();
    _game->InitializeEntityIndices();
    _incident->InitializeEntityIndices();
    _input->InitializeEntityIndices();
    _items->InitializeEntityIndices();
    _lootbox->InitializeEntityIndices();
    _map->InitializeEntityIndices();
    _npc->InitializeEntityIndices();
    _offers->InitializeEntityIndices();
    _quest->InitializeEntityIndices();
    _radar->InitializeEntityIndices();
    _raid->InitializeEntityIndices();
    _scenarioFsm->InitializeEntityIndices();
    _scenarioFsmState->InitializeEntityIndices();
    _scene->InitializeEntityIndices();
    _shared->InitializeEntityIndices();
    _sound->InitializeEntityIndices();
    _storage->InitializeEntityIndices();
    _storekeeper->InitializeEntityIndices();
    _structure->InitializeEntityIndices();
    _tutorial->InitializeEntityIndices();
    _umpire->InitializeEntityIndices();
    _worldCanvas->InitializeEntityIndices();
}

void Contexts::RunAfterPostConstructorSteps() {
    // The parentheses around this->*step are needed because a call binds tighter than ->*.
    for (AfterPostConstructorStep step : kAfterPostConstructorSteps) (this->*step)();
}
