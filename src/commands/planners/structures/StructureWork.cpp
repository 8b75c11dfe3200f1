/*
 * Supplies the steps that the structure planners share: the base class's type test and null check,
 * the lookup of the target structure, and helpers that add animations, waits, arming and
 * statistics. The helpers keep no state and append to the builder passed in, so a planner's order
 * of calls is the order in which its steps are added. A missing structure is handled in two ways:
 * StructureOf returns null, which the counting helpers tolerate, while RequireStructure throws.
 */
#include "commands/planners/structures/StructureWork.h"

#include "commands/keys/Ecs/Humans/IAnimationStateListener.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"

#include <algorithm>

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanState;

constexpr const char* SceneNameKey = "SceneName";
constexpr const char* LootEvent = "Loot";

} // namespace

// The presence test must come first, since the type is read from the interact action. A planner
// with an empty list accepts nothing.
bool AStructurePlanner::Accepts(CommandEntity& request) {
    return request.hasInteractAction() &&
           std::find(_accepted.begin(), _accepted.end(), request.interactAction().Type) != _accepted.end();
}

// Gives callers a reference, so the rest of a plan needs no null check. The exception names the
// planner and the request.
ActionsEntity& AStructurePlanner::RequireAction(ActionsEntity* action, const CommandEntity& request) const {
    if (action == nullptr) {
        throw Platform::Exception(std::string("[") + _name + "] No action for " + request.ToString());
    }
    return *action;
}

namespace StructureWork {

// The first half of the approach must be set, as it is read without a check; only the second half
// may be null.
Platform::Vector3 WorkPosition(const Approach& approach) { return approach.first->position().Vector; }

// An approach without a rotation command gives 0.0f, and Mark passes that on as the angle.
float WorkAngle(const Approach& approach) {
    return approach.second != nullptr ? approach.second->rotation().Angle : 0.0f;
}

void Mark(CommandBuilder& builder, const Approach& approach) {
    builder.MarkDestination(WorkPosition(approach), WorkAngle(approach));
}

// An action without a target gives null without any lookup in the context.
StructureEntity* StructureOf(StructureContext& structures, const ActionsEntity& action) {
    return action.hasActionTarget() ? GetEntityWithId(structures, action.actionTarget().Id) : nullptr;
}

// For plans that cannot go on without the structure; the planner's name is used only in the
// message.
StructureEntity& RequireStructure(StructureContext& structures, const ActionsEntity& action, const char* planner) {
    StructureEntity* structure = StructureOf(structures, action);
    if (structure == nullptr) {
        throw Platform::Exception(std::string("[") + planner + "] No structure behind " + action.ToString());
    }
    return *structure;
}

// A structure that has no signal counts as not searched, and so does one whose signal is inactive.
bool SearchedBefore(const StructureEntity& structure) { return structure.hasSignal() && structure.signal().IsActive(); }

// The action must carry an animation, which is read without a check.
CommandEntity& AddShortAnimation(CommandBuilder& builder, const ActionsEntity& action) {
    CommandEntity& command = builder.AddCommand(EHumanState::Animation);
    command.AddAnimation(action.animation().Action);
    return command;
}

CommandEntity& AddLongAnimation(CommandBuilder& builder, const CommandEntity& request, const ActionsEntity& action,
                                const Approach& approach, bool resume, Humans::IAnimationStateListener* listener) {
    CommandEntity& command = builder.AddAnimation(request, action, WorkPosition(approach));
    // The flag is touched only when resuming; otherwise the command keeps what the builder gave
    // it.
    if (resume) command.isContinue(true);
    if (listener != nullptr) command.AddAnimationListener(Held(*listener));
    return command;
}

CommandEntity& AddWait(CommandBuilder& builder, float seconds) {
    CommandEntity& command = builder.AddCommand(EHumanState::Wait);
    command.AddDuration(seconds);
    return command;
}

CommandEntity& AddVisualDisarm(CommandBuilder& builder, const ActionsEntity& action) {
    return builder.AddCommandWithTarget(EHumanState::VisualDisarm, action);
}

CommandEntity& AddVisualArm(CommandBuilder& builder) { return builder.AddCommand(EHumanState::VisualArm); }

CommandEntity& AddVisualArm(CommandBuilder& builder, const ActionsEntity& action) {
    return builder.AddCommandWithTarget(EHumanState::VisualArm, action);
}

// If the type's text is "Sleep", the key is "Action.Sleep". Both action counts build their key
// here, so they differ only in the prefix.
std::string ActionKey(const ActionsEntity& action) {
    return "Action." + Structures::Texts::ActionTypeText(action.action().Type);
}

void AddActionCount(CommandBuilder& builder, const ActionsEntity& action) {
    builder.AddStatistics(ActionKey(action), {});
}

void AddActionCountInScene(CommandBuilder& builder, const ActionsEntity& action,
                           Zelk::Analytics::IAnalytics& analytics) {
    // Before any scene has stored its name the count is kept without a prefix, never under an
    // empty one.
    std::vector<std::string> prefix;
    if (analytics.HasValue(SceneNameKey)) prefix.push_back(analytics.GetValue(SceneNameKey));
    builder.AddStatistics(ActionKey(action), std::move(prefix));
}

// Counts under the station's id: an id that reads "Bench" gives "Bench.Opened".
void AddStationCount(CommandBuilder& builder, const StructureEntity* structure) {
    if (structure == nullptr || !structure->hasStation()) return;
    builder.AddStatistics(structure->station().Id.ToString() + ".Opened", {});
}

// Adds no command at all when there is no structure or it has no resource name, so an event is
// never sent without its value.
void AddResourceAnalytics(CommandBuilder& builder, const StructureEntity* structure, const char* name) {
    if (structure == nullptr || !structure->hasResourceName()) return;
    builder.AddCommand(EHumanState::Analytics)
        .AddAnalyticsParameter(LootEvent, name, Structures::Texts::ResourceNameText(structure->resourceName().Value));
}

// Wraps the listener without owning it: the empty first argument means there is no reference
// count, and the listener is not deleted when the last copy goes. The listener must therefore
// outlive every command that holds the pointer.
std::shared_ptr<Humans::IAnimationStateListener> Held(Humans::IAnimationStateListener& listener) {
    return std::shared_ptr<Humans::IAnimationStateListener>(std::shared_ptr<void>(), &listener);
}

} // namespace StructureWork

} // namespace Ecs::Handlers
