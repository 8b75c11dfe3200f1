#pragma once

// Hand-wired: one half of the dispatcher's planners; the structure half is StructurePlannerWorld's.

// The contexts and the builder the interaction planners work with, this half's planners in their
// binding order behind the dispatcher, stand-in listeners and a scripted random source.
//
// The planners are made and bound once in the planners' fixture library; a test includes the
// dispatcher's header when it runs it.

#include "../CommandsFixture.h"

#include "ai/navigation/GoToPointSettings.h"
#include "commands/CommandContextExtensions.h"
#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "commands/planners/CommandBuilder.h"
#include "commands/planners/IPlanner.h"
#include "creatures/views/TargetPositionSignal.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/SignalBus.h"
#include "support/core/ScriptedRandom.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Handlers {
class InteractCommandSystem;
}

namespace CommandsTest {

// A listener that only stands for the bound one; planners attach it and never call it.
struct IdleListener final : Ecs::Humans::IStateListener {
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&, bool) override {}
    bool UntilComplete(GameEntity&, CommandEntity&, bool complete) override { return complete; }
};

struct PlannerWorld : CommandsFixture {
    PlannerWorld();
    ~PlannerWorld() override;

    CommandEntity& Request(const GameEntity& agent, Plan::EActionType type) {
        return Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, agent.id().Value, type);
    }

    StructureEntity& Structure(const std::string& name, const Platform::Vector3& position) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddName(name);
        structure.AddPosition(position);
        return structure;
    }

    // An action on the structure with a long animation, as the loot spots have.
    ActionsEntity& ActionOn(const StructureEntity& structure) {
        ActionsEntity& action = Action(structure.position().Vector, 0.0f);
        action.AddActionTarget(structure.id().Value);
        action.AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction::Brushwood);
        action.AddDuration(3.0f);
        return action;
    }

    // The human states of the owner's batched commands in id order.
    std::vector<std::string> States(InstanceId owner) {
        std::vector<std::string> names;
        for (const CommandEntity* command : Batched(owner)) names.emplace_back(ToString(command->action().Type));
        return names;
    }

    StructureContext structures;
    Platform::Di::SignalBus bus{"Gameplay"};
    Ecs::Games::Agents::GoToPointSettings settings;
    Ecs::Handlers::CommandBuilder builder;
    Support::Core::ScriptedRandom random;
    IdleListener attackListener;
    IdleListener exitListener;
    std::vector<std::unique_ptr<Ecs::Handlers::IPlanner>> planners;
    std::unique_ptr<Ecs::Handlers::InteractCommandSystem> dispatch;
    std::vector<Ecs::Games::Behaviours::TargetPositionSignal> marks;
};

} // namespace CommandsTest
