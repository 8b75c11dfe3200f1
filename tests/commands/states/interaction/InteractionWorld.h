/*
 * Runs scripted commands through the state machine with real contexts and states, while windows,
 * input, parents and notices are replaced by recorders. A test creates agents and structures, puts
 * commands on an agent with Batch or One, adds the data each command needs, sets the clock with At
 * and then calls Frame. The states act on the shared contexts and fakes, which the test reads
 * afterwards together with the command's status. Nothing moves between frames, so a change to an
 * entity or the clock takes effect at the next Frame.
 */
#pragma once

// Hand-wired: its frame clears commands before the state machine steps; the game binds them the other way.

// The interaction states in the real machine: the contexts, a clock the tests set, a scene for the
// bodies and turrets, and fakes that write down the windows opened, the input switches, the
// re-parenting and the notice shown. Each test scripts batches and steps frames.

#include "../../CommandsFixture.h"

#include "commands/CommandContextExtensions.h"
#include "commands/HumanFsm.h"
#include "commands/listeners/ActionOpeners.h"
#include "commands/states/interaction/InteractionStates.h"
#include "commands/states/interaction/PresentationStates.h"
#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "commands/states/interaction/WindowStates.h"
#include "core/views/ParentProvider.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/commands/StateBatches.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/simpleui/IInputModule.h"

#include <memory>
#include <string>
#include <vector>

namespace InteractionTest {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Platform::Vector3;

struct FakeInput final : Imra::SimpleUi::IInputModule {
    bool IsEnabled() const override { return enabled; }
    void IsEnabled(bool value) override {
        enabled = value;
        // Writes are noted even when the value does not change, so a test sees the whole sequence
        // and not just the final setting.
        writes.push_back(value);
    }
    bool enabled = true;
    std::vector<bool> writes;
};

// Puts an object back at the top of the scene, where the default parent of these tests is.
struct FakeParents final : Ecs::Views::IParentProvider {
    void SetParent(Platform::Engine::SceneObject& children) override {
        children.SetParent(nullptr);
        ++calls;
    }
    // Counts the calls, which tells a body released through this provider from one that never had
    // a parent.
    int calls = 0;
};

struct FakeNotice final : Ecs::Structures::IWaitForUpdateNotifyProcessor {
    void Show() override { ++shown; }
    int shown = 0;
};

// Writes down every action offered and opens those it accepts.
struct FakeOpener final : Ecs::Handlers::IActionOpener {
    explicit FakeOpener(bool accepting) : accepts(accepting) {}
    bool Accepts(ActionsEntity&) override {
        // Counted before the answer is given, so refusals count too. A zero proves that the opener
        // was never reached.
        ++asked;
        return accepts;
    }
    void Open(ActionsEntity& action) override { opened.push_back(action.id().Value); }
    // Fixed for the life of the opener, whatever action is offered.
    bool accepts;
    int asked = 0;
    std::vector<InstanceId> opened;
};

// An empty behaviour. It exists so that an entity can hold a reference to a behaviour on a scene
// object, through which the states find that object.
class View final : public Platform::Engine::ABehaviour {};

struct InteractionWorld : CommandsTest::CommandsFixture {
    // The states are initialised with the contexts and fakes, so those are declared further up in
    // the class and exist by the time the states are built. They also outlive the states, as
    // members are destroyed in reverse order.
    InteractionWorld()
        : openState({{&declining, &accepting}, actions}), interactState(structures, time),
          turretState(windows, actions, structures, parents), fastUnlockState(actions, structures),
          emptyWindowState(windows), movieModeState(windows), buildingModeState(building, windows),
          waitForUpdateState(notice), lockInputState(input), unlockInputState(input), switchInputState(input),
          cameraState(structures, time), noCameraState(structures), handsState(structures) {
        // The indices are set up before a test can create an entity, so that none is missed by
        // lookups.
        structures.InitializeEntityIndices();
        building.InitializeEntityIndices();
        // The machine gets plain pointers to states that are members of this struct. A new state
        // has to be added to this list as well as declared, or its commands find no state here.
        fsm = std::make_unique<Ecs::Humans::HumanFsm>(
            Ecs::Humans::HumanFsmNeeds{commands, actions},
            std::vector<Ecs::Humans::IHumanState*>{
                &openState, &interactState, &turretState, &fastUnlockState, &emptyWindowState, &movieModeState,
                &buildingModeState, &waitForUpdateState, &lockInputState, &unlockInputState, &switchInputState,
                &cameraState, &noCameraState, &handsState, &noHandsState});
        execute =
            std::make_unique<Ecs::Humans::HumanFsmExecuteSystem>(Ecs::Humans::HumanFsmExecuteSystemNeeds{game, *fsm});
        clear = std::make_unique<Ecs::Humans::ClearCommandSystem>(Ecs::Humans::ClearCommandSystemNeeds{commands});
    }

