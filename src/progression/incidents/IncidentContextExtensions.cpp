/*
 * Helper functions that change an incident's state and place, look incidents up, and queue the
 * result message of a mutant attack. They keep nothing between calls: the data lives in the
 * components of the entities and contexts passed in. The look-ups return a pointer to the
 * context's own entity, or null when nothing matches, so callers have to test the result. The
 * setters write through component replacement, and a randomly picked location becomes the one the
 * look-up by location compares with.
 */
#include "progression/incidents/IncidentContextExtensions.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <string>

namespace Ecs::Incidents {

void IncidentContextExtensions::SetIncidentState(IncidentEntity& incident, EIncidentState state) {
    // From InProgress, a call with Success stores InProgress as previous and Success as current.
    // Repeating that call stores Success in both, which loses the InProgress.
    if (incident.hasIncidentState())
        incident.ReplaceIncidentState(incident.incidentState().Current, state);
    else
        incident.AddIncidentState(EIncidentState::None, state);
}

void IncidentContextExtensions::SetRandomLocation(IncidentEntity& incident, Platform::IRandom& random) {
    const std::size_t count = incident.hasLocations() ? incident.locations().List.size() : 0;
    if (count == 0)
        throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'index')\n"
                                  "The incident " +
                                  (incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string()) +
                                  " has no locations.");
    // With three locations the valid indices are 0 to 2; a 3 or a -1 from the source falls back to
    // 0.
    int index = random.Range(0, static_cast<int>(count));
    // A source that strays outside its range must not read past the list.
    if (index < 0 || static_cast<std::size_t>(index) >= count) index = 0;
    // A copy: replacing components below must not pull the list from under the reference.
    const IncidentLocation location = incident.locations().List[static_cast<std::size_t>(index)];
    // The flag, the point id and the location have to come from the same entry. An incident moved
    // from a point to a plain location loses its PointId here, otherwise the old point would stay
    // attached to the new place.
    incident.isPoint(location.IsPoint);
    if (location.IsPoint)
        incident.ReplacePointId(location.PointId);
    else if (incident.hasPointId())
        incident.RemovePointId();
    incident.ReplaceLocation(location.LocationId);
}

IncidentEntity* IncidentContextExtensions::FindActiveIncidentByType(IncidentContext& context, EIncidentType type) {
    // An active incident that is cooling down still counts here, unlike in the look-up by
    // location.
    for (IncidentEntity* incident : context.GetEntities()) {
        if (incident->isActive() && incident->hasIncidentType() && incident->incidentType().Type == type)
            return incident;
    }
    return nullptr;
}

IncidentEntity* IncidentContextExtensions::FindActiveIncidentByLocation(IncidentContext& context,
                                                                        const Plan::LocationId& location) {
    for (IncidentEntity* incident : GetEntitiesWithLocation(context, location)) {
        if (incident->isActive() && !incident->hasCooldown()) return incident;
    }
    return nullptr;
}

IncidentEntity* IncidentContextExtensions::FindIncidentByStateAndType(IncidentContext& context, EIncidentState state,
                                                                      EIncidentType type) {
    for (IncidentEntity* incident : GetEntitiesWithIncidentState(context, state)) {
        if (incident->hasIncidentType() && incident->incidentType().Type == type) return incident;
    }
    return nullptr;
}

bool IncidentContextExtensions::IsSuitableForMutantAttack(const StructureEntity& structure) {
    if (!structure.hasStructure()) return false;
    using Ecs::Structures::EStructureType;
    // Types are admitted by name, so a structure type added later stays out of attacks until it is
    // listed here.
    switch (structure.structure().Type) {
    case EStructureType::Dummy:
    case EStructureType::Item:
    case EStructureType::Container:
    case EStructureType::Station:
    case EStructureType::Barricade:
    case EStructureType::Resource:
        return true;
    default:
        return false;
    }
}

// Tests only the type, not the state or the active flag; without a current incident the answer is
// false.
bool IncidentContextExtensions::IsCurrentIncidentAre(IncidentContext& context, EIncidentType type) {
    IncidentEntity* current = context.currentIncidentEntity();
    return current != nullptr && current->hasIncidentType() && current->incidentType().Type == type;
}

void IncidentContextExtensions::EnqueueMutantAttack(DeferredMessageContext& context, const IncidentId& incident,
                                                    EMutantAttackState state, EMutantAttackFailedDue due) {
    // Filled in by CreateAndEnqueue. When that returns false the function leaves before the
    // pointer is used.
    DeferredMessageEntity* message = nullptr;
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            context, DeferredMessage::EDeferredMessageType::MutantAttack, message, true))
        return;
    message->AddMutantAttack(incident, state, due);
    // Only Lose shows the death window; every other attack state gets the attack window. The
    // message carries just the window's type key, so the window itself is not opened here.
    message->AddWindowType(state == EMutantAttackState::Lose ? ::Ui::WindowTypeKey::Of<DeadWindow>()
                                                             : ::Ui::WindowTypeKey::Of<MutantAttackWindow>());
    message->isSelfSufficient(true);
}

} // namespace Ecs::Incidents
