// The creature states' scene, wired once for every test of the states.

#include "StatesWorld.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/RestStates.h"
#include "ai/npc/states/ScaredStates.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/TreeTable.h"
#include "combat/attack/AttackHelper.h"
#include "combat/weapons/WeaponAnimations.h"
#include "commands/listeners/CommandListeners.h"
#include "core/time/Clock.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/anim/AnimationTable.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NpcStatesTests {

namespace {

// Builds the scene shared by the state tests: contexts, a small navigation mesh, an NPC table with
// two rows, animation tables, scripted time and randomness, and one object of each state wired to
// them. Impl owns everything and the outer StatesWorld exposes its parts by reference, so a test
// and the states see the same data. Creatures are made as a pair, a game entity and an umpire
// sheet under one id, and brains and commands refer to them by that id. Construction and teardown
// follow the declaration order inside Impl.
class SetClock final : public Ecs::IClock {
public:
    // Stays fixed: Advance() moves the manual time and not this clock.
    float Time() const override { return 100.0f; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1.7e9; }
    // The cast cuts off fractions, so a duration of 2.9 adds 2.
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

// Whatever the NPC, the level is 1, the one level for which Tables() holds parameters.
class FixedLevels final : public Ecs::Npc::INpcLevelProvider {
public:
    std::int32_t GetLevel(const NpcId&) override { return 1; }
};

const Platform::Anim::AnimationTable& ShippedClips() {
    // A function-local static loads the file on first use and then serves every world in the
    // process, so the returned reference stays valid throughout.
    static const auto clips =
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    return clips;
}

// The parameters of the table's one level: the sight and weapon reach the states give back.
std::shared_ptr<Ecs::Npc::NpcParameters> Parameters() {
    // Makes a new object on each call, so the copies held by a sheet and by the table can be
    // changed apart from each other.
    auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
    parameters->Level = 1;
    parameters->Health = 50;
    parameters->RangeAttack = 1.5f;
    parameters->RangeDamage = 1.0f;
    parameters->VisionAngle = 120.0f;
    parameters->VisionDistance = 15.0f;
    parameters->VisionReactionTime = 0.4f;
    parameters->VisionCooldown = 2.0f;
    parameters->HearingDistance = 10.0f;
    return parameters;
}

Ecs::Npc::NpcDatabase::Tables Tables() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry mutant;
    mutant.Id = NpcId("Mutant");
    mutant.Team = ETeam::Mutants;
    mutant.Prefab = "Creature.Mutant";
    mutant.PushForce = 0.5f;
    mutant.AttackSeniorRange = 4.0f;
    mutant.IsExecutable = true;
    mutant.Settings = {Parameters()};
    tables.List.push_back(mutant);
    // Starts as a copy of the Mutant, so team, push force, range and settings are the same. The
    // row differs in its id, prefab and execution flag, and the turning test uses that flag to
    // check both values.
    Ecs::Npc::NpcEntry rat = mutant;
    rat.Id = NpcId("Rat");
    rat.Prefab = "Creature.Rat";
    rat.IsExecutable = false;
    tables.List.push_back(rat);
    tables.Friendship.push_back({ETeam::Mutants, {ETeam::Player}});
    tables.Friendship.push_back({ETeam::Player, {ETeam::Mutants}});
    return tables;
}

} // namespace

