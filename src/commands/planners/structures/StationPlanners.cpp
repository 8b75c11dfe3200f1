/*
 * Turns an interaction request into a sequence of commands on the builder that each planner holds.
 * The action types passed to the base constructor decide which requests a planner accepts, and the
 * incident planner adds a condition of its own. Each Plan keeps one frame: require the action,
 * start with position and rotation, add the check, add its own steps, complete, count, finish,
 * then mark the destination. The approach returned at the start is carried along, because Mark and
 * the open step take their position from it. The dialogue and pet planners then add a second
 * sequence for the look back.
 */
#include "commands/planners/structures/StationPlanners.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Container.h"

#include <vector>

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Sound::EActionSoundName;
using ::Plan::EActionType;
using StructureWork::AddActionCount;
using StructureWork::AddShortAnimation;
using StructureWork::AddStationCount;
using StructureWork::Approach;
using StructureWork::Mark;
using StructureWork::StructureOf;
using StructureWork::WorkPosition;

// The project's incident context, when the project binds its provider.
IncidentContext* ProjectIncidents(Platform::Di::Container& container) {
    // The walk starts at the given container and goes up through the parents, so the nearest
    // binding wins. An empty result only moves the search one level up; null comes back when no
    // level has a provider. The pointer refers to the provider's own context, so the provider must
    // outlive whoever keeps it.
    for (Platform::Di::Container* at = &container; at != nullptr; at = at->Parent()) {
        std::vector<::Shared::IncidentContextProvider*> bound = at->ResolveAll<::Shared::IncidentContextProvider>();
        if (!bound.empty()) return &bound.front()->Context();
    }
    return nullptr;
}

} // namespace

UnlockAndOpenStationPlanner::UnlockAndOpenStationPlanner(const UnlockAndOpenStationPlannerNeeds& needs,
                                                         CommandBuilder& builder)
    : AStructurePlanner(builder, "UnlockAndOpenStationPlanner", {EActionType::StationReady}), Keeps(needs) {}

void UnlockAndOpenStationPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    // A null action throws here, before anything has been added to the builder.
    ActionsEntity& action = RequireAction(given, request);
    // May be null, for example when the action has no target; AddStationCount then counts nothing
    // and the opening is planned all the same.
    const StructureEntity* structure = StructureOf(_structures, action);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    AddShortAnimation(_builder, action);
    _builder.AddOpen(action, WorkPosition(approach));
    // The unlock is added after the open command and before the completion; OpenStationPlanner has
    // neither this step nor the short animation.
    _builder.AddFastUnlock(action);
    _builder.AddActionSound(action, EActionSoundName::Open);
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    AddStationCount(_builder, structure);
    _builder.Finish();
    Mark(_builder, approach);
}

// One plan serves many action types, and some of them may lead to a target without a station. To
// send another type through the same steps, add it to this list.
OpenStationPlanner::OpenStationPlanner(const OpenStationPlannerNeeds& needs, CommandBuilder& builder)
    : AStructurePlanner(builder, "OpenStationPlanner",
                        {EActionType::StationOpen, EActionType::StationRepair, EActionType::DialogueBlocker,
                         EActionType::DialogueQuest, EActionType::DailyDropOpen, EActionType::DailyDropUnavailable,
                         EActionType::MailboxOpen, EActionType::Sleep, EActionType::ScoutOpen, EActionType::ScoutInMap,
                         EActionType::ScoutNotReady, EActionType::ScoutReady, EActionType::BurglarOpen,
                         EActionType::ChestOpen, EActionType::OpenRaids, EActionType::RepairMotorcycle,
                         EActionType::OpenMotorcycle}),
      Keeps(needs) {}

void OpenStationPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const StructureEntity* structure = StructureOf(_structures, action);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    // No animation is added before the opening here, unlike in the other planners of this group.
    _builder.AddOpen(action, WorkPosition(approach));
    _builder.AddActionSound(action, EActionSoundName::Open);
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    // Two counts are kept: the line above counts by action type, this one by station id. A
    // structure without a station gets only the first.
    AddStationCount(_builder, structure);
    _builder.Finish();
    Mark(_builder, approach);
}

// Quest is also on the list of IncidentInProgressHumanPlanner, so both planners accept a Quest
// request while an incident is current.
OpenDialogPlanner::OpenDialogPlanner(CommandBuilder& builder)
    : AStructurePlanner(builder, "OpenDialogPlanner",
                        {EActionType::Dialogue, EActionType::Quest, EActionType::Task, EActionType::Heal}) {}

void OpenDialogPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    AddShortAnimation(_builder, action);
    _builder.AddOpen(action, WorkPosition(approach));
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
    // The look back is a sequence of its own with its own Finish. It starts only after the agent's
    // sequence is finished and its destination marked.
    _builder.CreateLookBack(request, action);
    _builder.Finish();
}

OpenPetPlanner::OpenPetPlanner(CommandBuilder& builder)
    : AStructurePlanner(builder, "OpenPetPlanner", {EActionType::Pet}) {}

void OpenPetPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    // The sound is added ahead of the animation and the opening, so the answer comes first in the
    // plan.
    _builder.AddAgentSound(action, Ecs::Sound::EAgentSoundName::Accept);
    AddShortAnimation(_builder, action);
    _builder.AddOpen(action, WorkPosition(approach));
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
    _builder.CreateLookBack(request, action);
    _builder.Finish();
}

// Looks the incident context up once, at construction, and hands it to the other constructor. A
// provider bound later is not noticed.
IncidentInProgressHumanPlanner::IncidentInProgressHumanPlanner(CommandBuilder& builder,
                                                               Platform::Di::Container& container)
    : IncidentInProgressHumanPlanner(builder, ProjectIncidents(container)) {}

// Keeps the pointer without owning it; null is valid and makes Accepts refuse every request.
IncidentInProgressHumanPlanner::IncidentInProgressHumanPlanner(CommandBuilder& builder, IncidentContext* incidents)
    : AStructurePlanner(builder, "IncidentInProgressHumanPlanner",
                        {EActionType::IncidentInProgress, EActionType::Quest}),
      _incidents(incidents) {}

// The type test runs first, so the incident context is read only for requests of a listed type.
// The answer can change between calls, as the current incident is asked for each time.
bool IncidentInProgressHumanPlanner::Accepts(CommandEntity& request) {
    return AStructurePlanner::Accepts(request) && IsIncidentCurrent();
}

bool IncidentInProgressHumanPlanner::IsIncidentCurrent() const {
    // The incident in progress is the one the Incident context flags as current.
    return _incidents != nullptr && _incidents->currentIncidentEntity() != nullptr;
}

void IncidentInProgressHumanPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    AddShortAnimation(_builder, action);
    // Takes the place that AddOpen has in the dialogue plan, so no window is opened and the work
    // position is needed only for Mark.
    _builder.AddIncidentInProgress(action);
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

} // namespace Ecs::Handlers
