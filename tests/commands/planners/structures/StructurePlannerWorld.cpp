// The planners of work on structures, made once for their tests.

#include "StructurePlannerWorld.h"

#include "commands/CommandContextExtensions.h"
#include "commands/planners/InteractCommandSystem.h"
#include "commands/planners/structures/PickUpPlanners.h"
#include "commands/planners/structures/StationPlanners.h"
#include "commands/planners/structures/TurretPlanner.h"
#include "commands/planners/structures/UnlockPlanners.h"
#include "ecs/Structure/StructureTexts.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CommandsTest {

namespace {

// Builds a test world where a request to work on a structure goes through the dispatcher to a
// planner and the resulting commands are read back as short text. The constructor fills one vector
// that owns the planners, then gives the dispatcher raw pointers in the same order. WorkAt makes
// an action with a structure behind it, Request addresses a command to that action, and Described
// turns what an owner was given into lines to compare. Target positions published on the bus
// gather in marks, which tests clear between rounds.
template <typename T, typename... TArgs>
T* Own(std::vector<std::unique_ptr<Ecs::Handlers::IPlanner>>& planners, TArgs&&... args) {
    auto planner = std::make_unique<T>(std::forward<TArgs>(args)...);
    // Taken before the move, which leaves planner null. The object itself stays put when the
    // vector grows, so the returned pointer is good for as long as the vector holds it.
    T* raw = planner.get();
    planners.push_back(std::move(planner));
    return raw;
}

} // namespace

// Members are built in the order the class declares them, so bus and settings must stay declared
// above builder, which receives them here.
StructurePlannerWorld::StructurePlannerWorld() : builder({game, commands, bus, settings, batches}) {
    // Done before a test creates a structure, because StructureOf finds structures by id.
    structures.InitializeEntityIndices();
    bus.Subscribe<Ecs::Games::Behaviours::TargetPositionSignal>(
        [this](const Ecs::Games::Behaviours::TargetPositionSignal& signal) { marks.push_back(signal); });
    using namespace Ecs::Handlers;
    // First in the list, and the one planner whose pointer is kept: tests call its Accepts and
    // Plan directly. The incident context goes in as a pointer because it may be null.
    incident = Own<IncidentInProgressHumanPlanner>(planners, builder, &incidents);
    Own<UnlockAndOpenStationPlanner>(planners, UnlockAndOpenStationPlannerNeeds{structures}, builder);
    Own<PickUpWithoutWeaponPlanner>(planners, PickUpWithoutWeaponPlannerNeeds{structures}, builder);
    Own<PickUpWithWeaponPlanner>(planners, PickUpWithWeaponPlannerNeeds{structures}, builder);
    Own<PickUpFromShelfPlanner>(planners, PickUpFromShelfPlannerNeeds{structures}, builder);
    Own<UnlockPlanner>(planners, builder, unlock);
    Own<PickUpFromEnemyPlanner>(planners, PickUpFromEnemyPlannerNeeds{structures}, builder);
    Own<OpenStationPlanner>(planners, OpenStationPlannerNeeds{structures}, builder);
    // The listener's label ends up in the golden text: this one gives "by hand", while unlock
    // gives "by unlock".
    Own<OpenStashPlanner>(planners, builder, unlockByHand);
    Own<OpenPetPlanner>(planners, builder);
    Own<OpenDoorPlanner>(planners, builder, structureAnimation);
    Own<OpenDialogPlanner>(planners, builder);
    Own<LootboxPickupPlanner>(planners, LootboxPickupPlannerNeeds{structures}, builder);
    Own<UnlockWithToolPlanner>(planners, builder, unlock);
    Own<UnlockWithoutToolPlanner>(planners, builder, unlockByHand);
    Own<GatherResourcesWithToolPlanner>(planners, GatherResourcesWithToolPlannerNeeds{structures, unlock, analytics},
                                        builder);
    Own<GatherOneResourceWithToolPlanner>(
        planners, GatherOneResourceWithToolPlannerNeeds{structures, gathering, analytics}, builder);
    Own<ActivateTurretPlanner>(planners, builder);
    // Filled after the last Own call; a planner added to the vector later would not be in this
    // list.
    std::vector<Ecs::Handlers::IPlanner*> list;
    for (const auto& planner : planners) list.push_back(planner.get());
    dispatch = std::make_unique<Ecs::Handlers::InteractCommandSystem>(
        Ecs::Handlers::InteractCommandSystemNeeds{list, actions, batches}, commands);
}