// Members are built from top to bottom and destroyed from bottom to top. Much of what stands lower
// keeps references to what stands higher, so moving a member can leave a reference to something
// not yet built or already gone.
struct StatesWorld::Impl {
    Impl()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(physics.host, physics.Physics().Layers())),
          navigation(active) {
        using Platform::Nav::WalkableSurfaceBehaviour;
        // The floor covers x 0 to 12 and z 0 to 4, where most creatures stand. The three small
        // grids lie far apart and touch nothing, which gives the tests places that no path can
        // reach.
        WalkableSurfaceBehaviour::AddGrid(physics.Object("Floor", {0.0f, 0.0f, 0.0f}), 12, 4, 1.0f, {}, 0);
        WalkableSurfaceBehaviour::AddGrid(physics.Object("Island", {30.0f, 0.0f, 30.0f}), 2, 2, 1.0f, {}, 0);
        WalkableSurfaceBehaviour::AddGrid(physics.Object("Rock", {50.0f, 0.0f, 50.0f}), 2, 2, 1.0f, {}, 0);
        WalkableSurfaceBehaviour::AddGrid(physics.Object("Ledge", {50.0f, 0.0f, 70.0f}), 2, 2, 1.0f, {}, 0);
        // The surfaces are in the scene before the scan, and the service is published only after
        // it has been scanned and stepped.
        service->Scan();
        service->Step();
        active.Service(service.get());
        // The tests count from this start: a pause begun at once has BeginAt 10.
        time.SetRealtimeSinceStartup(10.0);
    }
    ~Impl() {
        // A state's ability tree holds its creature as "Owner": the states go first, so no Game
        // entity is still held when its context goes.
        fsmStates.DestroyAllEntities();
        // The active navigation was given a raw pointer, so it is cleared before the service
        // behind it is destroyed.
        active.Service(nullptr);
        service.reset();
    }

    ::Contexts contexts;
    // These references point into the contexts object above and own nothing.
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    CommandContext& commands = contexts.command();
    CombatContext& combat = contexts.combat();
    StructureContext& structures = contexts.structure();
    WorldCanvasContext& worldCanvas = contexts.worldCanvas();
    FsmContext& fsm = contexts.fsm();
    FsmStateContext& fsmStates = contexts.fsmState();
    CoreTests::ManualTime time;
    SetClock clock;
    Support::Core::ScriptedRandom random;
    Support::Physics::TestWorld physics;
    // The service is created in the initializer list from the physics host and layers, so it has
    // to stay below physics.
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Platform::Nav::ActiveNavigation active;
    // Takes the active navigation while no service is set yet. The constructor body supplies the
    // service later, before a test can ask for a path.
    Extensions::NavGraphPathExtensions navigation;
    Ecs::Npc::NpcDatabase database{Tables()};
    FixedLevels levels;
    Prefabs prefabs;
    Ecs::Npc::NpcBuilder builder{{game, umpire, database, levels, prefabs, {}}};
    Ecs::Handlers::CommandBatchState batches;
    // Loaded anew for each world, but it resolves its clips against the one table shared by them.
    Ecs::Games::AnimationsDatabase animationsAsset = Ecs::Games::AnimationsDatabase::LoadFile(
        std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", ShippedClips());
    Ecs::Games::Weapons::WeaponAnimations weaponAnimations{{animationsAsset}};
    Ecs::Combat::AttackHelper attacks{umpire, contexts.attack(), contexts.items(), game, fsm, fsmStates, random};
    Ecs::Handlers::AttackWithMagazineListener listener{game,    umpire,           contexts.items(), commands,
                                                       attacks, weaponAnimations, random,           clock};
    Ecs::Games::ShortAnimationsDatabase shortAnimations{{animationsAsset, random}};
    LongAnimations longAnimations;
    Ecs::Npc::Ai::BehaviourTrees::TreeFolder treeFolder{VARNHOLT_STATES_TREES_DIR};
    Ecs::Fsm::FsmDependencies treeScene;
    Ecs::Npc::Ai::BehaviourTrees::TreeTable trees{{treeFolder, time, random, treeScene}};
    Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies treeValues;

    // The states come after everything they are given, so on teardown they are destroyed before
    // the contexts, databases and navigation they refer to.
    ScaredState scared{game, commands, navigation, active, random, time};
    TurningToEnemyState turning{game, umpire, database, time};
    PursueTargetState pursue{game, commands, umpire, random, time};
    AttackState attack{game, commands, batches, listener};
    AfterAttackState afterAttack;
    UseAbilityState useAbility{database, combat, trees, treeValues};
    SpawnMinionsState spawnMinions{game, builder, random};
    SleepingState sleeping{worldCanvas, longAnimations, umpire};
    WakingUpState wakingUp{longAnimations, database, structures, time};
    ImmobilizedState immobilized{commands, structures};
    DeadState dead{shortAnimations, commands, structures, game, umpire, time};

    // Handed out one by one: the first state gets 5000, the next 5001.
    int nextStateId = 5000;
};

