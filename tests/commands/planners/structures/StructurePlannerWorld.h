#pragma once

// Hand-wired: the structure half of the dispatcher's planners; PlannerWorld has the rest.

// The contexts, the builder and the planners of work on structures in their binding order behind
// the dispatcher, with stand-in listeners, a structure behind every action and a text form of each
// planned command for golden tables.
//
// The planners are made and bound once in the structure planners' fixture library; a test includes
// the headers of the planners and the dispatcher it runs itself.

#include "../../CommandsFixture.h"

#include "ai/navigation/GoToPointSettings.h"
#include "commands/keys/Ecs/Humans/IAnimationStateListener.h"
#include "commands/planners/CommandBuilder.h"
#include "commands/planners/IPlanner.h"
#include "creatures/views/TargetPositionSignal.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Handlers {
class IncidentInProgressHumanPlanner;
class InteractCommandSystem;
} // namespace Ecs::Handlers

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
    StructurePlannerWorld();
    ~StructurePlannerWorld() override;

    CommandEntity& Request(const GameEntity& agent, Plan::EActionType type, const ActionsEntity& action);

    // An interruptible action of the verb at (4, 0, 3), facing 30 degrees, on a fresh structure.
    ActionsEntity& WorkAt(Plan::EActionType type);

    StructureEntity& StructureOf(const ActionsEntity& action);

    // One command as a line of a golden table: its state, then what it acts on and the data it
    // carries. "@action" is the action's id, "@structure" the structure behind it.
    std::string Describe(const CommandEntity& command, const ActionsEntity& action);

    std::vector<std::string> Described(InstanceId owner, const ActionsEntity& action);

    static std::string Seconds(float value);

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
