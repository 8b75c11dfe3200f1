#pragma once

// A small walkable world for the human states: the contexts, a navigation mesh of one long floor
// and a separate island, sight over the same physics, a clock the tests set, and fakes for the
// input switch, the equipment and the weapon switching. The states run in the real machine, so
// each test scripts batches and steps frames.

#include "../CommandsFixture.h"

#include "ai/navigation/GoToPointSettings.h"
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/NpcDatabase.h"
#include "commands/CommandContextExtensions.h"
#include "commands/HumanFsm.h"
#include "commands/states/FacingStates.h"
#include "commands/states/MovementStates.h"
#include "commands/states/WaitingStates.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/durability/WearServices.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/commands/StateBatches.h"
#include "support/core/ScriptedRandom.h"
#include "support/physics/PhysicsWorlds.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "world/structures/creatures/Doors.h"

#include <memory>
#include <utility>
#include <vector>

namespace StatesTest {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Ecs::Shared::EWeaponType;
using Platform::Vector3;

// The input switch; remembers every write.
struct FakeInput final : Imra::SimpleUi::IInputModule {
    bool IsEnabled() const override { return enabled; }
    void IsEnabled(bool value) override {
        enabled = value;
        writes.push_back(value);
    }
    bool enabled = true;
    std::vector<bool> writes;
};

// Answers one ranged weapon, or none.
struct FakeEquipment final : Trade::IEquipmentProvider {
    ItemsEntity* GetEquippedCloth(InstanceId, Ecs::Shared::ECloth) override { return nullptr; }
    bool IsEquipped(InstanceId, const Zelk::Storekeeper::ItemInstanceId&) override { return false; }
    ItemsEntity* GetEquippedWeapon(InstanceId, EWeaponType type) override {
        return type == EWeaponType::Ranged ? ranged : nullptr;
    }
    ItemsEntity* ranged = nullptr;
};

// Records the switches asked for.
struct FakeWeaponChange final : Ecs::Games::Weapons::IWeaponChangeHelper {
    void SwitchToAny(GameEntity&) override {}
    void SwitchToOther(GameEntity&, EWeaponType type) override { switches.push_back(type); }
    bool Has(const GameEntity&, EWeaponType) override { return false; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity&) override { return {}; }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity&, EWeaponType) override { return {}; }
    std::vector<EWeaponType> switches;
};

// A passage's scene behaviour that records how its cut was switched.
class FakeCut final : public Platform::Engine::ABehaviour, public Ecs::Structures::ICutBehaviour {
public:
    void SetCut(bool isEnabled) override { cuts.push_back(isEnabled); }
    std::vector<bool> cuts;
};

inline Ecs::Npc::NpcDatabase::Tables OneRaider() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry raider;
    raider.Id = Ecs::Npc::NpcId("Raider");
    raider.PushForce = 4.5f;
    tables.List.push_back(raider);
    return tables;
}

struct StatesWorld : CommandsTest::CommandsFixture {
    StatesWorld()
        : service(world.host, world.Physics().Layers()), navigation(active), npcs(OneRaider()),
          followState(game, navigation, active, random),
          pursueState(game, navigation, active, world.Physics(), world.Physics().Layers(), equipment, weapons),
          waypointState(game), walkTroughState(input, structures, actions), enemyWaitState(game, commands, input),
          faceAtState(settings, time), turnToNoiseState(time), pushForceState(game, npcs), waitState(time),
          waitRootState(dudero) {
        structures.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        // Floor: x 0..12, z 0..4. Island: x 30..32, z 30..32, joined to nothing.
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Floor", {0.0f, 0.0f, 0.0f}), 12, 4, 1.0f, {}, 0);
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Island", {30.0f, 0.0f, 30.0f}), 2, 2, 1.0f, {},
                                                         0);
        service.Scan();
        service.Step();
        active.Service(&service);
        settings.RotateIgnoreRadius = 10.0f;
        fsm = std::make_unique<Ecs::Humans::HumanFsm>(
            std::vector<Ecs::Humans::IHumanState*>{&gotoState, &gotoExitState, &followState, &pursueState,
                                                   &waypointState, &walkTroughState, &enemyWaitState, &faceAtState,
                                                   &turnToNoiseState, &hardSetState, &pushForceState, &hiddenState,
                                                   &waitState, &waitRootState},
            commands, actions);
        execute = std::make_unique<Ecs::Humans::HumanFsmExecuteSystem>(game, *fsm);
        clear = std::make_unique<Ecs::Humans::ClearCommandSystem>(commands);
    }
    ~StatesWorld() override { active.Service(nullptr); }

    // A creature run by the machine, standing at the place facing the yaw.
    GameEntity& Walker(const Vector3& position, float yaw = 0.0f) {
        GameEntity& agent = Agent(position);
        agent.AddRotation(yaw);
        agent.isFsm(true);
        return agent;
    }

    // A creature to follow, pursue or walk to; not run by the machine.
    GameEntity& Creature(const Vector3& position) {
        GameEntity& creature = Agent(position);
        creature.AddRotation(0.0f);
        return creature;
    }

    // A closed batch of the states for the agent; the tests give the commands their data before
    // the first frame.
    std::vector<CommandEntity*> Batch(const GameEntity& agent, std::initializer_list<EHumanState> states) {
        return Support::Commands::MakeBatch(commands, batches, agent.id().Value, states);
    }

    CommandEntity& One(const GameEntity& agent, EHumanState state) { return *Batch(agent, {state}).front(); }

    // The machine's frame: the commands finished last frame go, then every agent steps. The
    // commands finished in this frame stay readable until the next.
    void Frame() {
        clear->Execute();
        execute->Execute();
    }

    void At(double seconds) { time.SetRealtimeSinceStartup(seconds); }

    static EStateStatus StatusOf(const CommandEntity& command) { return command.stateStatus().Value; }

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

    std::unique_ptr<Ecs::Humans::HumanFsm> fsm;
    std::unique_ptr<Ecs::Humans::HumanFsmExecuteSystem> execute;
    std::unique_ptr<Ecs::Humans::ClearCommandSystem> clear;
};

} // namespace StatesTest
