/*
 * Carries a structure's end time to its actions and from there to their icons. A Clock or
 * Timestamp change turns the end time into seconds left, stored as TimeTick on each action that
 * targets the structure. The frame system lowers and replaces that value, and each replacement
 * makes the icon redraw. At zero it clears the structure's Clock, whose removal strips the ticks
 * still left on the structure's other actions, and a removed tick hides its icon's timer.
 */
#include "commands/clocks/ActionClockSystems.h"

#include "core/text/TimeFormatExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"

namespace Ecs::Structures {

namespace ActionClockSystems {

using Platform::Ecs::GroupEvent;

// Timestamp holds the end time and Id finds the actions, so both must be there before either is
// read. An end time already past still passes.
bool HasRunningClock(const StructureEntity& structure) {
    return structure.isClock() && structure.hasTimestamp() && structure.hasId();
}

} // namespace ActionClockSystems

StructureClockAddedSystem::StructureClockAddedSystem(const StructureClockSystemNeeds& needs,
                                                     StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Clock())), Keeps(needs) {}

void StructureClockAddedSystem::SetTimeTicks(ActionsContext& actions, const ::Ecs::IClock& clock,
                                             const StructureEntity& structure) {
    // With an end of 1000 and a clock at 940, each action gets 60. The result isn't clamped: an
    // end already past gives zero or less, which the next Execute treats as run out.
    const double left = structure.timestamp().Value - static_cast<double>(clock.Timestamp());
    for (ActionsEntity* action : GetEntitiesWithActionTarget(actions, structure.id().Value))
        action->ReplaceTimeTick(left);
}

// Clock may arrive before Timestamp. The structure is then dropped here, and
// StructureTimerChangeSystem picks it up when the Timestamp comes.
bool StructureClockAddedSystem::Filter(StructureEntity* entity) { return ActionClockSystems::HasRunningClock(*entity); }

void StructureClockAddedSystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* structure : entities) SetTimeTicks(_actions, _clock, *structure);
}

StructureTimerChangeSystem::StructureTimerChangeSystem(const StructureClockSystemNeeds& needs,
                                                       StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Timestamp())), Keeps(needs) {}

bool StructureTimerChangeSystem::Filter(StructureEntity* entity) {
    return ActionClockSystems::HasRunningClock(*entity);
}

// The seconds left are worked out afresh from the new end, so whatever had been counted down
// before is overwritten.
void StructureTimerChangeSystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* structure : entities)
        StructureClockAddedSystem::SetTimeTicks(_actions, _clock, *structure);
}

StructureClockRemovedSystem::StructureClockRemovedSystem(const StructureClockRemovedSystemNeeds& needs,
                                                         StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Clock(), ActionClockSystems::GroupEvent::Removed)),
      Keeps(needs) {}

// A Clock that was cleared and set again before this system ran is still running, so its actions
// keep their ticks.
bool StructureClockRemovedSystem::Filter(StructureEntity* entity) { return !entity->isClock() && entity->hasId(); }

void StructureClockRemovedSystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* structure : entities) {
        // The action whose count-down ended may have lost its tick in Execute already, hence the
        // check before removal.
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure->id().Value))
            if (action->hasTimeTick()) action->RemoveTimeTick();
    }
}

TimeTickDecrementSystem::TimeTickDecrementSystem(const TimeTickDecrementSystemNeeds& needs)
    : Keeps(needs), _ticks(needs._actions.GetGroup(ActionsMatcher::TimeTick())) {}

void TimeTickDecrementSystem::Execute() {
    const double delta = static_cast<double>(_time.DeltaTime());
    // A snapshot: an ended tick leaves the group, and clearing a Clock may take others with it.
    for (ActionsEntity* action : _ticks.GetEntities(_buffer)) {
        if (!action->hasTimeTick()) continue;
        // With 0.01 left and a frame of 0.016 the result is -0.006, so the count-down ends in this
        // frame; exactly zero ends it too.
        const double left = action->timeTick().Value - delta;
        if (left > 0.0) {
            action->ReplaceTimeTick(left);
            continue;
        }
        StructureEntity* structure =
            action->hasActionTarget() ? GetEntityWithId(_structures, action->actionTarget().Id) : nullptr;
        // A structure removed while its clock ran has no Clock left to clear.
        if (structure != nullptr) structure->isClock(false);
        // Checked again because clearing the Clock just above may already have taken this action's
        // tick.
        if (action->hasTimeTick()) action->RemoveTimeTick();
    }
    // Drops the entity pointers so none are held over to the next frame.
    _buffer.clear();
}

TimeTickAddedSystem::TimeTickAddedSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::TimeTick())) {}

// An action without an icon yet is skipped. Once it has one, the next frame's replaced tick brings
// it back here, so the timer still appears.
bool TimeTickAddedSystem::Filter(ActionsEntity* entity) { return entity->hasTimeTick() && entity->hasIconBehaviour(); }

void TimeTickAddedSystem::React(std::vector<ActionsEntity*>& entities) {
    for (const ActionsEntity* action : entities) {
        auto* drawer = dynamic_cast<Ui::Hud::ActionIconDrawerBehaviour*>(action->iconBehaviour().Component.Get());
        // An icon behaviour of another type has no timer to show and is passed over.
        if (drawer == nullptr) continue;
        drawer->SetTimerVisibility(true);
        drawer->SetTime(action->timeTick().Value, Zelk::Extensions::ETimeFormat::FullDigital);
    }
}

TimeTickRemovedSystem::TimeTickRemovedSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::TimeTick(), ActionClockSystems::GroupEvent::Removed)) {}

// A tick given again before this runs keeps its timer visible.
bool TimeTickRemovedSystem::Filter(ActionsEntity* entity) {
    return !entity->hasTimeTick() && entity->hasIconBehaviour();
}

void TimeTickRemovedSystem::React(std::vector<ActionsEntity*>& entities) {
    for (const ActionsEntity* action : entities) {
        auto* drawer = dynamic_cast<Ui::Hud::ActionIconDrawerBehaviour*>(action->iconBehaviour().Component.Get());
        if (drawer != nullptr) drawer->SetTimerVisibility(false);
    }
}

} // namespace Ecs::Structures