    GameEntity& Walker(const Vector3& position, float yaw = 0.0f) {
        GameEntity& agent = Agent(position);
        agent.AddRotation(yaw);
        agent.isFsm(true);
        return agent;
    }

    // The structure starts with an id and a position only. It has no name, radius, built mark or
    // lock, and a test adds those it depends on.
    StructureEntity& Structure(const Vector3& position) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddPosition(position);
        return structure;
    }

    // An action of the structure, standing where the creature should.
    ActionsEntity& ActionOf(const StructureEntity& structure, const Vector3& position, float angle = 0.0f) {
        ActionsEntity& action = Action(position, angle);
        // This id is the link from an action to its structure. Commands that target an action,
        // such as Turret and FastUnlock, find the structure through it.
        action.AddActionTarget(structure.id().Value);
        action.AddOwnerType(Ecs::Structures::EOwnerType::Structure);
        return action;
    }

    // Gives the entity a view on a new object of the scene, and returns the object.
    template <class TEntity>
    Platform::Engine::SceneObject& Body(TEntity& entity, const std::string& name) {
        Platform::Engine::SceneObject& object = host.CreateObject(name);
        // The behaviour goes on the object first, because the reference handed to the entity is
        // made from it.
        View& view = object.AddBehaviour<View>();
        entity.AddBehaviour(object.GetBehaviourRefTo(view));
        return object;
    }

    // Commands come back in the order of the states, so batch[1] belongs to the second one.
    // Calling this again for the same agent makes a newer batch, which cuts short one still
    // running.
    std::vector<CommandEntity*> Batch(const GameEntity& agent, std::initializer_list<EHumanState> states) {
        return Support::Commands::MakeBatch(commands, batches, agent.id().Value, states);
    }

    CommandEntity& One(const GameEntity& agent, EHumanState state) { return *Batch(agent, {state}).front(); }

    void Frame() {
        // Clearing comes first so that a status set by the step can still be read after Frame
        // returns. A finished command should be checked before the next Frame.
        clear->Execute();
        execute->Execute();
    }

    // Sets an absolute time and steps nothing. The states notice it at the next Frame.
    void At(double seconds) { time.SetRealtimeSinceStartup(seconds); }

    static EStateStatus StatusOf(const CommandEntity& command) { return command.stateStatus().Value; }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    StructureContext structures;
    BuildingContext building;
    PopupTests::NotingOpener windows;
    FakeInput input;
    FakeParents parents;
    FakeNotice notice;
    // The open state asks this one first and the accepting one second, so an ordinary opening
    // passes one refusal on its way.
    FakeOpener declining{false};
    FakeOpener accepting{true};

    Ecs::Humans::States::OpenHumanState openState;
    Ecs::Humans::States::InteractHumanState interactState;
    Ecs::Humans::States::TurretHumanState turretState;
    Ecs::Humans::States::FastUnlockState fastUnlockState;
    Ecs::Humans::States::EmptyWindowHumanState emptyWindowState;
    Ecs::Humans::States::ActivateMovieModeHumanState movieModeState;
    Ecs::Humans::States::BuildingModeHumanState buildingModeState;
    Ecs::Humans::States::WaitForUpdateHumanState waitForUpdateState;
    Ecs::Humans::States::LockInputHumanState lockInputState;
    Ecs::Humans::States::UnlockInputHumanState unlockInputState;
    Ecs::Humans::States::SwitchInputHumanState switchInputState;
    Ecs::Humans::States::ActivateStructureCameraHumanState cameraState;
    Ecs::Humans::States::DeactivateStructureCameraHumanState noCameraState;
    Ecs::Humans::States::ActivateStructureIkHandsHumanState handsState;
    Ecs::Humans::States::DeactivateStructureIkHandsHumanState noHandsState;

    // Declared last and therefore destroyed first, while the states and contexts they point to
    // still exist.
    std::unique_ptr<Ecs::Humans::HumanFsm> fsm;
    std::unique_ptr<Ecs::Humans::HumanFsmExecuteSystem> execute;
    std::unique_ptr<Ecs::Humans::ClearCommandSystem> clear;
};

} // namespace InteractionTest
