#pragma once

// The contexts, the builder and the planners of work on structures in their binding order behind
// the dispatcher, with stand-in listeners, a structure behind every action and a text form of each
// planned command for golden tables.

#include "../../CommandsFixture.h"

#include "ai/navigation/GoToPointSettings.h"
#include "commands/CommandContextExtensions.h"
#include "commands/keys/Ecs/Humans/IAnimationStateListener.h"
#include "commands/planners/CommandBuilder.h"
#include "commands/planners/InteractCommandSystem.h"
#include "commands/planners/structures/PickUpPlanners.h"
#include "commands/planners/structures/StationPlanners.h"
#include "commands/planners/structures/TurretPlanner.h"
#include "commands/planners/structures/UnlockPlanners.h"
#include "creatures/views/TargetPositionSignal.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace CommandsTest {

// Stands for a bound listener; planners attach it and never call it.
struct NamedListener final : Ecs::Humans::IAnimationStateListener {
    explicit NamedListener(const char* label) : name(label) {}
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&, bool) override {}
    bool UntilComplete(GameEntity&, CommandEntity&, bool complete, double) override { return complete; }
    const char* name;
};

struct StructurePlannerWorld : CommandsFixture {
    StructurePlannerWorld() : builder(game, commands, bus, settings, batches) {
        structures.InitializeEntityIndices();
        bus.Subscribe<Ecs::Games::Behaviours::TargetPositionSignal>(
            [this](const Ecs::Games::Behaviours::TargetPositionSignal& signal) { marks.push_back(signal); });
        using namespace Ecs::Handlers;
        incident = Own<IncidentInProgressHumanPlanner>(builder, &incidents);
        Own<UnlockAndOpenStationPlanner>(builder, structures);
        Own<PickUpWithoutWeaponPlanner>(builder, structures);
        Own<PickUpWithWeaponPlanner>(builder, structures);
        Own<PickUpFromShelfPlanner>(builder, structures);
        Own<UnlockPlanner>(builder, unlock);
        Own<PickUpFromEnemyPlanner>(builder, structures);
        Own<OpenStationPlanner>(builder, structures);
        Own<OpenStashPlanner>(builder, unlockByHand);
        Own<OpenPetPlanner>(builder);
        Own<OpenDoorPlanner>(builder, structureAnimation);
        Own<OpenDialogPlanner>(builder);
        Own<LootboxPickupPlanner>(builder, structures);
        Own<UnlockWithToolPlanner>(builder, unlock);
        Own<UnlockWithoutToolPlanner>(builder, unlockByHand);
        Own<GatherResourcesWithToolPlanner>(builder, structures, unlock, analytics);
        Own<GatherOneResourceWithToolPlanner>(builder, structures, gathering, analytics);
        Own<ActivateTurretPlanner>(builder);
        std::vector<Ecs::Handlers::IPlanner*> list;
        for (const auto& planner : planners) list.push_back(planner.get());
        dispatch = std::make_unique<Ecs::Handlers::InteractCommandSystem>(commands, list, actions, batches);
    }

    template <typename T, typename... TArgs>
    T* Own(TArgs&&... args) {
        auto planner = std::make_unique<T>(std::forward<TArgs>(args)...);
        T* raw = planner.get();
        planners.push_back(std::move(planner));
        return raw;
    }

    CommandEntity& Request(const GameEntity& agent, Plan::EActionType type, const ActionsEntity& action) {
        CommandEntity& request =
            Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, agent.id().Value, type);
        request.AddTarget(action.id().Value);
        return request;
    }

    // An interruptible action of the verb at (4, 0, 3), facing 30 degrees, on a fresh structure.
    ActionsEntity& WorkAt(Plan::EActionType type) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddPosition({4.0f, 0.0f, 3.0f});
        ActionsEntity& action = Action({4.0f, 0.0f, 3.0f}, 30.0f);
        action.AddAction(type);
        action.AddActionTarget(structure.id().Value);
        action.AddAnimation(Ecs::Humans::Enums::EHumanAnimatorAction::Eat);
        action.AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction::Dig);
        action.AddDuration(3.0f);
        action.isInterruptible(true);
        return action;
    }

    StructureEntity& StructureOf(const ActionsEntity& action) {
        return *GetEntityWithId(structures, action.actionTarget().Id);
    }

    // One command as a line of a golden table: its state, then what it acts on and the data it
    // carries. "@action" is the action's id, "@structure" the structure behind it.
    std::string Describe(const CommandEntity& command, const ActionsEntity& action) {
        using Ecs::Humans::Enums::EHumanState;
        const EHumanState state = command.action().Type;
        std::string text = ToString(state);
        if (command.hasTarget()) {
            const InstanceId target = command.target().Id;
            text += target == action.id().Value          ? " @action"
                    : target == action.actionTarget().Id ? " @structure"
                                                         : " @other";
        }
        if (command.hasActionSoundName()) text += " " + Ecs::Sound::ToString(command.actionSoundName().Value);
        if (command.hasAgentSoundName()) text += " " + Ecs::Sound::ToString(command.agentSoundName().Value);
        if (command.hasAnimation()) text += " short";
        if (command.hasDuration() && state != EHumanState::LongAnimation)
            text += " for " + Seconds(command.duration().Value);
        if (command.hasIndex()) text += " index " + std::to_string(command.index().Value);
        if (command.hasParentInteractAction() && state != EHumanState::LongAnimation) {
            text += " from " + Ecs::Structures::Texts::ActionTypeText(command.parentInteractAction().Type);
        }
        if (command.isContinue()) text += " continue";
        if (command.hasAnimationListener()) {
            text +=
                std::string(" by ") + static_cast<const NamedListener*>(command.animationListener().Value.get())->name;
        }
        if (command.hasRotation() && state != EHumanState::FaceAt)
            text += " facing " + Seconds(command.rotation().Angle);
        if (command.hasFlag()) text += command.flag().Value ? " keep-facing" : " may-turn";
        if (command.hasBoolean()) text += command.boolean().Value ? " on" : " off";
        if (command.hasText()) text += " '" + command.text().Value + "'";
        if (command.hasStatisticKey()) {
            text += " " + command.statisticKey().Value;
            for (const std::string& prefix : command.statisticKey().Prefix) text += " in " + prefix;
        }
        if (command.hasAnalyticsParameter()) {
            const auto& parameter = command.analyticsParameter();
            text += " " + parameter.Event + "/" + parameter.Name + "/" + parameter.Value;
        }
        return text;
    }

    std::vector<std::string> Described(InstanceId owner, const ActionsEntity& action) {
        std::vector<std::string> lines;
        for (const CommandEntity* command : Batched(owner)) lines.push_back(Describe(*command, action));
        return lines;
    }

    static std::string Seconds(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

    StructureContext structures;
    IncidentContext incidents;
    Platform::Di::SignalBus bus{"Gameplay"};
    Ecs::Games::Agents::GoToPointSettings settings;
    Ecs::Handlers::CommandBuilder builder;
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    NamedListener unlock{"unlock"};
    NamedListener unlockByHand{"hand"};
    NamedListener structureAnimation{"structure"};
    NamedListener gathering{"gathering"};
    std::vector<std::unique_ptr<Ecs::Handlers::IPlanner>> planners;
    Ecs::Handlers::IncidentInProgressHumanPlanner* incident = nullptr;
    std::unique_ptr<Ecs::Handlers::InteractCommandSystem> dispatch;
    std::vector<Ecs::Games::Behaviours::TargetPositionSignal> marks;
};

} // namespace CommandsTest
