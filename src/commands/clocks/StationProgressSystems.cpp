/*
 * Turns a station's blueprint queue into a progress bar on the icons of the actions that target
 * the station. A queue change makes the update system write a full time, an end time and an icon
 * id into StationProgress, and this component is what links the three systems. The visibility
 * system works the bar out from it and the clock without looking at the queue again. When the
 * component is removed, the hide system puts the icon's own picture back.
 */
#include "commands/clocks/StationProgressSystems.h"

#include "ecs/Actions/ActionsComponentsLookup.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Matcher.h"
#include "services/logging/D.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "world/stations/keys/BlueprintQueueElement.h"
#include "world/stations/keys/EStationType.h"

#include <algorithm>
#include <string>

namespace Ecs::Structures {

namespace StationProgressSystems {

using Platform::Ecs::GroupEvent;

Ui::Hud::ActionIconDrawerBehaviour* DrawerOf(const ActionsEntity& action) {
    // The cast gives null when the linked component is another kind of view, so callers test the
    // result. The action must have IconBehaviour before this is called.
    return dynamic_cast<Ui::Hud::ActionIconDrawerBehaviour*>(action.iconBehaviour().Component.Get());
}

Platform::Ui::SpriteRef OwnIcon(const ActionsEntity& action) {
    // The icon holds its sprite weakly: an action without an icon and one whose sprite has expired
    // both give null.
    return action.hasIcon() ? action.icon().Sprite.lock() : nullptr;
}

} // namespace StationProgressSystems

StationProgressUpdateSystem::StationProgressUpdateSystem(const StationProgressUpdateSystemNeeds& needs,
                                                         StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::BlueprintQueue())), Keeps(needs) {}

bool StationProgressUpdateSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && entity->hasId();
}

void StationProgressUpdateSystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* station : entities) {
        // Skipped before the queue is looked at, so progress is neither set nor removed here for
        // this type.
        if (station->hasStationType() && station->stationType().Type == ::Stations::EStationType::Scout) continue;
        const auto& queue = station->blueprintQueue().Queue;
        if (!queue || queue->empty()) {
            RemoveProgress(*station);
            continue;
        }
        // With elements done, done, open, open the third is taken; with all of them done the
        // search ends at end() and the last one is used. back() is valid because an empty queue
        // has already left the loop.
        const auto current =
            std::find_if(queue->begin(), queue->end(),
                         [](const ::Stations::BlueprintQueueElement& element) { return !element.IsComplete; });
        const ::Stations::BlueprintQueueElement& element = current != queue->end() ? *current : queue->back();
        const ::Blueprints::BlueprintRef blueprint =
            station->hasBlueprints() ? station->blueprints().FindById(element.Blueprint) : nullptr;
        // A missing blueprint and one without levels are handled alike, and both must be ruled out
        // before GetEntryForStation is asked.
        if (!blueprint || blueprint->Levels.empty()) {
            Report(*station, element.Blueprint);
            RemoveProgress(*station);
            continue;
        }
        const ::Blueprints::BlueprintEntry& entry = blueprint->GetEntryForStation();
        // Boosts shorten the craft and bring its end forward by the same amount: a Duration of 100
        // with 40 boosted and a Timestamp of 1000 gives a full time of 60 and an end of 1060.
        const double full = entry.Duration - element.BoostedDuration;
        const double end = full + element.Timestamp;
        const std::string icon = entry.Result.empty() ? std::string() : entry.Result.front().Item.Value();
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, station->id().Value))
            if (action->hasIconBehaviour()) action->ReplaceStationProgress(full, end, icon);
    }
}

void StationProgressUpdateSystem::RemoveProgress(const StructureEntity& station) {
    // The removal is the event HideStationProgressSystem collects, so the bar is hidden there and
    // not here.
    for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, station.id().Value))
        if (action->hasStationProgress()) action->RemoveStationProgress();
}

void StationProgressUpdateSystem::Report(const StructureEntity& station, const ::Blueprints::BlueprintId& blueprint) {
    const InstanceId id = station.id().Value;
    const auto same = [&](const auto& reported) { return reported.first == id && reported.second == blueprint; };
    // React comes by on every queue change, so a pair already in the list ends the call before it
    // is logged again.
    if (std::any_of(_reported.begin(), _reported.end(), same)) return;
    _reported.emplace_back(id, blueprint);
    D::Error("[StationProgressUpdateSystem] The station \"" + station.station().Id.Value() + "\" (" + id.ToString() +
             ") queues \"" + blueprint.Value() + "\", which it has no blueprint of");
}

StationProgressVisibilitySystem::StationProgressVisibilitySystem(const StationProgressVisibilitySystemNeeds& needs)
    : Keeps(needs), _bars(needs._actions.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {ActionsComponentsLookup::StationProgress, ActionsComponentsLookup::IconBehaviour}))) {}

float StationProgressVisibilitySystem::Fraction(double fullTime, double endTime, double now) {
    // Written as a negated comparison so that NaN also ends here, and the division below gets a
    // divisor above zero.
    if (!(fullTime > 0.0)) return 1.0f;
    // With a full time of 60 and an end of 1060, now at 1030 gives 1 - 30 / 60 = 0.5. The result
    // is not clamped: now at 1090 gives 1.5.
    return static_cast<float>(1.0 - (endTime - now) / fullTime);
}

void StationProgressVisibilitySystem::Execute() {
    const std::int64_t timestamp = _clock.Timestamp();
    // The timestamp is a whole number, so further calls within the same second stop here before
    // any icon is looked up.
    if (timestamp == _lastTimestamp) return;
    _lastTimestamp = timestamp;
    const double now = static_cast<double>(timestamp);
    for (const ActionsEntity* action : _bars.GetEntities(_buffer)) {
        Ui::Hud::ActionIconDrawerBehaviour* drawer = StationProgressSystems::DrawerOf(*action);
        if (drawer == nullptr) continue;
        const auto& progress = action->stationProgress();
        Platform::Ui::SpriteRef sprite = _icons.Find(progress.Icon);
        // A result icon the database does not find falls back to the action's own picture, which
        // may itself be null.
        if (!sprite) sprite = StationProgressSystems::OwnIcon(*action);
        drawer->SetCraftProgress(Fraction(progress.FullTime, progress.EndTime, now), sprite);
    }
    // Drops the entity pointers so that none is held until the next second, while the vector keeps
    // its capacity.
    _buffer.clear();
}

HideStationProgressSystem::HideStationProgressSystem(ActionsContext& actions)
    : AReactiveSystem(
          actions.CreateCollector(ActionsMatcher::StationProgress(), StationProgressSystems::GroupEvent::Removed)) {}

bool HideStationProgressSystem::Filter(ActionsEntity* entity) {
    // An action that has been given progress again since the removal is left out, or its new bar
    // would be hidden.
    return !entity->hasStationProgress() && entity->hasIconBehaviour();
}

void HideStationProgressSystem::React(std::vector<ActionsEntity*>& entities) {
    for (const ActionsEntity* action : entities) {
        if (Ui::Hud::ActionIconDrawerBehaviour* drawer = StationProgressSystems::DrawerOf(*action))
            drawer->HideProgress(StationProgressSystems::OwnIcon(*action));
    }
}

} // namespace Ecs::Structures
