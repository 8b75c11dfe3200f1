// The human states' world, wired once for every test of the states.

#include "StatesWorld.h"

#include "StatesFakes.h"

#include "ai/navigation/GoToPointSettings.h"
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/NpcDatabase.h"
#include "commands/HumanFsm.h"
#include "commands/states/FacingStates.h"
#include "commands/states/MovementStates.h"
#include "commands/states/WaitingStates.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/commands/StateBatches.h"
#include "support/core/ScriptedRandom.h"
#include "support/physics/PhysicsWorlds.h"

#include <memory>
#include <vector>

namespace StatesTest {

namespace {

// A table of one row. Only a creature given the id "Raider" finds a push force here, 4.5, and the
// tests use any other id to stand for a character the table lacks.
Ecs::Npc::NpcDatabase::Tables OneRaider() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry raider;
    raider.Id = Ecs::Npc::NpcId("Raider");
    raider.PushForce = 4.5f;
    tables.List.push_back(raider);
    return tables;
}

} // namespace

struct StatesWorld::Impl {
    // Members are built in the order they are declared, not in the order of this list. Each state
    // is declared below the services it is handed, and moving one above them would pass it an
    // object that is not built yet.
    Impl(CommandContext& commands, GameContext& game, ActionsContext& actions)
        : service(world.host, world.Physics().Layers()), navigation(active), npcs(OneRaider()),
          followState(game, navigation, active, random),
          pursueState({game, navigation, active, world.Physics(), world.Physics().Layers(), equipment, weapons}),
          waypointState(game), walkTroughState(input, structures, actions), enemyWaitState(game, commands, input),
          faceAtState(settings, time), turnToNoiseState(time), pushForceState(game, npcs), waitState(time),
          waitRootState(dudero) {
        // These two contexts are made here and not taken from the caller, so their indices are set
        // up here too, before a test can create an entity in them.
        structures.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        // Floor: x 0..12, z 0..4. Island: x 30..32, z 30..32, joined to nothing.
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Floor", {0.0f, 0.0f, 0.0f}), 12, 4, 1.0f, {}, 0);
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Island", {30.0f, 0.0f, 30.0f}), 2, 2, 1.0f, {},
                                                         0);
        // The scan comes after both grids exist. The service is published through active only once
        // it has been scanned and stepped, so the states that reach it that way start on a
        // finished mesh.
        service.Scan();
        service.Step();
        active.Service(&service);
        settings.RotateIgnoreRadius = 10.0f;
        // The machine gets plain pointers to members of this struct, which keeps owning them. A
        // new state needs both a member and an entry in this list to be run.
        fsm = std::make_unique<Ecs::Humans::HumanFsm>(
            Ecs::Humans::HumanFsmNeeds{commands, actions},
            std::vector<Ecs::Humans::IHumanState*>{&gotoState, &gotoExitState, &followState, &pursueState,
                                                   &waypointState, &walkTroughState, &enemyWaitState, &faceAtState,
                                                   &turnToNoiseState, &hardSetState, &pushForceState, &hiddenState,
                                                   &waitState, &waitRootState});
        // Takes the machine by reference, so it has to be made after it.
        execute =
            std::make_unique<Ecs::Humans::HumanFsmExecuteSystem>(Ecs::Humans::HumanFsmExecuteSystemNeeds{game, *fsm});
        clear = std::make_unique<Ecs::Humans::ClearCommandSystem>(Ecs::Humans::ClearCommandSystemNeeds{commands});
    }
    // Runs before any member is destroyed, so active drops its pointer while the service it points
    // to is still alive.
    ~Impl() { active.Service(nullptr); }

    // Stays first: the service, the pursuit and others take its host, physics or layers, and being
    // first it is also destroyed last.
    Support::Physics::TestWorld world;
    Platform::Nav::NavigationService service;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation;
    Platform::Engine::EngineTime time;
    Ecs::Games::Agents::GoToPointSettings settings;
    Support::Core::ScriptedRandom random;
    FakeInput input;
    FakeEquipment equipment;
    FakeWeaponChange weapons;
    StructureContext structures;
    DuderoContext dudero;
    ItemsContext items;
    Ecs::Npc::NpcDatabase npcs;

    Ecs::Humans::States::GotoHumanState gotoState;
    Ecs::Humans::States::GotoExitHumanState gotoExitState;
    Ecs::Humans::States::FollowHumanState followState;
    Ecs::Humans::States::PursueHumanState pursueState;
    Ecs::Humans::States::WaypointHumanState waypointState;
    Ecs::Humans::States::WalkTroughHumanState walkTroughState;
    Ecs::Humans::States::EnemyWaitPlayerHumanState enemyWaitState;
    Ecs::Humans::States::FaceAtHumanState faceAtState;
    Ecs::Humans::States::TurnToNoiseSourceState turnToNoiseState;
    Ecs::Humans::States::HardSetRotationHumanState hardSetState;
    Ecs::Humans::States::SetPushForceTargetHumanState pushForceState;
    Ecs::Humans::States::BecomeHiddenHumanState hiddenState;
    Ecs::Humans::States::WaitHumanState waitState;
    Ecs::Humans::States::WaitRootState waitRootState;

    // Declared below the states, so the machine is destroyed before the objects it points to.
    std::unique_ptr<Ecs::Humans::HumanFsm> fsm;
    std::unique_ptr<Ecs::Humans::HumanFsmExecuteSystem> execute;
    std::unique_ptr<Ecs::Humans::ClearCommandSystem> clear;
};

// The base fixture's contexts exist before Impl is made from them, and Impl exists before the
// references are bound into it. The clear pointer is borrowed from Impl.
StatesWorld::StatesWorld()
    : _impl(std::make_unique<Impl>(commands, game, actions)), world(_impl->world), random(_impl->random),
      input(_impl->input), equipment(_impl->equipment), weapons(_impl->weapons), structures(_impl->structures),
      dudero(_impl->dudero), items(_impl->items), hiddenState(_impl->hiddenState), clear(_impl->clear.get()) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
StatesWorld::~StatesWorld() = default;

// The isFsm flag is what makes the frame step this creature; commands given to one without it are
// not run.
GameEntity& StatesWorld::Walker(const Vector3& position, float yaw) {
    GameEntity& agent = Agent(position);
    agent.AddRotation(yaw);
    agent.isFsm(true);
    return agent;
}

GameEntity& StatesWorld::Creature(const Vector3& position) {
    GameEntity& creature = Agent(position);
    creature.AddRotation(0.0f);
    return creature;
}

// The context owns the commands. A returned pointer is good only until the frame that clears its
// finished or removed command.
std::vector<CommandEntity*> StatesWorld::Batch(const GameEntity& agent, std::initializer_list<EHumanState> states) {
    return Support::Commands::MakeBatch(commands, batches, agent.id().Value, states);
}

CommandEntity& StatesWorld::One(const GameEntity& agent, EHumanState state) { return *Batch(agent, {state}).front(); }

// Clearing first means a reference to a command that finished in one frame is dead after the next,
// so tests read its status before stepping again.
void StatesWorld::Frame() {
    _impl->clear->Execute();
    _impl->execute->Execute();
}

// Sets an absolute time, not a step: At(1.0) and then At(3.0) moves the clock by two seconds.
// Frames do not move it.
void StatesWorld::At(double seconds) { _impl->time.SetRealtimeSinceStartup(seconds); }

EStateStatus StatesWorld::StatusOf(const CommandEntity& command) { return command.stateStatus().Value; }

} // namespace StatesTest