// Defined here because the header only forward declares the dispatcher, and unique_ptr needs the
// complete type to delete it.
StructurePlannerWorld::~StructurePlannerWorld() = default;

CommandEntity& StructurePlannerWorld::Request(const GameEntity& agent, Plan::EActionType type,
                                              const ActionsEntity& action) {
    CommandEntity& request = Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, agent.id().Value, type);
    // The target is the action, not the structure; the structure is reached through the action's
    // own target.
    request.AddTarget(action.id().Value);
    return request;
}

ActionsEntity& StructurePlannerWorld::WorkAt(Plan::EActionType type) {
    StructureEntity& structure = *structures.CreateEntity();
    structure.AddId(Gaming::InstanceIdGenerator::GetNext());
    structure.AddPosition({4.0f, 0.0f, 3.0f});
    ActionsEntity& action = Action({4.0f, 0.0f, 3.0f}, 30.0f);
    action.AddAction(type);
    action.AddActionTarget(structure.id().Value);
    // Both a short and a long animation are set, so one action serves verbs that plan either kind.
    action.AddAnimation(Ecs::Humans::Enums::EHumanAnimatorAction::Eat);
    action.AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction::Dig);
    action.AddDuration(3.0f);
    action.isInterruptible(true);
    return action;
}

StructureEntity& StructurePlannerWorld::StructureOf(const ActionsEntity& action) {
    // The result is dereferenced at once, so the action must still point at a structure. A test
    // that redirects the action to a creature has to fetch the structure first.
    return *GetEntityWithId(structures, action.actionTarget().Id);
}

// Parts are appended in a fixed order that the golden tables depend on. A sound command gives
// "SoundOneShot", then " @action", " PickUp" and " for 0.5".
std::string StructurePlannerWorld::Describe(const CommandEntity& command, const ActionsEntity& action) {
    using Ecs::Humans::Enums::EHumanState;
    const EHumanState state = command.action().Type;
    std::string text = ToString(state);
    if (command.hasTarget()) {
        const InstanceId target = command.target().Id;
        // Ids are generated, so they are replaced by names that stay the same from run to run.
        text += target == action.id().Value          ? " @action"
                : target == action.actionTarget().Id ? " @structure"
                                                     : " @other";
    }
    if (command.hasActionSoundName()) text += " " + Ecs::Sound::ToString(command.actionSoundName().Value);
    if (command.hasAgentSoundName()) text += " " + Ecs::Sound::ToString(command.agentSoundName().Value);
    if (command.hasAnimation()) text += " short";
    // A long animation's duration and parent action are left out, so its line carries no " for 3"
    // from WorkAt.
    if (command.hasDuration() && state != EHumanState::LongAnimation)
        text += " for " + Seconds(command.duration().Value);
    if (command.hasIndex()) text += " index " + std::to_string(command.index().Value);
    if (command.hasParentInteractAction() && state != EHumanState::LongAnimation) {
        text += " from " + Ecs::Structures::Texts::ActionTypeText(command.parentInteractAction().Type);
    }
    if (command.isContinue()) text += " continue";
    if (command.hasAnimationListener()) {
        // The cast holds only while the attached listeners are NamedListener objects, as those
        // wired in the constructor are.
        text += std::string(" by ") + static_cast<const NamedListener*>(command.animationListener().Value.get())->name;
    }
    // The angle of a FaceAt is left out of the text; tests compare it as a number instead.
    if (command.hasRotation() && state != EHumanState::FaceAt) text += " facing " + Seconds(command.rotation().Angle);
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

std::vector<std::string> StructurePlannerWorld::Described(InstanceId owner, const ActionsEntity& action) {
    std::vector<std::string> lines;
    for (const CommandEntity* command : Batched(owner)) lines.push_back(Describe(*command, action));
    return lines;
}

std::string StructurePlannerWorld::Seconds(float value) {
    char text[32];
    // %g drops trailing zeros, so 30.0f becomes "30" and 0.75f stays "0.75". Angles use this as
    // well as durations.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace CommandsTest