// Every other member is initialized through _impl, so the class must declare _impl ahead of them.
// Otherwise they would read a pointer that is not set yet.
StatesWorld::StatesWorld()
    : _impl(std::make_unique<Impl>()), game(_impl->game), umpire(_impl->umpire), commands(_impl->commands),
      combat(_impl->combat), structures(_impl->structures), worldCanvas(_impl->worldCanvas), fsm(_impl->fsm),
      fsmStates(_impl->fsmStates), time(_impl->time), random(_impl->random), physics(_impl->physics),
      database(_impl->database), prefabs(_impl->prefabs), batches(_impl->batches), listener(_impl->listener),
      shortAnimations(_impl->shortAnimations), longAnimations(_impl->longAnimations), trees(_impl->trees),
      treeValues(_impl->treeValues), scared(_impl->scared), turning(_impl->turning), pursue(_impl->pursue),
      attack(_impl->attack), afterAttack(_impl->afterAttack), useAbility(_impl->useAbility),
      spawnMinions(_impl->spawnMinions), sleeping(_impl->sleeping), wakingUp(_impl->wakingUp),
      immobilized(_impl->immobilized), dead(_impl->dead) {}

// Defined here because destroying the unique pointer needs the complete Impl, which exists only in
// this file.
StatesWorld::~StatesWorld() = default;

// The game entity and the umpire sheet get the same id, and that is the sole link between them.
// The caller has to choose an id not yet used in this world, or the lookups by id would no longer
// be unique.
GameEntity& StatesWorld::Creature(int id, const Vector3& position, ETeam team, const char* npc) {
    GameEntity& agent = *game.CreateEntity();
    agent.AddId(InstanceId(id));
    agent.AddPosition(position);
    agent.AddRotation(0.0f);
    agent.AddTeam(team);
    agent.AddNpc(NpcId(npc));
    agent.AddMovementDesire(Vector2{});
    agent.AddMovementParameters(2.0f, 1.0f, 1.0f);
    // The second value is the square of the first: 4 metres and 16.
    agent.AddAttackSeniorRange(4.0f, 16.0f);
    GameContextExtensions::CreateSensors(agent, *Parameters());
    UmpireEntity& sheet = *umpire.CreateEntity();
    sheet.AddId(InstanceId(id));
    sheet.AddHealth(50.0f);
    sheet.AddNpcCharacter(Parameters());
    return agent;
}

// The lookup result is used unchecked, so this works only for creatures that have a sheet, as
// those from Creature() do.
UmpireEntity& StatesWorld::Sheet(const GameEntity& agent) { return *GetEntityWithId(umpire, agent.id().Value); }

// The id is fixed at 9000, so a world can hold one player, and that number must not be given to
// another creature.
GameEntity& StatesWorld::Player(const Vector3& position) {
    GameEntity& player = Creature(9000, position, ETeam::Player);
    player.isPlayer(true);
    return player;
}

// The order of the argument sets the weight: the first entry gets 1, the second 0.5, the third
// 0.25. The list is replaced as a whole, and positions are copied now, so an entity that moves
// later is still listed at its old place until this is called again.
void StatesWorld::Sees(GameEntity& agent, std::vector<const GameEntity*> seen) {
    std::vector<LastKnown> list;
    float significance = 1.0f;
    for (const GameEntity* entity : seen) {
        list.push_back({entity->id().Value, significance, 0.0f, entity->position().Vector});
        significance *= 0.5f;
    }
    agent.ReplaceVisionList(list);
}

// Marks the brain as active but leaves the creature's own Fsm flag alone; tests that watch that
// flag being cleared set it themselves.
FsmEntity& StatesWorld::Brain(GameEntity& agent) {
    FsmEntity& brain = FsmContextExtensions::Create(fsm);
    brain.AddOwner(agent.id().Value);
    brain.isActive(true);
    return brain;
}

FsmStateEntity& StatesWorld::State(const FsmStateBlueprintRef& settings) {
    FsmStateEntity& state = *fsmStates.CreateEntity();
    state.AddId(InstanceId(_impl->nextStateId++));
    // With null settings the component is left out altogether, so a state that needs none can be
    // driven with a bare entity.
    if (settings) state.AddFsmStateBlueprint(settings);
    return state;
}

// Copies the pointers out of the owner index, so a caller may destroy a command without disturbing
// the list it walks. A pointer to a destroyed command must not be used afterwards.
std::vector<CommandEntity*> StatesWorld::CommandsOf(const GameEntity& agent) {
    std::vector<CommandEntity*> owned;
    for (CommandEntity* command : GetEntitiesWithOwner(commands, agent.id().Value)) owned.push_back(command);
    return owned;
}

// Moves only the realtime reading. Code that also depends on the frame's delta needs that set
// separately, as the blueprint test does.
void StatesWorld::Advance(double seconds) { time.SetRealtimeSinceStartup(time.RealtimeSinceStartup() + seconds); }

} // namespace NpcStatesTests
